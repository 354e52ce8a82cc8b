#include "markup/markup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "fields/field.h"

namespace footing {
namespace {

TEST(Markup, NumbersAsTheReportWritesThem) {
  const float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    float value;
    int decimals;
    const char* text;
  };
  const Case kCases[] = {
      {12.5f, 3, "12.500"},
      {-0.25f, 3, "-0.250"},
      {-0.0004f, 3, "0.000"},  // rounds to zero: no sign
      {0.0f, 0, "0"},
      {1.25f, 1, "1.2"},       // the float 1.25 is exact: half to even
      {1.35f, 1, "1.4"},       // the float is a little above 1.35
      {4294967.5f, 3, "4294967.500"},
      {1.0e20f, 3, "100000002004087734272.000"},  // beyond 2^32 units: exact digits still
      {std::nanf(""), 3, "****"},  // no number is shown as one, as in the report
      {kInf, 3, "****"},
      {-kInf, 2, "****"},
  };
  for (const Case& c : kCases) EXPECT_EQ(Fixed(c.value, c.decimals), c.text) << c.value;
}

// The page and the report show the same digits: every number of the page
// agrees with the report's own field writer, over a sweep of values.
TEST(Markup, NumbersAgreeWithTheReportFields) {
  std::mt19937 random(12);
  std::uniform_real_distribution<float> magnitude(-7, 7);
  for (int i = 0; i < 20000; ++i) {
    const float v = (i % 2 ? -1 : 1) * std::pow(10.0f, magnitude(random));
    // The report's fields have one to three decimals (an F w.0 field would
    // end in a point, which the page does not write).
    for (int decimals = 1; decimals <= 3; ++decimals) {
      char field[24];
      FormatReal(v, sizeof field, decimals, field);
      std::string report(field, sizeof field);
      report.erase(0, report.find_first_not_of(' '));
      EXPECT_EQ(Fixed(v, decimals), report) << v << " " << decimals;
    }
  }
}

TEST(Markup, PixelsAreWholeAndAlwaysValid) {
  const float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    float value;
    const char* text;
  };
  const Case kCases[] = {
      {0.0f, "0"},       {12.4f, "12"},          {12.5f, "13"},     {-3.5f, "-4"},
      {999.6f, "1000"},  {123456.7f, "123457"},  {-0.2f, "0"},      {std::nanf(""), "0"},
      {1e9f, "1000000"}, {-kInf, "-1000000"},
  };
  for (const Case& c : kCases) {
    Markup m;
    m.append(Pixels{c.value});
    EXPECT_EQ(m.view(), c.text) << c.value;
  }
}

TEST(Markup, DeckBytesBecomeValidEscapedUtf8) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  const Case kCases[] = {
      {"PIER 3 ABUTMENT", "PIER 3 ABUTMENT"},
      {"A&B <C> \"D\"", "A&amp;B &lt;C&gt; &quot;D&quot;"},
      {"CAF\xC9", "CAF\xC3\x89"},        // Latin-1 E acute
      {"\xA0", "\xC2\xA0"},              // no-break space
      {"TAB\tEND", "TAB\xEF\xBF\xBD" "END"},
      {"\x85\x7F", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {std::string("A\0B", 3), "A\xEF\xBF\xBD" "B"},
  };
  for (const Case& c : kCases) {
    Markup m;
    m.append(DeckText(c.bytes));
    EXPECT_EQ(m.view(), c.text);
  }
  Markup m;
  m.append(DeckText::Trimmed("  201 "));
  EXPECT_EQ(m.view(), "201");
}

// Text of the program's is escaped, but not read as Latin-1: a unit's
// superscript stays the UTF-8 it was written in.
TEST(Markup, PlainTextIsEscaped) {
  Markup m;
  m.append(Plain("a < b & \"c\" > d, in\xC2\xB2"));
  EXPECT_EQ(m.view(), "a &lt; b &amp; &quot;c&quot; &gt; d, in\xC2\xB2");
}

// An element written into room reserved for it, after what was there.
// Text for a CSS string of the style sheet can end neither the string nor
// the style element, nor start a comment or an escape of its own.
TEST(Markup, CssTextIsEscaped) {
  const struct {
    const char* text;
    const char* css;
  } kCases[] = {
      {"Kestlan River Bridge, J-7_a.b", "Kestlan River Bridge, J-7_a.b"},
      {"</style>", "\\3c \\2f style\\3e "},
      {"say \"x\"", "say \\22 x\\22 "},
      {"a\\b", "a\\5c b"},
      {"line\nend", "line\\a end"},
      {"/*", "\\2f \\2a "},
      {"caf\xc3\xa9", "caf\xc3\xa9"},  // UTF-8 as it is
  };
  for (const auto& c : kCases) {
    Markup m;
    m.append(CssText(c.text));
    EXPECT_EQ(m.view(), c.css) << c.text;
  }
}

TEST(Markup, RoomWritesMarkupAndNumbers) {
  Markup m;
  m.append("<g>");
  Markup::Room(&m, 40 + kFixedRoom + kPixelsRoom)
      << "<text x=\"" << Pixels{12.5f} << "\">" << Dec(-0.25f, 2) << "</text>";
  m.append(DeckText::Trimmed(" A&B "));
  EXPECT_EQ(m.view(), "<g><text x=\"13\">-0.25</text>A&amp;B");
}

// Markup takes markup the program wrote, text it escapes, and numbers; a
// string made at run time, which may hold a deck's bytes, is refused when
// the program is compiled.
template <typename T>
concept Appendable = requires(Markup& m, T t) { m.append(t); };
template <typename T>
concept Piece = requires(Pieces& p, T t) { p << t; };
static_assert(Appendable<Html> && Appendable<Plain> && Appendable<DeckText>);
static_assert(Appendable<Decimals> && Appendable<Pixels> && Appendable<int>);
static_assert(!Appendable<std::string_view> && !Appendable<std::string> && !Appendable<char>);
static_assert(!Appendable<const char*>);
static_assert(Piece<Html> && Piece<DeckText> && Piece<Decimals> && Piece<int>);
static_assert(!Piece<std::string_view> && !Piece<std::string> && !Piece<char>);

// Pieces of every length, short and long, end up one after another.
TEST(Markup, GrowsAndKeepsEverythingInOrder) {
  Markup m;
  std::string expected;
  for (int i = 0; i < 5000; ++i) {
    const std::string piece(static_cast<size_t>(i % 70), static_cast<char>('a' + i % 26));
    m.append(Plain(piece));
    expected += piece;
    m.append("|");
    expected += '|';
  }
  EXPECT_EQ(m.view(), expected);
  m.clear();
  EXPECT_TRUE(m.empty());
  Pieces(&m) << "B = " << Dec(12.5f) << " ft, " << 4 << " piles";
  EXPECT_EQ(m.view(), "B = 12.500 ft, 4 piles");
}

}  // namespace
}  // namespace footing
