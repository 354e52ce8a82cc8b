#include "fields/field.h"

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

void FillAsterisks(int width, char* out) { std::memset(out, '*', width); }

}  // namespace

bool ParseReal(std::string_view field, int decimals, float* out) {
  char text[kMaxFieldWidth + 1];
  int n = Squeeze(field, text);
  if (n < 0) return false;
  int i = 0;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  // Mantissa digits, with the position of the decimal point if there is one.
  char digits[kMaxFieldWidth + 1];
  int ndigits = 0;
  int point = -1;  // number of digits before the point
  for (; i < n; ++i) {
    if (IsDigit(text[i])) {
      digits[ndigits++] = text[i];
    } else if (text[i] == '.' && point < 0) {
      point = ndigits;
    } else {
      break;
    }
  }

  long exponent = 0;
  if (i < n) {
    char e = text[i];
    if (e != 'E' && e != 'e' && e != 'D' && e != 'd') return false;
    if (ndigits == 0) return false;  // an exponent needs a mantissa
    ++i;
    bool exp_negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) exp_negative = text[i++] == '-';
    if (i == n) return false;
    for (; i < n; ++i) {
      if (!IsDigit(text[i])) return false;
      // Saturate: any exponent beyond this range over- or underflows anyway.
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (exp_negative) exponent = -exponent;
  }
  if (ndigits == 0) {
    *out = negative ? -0.0f : 0.0f;
    return true;
  }

  // Scale by the implied decimals when no point was written.
  long scale = point >= 0 ? -(ndigits - point) : -decimals;
  exponent += scale;

  char number[kMaxFieldWidth + 24];
  int len = 0;
  if (negative) number[len++] = '-';
  std::memcpy(number + len, digits, ndigits);
  len += ndigits;
  len += std::snprintf(number + len, sizeof(number) - len, "e%ld", exponent);

  errno = 0;
  char* end = nullptr;
  float value = std::strtof(number, &end);
  if (end != number + len) return false;
  if (errno == ERANGE && std::isinf(value)) return false;  // beyond a 32-bit real
  *out = value;
  return true;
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

void FormatReal(float value, int width, int decimals, char* out) {
  static constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6,
                                      1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
  // A float carries 24 significant bits and 5^12 fits in 28, so the scaled
  // value below is exact in a double and rounding it is the exact decimal
  // rounding of the float. Anything at or beyond 1e17 units of the last
  // decimal cannot fit a field of the widths used.
  constexpr double kLimit = 1e17;
  if (!std::isfinite(value) || decimals < 0 || decimals > 12 || width > 40) {
    FillAsterisks(width, out);
    return;
  }
  double scaled = std::fabs(static_cast<double>(value) * kPow10[decimals]);
  if (scaled >= kLimit) {
    FillAsterisks(width, out);
    return;
  }
  uint64_t units = static_cast<uint64_t>(std::nearbyint(scaled));  // ties to even

  char digits[24];
  int nd = 0;
  do {
    digits[nd++] = static_cast<char>('0' + units % 10);
    units /= 10;
  } while (units != 0);
  bool negative = std::signbit(value) && !(nd == 1 && digits[0] == '0');
  while (nd < decimals + 1) digits[nd++] = '0';  // at least one integer digit
  int int_digits = nd - decimals;
  bool lone_zero = int_digits == 1 && digits[nd - 1] == '0';

  int needed = (negative ? 1 : 0) + int_digits + 1 + decimals;
  if (lone_zero && needed > width) {
    --needed;  // drop the optional zero before the point
    int_digits = 0;
  }
  if (needed > width) {
    FillAsterisks(width, out);
    return;
  }
  char* p = out;
  for (int i = needed; i < width; ++i) *p++ = ' ';
  if (negative) *p++ = '-';
  for (int i = 0; i < int_digits; ++i) *p++ = digits[nd - 1 - i];
  *p++ = '.';
  for (int i = decimals - 1; i >= 0; --i) *p++ = digits[i];
}

void FormatInt(int32_t value, int width, char* out) {
  char digits[12];
  int nd = 0;
  int64_t v = value;
  bool negative = v < 0;
  if (negative) v = -v;
  do {
    digits[nd++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  int needed = nd + (negative ? 1 : 0);
  if (needed > width) {
    FillAsterisks(width, out);
    return;
  }
  char* p = out;
  for (int i = needed; i < width; ++i) *p++ = ' ';
  if (negative) *p++ = '-';
  for (int i = nd - 1; i >= 0; --i) *p++ = digits[i];
}

}  // namespace footing
