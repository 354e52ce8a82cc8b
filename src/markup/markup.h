// Text into HTML and SVG markup: escaping, the deck's bytes as UTF-8, and
// the program's numbers with a fixed number of decimals.
//
// Titles and identifiers come from the deck as bytes. In the page, printable
// ASCII stays as it is, the bytes 0xA0 to 0xFF are read as the Latin-1
// characters they are in the old card-image files, and every other byte (a
// control character, DEL, 0x80 to 0x9F) becomes U+FFFD, the replacement
// character, so that the page is always valid UTF-8 and valid HTML.
//
// Numbers are written as the report writes them: the exact decimal rounding
// of the float to the decimals asked for, a value that rounds to zero
// without its minus sign. A value that is not finite is written as a word.

#ifndef FOOTING_MARKUP_MARKUP_H_
#define FOOTING_MARKUP_MARKUP_H_

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace footing {

// A growing buffer of markup, written strictly forward. A page is made of
// many small pieces (a tag, a number, a class name); appending them here is
// a copy inline, where a std::string would call into the library for each.
class Markup {
 public:
  Markup() = default;
  Markup(const Markup&) = delete;
  Markup& operator=(const Markup&) = delete;

  void append(const char* s, size_t n) {
    if (n > static_cast<size_t>(cap_ - end_)) Grow(n);
    Copy(end_, s, n);
    end_ += n;
  }
  void append(std::string_view s) { append(s.data(), s.size()); }
  void append(size_t count, char c) {
    if (count > static_cast<size_t>(cap_ - end_)) Grow(count);
    std::memset(end_, c, count);
    end_ += count;
  }
  void push_back(char c) {
    if (end_ == cap_) Grow(1);
    *end_++ = c;
  }
  // Room for n more bytes, written at data_end() and then taken with Commit.
  char* Reserve(size_t n) {
    if (n > static_cast<size_t>(cap_ - end_)) Grow(n);
    return end_;
  }
  void Commit(size_t n) { end_ += n; }

  std::string_view view() const { return std::string_view(buf_.get(), size()); }
  std::string str() const { return std::string(view()); }
  size_t size() const { return static_cast<size_t>(end_ - buf_.get()); }
  bool empty() const { return end_ == buf_.get(); }
  // Empties the buffer; its memory stays for the next problem.
  void clear() { end_ = buf_.get(); }

 private:
  // Most pieces are short: they are copied inline, as two overlapping
  // blocks of a fixed size, instead of through a call to memcpy.
  static void Copy(char* to, const char* from, size_t n) {
    if (n >= 16 && n <= 32) {
      std::memcpy(to, from, 16);
      std::memcpy(to + n - 16, from + n - 16, 16);
    } else if (n >= 8 && n < 16) {
      std::memcpy(to, from, 8);
      std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4 && n < 8) {
      std::memcpy(to, from, 4);
      std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n < 4) {
      for (size_t i = 0; i < n; ++i) to[i] = from[i];
    } else {
      std::memcpy(to, from, n);
    }
  }
  void Grow(size_t n);
  std::unique_ptr<char[]> buf_;
  char* end_ = nullptr;
  char* cap_ = nullptr;
};

// `text` (ASCII written by the program) with &, <, > and " escaped.
void AppendEscaped(Markup* out, std::string_view text);
void AppendEscaped(std::string* out, std::string_view text);

// Bytes from the deck, escaped and in UTF-8 as described above.
void AppendDeckText(Markup* out, std::string_view bytes);
void AppendDeckText(std::string* out, std::string_view bytes);

// The same, without the blanks at either end.
void AppendDeckTextTrimmed(Markup* out, std::string_view bytes);
void AppendDeckTextTrimmed(std::string* out, std::string_view bytes);

// `value` with exactly `decimals` decimals ("12.500", "-0.250", "0.000");
// "NaN", "inf" or "-inf" when not finite.
void AppendFixed(Markup* out, float value, int decimals);

// An SVG coordinate or length in whole pixels ("12", "-3"): half a pixel
// is below what a screen or a printed page at the drawings' size shows. A
// value that is not finite, or beyond kMostPixels either way, is held at 0
// or at that bound, so that the markup stays valid whatever the drawing was
// given.
constexpr float kMostPixels = 1.0e6f;
void AppendPixels(Markup* out, float value);

// AppendFixed at `at`, which has room for kFixedRoom characters; returns
// the position after them.
constexpr size_t kFixedRoom = 64;
char* WriteFixed(char* at, float value, int decimals);

// The same at `at`, which has room for 16 characters; returns the position
// after them. For writers that reserve room for a whole element at once.
char* WritePixels(char* at, float value);

// Writing at a cursor into reserved room: a literal (its length known when
// compiled), or a piece of text.
template <size_t N>
inline char* Put(char* at, const char (&literal)[N]) {
  std::memcpy(at, literal, N - 1);
  return at + N - 1;
}
inline char* Put(char* at, std::string_view text) {
  std::memcpy(at, text.data(), text.size());
  return at + text.size();
}

// A whole number.
void AppendInt(Markup* out, long long value);

// The same as a value.
std::string Fixed(float value, int decimals);

// A real to be written with so many decimals.
struct Decimals {
  float value;
  int decimals;
};
inline Decimals Dec(float value, int decimals = 3) { return {value, decimals}; }

// Pieces of text written one after another into markup: the program's own
// words (not escaped: they hold no markup character, or are markup),
// whole numbers, and reals with their decimals.
//
//   Pieces(out) << "B = " << Dec(B) << " ft, " << count << " piles";
class Pieces {
 public:
  explicit Pieces(Markup* out) : out_(out) {}
  Pieces& operator<<(std::string_view words) {
    out_->append(words);
    return *this;
  }
  Pieces& operator<<(const char* words) { return *this << std::string_view(words); }
  Pieces& operator<<(int n) {
    AppendInt(out_, n);
    return *this;
  }
  Pieces& operator<<(Decimals d) {
    AppendFixed(out_, d.value, d.decimals);
    return *this;
  }
  Markup* out() const { return out_; }

 protected:
  Markup* out_;
};

}  // namespace footing

#endif  // FOOTING_MARKUP_MARKUP_H_
