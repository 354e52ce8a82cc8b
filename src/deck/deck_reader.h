// The input deck as a sequence of fixed-column lines. Each line is read whole
// with the layout expected at that point; a field that cannot be converted
// stops the run with a diagnostic naming the deck, the line, the columns and
// the text of the field.

#ifndef FOOTING_DECK_DECK_READER_H_
#define FOOTING_DECK_DECK_READER_H_

#include <span>
#include <string>
#include <string_view>

#include "fields/layout.h"
#include "fields/line.h"
#include "fields/line_reader.h"

namespace footing {

// A line as the deck gave it and as it was read.
struct TappedLine {
  int number;
  std::string_view text;
  const Layout* layout;         // the layout it was read with
  std::span<const Dest> dests;  // where its fields went
  bool whole;        // read without an unconvertible field: every destination filled
  ReadNotes notes;   // what the reading noted
};

// Sees each line the deck gives, once it has been read.
class LineTap {
 public:
  virtual ~LineTap() = default;
  virtual void Line(const TappedLine& line) = 0;
};

class Deck {
 public:
  enum class Status { kOk, kEnd, kFatal };

  Deck(ByteSource* source, std::string name) : reader_(source), name_(std::move(name)) {}

  // Reads the next line with `layout` into `dests`. kEnd at the end of the
  // deck; kFatal on an unconvertible field or a read error, with the
  // diagnostic in `error()`.
  Status Read(const Layout& layout, std::span<const Dest> dests);
  Status Read(const Layout& layout, std::initializer_list<Dest> dests) {
    return Read(layout, std::span<const Dest>(dests.begin(), dests.size()));
  }

  const std::string& error() const { return error_; }
  int line_number() const { return reader_.line_number(); }

  // Shows every line read from now on to `tap` (nullptr: to none).
  void set_tap(LineTap* tap) { tap_ = tap; }

 private:
  LineReader reader_;
  LineTap* tap_ = nullptr;
  std::string name_;
  std::string error_;
};

// The text with anything unprintable shown as an escape, for diagnostics.
std::string Printable(std::string_view text);

}  // namespace footing

#endif  // FOOTING_DECK_DECK_READER_H_
