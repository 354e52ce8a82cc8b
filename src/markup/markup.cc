#include "markup/markup.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "fields/number_format.h"

namespace footing {
namespace {

// The UTF-8 of U+FFFD, the replacement character.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The first byte read as a Latin-1 letter or sign: 0xA0 (no-break space)
// to 0xFF.
constexpr unsigned char kFirstLatin1 = 0xA0;

// A buffer starts this large and at least doubles when it grows.
constexpr size_t kFirstCapacity = 1 << 16;

// Room for any number AppendFixed writes: the 39 digits of the largest
// float, a sign, a point and up to 12 decimals.
constexpr size_t kNumberRoom = kFixedRoom;

bool IsBlank(char c) { return c == ' '; }

// "000" to "999", three characters each: the decimals of a number.
struct ThousandDigits {
  char digits[3000];
  constexpr ThousandDigits() : digits() {
    for (int i = 0; i < 1000; ++i) {
      digits[3 * i] = static_cast<char>('0' + i / 100);
      digits[3 * i + 1] = static_cast<char>('0' + i / 10 % 10);
      digits[3 * i + 2] = static_cast<char>('0' + i % 10);
    }
  }
};
constexpr ThousandDigits kThousand;

// The decimal digits of n at `out`; returns the position after them.
char* Digits(uint32_t n, char* out) {
  int count = 1;
  for (uint32_t bound = 10; count < 10 && n >= bound; bound *= 10) ++count;
  char* const end = out + count;
  number_format::DigitsBackwards32(n, end);
  return end;
}

// `value` with `decimals` decimals at `out`, which has kNumberRoom bytes;
// returns its length. The digits are the exact decimal rounding of the
// float, halves to even, as the report's fields have them; a value that
// rounds to zero has no sign.
size_t FormatFixed(char* out, float value, int decimals) {
  // What the report prints for a value it cannot print: no number.
  if (!std::isfinite(value)) return std::string_view("****").copy(out, 4);
  static constexpr uint32_t kScale[] = {1, 10, 100, 1000};
  if (decimals >= 0 && decimals <= 3) {
    // The common case in 32-bit arithmetic: the float times 10^d is exact in
    // a double, and rounding it to the even integer rounds the decimal.
    uint64_t scaled_units;
    if (number_format::ScaledUnits(value, kScale[decimals], number_format::kMost32BitUnits,
                                   &scaled_units)) {
      const uint32_t units = static_cast<uint32_t>(scaled_units);
      const uint32_t whole = units / kScale[decimals];
      uint32_t fraction = units - whole * kScale[decimals];
      char* p = out;
      if (std::signbit(value) && units != 0) *p++ = '-';
      if (whole < 1000) {
        // One to three digits from the table, without its leading zeros.
        const int skip = whole < 10 ? 2 : whole < 100 ? 1 : 0;
        std::memcpy(p, kThousand.digits + 3 * whole + skip, 3);
        p += 3 - skip;
      } else {
        p = Digits(whole, p);
      }
      if (decimals > 0) {
        *p++ = '.';
        // The decimals from the table of 000 to 999, right-aligned in 3.
        std::memcpy(p, kThousand.digits + 3 * fraction + (3 - decimals), 3);
        p += decimals;
      }
      return static_cast<size_t>(p - out);
    }
  }
  // Beyond 2^32 units (no report field holds such a number) printf, which
  // rounds the same way: the exact value to the nearest, ties to even.
  const int n = std::snprintf(out, kNumberRoom, "%.*f", std::clamp(decimals, 0, 12),
                              static_cast<double>(value));
  if (n < 0 || n >= static_cast<int>(kNumberRoom)) return std::string_view("?").copy(out, 1);
  return static_cast<size_t>(n);
}

}  // namespace

void Markup::Grow(size_t n) {
  const size_t used = size();
  const size_t capacity = static_cast<size_t>(cap_ - buf_.get());
  const size_t wanted = std::max({kFirstCapacity, capacity * 2, used + n});
  std::unique_ptr<char[]> bigger(new char[wanted]);
  if (used > 0) std::memcpy(bigger.get(), buf_.get(), used);
  buf_ = std::move(bigger);
  end_ = buf_.get() + used;
  cap_ = buf_.get() + wanted;
}

namespace {

// The most bytes one byte of text becomes: '"' as "&quot;".
constexpr size_t kMostPerByte = 6;

char* PutBytes(char* at, std::string_view bytes) {
  CopyBytes(at, bytes.data(), bytes.size());
  return at + bytes.size();
}

// `text` at `at` with the four characters of markup escaped; returns the
// position after it.
char* EscapeInto(char* at, std::string_view text) {
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Most text has none of the four: one comparison per character.
    if (c > '>' || (c != '&' && c != '<' && c != '>' && c != '"')) continue;
    at = PutBytes(at, text.substr(start, i - start));
    at = PutBytes(at, c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : "&quot;");
    start = i + 1;
  }
  return PutBytes(at, text.substr(start));
}

// Deck bytes at `at`, escaped and in UTF-8 (see markup.h); returns the
// position after them.
char* DeckBytesInto(char* at, std::string_view bytes) {
  bool plain = true;  // printable ASCII with nothing to escape: the usual title
  for (char ch : bytes) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c >= 0x7F || c == '&' || c == '<' || c == '>' || c == '"') {
      plain = false;
      break;
    }
  }
  if (plain) return PutBytes(at, bytes);
  for (char ch : bytes) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c < 0x7F) {
      at = EscapeInto(at, std::string_view(&ch, 1));
    } else if (c >= kFirstLatin1) {
      // Two bytes of UTF-8: 110000xx 10xxxxxx.
      *at++ = static_cast<char>(0xC0 | (c >> 6));
      *at++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
      at = PutBytes(at, kReplacement);
    }
  }
  return at;
}

