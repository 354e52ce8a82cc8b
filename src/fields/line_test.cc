#include "fields/line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "fields/layout.h"
#include "fields/line_reader.h"
#include "fields/report.h"

namespace footing {
namespace {

std::string Write(const char* notation, std::initializer_list<Value> values) {
  StringSink sink;
  {
    Report report(&sink);
    report.Write(Layout(notation), values);
  }
  return sink.text;
}

TEST(WriteLayout, Items) {
  EXPECT_EQ(Write("'0',2X,A1,1X,A4,F6.2,I3", {Word::Of("5"), Word::Of("WIND"), 1.5f, 7}),
            "0  5 WIND  1.50  7\n");
  EXPECT_EQ(Write("' ',A6", {"LONGTRAN"}), " LONGTR\n");  // cut to the width
  EXPECT_EQ(Write("' ',A6", {"MAX"}), "    MAX\n");      // blanks before
  EXPECT_EQ(Write("'0',/,'0',3X,'X'", {}), "0\n0   X\n");
  EXPECT_EQ(Write("' ','PROMPT:',$", {}), " PROMPT:");
  EXPECT_EQ(Write("2(F4.1,1X)", {1.0f, 2.0f}), " 1.0  2.0 \n");
  EXPECT_EQ(Write("'it''s'", {}), "it's\n");
  // A zero byte is written as a blank.
  EXPECT_EQ(Write("' ',A1", {Word()}), "  \n");
}

TEST(WriteLayout, ValuesRunOut) {
  // The line ends at the first item that has no value; what comes before
  // it is still written.
  EXPECT_EQ(Write("'A',F4.1,'B',/,'C',F4.1,'D'", {1.0f}), "A 1.0B\nC\n");
}

TEST(ReadLayout, FieldsAndShortLines) {
  Layout layout("2A1,A4,F5.3,I2,F3.1");
  Word id, code, name;
  float x = -1, y = -1;
  int32_t n = -1;
  Dest dests[] = {Dest(&id), Dest(&code), Dest(&name), Dest(&x), Dest(&n), Dest(&y)};
  ASSERT_FALSE(ReadLayout(layout, "3s ab12500 7", dests));
  EXPECT_EQ(id, Word::Of("3"));
  EXPECT_EQ(code, Word::Of("s"));
  EXPECT_FALSE(code == Word::Of("S"));  // lower case is another code
  EXPECT_EQ(name, Word::Of(" ab1"));
  EXPECT_EQ(x, 2.5f);  // "2500 " with three implied decimals
  EXPECT_EQ(n, 7);
  EXPECT_EQ(y, 0.0f);  // beyond the end of the line
}

TEST(ReadLayout, BadFieldNamesItsColumns) {
  Layout layout("A1,F7.3,F6.3");
  Word id;
  float a, b;
  Dest dests[] = {Dest(&id), Dest(&a, "PS"), Dest(&b, "VTS")};
  std::optional<FieldError> e = ReadLayout(layout, "3  100.0  ab  ", dests);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->first_column, 9);
  EXPECT_EQ(e->last_column, 14);
  EXPECT_EQ(e->text, "  ab  ");
  EXPECT_EQ(e->name, "VTS");
}

// The note of a reading: a number that may not say what its writer meant.
// The values are those of a plain reading.
TEST(ReadLayout, NotesDoubtfulNumbers) {
  const struct {
    const char* layout;
    const char* line;
    bool doubtful;
  } cases[] = {
      {"A1,F5.3,F4.1,I3", "1  3.0 2.5 7", false},
      {"A1,F5.3,F4.1,I3", "1    0 2.5 7", false},   // a zero needs no point
      {"A1,F5.3,F4.1,I3", "1 -0.5-7.5 7", false},
      {"A1,F5.3,F4.1,I3", "1    3 2.5 7", true},    // 0.003: the implied decimals
      {"A1,F5.3,F4.1,I3", "1 3 5. 2.5 7", true},   // a blank inside a real
      {"A1,F5.3,F4.1,I3", "1  1E2 2.5 7", true},  // an exponent (1E2 is 0.1 there)
      {"A1,F5.3,F4.1,I3", "1  3.0 2.5 12", false},
      {"A1,F5.3,F4.1,I3", "1  3.0 2.51 2", true},   // a blank inside an integer
      {"A1,I3,F4.1", "1300.25", true},   // a point right after a full number
      {"A1,I3,F4.1", "1 30.25", true},   // " 30" fills its columns too
      {"A1,I3,F4.1", "130 .25", false},  // the field itself begins with a blank
      {"A1,F3.1,F4.1", "13.0.25", false},  // after a number with its point
  };
  for (const auto& c : cases) {
    const Layout layout(c.layout);
    Word id;
    float x = 0, y = 0, plain_x = 0, plain_y = 0;
    int32_t n = 0, plain_n = 0;
    const bool integer_first = std::string_view(c.layout).starts_with("A1,I3");
    const bool reals_only = std::string_view(c.layout) == "A1,F3.1,F4.1";
    auto dests_of = [&](float* a, float* b, int32_t* k) -> std::vector<Dest> {
      if (integer_first) return {Dest(&id), Dest(k), Dest(a)};
      if (reals_only) return {Dest(&id), Dest(a), Dest(b)};
      return {Dest(&id), Dest(a), Dest(b), Dest(k)};
    };
    const std::vector<Dest> noted = dests_of(&x, &y, &n);
    const std::vector<Dest> plain = dests_of(&plain_x, &plain_y, &plain_n);
    ReadNotes notes;
    ASSERT_FALSE(ReadLayout(layout, c.line, noted, &notes)) << c.line;
    EXPECT_EQ(notes.doubtful, c.doubtful) << c.line;
    ASSERT_FALSE(ReadLayout(layout, c.line, plain));
    EXPECT_EQ(x, plain_x);
    EXPECT_EQ(y, plain_y);
    EXPECT_EQ(n, plain_n);
  }
}

std::vector<std::string> ReadAll(std::string_view text) {
  MemorySource source(text);
  LineReader reader(&source);
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.Next(&line)) lines.emplace_back(line);
  return lines;
}

TEST(LineReader, LineEnds) {
  using V = std::vector<std::string>;
  EXPECT_EQ(ReadAll(""), V{});
  EXPECT_EQ(ReadAll("a\nb"), (V{"a", "b"}));
  EXPECT_EQ(ReadAll("a\r\nb\r\n"), (V{"a", "b"}));
  EXPECT_EQ(ReadAll("a\r\r\n"), (V{"a\r"}));
  EXPECT_EQ(ReadAll("\n\n"), (V{"", ""}));
  EXPECT_EQ(ReadAll(std::string("x\0y\n", 4)), (V{std::string("x\0y", 3)}));
  std::string long_line(100000, 'q');
  V lines = ReadAll(long_line + "\r\nend\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(LineReader::kKeptColumns, 'q'));
  EXPECT_EQ(lines[1], "end");
}

}  // namespace
}  // namespace footing
