// Floats written as text in the shortest form that reads back to the same
// float, for the JSON forms of problems and results (never the report, whose
// numbers are rounded to their fields).
//
// The text is that of std::to_chars(float) with no format: the fixed or the
// scientific form of printf, whichever is shorter (fixed on a tie), each with
// the fewest digits that read back exactly: 12.5, 0.001, 1e+10, -3.4028235e+38.
// Where the standard library has no such std::to_chars (the WebAssembly
// build), the same text is found with printf and strtof.

#ifndef FOOTING_FIELDS_FLOAT_TEXT_H_
#define FOOTING_FIELDS_FLOAT_TEXT_H_

#include <cstddef>
#include <string>

namespace footing {

// A finite float as text; "inf", "-inf" or "nan" otherwise.
std::string ShortestText(float value);

// The same written at `out`, which has room for kShortestRoom characters;
// the end of the text.
constexpr size_t kShortestRoom = 32;  // the longest text is 15 characters (-1.1754944e-38)
char* ShortestChars(char* out, float value);

// The same through printf and strtof alone, whatever the library.
std::string ShortestTextByPrintf(float value);

// A finite float in fixed notation, as std::to_chars(float,
// chars_format::fixed) writes it: the fewest decimals that read back to it,
// a whole number in full: 0.0001, -2.5, 123456792.
std::string ShortestFixedText(float value);
// The same built from DigitsOf, whatever the library.
std::string ShortestFixedTextByDigits(float value);

// The shortest digits that read back to a finite, non-zero float and the
// decimal exponent of the first: value = d1.d2d3... x 10^exponent.
struct ShortestDigits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};
ShortestDigits DigitsOf(float value);

}  // namespace footing

#endif  // FOOTING_FIELDS_FLOAT_TEXT_H_
