/*
 * Parses the layout notation and compiles it into the write and read operations of a Layout.
 * Parser reads the notation by recursive descent, expanding repeat counts and groups as it goes,
 * so its result is a flat item list. Any syntax error prints the notation and position and aborts.
 * The constructor then builds three things from that list: write ops, in which runs of literals,
 * skips and line ends are merged into one padded literal held in literals_; read ops, each holding
 * its field's first column; and max_length_.
 */
#include "fields/layout.h"

#include <cctype>
#include <cstdio>
#include <algorithm>
#include <cstdlib>

namespace footing {
namespace {

class Parser {
 public:
  explicit Parser(std::string_view s) : s_(s) {}

  std::vector<Item> ParseAll() {
    std::vector<Item> items = ParseList();
    // ParseList also stops at ')', so a stray ')' at the top level is reported here.
    if (pos_ != s_.size()) Fail("unexpected character");
    return items;
  }

 private:
  [[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "footing: bad layout \"%.*s\" at %zu: %s\n",
                 static_cast<int>(s_.size()), s_.data(), pos_, what);
    std::abort();
  }

  bool AtEnd() const { return pos_ >= s_.size(); }
  char Peek() const { return AtEnd() ? '\0' : s_[pos_]; }

  int Number() {
    if (!std::isdigit(static_cast<unsigned char>(Peek()))) Fail("number expected");
    int n = 0;
    while (std::isdigit(static_cast<unsigned char>(Peek()))) {
      n = n * 10 + (s_[pos_++] - '0');
      // The check runs after every digit, so n stays far below int overflow.
      if (n > 10000) Fail("number too large");
    }
    return n;
  }

  std::vector<Item> ParseList() {
    std::vector<Item> out;
    for (;;) {
      while (Peek() == ',' || Peek() == ' ') ++pos_;
      if (AtEnd() || Peek() == ')') return out;
      ParseItem(&out);
    }
  }

  void ParseItem(std::vector<Item>* out) {
    char c = Peek();
    if (c == '\'') {
      ++pos_;
      Item item(Item::Kind::kText);
      for (;;) {
        if (AtEnd()) Fail("unterminated literal");
        char ch = s_[pos_++];
        if (ch == '\'') {
          if (Peek() != '\'') break;
          // 'it''s' reads as the four characters it's.
          ++pos_;  // '' stands for one apostrophe
        }
        item.text.push_back(ch);
      }
      out->push_back(std::move(item));
      return;
    }
    if (c == '/') {
      ++pos_;
      out->push_back(Item(Item::Kind::kLineEnd));
      return;
    }
    if (c == '$') {
      ++pos_;
      out->push_back(Item(Item::Kind::kNoLineEnd));
      return;
    }
    int repeat = 1;
    bool counted = false;
    if (std::isdigit(static_cast<unsigned char>(c))) {
      repeat = Number();
      counted = true;
    }
    c = Peek();
    if (c == '(') {
      ++pos_;
      std::vector<Item> group = ParseList();
      if (Peek() != ')') Fail("')' expected");
      ++pos_;
      // The group's items are copied repeat times, so "2(I3,'x')" gives I3,'x',I3,'x' and a count
      // of 0 drops the group. Nested groups are already flat when copied.
      for (int r = 0; r < repeat; ++r) out->insert(out->end(), group.begin(), group.end());
      return;
    }
    if (c == 'X') {
      ++pos_;
      // For X the count is the width of one skip item, not a repeat: 3X is a single skip of three
      // columns.
      if (!counted) repeat = 1;
      out->push_back(Item(Item::Kind::kSkip, repeat));
      return;
    }
    Item item;
    if (c == 'A') {
      ++pos_;
      item = Item(Item::Kind::kChars, Number());
    } else if (c == 'I') {
      ++pos_;
      item = Item(Item::Kind::kInt, Number());
    } else if (c == 'F') {
      ++pos_;
      item = Item(Item::Kind::kReal, Number());
      if (Peek() != '.') Fail("'.' expected");
      ++pos_;
      item.decimals = Number();
    } else {
      Fail("item expected");
    }
    // An explicit zero width such as I0 is rejected, so every value item takes at least one
    // column.
    if (item.width <= 0) Fail("zero width");
    for (int r = 0; r < repeat; ++r) out->push_back(item);
  }

  std::string_view s_;
  size_t pos_ = 0;
};

}  // namespace

Layout::Layout(std::string_view notation) : notation_(notation) {
  const std::vector<Item> items = Parser(notation).ParseAll();
  // Merge runs of literals, blanks and line ends.
  std::vector<Item> merged;
  for (const Item& item : items) {
    if (item.kind == Item::Kind::kText || item.kind == Item::Kind::kSkip ||
        item.kind == Item::Kind::kLineEnd) {
      // A new literal starts only when the last merged item is not one already, so 'a',2X,/
      // becomes the single literal "a  \n".
      if (merged.empty() || merged.back().kind != Item::Kind::kText) {
        merged.emplace_back(Item::Kind::kText);
      }
      std::string& text = merged.back().text;
      if (item.kind == Item::Kind::kText) text.append(item.text);
      if (item.kind == Item::Kind::kSkip) text.append(static_cast<size_t>(item.width), ' ');
      if (item.kind == Item::Kind::kLineEnd) text.push_back('\n');
    } else {
      merged.push_back(item);
    }
  }
  // Reserving first keeps literals_ from reallocating, which would move the strings that op.text
  // points into.
  literals_.reserve(merged.size());
  for (const Item& item : merged) {
    // These limits are the ranges of WriteOp's uint8_t and uint16_t fields, which would otherwise
    // silently truncate.
    if (item.width > 255 || item.decimals > 255 || item.text.size() > 65535) {
      std::fprintf(stderr, "footing: layout \"%s\": item too wide\n", notation_.c_str());
      std::abort();
    }
    WriteOp op{item.kind, static_cast<uint8_t>(item.width), static_cast<uint8_t>(item.decimals),
               static_cast<uint16_t>(item.text.size()), nullptr};
    if (item.kind == Item::Kind::kText) {
      // Padded with blanks, so that a short literal can be copied as one
      // fixed-size block over the blanked line.
      literals_.push_back(item.text + std::string(kLiteralBlock, ' '));
      op.text = literals_.back().data();
    }
    write_ops_.push_back(op);
  }
  // Reading layouts are single lines of fields and skips.
  size_t column = 0;
  // The unmerged items are used, and only skips and value fields advance the column. So
  // "2X,I3,F5.2" puts I3 at column 2 and F5.2 at column 5.
  for (const Item& item : items) {
    if (item.kind == Item::Kind::kSkip) column += static_cast<size_t>(item.width);
    if (!item.TakesValue()) continue;
    read_ops_.push_back(ReadOp{item.kind, static_cast<uint8_t>(item.width),
                               static_cast<uint8_t>(item.decimals),
                               static_cast<uint16_t>(std::min<size_t>(column, 65535))});
    column += static_cast<size_t>(item.width);
  }
  max_length_ = 1;  // the final line end
  for (const Item& item : items) {
    // Literals count their length, line ends one and every other item its width. Items that take
    // no columns, such as $, have width 0.
    max_length_ += item.kind == Item::Kind::kText ? item.text.size()
                   : item.kind == Item::Kind::kLineEnd ? 1
                                                        : static_cast<size_t>(item.width);
  }
}

}  // namespace footing
