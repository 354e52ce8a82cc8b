// Line layouts: the fixed-column notation in which every deck line, report
// line and console prompt of the program is described, parsed once into a
// flat list of items.
//
//   'text'   a literal, written unchanged
//   nX       n blanks (writing) or n skipped columns (reading)
//   Aw       w characters
//   Iw       an integer in w columns
//   Fw.d     a real in w columns with d decimals (d implied when reading a
//            field that has no decimal point)
//   rITEM    the item repeated r times; r(...) the group repeated r times
//   /        the line ends; the next item starts a new line
//   $        the line is not ended (a prompt: the cursor stays behind it)
//
// The items of a layout are separated by commas. A report line begins with
// its carriage-control character, so the first item of a report layout is
// usually a one-character literal: ' ' single spacing, '0' double spacing,
// '1' a new page.

#ifndef FOOTING_FIELDS_LAYOUT_H_
#define FOOTING_FIELDS_LAYOUT_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace footing {

struct Item {
  enum class Kind : uint8_t {
    kText,       // literal: text
    kSkip,       // nX: width = n
    kChars,      // Aw
    kInt,        // Iw
    kReal,       // Fw.d
    kLineEnd,    // /
    kNoLineEnd,  // $
  };
  explicit Item(Kind k = Kind::kText, int w = 0, int d = 0) : kind(k), width(w), decimals(d) {}

  Kind kind;
  int width;
  int decimals;
  std::string text;

  bool TakesValue() const {
    return kind == Kind::kChars || kind == Kind::kInt || kind == Kind::kReal;
  }
};

class Layout {
 public:
  // Parses the notation. The layouts are the program's own constants, so a
  // malformed one is a programming error: it aborts with a message.
  explicit Layout(std::string_view notation);
  // The write operations point into the layout's own literals.
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;

  // The items for writing: runs of literals, blanks and line ends merged
  // into single literals, so that each is one copy; the literals point
  // into the layout.
  struct WriteOp {
    Item::Kind kind;
    uint8_t width;
    uint8_t decimals;
    uint16_t length;  // of a literal
    const char* text;
  };
  const std::vector<WriteOp>& write_ops() const { return write_ops_; }
  // Literals are followed by this many blanks; a writer may copy that many
  // characters of a shorter literal at once.
  static constexpr size_t kLiteralBlock = 16;

  // The fields for reading, with their first columns (0-based).
  struct ReadOp {
    Item::Kind kind;
    uint8_t width;
    uint8_t decimals;
    uint16_t column;
  };
  const std::vector<ReadOp>& read_ops() const { return read_ops_; }
  const std::string& notation() const { return notation_; }
  // Most characters one application writes, line ends included.
  size_t max_length() const { return max_length_; }

 private:
  std::string notation_;
  std::vector<WriteOp> write_ops_;
  std::vector<ReadOp> read_ops_;
  std::vector<std::string> literals_;
  size_t max_length_ = 0;
};

}  // namespace footing

#endif  // FOOTING_FIELDS_LAYOUT_H_
