// Writing report numbers quickly: the common fields (one to three decimals,
// fewer than 2^32 units) in 32-bit arithmetic inline, where the line writer
// calls them; everything else through FormatRealGeneral. The digits are the
// exact decimal rounding of the float, halves to even, as field.h says.

#ifndef FOOTING_FIELDS_NUMBER_FORMAT_H_
#define FOOTING_FIELDS_NUMBER_FORMAT_H_

#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace footing {

// Any real field, over blanks.
void FormatRealGeneral(float value, int width, int decimals, char* out);

namespace number_format {

inline void FillAsterisks(int width, char* out) { std::memset(out, '*', width); }

// The rounding step of every number the program writes, in the report's
// fields and in the HTML page: |value| x `scale` (a power of ten, at most
// 10^12) rounded to a whole number, halves to even. A float has 24
// significant bits and 5^12 fits in 28, so the product is exact in a double
// and its rounding is the exact decimal rounding of the float. False when
// the product is not below `limit` (the caller's arithmetic would not hold
// it), and for infinities and NaN.
[[gnu::always_inline]] inline bool ScaledUnits(float value, double scale, double limit,
                                               uint64_t* units) {
  const double scaled = std::fabs(static_cast<double>(value) * scale);
  if (!(scaled < limit)) return false;
#if defined(__SSE2__)
  // One conversion in the current rounding mode: to nearest, ties to even.
  *units = static_cast<uint64_t>(_mm_cvtsd_si64(_mm_set_sd(scaled)));
#else
  *units = static_cast<uint64_t>(std::nearbyint(scaled));
#endif
  return true;
}

// Units below this are counted in 32-bit arithmetic.
inline constexpr double kMost32BitUnits = 4294967295.0;

// Two decimal digits at a time.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the decimal digits of n backwards, ending just before `end`;
// returns the first digit's position.
[[gnu::always_inline]] inline char* DigitsBackwards32(uint32_t n, char* end) {
  while (n >= 100) {
    unsigned pair = static_cast<unsigned>(n % 100) * 2;
    n /= 100;
    *--end = kDigitPairs[pair + 1];
    *--end = kDigitPairs[pair];
  }
  if (n >= 10) {
    unsigned pair = static_cast<unsigned>(n) * 2;
    *--end = kDigitPairs[pair + 1];
    *--end = kDigitPairs[pair];
  } else {
    *--end = static_cast<char>('0' + n);
  }
  return end;
}

// The usual case: at most three decimals and fewer than 2^32 units, in
// 32-bit arithmetic with constant divisors. False when it does not apply.
template <int D>
[[gnu::always_inline]] inline bool SmallReal(float value, int width, char* out) {
  constexpr uint32_t kScale = D == 0 ? 1 : D == 1 ? 10 : D == 2 ? 100 : 1000;
  uint64_t scaled_units;
  if (!ScaledUnits(value, kScale, kMost32BitUnits, &scaled_units)) return false;
  const uint32_t units = static_cast<uint32_t>(scaled_units);
  uint32_t whole = units / kScale;
  uint32_t fraction = units - whole * kScale;
  const bool negative = std::signbit(value) && units != 0;
  // Columns left for the whole part: it fits when it has at most that many
  // digits; a whole part of zero needs none (its zero is written only when
  // there is room for it).
  static constexpr uint32_t kFits[] = {1,      10,      100,      1000,      10000,
                                       100000, 1000000, 10000000, 100000000, 1000000000};
  const int room = width - 1 - D - (negative ? 1 : 0);
  if (room < 0 || (room < 10 && whole >= kFits[room])) {
    FillAsterisks(width, out);
    return true;
  }
  char* p = out + width;
  if constexpr (D == 3) {
    *--p = static_cast<char>('0' + fraction % 10);
    unsigned pair = fraction / 10 * 2;
    *--p = kDigitPairs[pair + 1];
    *--p = kDigitPairs[pair];
  } else if constexpr (D == 2) {
    unsigned pair = fraction * 2;
    *--p = kDigitPairs[pair + 1];
    *--p = kDigitPairs[pair];
  } else if constexpr (D == 1) {
    *--p = static_cast<char>('0' + fraction);
  }
  *--p = '.';
  if (room > 0) p = DigitsBackwards32(whole, p);
  if (negative) *--p = '-';
  return true;
}

}  // namespace number_format

// The real `value` in `width` columns with `decimals` decimals, over a field
// that already holds blanks.
//
// The writer of report lines spends a third of the run here: these are always
// inlined into it, whatever the compiler would judge from the size of the
// whole program.
[[gnu::always_inline]] inline void FormatRealOverBlanks(float value, int width, int decimals,
                                                        char* out) {
  if (width <= 40) {
    switch (decimals) {
      case 1:
        if (number_format::SmallReal<1>(value, width, out)) return;
        break;
      case 2:
        if (number_format::SmallReal<2>(value, width, out)) return;
        break;
      case 3:
        if (number_format::SmallReal<3>(value, width, out)) return;
        break;
      default:
        break;
    }
  }
  FormatRealGeneral(value, width, decimals, out);
}

}  // namespace footing

#endif  // FOOTING_FIELDS_NUMBER_FORMAT_H_
