// Applying a layout to lines: writing values into report lines and reading
// a deck line into value destinations.
//
// Each numeric or character item of a layout consumes the next value. When
// the values run out before the layout ends, the line ends at the next item
// that needs a value; literals, blanks and line ends before it are written.
// A character value longer than its field is cut to its first w characters;
// a shorter one is preceded by blanks. A character outside printable ASCII
// (a control byte, DEL, a byte of 0x80 or above; a zero byte too) is written
// as a blank: the report is plain text for a printer or a terminal, and
// bytes of the deck must not steer either.
//
// Reading treats a line shorter than the layout as padded with blanks;
// columns after the last item are ignored.

#ifndef FOOTING_FIELDS_LINE_H_
#define FOOTING_FIELDS_LINE_H_

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fields/layout.h"
#include "fields/word.h"

namespace footing {

// The character as the report prints it: itself when printable ASCII,
// otherwise a blank.
inline char ReportChar(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return u >= 0x20 && u < 0x7F ? c : ' ';
}

class Value {
 public:
  enum class Kind : uint8_t { kReal, kInt, kText };

  Value() : real_(0), length_(0), kind_(Kind::kReal) {}
  Value(float v) : real_(v), length_(0), kind_(Kind::kReal) {}
  Value(int32_t v) : int_(v), length_(0), kind_(Kind::kInt) {}
  Value(std::string_view v)
      : text_(v.data()), length_(static_cast<uint32_t>(v.size())), kind_(Kind::kText) {}
  Value(const char* v) : Value(std::string_view(v)) {}
  Value(const Word& w) : text_(w.c.data()), length_(4), kind_(Kind::kText) {}

  Kind kind() const { return kind_; }
  float real() const { return real_; }
  int32_t integer() const { return int_; }
  std::string_view text() const { return std::string_view(text_, length_); }

 private:
  union {
    float real_;
    int32_t int_;
    const char* text_;
  };
  uint32_t length_;
  Kind kind_;
};

// Receives the text of written lines. `Reserve` returns room for at least n
// characters; `Commit` says how many of them were used.
class TextOut {
 public:
  virtual ~TextOut() = default;
  virtual char* Reserve(size_t n) = 0;
  virtual void Commit(size_t n) = 0;
};

// A TextOut that collects the text in a string.
class StringOut final : public TextOut {
 public:
  char* Reserve(size_t n) override {
    text.resize(used_ + n);
    return text.data() + used_;
  }
  void Commit(size_t n) override {
    used_ += n;
    text.resize(used_);
  }
  std::string text;

 private:
  size_t used_ = 0;
};

// Writes the lines of one application of `layout`. Every line ends with a
// line feed unless the layout ends with '$'.
void WriteLayout(const Layout& layout, std::span<const Value> values, TextOut* out);

// What a reading of a line notes beside its values, for a reader that looks
// for what the writer may not have meant.
struct ReadNotes {
  // A number may not say the value its writer meant: a real as ParseReal
  // notes it, an integer with a blank inside, or a real beginning with its
  // point right after a number that fills its columns and ends in a bare
  // digit (a line typed out of its columns).
  bool doubtful = false;
};

// Where a value read from a line goes.
class Dest {
 public:
  Dest() : kind_(Kind::kReal), p_(nullptr), name_("") {}
  Dest(float* p, const char* name = "") : kind_(Kind::kReal), p_(p), name_(name) {}
  Dest(int32_t* p, const char* name = "") : kind_(Kind::kInt), p_(p), name_(name) {}
  // A word: the field's characters left-justified, filled with blanks.
  Dest(Word* p, const char* name = "") : kind_(Kind::kWord), p_(p), name_(name) {}
  // Exactly w characters, as they stand.
  static Dest Chars(char* p, const char* name = "") {
    Dest d(static_cast<float*>(nullptr), name);
    d.kind_ = Kind::kChars;
    d.p_ = p;
    return d;
  }

  // The number read into a real or integer destination, once the line has
  // been read; false for characters.
  bool Number(float* value) const {
    if (kind_ == Kind::kReal) *value = *static_cast<const float*>(p_);
    if (kind_ == Kind::kInt) *value = static_cast<float>(*static_cast<const int32_t*>(p_));
    return kind_ == Kind::kReal || kind_ == Kind::kInt;
  }

 private:
  template <bool kNoting, bool kReadOn>
  friend std::optional<struct FieldError> ReadFields(const Layout&, std::string_view,
                                                     std::span<const Dest>, ReadNotes*,
                                                     std::vector<struct FieldError>*);
  enum class Kind : uint8_t { kReal, kInt, kWord, kChars };
  Kind kind_;
  void* p_;
  const char* name_;
};

// A field whose text is not a number.
struct FieldError {
  int first_column;  // 1-based
  int last_column;
  std::string text;  // the field as it stands
  std::string name;  // the field's label, when the caller gave one
};

// Reads one line with a layout made of A, I, F and X items, noting what
// ReadNotes holds when given `notes`. The reading stops at the first field
// that is not a number, which it returns; the destinations after it keep
// what they held.
std::optional<FieldError> ReadLayout(const Layout& layout, std::string_view line,
                                     std::span<const Dest> dests, ReadNotes* notes = nullptr);

// The same, reading on past fields that are not numbers: each is read as
// zero and added to *errors (cleared first), in column order.
void ReadLayoutOn(const Layout& layout, std::string_view line, std::span<const Dest> dests,
                  ReadNotes* notes, std::vector<FieldError>* errors);

}  // namespace footing

#endif  // FOOTING_FIELDS_LINE_H_
