#include "fields/field.h"
#include "fields/number_format.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace footing {
namespace {

// Longest field any layout reads; the deck's numeric fields are at most seven
// columns wide.
constexpr int kMaxFieldWidth = 80;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Copies the field without its blanks. Returns the length, or -1 when the
// field is wider than any layout field.
int Squeeze(std::string_view field, char* out) {
  if (field.size() > kMaxFieldWidth) return -1;
  int n = 0;
  for (char c : field) {
    if (c != ' ') out[n++] = c;
  }
  return n;
}

// The digits of an exponent after its letter (blanks among them passed
// over, a sign first), into *exponent; false when there are none or a
// character is not a digit.
bool ReadExponent(const char* p, const char* end, long* exponent) {
  while (p < end && *p == ' ') ++p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  bool any = false;
  long value = 0;
  for (; p < end; ++p) {
    char c = *p;
    if (c == ' ') continue;
    if (!IsDigit(c)) return false;
    any = true;
    // Saturate: any exponent beyond this range over- or underflows anyway.
    if (value < 100000) value = value * 10 + (c - '0');
  }
  if (!any) return false;
  *exponent = negative ? -value : value;
  return true;
}

// The value of the mantissa's digits times ten to `exponent`, rounded once
// to the nearest float; false beyond a 32-bit real.
bool RoundedValue(std::string_view field, bool negative, uint64_t mantissa, int significant,
                  long exponent, float* out) {
  // Exact fast path: a mantissa below 2^24 and a power of ten up to 10^10
  // are both exact floats, so one IEEE multiplication or division rounds
  // the decimal value correctly. The deck's fields almost always take it.
  constexpr long kExactPow10 = 10;
  constexpr uint64_t kExactMantissa = uint64_t{1} << 24;
  static constexpr float kPow10[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                     1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
  if (significant <= 19 && mantissa < kExactMantissa && exponent >= -kExactPow10 &&
      exponent <= kExactPow10) {
    float m = static_cast<float>(mantissa);
    float value = exponent >= 0 ? m * kPow10[exponent] : m / kPow10[-exponent];
    *out = negative ? -value : value;
    return true;
  }

  // Otherwise the C library rounds the digits with their exponent.
  const char* const end = field.data() + field.size();
  char number[kMaxFieldWidth + 24];
  int len = 0;
  if (negative) number[len++] = '-';
  for (const char* q = field.data(); q < end; ++q) {
    if (IsDigit(*q)) number[len++] = *q;
    if (*q == 'E' || *q == 'e' || *q == 'D' || *q == 'd') break;
  }
  len += std::snprintf(number + len, sizeof(number) - len, "e%ld", exponent);
  errno = 0;
  char* stop = nullptr;
  float value = std::strtof(number, &stop);
  if (stop != number + len) return false;
  if (errno == ERANGE && std::isinf(value)) return false;  // beyond a 32-bit real
  *out = value;
  return true;
}

// Any field the quick reading in ParseReal does not take: exponents, embedded
// blanks, long mantissas, a sign or point alone, and text that is not a
// number at all.
[[gnu::noinline]] bool ParseRealSlow(std::string_view field, int decimals, float* out) {
  const char* p = field.data();
  const char* const end = p + field.size();
  while (p < end && *p == ' ') ++p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';

  // Mantissa: its value while it fits, the count of its digits after any
  // leading zeros, and the number of digits before the decimal point.
  uint64_t mantissa = 0;
  int ndigits = 0;
  int significant = 0;
  int point = -1;
  long exponent = 0;
  for (; p < end; ++p) {
    char c = *p;
    if (IsDigit(c)) {
      ++ndigits;
      if (significant > 0 || c != '0') {
        if (++significant <= 19) mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
      }
    } else if (c == '.' && point < 0) {
      point = ndigits;
    } else if (c == ' ') {
      continue;
    } else if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
      if (ndigits == 0) return false;  // an exponent needs a mantissa
      if (!ReadExponent(p + 1, end, &exponent)) return false;
      break;
    } else {
      return false;
    }
  }
  if (ndigits == 0) {  // a sign or a point alone
    *out = negative ? -0.0f : 0.0f;
    return true;
  }

  // Scale by the implied decimals when no point was written.
  exponent += point >= 0 ? -(ndigits - point) : -decimals;
  return RoundedValue(field, negative, mantissa, significant, exponent, out);
}

}  // namespace

