#include "fields/float_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace footing {
namespace {

// The most significant digits a float needs to read back exactly.
constexpr int kFloatDigits = 9;
// Room for any float in either form (the fixed form of FLT_MAX has 39 digits).
constexpr size_t kTextRoom = 64;

// The text one unit of its last digit up (step 1) or down (step -1), as
// printf would write that decimal in the same form: the digits are stepped
// with their carry, then the value is written again so that a carry or a
// borrow past the first digit comes out in the normal form.
std::string Neighbour(const std::string& text, int step, const char* format, int decimals) {
  std::string t = text;
  const size_t end = t.find_first_of("eE") == std::string::npos ? t.size() : t.find_first_of("eE");
  int carry = step;
  for (size_t i = end; i-- > 0 && carry != 0;) {
    if (t[i] < '0' || t[i] > '9') continue;
    int digit = t[i] - '0' + carry;
    carry = digit > 9 ? 1 : digit < 0 ? -1 : 0;
    t[i] = static_cast<char>('0' + (digit + 10) % 10);
  }
  if (carry > 0) t.insert(t[0] == '-' ? 1 : 0, "1");
  char again[kTextRoom + 160];
  std::snprintf(again, sizeof again, format, decimals, std::strtod(t.c_str(), nullptr));
  return again;
}

// printf's text of `value` in the form of `conversion` ('f' or 'e') with the
// fewest decimals that read back to the float. With those decimals printf
// rounds to the nearest decimal, which may fall outside the float's own
// interval where that interval is uneven (next to a power of two) while the
// decimal on its other side falls inside: both neighbours are tried.
std::string Fewest(float value, char conversion) {
  const char format[] = {'%', '.', '*', conversion, '\0'};
  // The scientific form needs at most kFloatDigits - 1 decimals; the fixed
  // form of a small number as many as the digits after the point of its
  // exact value (149 for the smallest subnormal).
  const int most = conversion == 'e' ? kFloatDigits - 1 : 160;
  char text[kTextRoom + 160];
  for (int decimals = 0; decimals <= most; ++decimals) {
    std::snprintf(text, sizeof text, format, decimals, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) return text;
    for (int step : {1, -1}) {
      std::string other = Neighbour(text, step, format, decimals);
      if (std::strtof(other.c_str(), nullptr) == value) return other;
    }
  }
  return text;
}

}  // namespace

std::string ShortestTextByPrintf(float value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  std::string fixed = Fewest(value, 'f');
  std::string scientific = Fewest(value, 'e');
  return scientific.size() < fixed.size() ? scientific : fixed;
}

char* ShortestChars(char* out, float value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  return std::to_chars(out, out + kShortestRoom, value).ptr;
#else
  const std::string text = ShortestTextByPrintf(value);
  return std::copy(text.begin(), text.end(), out);
#endif
}

std::string ShortestText(float value) {
  char text[kShortestRoom];
  return std::string(text, ShortestChars(text, value));
}

std::string ShortestFixedTextByDigits(float value) {
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  const ShortestDigits d = DigitsOf(value);
  std::string out = d.negative ? "-" : "";
  const int digits = static_cast<int>(d.digits.size());
  if (d.exponent < 0) {
    out += "0.";
    out.append(static_cast<size_t>(-d.exponent - 1), '0');
    return out + d.digits;
  }
  if (d.exponent + 1 >= digits) {
    // A whole number: written in full, every digit the float holds (past
    // 2^24 a float is a whole number, and the shortest digits would end in
    // zeros it does not hold).
    char text[kTextRoom];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
  }
  const size_t whole = static_cast<size_t>(d.exponent + 1);
  return out + d.digits.substr(0, whole) + "." + d.digits.substr(whole);
}

std::string ShortestFixedText(float value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  char text[kTextRoom];
  return std::string(text, std::to_chars(text, text + sizeof text, value,
                                         std::chars_format::fixed).ptr);
#else
  return ShortestFixedTextByDigits(value);
#endif
}

ShortestDigits DigitsOf(float value) {
  const std::string s = Fewest(value, 'e');
  ShortestDigits d;
  std::string_view t = s;
  d.negative = t.front() == '-';
  if (d.negative) t.remove_prefix(1);
  const size_t e = t.find('e');
  for (char c : t.substr(0, e)) {
    if (c != '.') d.digits += c;
  }
  d.exponent = std::atoi(std::string(t.substr(e + 1)).c_str());
  return d;
}

}  // namespace footing
