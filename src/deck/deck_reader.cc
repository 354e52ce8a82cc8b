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

bool Deck::Peek(std::string_view* text) {
  if (held_) {
    *text = last_.text;
    return true;
  }
  if (!peeked_) {
    // A source of whole problems holds no more line of this one: the next
    // problem is not taken up before this one is handed out.
    if (reader_.AtProblemEnd()) return false;
    // The line last read stays readable once the reader has moved on.
    if (last_.text.data() != kept_.data()) {
      kept_.assign(last_.text);
      last_.text = kept_;
    }
    std::string_view line;
    if (!reader_.Next(&line)) return false;
    peek_text_.assign(line);
    peek_number_ = reader_.line_number();
    peeked_ = true;
  }
  *text = peek_text_;
  return true;
}

Deck::Status Deck::Read(const Layout& layout, std::span<const Dest> dests, Fields fields) {
  std::string_view line = last_.text;
  int number = last_.number;
  if (held_) {
    held_ = false;
  } else if (peeked_) {
    peeked_ = false;
    line = peek_text_;
    number = peek_number_;
  } else if (reader_.Next(&line)) {
    number = reader_.line_number();
  } else {
    errors_.clear();
    last_.errors = {};
    if (!reader_.failed()) return Status::kEnd;
    error_ = "cannot read " + name_ + ": " + reader_.error();
    return Status::kFatal;
  }
  last_.number = number;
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
  error_ = name_ + ":" + std::to_string(last_.number) + ": columns " +
           std::to_string(bad->first_column) + "-" + std::to_string(bad->last_column);
  if (!bad->name.empty()) error_ += " (" + bad->name + ")";
  error_ += ": \"" + Printable(bad->text) + "\" is not a number\n  " + shown + "\n  " + marks;
  return Status::kFatal;
}

}  // namespace footing
