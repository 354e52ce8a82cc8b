#include "export/json_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace footing {
namespace {

// The shortest text that reads back to the float, in the form std::to_chars
// chooses: fixed unless the exponent form is shorter (a tie keeps fixed).
TEST(JsonText, FloatTexts) {
  const struct {
    float value;
    const char* text;
  } kCases[] = {
      {0.0f, "0"},
      {-0.0f, "-0"},
      {0.1f, "0.1"},  // 0.100000001490116...: one digit reads it back
      {0.12f, "0.12"},
      {14.5f, "14.5"},
      {-2.75f, "-2.75"},
      {0.001f, "0.001"},   // ties with 1e-03: fixed
      {0.0005f, "5e-04"},  // 5e-04 is shorter than 0.0005
      {8191.999f, "8191.999"},
      {8192.0f, "8192"},
      {12345.678f, "12345.678"},  // 12345.677734375: the spacing is 1/1024
      {1e+06f, "1e+06"},          // shorter than 1000000
      {100000.0f, "1e+05"},
      {16777216.0f, "16777216"},
      {1e-07f, "1e-07"},
      {1.0f / 3.0f, "0.33333334"},  // 0.3333333432674407958984375
      {FLT_MAX, "3.4028235e+38"},
      {FLT_MIN, "1.1754944e-38"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(FloatText(c.value), c.text) << c.text;
  }
  EXPECT_EQ(FloatText(std::numeric_limits<float>::infinity()), "null");
  EXPECT_EQ(FloatText(std::nanf("")), "null");
}

// The short decimals are written without std::to_chars; the text must be
// the one it gives. Every float from 2^-12 to 2^14 was compared once; here
// a stride through them, and through the whole range, written both ways a
// record writes a number.
TEST(JsonText, SameTextAsToChars) {
  constexpr uint32_t kShortRangeFirst = (127u - 12u) << 23;  // 2^-12
  constexpr uint32_t kShortRangeEnd = (127u + 14u) << 23;    // 2^14
  constexpr uint32_t kShortStride = 4099;                    // a prime: every last digit in turn
  constexpr uint32_t kFiniteEnd = 255u << 23;                // infinity
  constexpr uint32_t kWideStride = 65537;                    // every exponent, many times
  JsonText j;
  std::string expected = "[";
  int written = 0;
  auto add = [&](uint32_t bits) {
    for (uint32_t sign : {0u, 0x80000000u}) {
      const uint32_t b = bits | sign;
      float v;
      std::memcpy(&v, &b, sizeof v);
      char text[kFloatChars];
      char* end = std::to_chars(text, text + sizeof text, v).ptr;
      for (int twice = 0; twice < 2; ++twice) {
        if (written++ > 0) expected += ',';
        expected.append(text, end);
      }
      j.Number(v);
      j.Computed(v);
    }
  };
  j.BeginArray();
  for (uint32_t b = kShortRangeFirst; b < kShortRangeEnd; b += kShortStride) add(b);
  for (uint32_t b = 0; b < kFiniteEnd; b += kWideStride) add(b);
  j.EndArray();
  expected += ']';
  EXPECT_EQ(j.text(), expected);
}

TEST(JsonText, DeckBytesAsLatin1) {
  const struct {
    std::string_view bytes;
    const char* json;
  } kCases[] = {
      {"ABUTMENT 3", "\"ABUTMENT 3\""},
      {"SAY \"HI\"", "\"SAY \\\"HI\\\"\""},
      {"A\\B", "\"A\\\\B\""},
      {"TAB\tEND", "\"TAB\\tEND\""},
      {std::string_view("\0X", 2), "\"\\u0000X\""},
      {"\x7f", "\"\\u007f\""},
      {"\xe9t\xe9", "\"\\u00e9t\\u00e9\""},  // Latin-1 e-acute
      {"\xc3\xa9", "\"\\u00c3\\u00a9\""},    // UTF-8 bytes stay two characters
      {"\xff", "\"\\u00ff\""},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(JsonString(c.bytes), c.json) << c.json;
    JsonText j;
    j.Text(c.bytes);
    EXPECT_EQ(j.text(), c.json);
  }
}

TEST(JsonText, StructureAndNotFiniteNotes) {
  JsonText j;
  j.BeginObject();
  j.Key("a");
  j.BeginArray();
  j.Integer(1);
  j.Number(std::numeric_limits<float>::infinity());
  j.BeginObject();
  j.EndObject();
  j.EndArray();
  j.Key("b");
  j.BeginObject();
  j.Key("c");
  j.Computed(std::nanf(""));
  j.Key("d");
  j.Computed(-std::numeric_limits<float>::infinity());
  j.Key("e");
  j.Word("kip-ft");
  j.EndObject();
  j.Key("f");
  j.Bool(false);
  j.Key("g");
  j.Null();
  j.EndObject();
  EXPECT_EQ(j.text(),
            "{\"a\":[1,null,{}],\"b\":{\"c\":null,\"d\":null,\"e\":\"kip-ft\"},\"f\":false,"
            "\"g\":null}");
  EXPECT_EQ(j.TakeNotes(), (std::vector<std::string>{"a[1] is not a finite number (inf)",
                                                     "b.c is not a finite number (nan)",
                                                     "b.d is not a finite number (-inf)"}));
  EXPECT_TRUE(j.TakeNotes().empty());
}

// Values and lines follow each other in one text; room grows as needed.
TEST(JsonText, LinesAndGrowth) {
  constexpr int kLines = 3;
  const std::string long_text(100000, 'x');
  JsonText j;
  for (int i = 0; i < kLines; ++i) {
    j.BeginArray();
    j.Text(long_text);
    j.Integer(i);
    j.EndArray();
    j.EndLine();
  }
  std::string expected;
  for (int i = 0; i < kLines; ++i)
    expected += "[\"" + long_text + "\"," + std::to_string(i) + "]\n";
  EXPECT_EQ(j.text(), expected);
  j.Clear();
  EXPECT_EQ(j.text(), "");
}

}  // namespace
}  // namespace footing
