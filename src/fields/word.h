// A word is a 32-bit cell holding exactly four characters, the way the deck's
// one-letter codes and four-character identifiers are kept. A one-letter code
// is the letter followed by three blanks; words are compared whole, so a code
// read from the deck equals a stored constant only when the column held
// exactly that (upper-case) letter.

#ifndef FOOTING_FIELDS_WORD_H_
#define FOOTING_FIELDS_WORD_H_

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace footing {

struct Word {
  // All four characters are zero bytes until something is stored: the state
  // of a cell that has never been written.
  std::array<char, 4> c{};

  // The word of up to four characters, padded with blanks.
  static constexpr Word Of(std::string_view text) {
    Word w;
    for (int i = 0; i < 4; ++i) {
      w.c[i] = i < static_cast<int>(text.size()) ? text[i] : ' ';
    }
    return w;
  }

  std::string_view view() const { return std::string_view(c.data(), 4); }
  char first() const { return c[0]; }

  friend bool operator==(const Word& a, const Word& b) {
    // Compared as one 32-bit cell.
    uint32_t x, y;
    std::memcpy(&x, a.c.data(), 4);
    std::memcpy(&y, b.c.data(), 4);
    return x == y;
  }
};

}  // namespace footing

#endif  // FOOTING_FIELDS_WORD_H_
