#include "os/names.h"

#include <cstdint>
#include <cstdio>

namespace footing {
namespace {

void AppendEscaped(std::string_view bytes, std::string* out) {
  for (unsigned char c : bytes) {
    char esc[8];
    std::snprintf(esc, sizeof esc, "\\x%02X", c);
    *out += esc;
  }
}

// The length of the well-formed UTF-8 character at the start of `s` (two
// to four bytes, no overlong form, no surrogate, nothing above U+10FFFF),
// and its code point; 0 when there is none.
size_t Utf8Character(std::string_view s, uint32_t* code) {
  const unsigned char lead = static_cast<unsigned char>(s[0]);
  size_t length = 0;
  uint32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, least = 0x80, *code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, least = 0x800, *code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, least = 0x10000, *code = lead & 0x07;
  } else {
    return 0;
  }
  if (s.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if ((c & 0xC0) != 0x80) return 0;
    *code = (*code << 6) | (c & 0x3F);
  }
  const bool surrogate = *code >= 0xD800 && *code <= 0xDFFF;
  return *code < least || surrogate || *code > 0x10FFFF ? 0 : length;
}

// The characters that move the terminal or the text rather than show.
struct Range {
  uint32_t first, last;
};
constexpr Range kControlCharacters[] = {
    {0x80, 0x9F},      // C1 controls (CSI U+009B among them)
    {0x200E, 0x200F},  // left-to-right and right-to-left marks
    {0x2028, 0x202E},  // line and paragraph separators, embeddings and overrides
    {0x2066, 0x2069},  // isolates
};

bool Controls(uint32_t code) {
  for (const Range& r : kControlCharacters) {
    if (code >= r.first && code <= r.last) return true;
  }
  return false;
}

}  // namespace

std::string ShownName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  while (!name.empty()) {
    const unsigned char c = static_cast<unsigned char>(name[0]);
    size_t length = 1;
    if (c == '\\') {
      out += "\\\\";
    } else if (c < 0x20 || c == 0x7F) {
      AppendEscaped(name.substr(0, 1), &out);
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      uint32_t code = 0;
      length = Utf8Character(name, &code);
      if (length == 0) length = 1;
      if (length == 1 || Controls(code)) {
        AppendEscaped(name.substr(0, length), &out);
      } else {
        out += name.substr(0, length);
      }
    }
    name.remove_prefix(length);
  }
  return out;
}

std::string QuotedName(std::string_view name) { return "'" + ShownName(name) + "'"; }

}  // namespace footing
