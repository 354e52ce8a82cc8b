// Text into HTML and SVG markup: escaping, the deck's bytes as UTF-8, and
// the program's numbers with a fixed number of decimals.
//
// Escaping is held by the types, not by convention: a Markup takes markup
// the program wrote (Html, made from literals when the program is
// compiled), text it escapes on the way in (Plain, DeckText) and numbers,
// and refuses a std::string or std::string_view, so that a title from a
// deck written into the page without escaping is a compile error.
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

#include <cassert>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace footing {

// Markup as the program wrote it: tags, entities, class names and its own
// words, copied into the page unchanged. It is made from a string literal
// (a character array: a pointer, a std::string or a std::string_view, which
// may hold a deck's bytes, does not convert), or from markup gathered in a
// Markup.
//
// (The constructor is not consteval, which would also refuse a character
// array filled at run time: clang before version 17 runs the destructors of
// temporaries late in an expression that calls a consteval function, and
// the labels of the drawings are such temporaries.)
class Html {
 public:
  template <size_t N>
  constexpr Html(const char (&literal)[N]) : text_(literal, N - 1) {}
  constexpr std::string_view view() const { return text_; }
  constexpr size_t size() const { return text_.size(); }

 private:
  friend class Markup;
  struct Built {};
  constexpr Html(Built, std::string_view markup) : text_(markup) {}
  std::string_view text_;
};

// Text the program made as it ran (a field's name or help from the
// catalogue, a note put together from words), written with &, <, > and "
// escaped.
class Plain {
 public:
  explicit Plain(std::string_view text) : text_(text) {}
  std::string_view view() const { return text_; }

 private:
  std::string_view text_;
};

// Bytes from a deck or a JSON problem (a title, an identifier, a report
// line that carries them), escaped and in UTF-8 as described above;
// Trimmed leaves out the blanks at either end.
class DeckText {
 public:
  explicit DeckText(std::string_view bytes) : bytes_(bytes) {}
  static DeckText Trimmed(std::string_view bytes);
  std::string_view bytes() const { return bytes_; }

 private:
  std::string_view bytes_;
};

// Text the program was given (a file name, the words of an option) for a
// CSS string in the page's style sheet (the running heads of a printed
// page): every ASCII character but letters, digits, the blank and . , _ -
// written as a CSS escape ("\22 " for a quote), so that it can neither end
// the string nor the style element; other bytes (UTF-8) as they are.
class CssText {
 public:
  explicit CssText(std::string_view text) : text_(text) {}
  std::string_view view() const { return text_; }

 private:
  std::string_view text_;
};

// A real to be written with so many decimals, as the report writes it:
// the exact decimal rounding of the float, halves to even, a value that
// rounds to zero without its sign; asterisks when not finite, as the
// report prints a value it cannot (never "NaN" or "inf").
struct Decimals {
  float value;
  int decimals;
};
inline Decimals Dec(float value, int decimals = 3) { return {value, decimals}; }

// An SVG coordinate or length in whole pixels ("12", "-3"): half a pixel
// is below what a screen or a printed page at the drawings' size shows. A
// value that is not finite, or beyond kMostPixels either way, is held at 0
// or at that bound, so that the markup stays valid whatever the drawing was
// given.
constexpr float kMostPixels = 1.0e6f;
struct Pixels {
  float value;
};

// The most characters a number takes: a Decimals (the 39 digits of the
// largest float, a sign, a point and up to 12 decimals), Pixels.
constexpr size_t kFixedRoom = 64;
constexpr size_t kPixelsRoom = 16;

