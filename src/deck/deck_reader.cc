#include "deck/deck_reader.h"

#include <cstdio>

namespace footing {

std::string Printable(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if (c == '\t') {
      out += "\\t";
    } else if (c < 32 || c >= 127) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\x%02X", c);
      out += esc;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

Deck::Status Deck::Read(const Layout& layout, std::span<const Dest> dests, Fields fields) {
  std::string_view line = last_.text;
  if (held_) {
    held_ = false;
  } else if (!reader_.Next(&line)) {
    errors_.clear();
    last_.errors = {};
    if (!reader_.failed()) return Status::kEnd;
    error_ = "cannot read " + name_ + ": " + reader_.error();
    return Status::kFatal;
  }
  last_.number = reader_.line_number();
  last_.text = line;
  last_.notes = ReadNotes{};
  ReadNotes* notes = noting_ ? &last_.notes : nullptr;
  if (fields == Fields::kReadOn) {
    ReadLayoutOn(layout, line, dests, notes, &errors_);
    last_.errors = errors_;
    return Status::kOk;
  }
  std::optional<FieldError> bad = ReadLayout(layout, line, dests, notes);
  errors_.clear();
  if (bad) errors_.push_back(*bad);
  last_.errors = errors_;
  if (!bad) return Status::kOk;

  // file:line: what, then the line with carets under the field. The line is
  // shown up to the end of the field, with unprintable bytes escaped, so the
  // carets stay under the field as shown.
  std::string shown;
  std::string marks;
  for (int col = 1; col <= bad->last_column; ++col) {
    char c = col <= static_cast<int>(line.size()) ? line[col - 1] : ' ';
    std::string piece = Printable(std::string_view(&c, 1));
    shown += piece;
    marks.append(piece.size(), col >= bad->first_column ? '^' : ' ');
  }
  error_ = name_ + ":" + std::to_string(reader_.line_number()) + ": columns " +
           std::to_string(bad->first_column) + "-" + std::to_string(bad->last_column);
  if (!bad->name.empty()) error_ += " (" + bad->name + ")";
  error_ += ": \"" + Printable(bad->text) + "\" is not a number\n  " + shown + "\n  " + marks;
  return Status::kFatal;
}

}  // namespace footing
