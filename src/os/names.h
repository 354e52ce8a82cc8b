// A name as a message shows it. Every name a diagnostic prints (of a file,
// or a value from the environment) goes through here, so that a name
// holding a control byte cannot drive the terminal the message reaches (an
// ESC starting an escape sequence, a carriage return hiding what came
// before) and a name that is not text still shows every byte.
//
// Text stays as it is, UTF-8 included; escaped as \xNN, byte by byte: the
// control bytes (below 0x20, DEL), the control characters of UTF-8 (C1,
// U+0080 to U+009F), the characters that turn the direction of text or
// break a line (U+200E, U+200F, U+2028 to U+202E, U+2066 to U+2069), and
// every byte that is not part of a well-formed UTF-8 character. A
// backslash is doubled, so that what reads as an escape is one.

#ifndef FOOTING_OS_NAMES_H_
#define FOOTING_OS_NAMES_H_

#include <string>
#include <string_view>

namespace footing {

// The name shown: piers.dat, bad\x1B[2Jname.dat.
std::string ShownName(std::string_view name);

// The same between single quotes: 'piers.dat'.
std::string QuotedName(std::string_view name);

}  // namespace footing

#endif  // FOOTING_OS_NAMES_H_
