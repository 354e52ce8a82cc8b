#include "export/json_text.h"

#include "fields/float_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "fields/number_format.h"

namespace footing {
namespace {

// Most numbers of a deck, and many of the results, are short decimals:
// those of up to three places below 8192 are written here, the rest by
// std::to_chars. Below 2^13 the floats lie at most 2^-11 apart, closer than
// 0.001, so at most one number of three places reads back to a given float;
// when one does, it is the shortest form (fewer places when its last
// digits are zeros), and its fixed form is never longer than the exponent
// form to_chars weighs it against (0.001 and 1e-03 tie, and to_chars keeps
// the fixed form). The text is the one to_chars writes.
//
// The test is made on the float's own integers, v = m 2^-s with m of 24
// bits: d = 1000 v rounded is the nearest number of thousandths, and
// d / 1000 reads back to v when it lies within half the spacing of the
// floats around v: |d 2^s - 1000 m| < 500, or at most 250 on the side
// below a power of two, where the spacing halves; a point exactly halfway
// goes to the even m.
constexpr int kShortDecimalMaxExponent = 13;   // below 2^13 = 8192
constexpr int kShortDecimalMinExponent = -10;  // from 2^-10, just below 0.001
constexpr uint32_t kPlaces = 1000;
constexpr int kMantissaBits = 23;
constexpr uint32_t kExponentBias = 127;
constexpr uint32_t kExponentMask = 0xFF;
constexpr uint32_t kMantissaMask = (1u << kMantissaBits) - 1;
constexpr uint32_t kHiddenBit = 1u << kMantissaBits;
constexpr uint64_t kHalfSpacing =
    kPlaces / 2;  // half the spacing of the floats, in units of 2^-s / 1000

// The first room a value gets; it grows by doubling.
constexpr size_t kFirstRoom = 1 << 14;

bool PlainAscii(std::string_view bytes) {
  for (unsigned char c : bytes) {
    if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return false;
  }
  return true;
}

// Each byte as the character of its Latin-1 value, in UTF-8.
std::string Latin1ToUtf8(std::string_view bytes) {
  std::string utf8;
  utf8.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else {
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

// The fraction of a short decimal by its thousandths: ".5", ".05", ".005",
// ".125"; nothing for none. Made when the program is compiled.
struct FractionText {
  char text[4];
  uint8_t size;
};
constexpr std::array<FractionText, kPlaces> MakeFractionTexts() {
  std::array<FractionText, kPlaces> texts{};
  for (uint32_t f = 1; f < kPlaces; ++f) {
    FractionText& t = texts[f];
    t.text[0] = '.';
    t.text[1] = static_cast<char>('0' + f / 100);
    t.text[2] = static_cast<char>('0' + f / 10 % 10);
    t.text[3] = static_cast<char>('0' + f % 10);
    t.size = f % 100 == 0 ? 2 : f % 10 == 0 ? 3 : 4;
  }
  return texts;
}
constexpr std::array<FractionText, kPlaces> kFractionTexts = MakeFractionTexts();

// The two digits of n < 100 at out.
char* TwoDigits(uint32_t n, char* out) {
  std::memcpy(out, number_format::kDigitPairs + 2 * n, 2);
  return out + 2;
}

// A short decimal, when the value is one; nullptr otherwise (infinities and
// NaN included).
char* WriteShortDecimal(float value, char* out) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const uint32_t biased = bits >> kMantissaBits & kExponentMask;
  const uint32_t fraction_bits = bits & kMantissaMask;
  uint32_t units = 0;  // thousandths
  if (biased != 0 || fraction_bits != 0) {
    const int exponent = static_cast<int>(biased) - static_cast<int>(kExponentBias);
    if (exponent >= kShortDecimalMaxExponent || exponent < kShortDecimalMinExponent) {
      return nullptr;
    }
    const uint64_t m = kHiddenBit | fraction_bits;
    const int s = kMantissaBits - exponent;  // v = m 2^-s, s from 11 to 33
    const uint64_t scaled = m * kPlaces;     // 1000 v 2^s, below 2^34
    const uint64_t d = (scaled + (uint64_t{1} << (s - 1))) >> s;
    const uint64_t back = d << s;
    const bool below = back < scaled;
    const uint64_t distance = below ? scaled - back : back - scaled;
    // Below a power of two the floats lie half as far apart.
    const uint64_t half = below && fraction_bits == 0 ? kHalfSpacing / 2 : kHalfSpacing;
    if (distance > half || (distance == half && (m & 1) != 0)) return nullptr;
    units = static_cast<uint32_t>(d);
  }
  if (bits >> 31) *out++ = '-';
  const uint32_t whole = units / kPlaces;  // below 8192: at most four digits
  const uint32_t fraction = units % kPlaces;
  if (whole >= 1000) {
    out = TwoDigits(whole / 100, out);
    out = TwoDigits(whole % 100, out);
  } else if (whole >= 100) {
    *out++ = static_cast<char>('0' + whole / 100);
    out = TwoDigits(whole % 100, out);
  } else if (whole >= 10) {
    out = TwoDigits(whole, out);
  } else {
    *out++ = static_cast<char>('0' + whole);
  }
  const FractionText& places = kFractionTexts[fraction];
  std::memcpy(out, places.text, sizeof places.text);  // all four; the size counts
  return out + places.size;
}

}  // namespace

char* WriteFloat(float value, char* out) {
  if (char* end = WriteShortDecimal(value, out)) return end;
  static_assert(kFloatChars >= kShortestRoom);
  return ShortestChars(out, value);
}

std::string FloatText(float value) {
  if (!std::isfinite(value)) return "null";
  char buf[kFloatChars];
  return std::string(buf, WriteFloat(value, buf));
}

std::string JsonString(std::string_view bytes) {
  if (PlainAscii(bytes)) {  // nothing to escape: the common case
    std::string text;
    text.reserve(bytes.size() + 2);
    text += '"';
    text += bytes;
    text += '"';
    return text;
  }
  constexpr bool kEnsureAscii = true;
  return nlohmann::json(Latin1ToUtf8(bytes)).dump(-1, ' ', kEnsureAscii);
}

JsonText::JsonText()
    : buf_(new char[kFirstRoom]),
      cap_(kFirstRoom),
      remembered_(new Remembered[size_t{1} << kRememberedBits]) {}

void JsonText::Clear() {
  len_ = 0;
  depth_ = 0;
  frames_[0] = Frame{};
  notes_.clear();
}

void JsonText::Grow(size_t need) {
  size_t cap = cap_ * 2;
  while (cap < need) cap *= 2;
  std::unique_ptr<char[]> buf(new char[cap]);
  std::memcpy(buf.get(), buf_.get(), len_);
  buf_ = std::move(buf);
  cap_ = cap;
}

JsonText::Remembered& JsonText::RememberedOf(float value, uint32_t* bits) {
  std::memcpy(bits, &value, sizeof *bits);
  constexpr uint32_t kGoldenRatio = 0x9E3779B1u;  // Fibonacci hashing of the bits
  return remembered_[(*bits * kGoldenRatio) >> (32 - kRememberedBits)];
}

void JsonText::Number(float value) {
  BeginValue();
  char* p = Room(kFloatChars);
  if (char* end = WriteShortDecimal(value, p)) {
    len_ += static_cast<size_t>(end - p);
    return;
  }
  if (!std::isfinite(value)) return NotFinite(value);
  uint32_t bits;
  Remembered& r = RememberedOf(value, &bits);
  if (r.bits != bits) Remember(value, bits, &r);
  std::memcpy(p, r.text, kLongestFloat);
  len_ += r.size;
}

void JsonText::Computed(float value) {
  BeginValue();
  char* p = Room(kFloatChars);
  uint32_t bits;
  Remembered& r = RememberedOf(value, &bits);
  if (r.bits != bits) {
    if (!std::isfinite(value)) return NotFinite(value);
    Remember(value, bits, &r);
  }
  std::memcpy(p, r.text, kLongestFloat);
  len_ += r.size;
}

void JsonText::Remember(float value, uint32_t bits, Remembered* r) {
  char text[kFloatChars];
  char* end = WriteFloat(value, text);
  r->size = static_cast<uint8_t>(end - text);
  std::memcpy(r->text, text, r->size);
  r->bits = bits;
}

void JsonText::NotFinite(float value) {
  Put("null");
  notes_.push_back(Path() + " is not a finite number (" +
                   (std::isnan(value) ? "nan"
                    : value > 0       ? "inf"
                                      : "-inf") +
                   ")");
}

void JsonText::Integer(int64_t value) {
  BeginValue();
  char* p = Room(kFloatChars);
  len_ += static_cast<size_t>(std::to_chars(p, p + kFloatChars, value).ptr - p);
}

void JsonText::Bool(bool value) {
  BeginValue();
  Put(value ? std::string_view("true") : std::string_view("false"));
}

void JsonText::Null() {
  BeginValue();
  Put("null");
}

void JsonText::NullBecause(std::string_view why) {
  Null();
  notes_.push_back(Path() + " is null: " + std::string(why));
}

void JsonText::Text(std::string_view bytes) {
  BeginValue();
  if (!PlainAscii(bytes)) return Put(JsonString(bytes));
  char* p = Room(bytes.size() + 2);
  p[0] = '"';
  // An empty view may hold no pointer at all, which memcpy may not take.
  if (!bytes.empty()) std::memcpy(p + 1, bytes.data(), bytes.size());
  p[bytes.size() + 1] = '"';
  len_ += bytes.size() + 2;
}

std::vector<std::string> JsonText::TakeNotes() {
  std::vector<std::string> notes;
  notes.swap(notes_);
  return notes;
}

// "result.lower.VB", "input.loads[2].PS": where the value now written lies.
std::string JsonText::Path() const {
  std::string path;
  for (int depth = 1; depth <= depth_; ++depth) {
    const Frame& f = frames_[depth];
    if (f.array) {
      path += '[';
      path += std::to_string(f.count - 1);
      path += ']';
    } else if (f.key.size > 0) {
      if (!path.empty()) path += '.';
      path += f.key.view();
    }
  }
  return path;
}

}  // namespace footing