std::string_view Trim(std::string_view bytes) {
  while (!bytes.empty() && IsBlank(bytes.front())) bytes.remove_prefix(1);
  while (!bytes.empty() && IsBlank(bytes.back())) bytes.remove_suffix(1);
  return bytes;
}

char* PixelsInto(char* p, float value) {
  if (!(std::fabs(value) <= kMostPixels)) {
    value = std::isnan(value) ? 0.0f : std::copysign(kMostPixels, value);
  }
  // Whole pixels, rounded half away from zero.
  const int32_t px = static_cast<int32_t>(value + (value < 0 ? -0.5f : 0.5f));
  const uint32_t whole = static_cast<uint32_t>(px < 0 ? -px : px);
  if (px < 0) *p++ = '-';
  // A drawing is some hundreds of pixels: three digits at most, as a rule.
  if (whole < 10) {
    *p++ = static_cast<char>('0' + whole);
    return p;
  }
  if (whole < 1000) {
    std::memcpy(p, kThousand.digits + 3 * whole + (whole < 100 ? 1 : 0), 3);
    return p + (whole < 100 ? 2 : 3);
  }
  return Digits(whole, p);
}

}  // namespace

DeckText DeckText::Trimmed(std::string_view bytes) { return DeckText(Trim(bytes)); }

void Markup::append(Plain text) {
  end_ = EscapeInto(Reserve(kMostPerByte * text.view().size()), text.view());
}

void Markup::append(DeckText text) {
  end_ = DeckBytesInto(Reserve(kMostPerByte * text.bytes().size()), text.bytes());
}

void Markup::append(CssText text) {
  // "\7f " is the longest escape of one byte.
  constexpr size_t kMostCssPerByte = 4;
  char* at = Reserve(kMostCssPerByte * text.view().size());
  for (char ch : text.view()) {
    const unsigned char c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == ' ' || c == '.' || c == ',' || c == '_' || c == '-' || c >= 0x80;
    if (plain) {
      *at++ = ch;
      continue;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    *at++ = '\\';
    if (c >= 0x10) *at++ = kHex[c >> 4];
    *at++ = kHex[c & 0xF];
    *at++ = ' ';
  }
  end_ = at;
}

void Markup::append(Decimals d) { end_ = WriteDecimals(Reserve(kNumberRoom), d); }

void Markup::append(Pixels p) { end_ = WritePixels(Reserve(kPixelsRoom), p); }

void Markup::append(long long value) {
  // At most 20 characters: a sign and 19 digits.
  constexpr size_t kIntRoom = 24;
  char* const at = Reserve(kIntRoom);
  auto [end, ec] = std::to_chars(at, at + kIntRoom, value);
  if (ec == std::errc()) end_ = end;
}

void Markup::AppendBlanks(size_t count) {
  std::memset(Reserve(count), ' ', count);
  end_ += count;
}

char* Markup::WriteDecimals(char* at, Decimals d) {
  return at + FormatFixed(at, d.value, d.decimals);
}

char* Markup::WritePixels(char* at, Pixels p) { return PixelsInto(at, p.value); }

char* WriteFixed(char* at, float value, int decimals) {
  return at + FormatFixed(at, value, decimals);
}

std::string Fixed(float value, int decimals) {
  char buf[kNumberRoom];
  return std::string(buf, FormatFixed(buf, value, decimals));
}

}  // namespace footing
