#include "fields/layout.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace footing {
namespace {

class Parser {
 public:
  explicit Parser(std::string_view s) : s_(s) {}

  std::vector<Item> ParseAll() {
    std::vector<Item> items = ParseList();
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
      for (int r = 0; r < repeat; ++r) out->insert(out->end(), group.begin(), group.end());
      return;
    }
    if (c == 'X') {
      ++pos_;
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
    if (item.width <= 0) Fail("zero width");
    for (int r = 0; r < repeat; ++r) out->push_back(item);
  }

  std::string_view s_;
  size_t pos_ = 0;
};

}  // namespace

Layout::Layout(std::string_view notation) : notation_(notation) {
  items_ = Parser(notation).ParseAll();
  for (const Item& item : items_) {
    std::string literal;
    if (item.kind == Item::Kind::kText) literal = item.text;
    if (item.kind == Item::Kind::kSkip) literal.assign(item.width, ' ');
    if (item.kind == Item::Kind::kLineEnd) literal = "\n";
    if (item.kind == Item::Kind::kText || item.kind == Item::Kind::kSkip ||
        item.kind == Item::Kind::kLineEnd) {
      if (write_items_.empty() || write_items_.back().kind != Item::Kind::kText) {
        write_items_.emplace_back(Item::Kind::kText);
      }
      write_items_.back().text += literal;
    } else {
      write_items_.push_back(item);
    }
  }
  max_length_ = 1;  // the final line end
  for (const Item& item : items_) {
    if (item.TakesValue()) ++value_count_;
    max_length_ += item.kind == Item::Kind::kText ? item.text.size()
                   : item.kind == Item::Kind::kLineEnd ? 1
                                                        : static_cast<size_t>(item.width);
  }
}

}  // namespace footing