// Most pieces are short: they are copied inline, as two overlapping
// blocks of a fixed size, instead of through a call to memcpy.
inline void CopyBytes(char* to, const char* from, size_t n) {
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

// A growing buffer of markup, written strictly forward. A page is made of
// many small pieces (a tag, a number, a class name); appending them here is
// a copy inline, where a std::string would call into the library for each.
//
// What goes in is markup (Html), text that is escaped on the way (Plain,
// DeckText), or a number: a std::string or std::string_view is refused
// when the program is compiled, so that no text reaches the page unescaped.
class Markup {
 public:
  Markup() = default;
  Markup(const Markup&) = delete;
  Markup& operator=(const Markup&) = delete;

  void append(Html markup) { AppendBytes(markup.view().data(), markup.size()); }
  void append(Plain text);
  void append(DeckText text);
  void append(CssText text);
  void append(Decimals d);
  void append(Pixels p);
  void append(long long n);
  void append(int n) { append(static_cast<long long>(n)); }
  void append(char) = delete;  // a character is written as Html or text, not a number
  // `count` blanks: a field padded to its width.
  void AppendBlanks(size_t count);

  // Room reserved at the end of the markup for a whole element, written
  // forward with << and kept when the Room goes: for writers that know how
  // long their element can be (`most` bytes at most) and write many of
  // them, with one test of the buffer's size for each.
  //
  //   Markup::Room(out, 48) << "<circle cx=\"" << Pixels{x} << "\"/>";
  class Room {
   public:
    Room(Markup* out, size_t most) : out_(out), at_(out->Reserve(most)), limit_(at_ + most) {}
    ~Room() {
      assert(at_ <= limit_);
      out_->end_ = at_;
    }
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;
    Room& operator<<(Html markup) {
      CopyBytes(at_, markup.view().data(), markup.size());
      at_ += markup.size();
      return *this;
    }
    Room& operator<<(Decimals d) {
      at_ = WriteDecimals(at_, d);
      return *this;
    }
    Room& operator<<(Pixels p) {
      at_ = WritePixels(at_, p);
      return *this;
    }

   private:
    Markup* out_;
    char* at_;
    [[maybe_unused]] char* limit_;  // the end of the room reserved
  };

  // What has been written; as Html, to be written into other markup.
  std::string_view view() const { return std::string_view(buf_.get(), size()); }
  Html html() const { return Html(Html::Built{}, view()); }
  std::string str() const { return std::string(view()); }
  size_t size() const { return static_cast<size_t>(end_ - buf_.get()); }
  bool empty() const { return end_ == buf_.get(); }
  // Empties the buffer; its memory stays for the next problem.
  void clear() { end_ = buf_.get(); }

 private:
  void AppendBytes(const char* s, size_t n) {
    if (n > static_cast<size_t>(cap_ - end_)) Grow(n);
    CopyBytes(end_, s, n);
    end_ += n;
  }
  // Room for n more bytes at end_.
  char* Reserve(size_t n) {
    if (n > static_cast<size_t>(cap_ - end_)) Grow(n);
    return end_;
  }
  // A number at `at`, which has room for it; the position after it.
  static char* WriteDecimals(char* at, Decimals d);
  static char* WritePixels(char* at, Pixels p);
  void Grow(size_t n);
  std::unique_ptr<char[]> buf_;
  char* end_ = nullptr;
  char* cap_ = nullptr;
};

// The same digits for text that is not markup: as a std::string, or at
// `at`, which has room for kFixedRoom characters (the position after them
// returned).
std::string Fixed(float value, int decimals);
char* WriteFixed(char* at, float value, int decimals);

// Pieces written one after another into markup: markup and the program's
// words (Html), escaped text, whole numbers, and reals with their decimals.
//
//   Pieces(out) << "B = " << Dec(B) << " ft, " << count << " piles";
class Pieces {
 public:
  explicit Pieces(Markup* out) : out_(out) {}
  Pieces& operator<<(Html markup) {
    out_->append(markup);
    return *this;
  }
  Pieces& operator<<(Plain text) {
    out_->append(text);
    return *this;
  }
  Pieces& operator<<(DeckText text) {
    out_->append(text);
    return *this;
  }
  Pieces& operator<<(int n) {
    out_->append(n);
    return *this;
  }
  Pieces& operator<<(Decimals d) {
    out_->append(d);
    return *this;
  }
  Pieces& operator<<(char) = delete;  // a character is written as Html or text, not a number
  Markup* out() const { return out_; }

 protected:
  Markup* out_;
};

}  // namespace footing

#endif  // FOOTING_MARKUP_MARKUP_H_
