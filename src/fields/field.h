// The rules of one fixed-column field: how the text of a numeric field is
// read and how a number is written into a field of fixed width.
//
// Reading (Iw and Fw.d): blanks anywhere in the field are ignored and a blank
// field is zero. What remains is an optional sign, digits and, for a real, an
// optional decimal point and an optional exponent: a letter E or D (either
// case) followed by an optionally signed integer. A real without a decimal
// point takes its last d digits as the fraction (F5.3 over "12500" is 12.5).
// A field holding a sign or a decimal point but no digit reads as zero.
//
// Writing: right-justified in exactly w columns, the real rounded to d
// decimals (a value exactly halfway rounds to the even digit), a zero before
// the decimal point when the width leaves room for it, and w asterisks when
// the value does not fit. A value that rounds to zero is written without a
// minus sign.

#ifndef FOOTING_FIELDS_FIELD_H_
#define FOOTING_FIELDS_FIELD_H_

#include <cstdint>
#include <string_view>

namespace footing {

// Reads a real field with d implied decimals. Returns false when the text is
// not a number, or is too large for a 32-bit real.
bool ParseReal(std::string_view field, int decimals, float* out);

// The same, and sets `*doubtful` when the text may not say the value its
// writer meant: digits without a decimal point that the implied decimals
// change (F5.3 over "    3" is 0.003), and anything but the plain form of
// digits with an optional sign and point between blanks (a blank inside the
// number, an exponent, more than seven digits). It is left as it was
// otherwise.
bool ParseReal(std::string_view field, int decimals, float* out, bool* doubtful);

// Reads an integer field. Returns false when the text is not an integer or
// does not fit in 32 bits.
bool ParseInt(std::string_view field, int32_t* out);

// Writes exactly `width` characters at `out`.
void FormatReal(float value, int width, int decimals, char* out);
void FormatInt(int32_t value, int width, char* out);

// The same, over a field that already holds `width` blanks: only the
// characters of the number are written. A whole line is blanked once and
// its fields filled in this way. (FormatRealOverBlanks is in
// number_format.h, to be inlined into the line writer.)
void FormatIntOverBlanks(int32_t value, int width, char* out);

}  // namespace footing

#endif  // FOOTING_FIELDS_FIELD_H_