namespace {

// The reading of a real, for both forms of ParseReal.
[[gnu::always_inline]] inline bool ReadReal(std::string_view field, int decimals, float* out,
                                            bool* doubtful) {
  if (field.size() > kMaxFieldWidth) return false;
  const char* p = field.data();
  const char* const end = p + field.size();
  while (p < end && *p == ' ') ++p;
  if (p == end) {  // a blank field
    *out = 0.0f;
    return true;
  }
  // The usual field: digits with or without a point, then only blanks. Up
  // to seven digits keep the mantissa below 2^24 and the scale is at most
  // 10^-10: both are exact floats, so one division rounds it correctly.
  bool negative = *p == '-';
  if (negative || *p == '+') ++p;
  uint32_t m = 0;
  const char* first = p;
  while (p < end && static_cast<unsigned>(*p - '0') < 10) m = m * 10 + (*p++ - '0');
  int digits = static_cast<int>(p - first);
  int scale = decimals;
  bool point = false;
  if (p < end && *p == '.') {
    point = true;
    const char* fraction = ++p;
    while (p < end && static_cast<unsigned>(*p - '0') < 10) m = m * 10 + (*p++ - '0');
    scale = static_cast<int>(p - fraction);
    digits += scale;
  }
  while (p < end && *p == ' ') ++p;
  static constexpr float kDivisor[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                       1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
  if (p == end && digits > 0 && digits <= 7 && scale <= 10) {
    float value = static_cast<float>(m) / kDivisor[scale];
    *out = negative ? -value : value;
    if (doubtful && !point && m != 0 && decimals > 0) *doubtful = true;
    return true;
  }
  if (doubtful) *doubtful = true;
  return ParseRealSlow(field, decimals, out);
}

}  // namespace

bool ParseReal(std::string_view field, int decimals, float* out) {
  return ReadReal(field, decimals, out, nullptr);
}

bool ParseReal(std::string_view field, int decimals, float* out, bool* doubtful) {
  return ReadReal(field, decimals, out, doubtful);
}

bool ParseInt(std::string_view field, int32_t* out) {
  char text[kMaxFieldWidth + 1];
  int n = Squeeze(field, text);
  if (n < 0) return false;
  int i = 0;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t value = 0;
  for (; i < n; ++i) {
    if (!IsDigit(text[i])) return false;
    value = value * 10 + (text[i] - '0');
    if (value > int64_t{2147483648}) return false;
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return false;
  *out = static_cast<int32_t>(value);
  return true;
}

namespace {
using number_format::DigitsBackwards32;
using number_format::FillAsterisks;
using number_format::kDigitPairs;

char* DigitsBackwards(uint64_t n, char* end) {
  while (n > 0xffffffffu) {
    unsigned pair = static_cast<unsigned>(n % 100) * 2;
    n /= 100;
    *--end = kDigitPairs[pair + 1];
    *--end = kDigitPairs[pair];
  }
  return DigitsBackwards32(static_cast<uint32_t>(n), end);
}

// |value| * 10^decimals rounded to an integer, halves to even. False when
// the result is 1e17 or more (it fits no field) or not a number.
bool ScaledUnits(float value, int decimals, uint64_t* units) {
  static constexpr double kScale[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6,
                                      1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
  constexpr double kLimit = 1e17;
  return number_format::ScaledUnits(value, kScale[decimals], kLimit, units);
}

constexpr uint64_t kPow10[] = {1ull,
                              10ull,
                              100ull,
                              1000ull,
                              10000ull,
                              100000ull,
                              1000000ull,
                              10000000ull,
                              100000000ull,
                              1000000000ull,
                              10000000000ull,
                              100000000000ull,
                              1000000000000ull,
                              10000000000000ull,
                              100000000000000ull,
                              1000000000000000ull,
                              10000000000000000ull,
                              100000000000000000ull};


}  // namespace

void FormatRealGeneral(float value, int width, int decimals, char* out) {
  uint64_t units;
  if (decimals < 0 || decimals > 12 || width < decimals + 1 || width > 40 ||
      !ScaledUnits(value, decimals, &units)) {
    FillAsterisks(width, out);
    return;
  }
  const uint64_t scale = kPow10[decimals];
  const uint64_t whole = units / scale;
  uint64_t fraction = units - whole * scale;
  int int_digits = 1;
  while (int_digits < 18 && whole >= kPow10[int_digits]) ++int_digits;
  const bool negative = std::signbit(value) && units != 0;
  int needed = (negative ? 1 : 0) + int_digits + 1 + decimals;
  if (whole == 0 && needed > width) {
    --needed;  // drop the optional zero before the point
    int_digits = 0;
  }
  if (needed > width) {
    FillAsterisks(width, out);
    return;
  }
  // Right to left: the fraction, the point, the whole part and the sign.
  char* p = out + width;
  int left = decimals;
  for (; left >= 2; left -= 2) {
    unsigned pair = static_cast<unsigned>(fraction % 100) * 2;
    fraction /= 100;
    *--p = kDigitPairs[pair + 1];
    *--p = kDigitPairs[pair];
  }
  if (left == 1) *--p = static_cast<char>('0' + fraction);
  *--p = '.';
  if (int_digits > 0) p = DigitsBackwards(whole, p);
  if (negative) *--p = '-';
}

void FormatReal(float value, int width, int decimals, char* out) {
  std::memset(out, ' ', width);
  FormatRealOverBlanks(value, width, decimals, out);
}

void FormatIntOverBlanks(int32_t value, int width, char* out) {
  int64_t v = value;
  bool negative = v < 0;
  uint64_t magnitude = static_cast<uint64_t>(negative ? -v : v);
  int digits = 1;
  while (digits < 18 && magnitude >= kPow10[digits]) ++digits;
  if (digits + (negative ? 1 : 0) > width) {
    FillAsterisks(width, out);
    return;
  }
  char* p = DigitsBackwards(magnitude, out + width);
  if (negative) *--p = '-';
}

void FormatInt(int32_t value, int width, char* out) {
  std::memset(out, ' ', width);
  FormatIntOverBlanks(value, width, out);
}

}  // namespace footing
