// Text into HTML and SVG markup: escaping, the deck's bytes as UTF-8, and
// the program's numbers with a fixed number of decimals.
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

#ifndef FOOTING_HTML_MARKUP_H_
#define FOOTING_HTML_MARKUP_H_

#include <string>
#include <string_view>

namespace footing {

// `text` (ASCII written by the program) with &, <, > and " escaped.
void AppendEscaped(std::string* out, std::string_view text);

// Bytes from the deck, escaped and in UTF-8 as described above.
void AppendDeckText(std::string* out, std::string_view bytes);

// The same, without the blanks at either end.
void AppendDeckTextTrimmed(std::string* out, std::string_view bytes);

// `value` with exactly `decimals` decimals ("12.500", "-0.250", "0.000");
// "NaN", "inf" or "-inf" when not finite.
void AppendFixed(std::string* out, float value, int decimals);

// A whole number.
void AppendInt(std::string* out, long long value);

// The same as values.
std::string Fixed(float value, int decimals);

}  // namespace footing

#endif  // FOOTING_HTML_MARKUP_H_
