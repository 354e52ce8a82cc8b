#include "os/names.h"

#include <gtest/gtest.h>

#include <string>

namespace footing {
namespace {

TEST(ShownName, TextStaysControlsAndBytesThatAreNotTextAreEscaped) {
  const struct {
    std::string name;
    std::string shown;
  } kCases[] = {
      {"piers.dat", "piers.dat"},
      {"", ""},
      {"dir/sub dir/piers (2).dat", "dir/sub dir/piers (2).dat"},
      // UTF-8 text of two, three and four bytes stays as it is.
      {"p\xC3\xAF" "ers.dat", "p\xC3\xAF" "ers.dat"},
      {"\xE6\x9D\xA1.dat", "\xE6\x9D\xA1.dat"},
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      // Control bytes: an escape sequence, a carriage return, a line feed,
      // a TAB, NUL and DEL.
      {"a\x1B[2Jb", "a\\x1B[2Jb"},
      {"a\rb\n", "a\\x0Db\\x0A"},
      {"a\tb", "a\\x09b"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"\x7F", "\\x7F"},
      // Control characters of UTF-8: C1's CSI, the right-to-left override,
      // the line separator, an isolate.
      {"\xC2\x9B" "2J", "\\xC2\\x9B" "2J"},
      {"a\xE2\x80\xAE" "b", "a\\xE2\\x80\\xAE" "b"},
      {"\xE2\x80\xA8", "\\xE2\\x80\\xA8"},
      {"\xE2\x81\xA6", "\\xE2\\x81\\xA6"},
      // Not UTF-8: a Latin-1 byte, a character cut short, an overlong form,
      // a surrogate, beyond U+10FFFF.
      {"\xE9t\xE9", "\\xE9t\\xE9"},
      {"a\xC3", "a\\xC3"},
      {"\xE6\x9D", "\\xE6\\x9D"},
      {"\xC0\xAF", "\\xC0\\xAF"},
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      // A backslash is doubled: what reads as an escape is one.
      {"a\\x1Bb", "a\\\\x1Bb"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(ShownName(c.name), c.shown) << c.shown;
    EXPECT_EQ(QuotedName(c.name), "'" + c.shown + "'") << c.shown;
  }
}

}  // namespace
}  // namespace footing
