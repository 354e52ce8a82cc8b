#include "html/markup.h"

#include <charconv>
#include <cmath>

namespace footing {
namespace {

// The UTF-8 of U+FFFD, the replacement character.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The first and last byte read as a Latin-1 letter or sign: 0xA0 (no-break
// space) to 0xFF.
constexpr unsigned char kFirstLatin1 = 0xA0;

bool IsBlank(char c) { return c == ' '; }

}  // namespace

void AppendEscaped(std::string* out, std::string_view text) {
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    std::string_view entity;
    switch (text[i]) {
      case '&':
        entity = "&amp;";
        break;
      case '<':
        entity = "&lt;";
        break;
      case '>':
        entity = "&gt;";
        break;
      case '"':
        entity = "&quot;";
        break;
      default:
        continue;
    }
    out->append(text.substr(start, i - start));
    out->append(entity);
    start = i + 1;
  }
  out->append(text.substr(start));
}

void AppendDeckText(std::string* out, std::string_view bytes) {
  for (char ch : bytes) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c < 0x7F) {
      AppendEscaped(out, std::string_view(&ch, 1));
    } else if (c >= kFirstLatin1) {
      // Two bytes of UTF-8: 110000xx 10xxxxxx.
      out->push_back(static_cast<char>(0xC0 | (c >> 6)));
      out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out->append(kReplacement);
    }
  }
}

void AppendDeckTextTrimmed(std::string* out, std::string_view bytes) {
  while (!bytes.empty() && IsBlank(bytes.front())) bytes.remove_prefix(1);
  while (!bytes.empty() && IsBlank(bytes.back())) bytes.remove_suffix(1);
  AppendDeckText(out, bytes);
}

void AppendFixed(std::string* out, float value, int decimals) {
  if (std::isnan(value)) {
    out->append("NaN");
    return;
  }
  if (std::isinf(value)) {
    out->append(value < 0 ? "-inf" : "inf");
    return;
  }
  // Wide enough for the largest float (39 digits) and its decimals.
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  if (ec != std::errc()) {
    out->append("?");
    return;
  }
  const char* begin = buf;
  // A value that rounds to zero is written without its sign.
  if (*begin == '-' && std::string_view(begin + 1, end - begin - 1).find_first_not_of("0.") ==
                           std::string_view::npos) {
    ++begin;
  }
  out->append(begin, static_cast<size_t>(end - begin));
}

void AppendInt(std::string* out, long long value) {
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  out->append(buf, ec == std::errc() ? end : buf);
}

std::string Fixed(float value, int decimals) {
  std::string s;
  AppendFixed(&s, value, decimals);
  return s;
}

}  // namespace footing
