// The input deck as a sequence of fixed-column lines. Each line is read whole
// with the layout expected at that point; a field that cannot be converted
// stops the run with a diagnostic naming the deck, the line, the columns and
// the text of the field. `footing check` reads on past such a field instead,
// and learns what the reading noted of each line.

#ifndef FOOTING_DECK_DECK_READER_H_
#define FOOTING_DECK_DECK_READER_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fields/layout.h"
#include "fields/line.h"
#include "fields/line_reader.h"

namespace footing {

// A line as the deck gave it and what its reading found beside the values.
struct LineReading {
  int number = 0;
  std::string_view text;  // valid until the next line is read
  ReadNotes notes;        // when noting (see Deck::set_noting)
  // The fields that are not numbers: the first, where the reading stopped,
  // or every one when it read on.
  std::span<const FieldError> errors;
};

class Deck {
 public:
  enum class Status { kOk, kEnd, kFatal };
  // How a line's fields are read: stopping at the first that is not a
  // number (kFatal, the run), or reading on past it, read as zero (kOk).
  enum class Fields { kStop, kReadOn };

  Deck(ByteSource* source, std::string name) : reader_(source), name_(std::move(name)) {}

  // Reads the next line with `layout` into `dests`. kEnd at the end of the
  // deck; kFatal on an unconvertible field (when stopping there) or a read
  // error, with the diagnostic in `error()`.
  Status Read(const Layout& layout, std::span<const Dest> dests, Fields fields = Fields::kStop);
  Status Read(const Layout& layout, std::initializer_list<Dest> dests) {
    return Read(layout, std::span<const Dest>(dests.begin(), dests.size()));
  }

  // The line last read is read again by the next Read.
  void Hold() { held_ = true; }

  // The text of the next line, without taking it: the next Read reads it.
  // False at the end of the deck or on a read error (which the next Read
  // reports), and at the end of a problem of a source of whole problems.
  bool Peek(std::string_view* text);

  // The line last read, and what its reading found.
  const LineReading& last() const { return last_; }

  // Notes the signs of a number typed out of its columns (ReadNotes), at a
  // small cost; off for a plain run.
  void set_noting(bool noting) { noting_ = noting; }

  const std::string& error() const { return error_; }
  int line_number() const { return last_.number; }

 private:
  LineReader reader_;
  std::string name_;
  std::string error_;
  LineReading last_;
  std::vector<FieldError> errors_;
  bool held_ = false;
  bool noting_ = false;
  // A line peeked at (Peek), which the next Read takes; and the line read
  // before it, kept while the reader moves on.
  bool peeked_ = false;
  std::string peek_text_;
  int peek_number_ = 0;
  std::string kept_;
};

// The text with anything unprintable shown as an escape, for diagnostics.
std::string Printable(std::string_view text);

}  // namespace footing

#endif  // FOOTING_DECK_DECK_READER_H_
