/*
 * Checks the field functions of field.h against tables of fixed cases and, over random inputs,
 * against the C library. ParseReal is tested for the field rules and for rejecting malformed text.
 * It is also tested for correct rounding: each random field is rewritten so that strtof reads it
 * with the implied decimals moved into the exponent. ParseInt and FormatInt are checked on tables,
 * and FormatReal on fixed layouts and against std::to_chars in fixed notation.
 */
#include "fields/field.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

namespace footing {
namespace {

struct ReadCase {
  const char* text;
  int decimals;
  float expected;
};

TEST(ParseReal, FieldRules) {
  const ReadCase cases[] = {
      {"     ", 3, 0.0f},    {"12500", 3, 12.5f},  {"  125", 3, 0.125f}, {"12.5 ", 3, 12.5f},
      {"1 2 5", 3, 0.125f},  {"-1.5  ", 3, -1.5f}, {"  -150", 3, -0.15f}, {"1.5E2", 3, 150.0f},
      {"15E2", 1, 150.0f},   {"1.5d-1", 3, 0.15f}, {"1.5e+1", 3, 15.0f},  {"2.5D0", 1, 2.5f},
      {"-", 3, 0.0f},        {"+", 3, 0.0f},       {".", 3, 0.0f},        {"-.", 3, 0.0f},
      {"007", 0, 7.0f},      {"+3.", 3, 3.0f},     {".5", 1, 0.5f},       {"1E-50", 3, 0.0f},
      {"0.1", 3, 0.1f},      {"3", 1, 0.3f},
  };
  for (const ReadCase& c : cases) {
    // The value starts at -99 so that a parse that reports success without storing anything shows
    // up as a mismatch.
    float v = -99.0f;
    ASSERT_TRUE(ParseReal(c.text, c.decimals, &v)) << c.text;
    EXPECT_EQ(v, c.expected) << "\"" << c.text << "\"";
  }
}

TEST(ParseReal, RejectsWhatIsNotANumber) {
  const char* bad[] = {"1.5+3", "12x4", "1,5", "E5", "1.5E", "1.5E+", "--1", "1.2.3",
                       "1\t5",  "abc",  "1e5e", "9E99", "1+",  "0x10", "1E99999999"};
  for (const char* text : bad) {
    float v;
    EXPECT_FALSE(ParseReal(text, 3, &v)) << "\"" << text << "\"";
  }
}

// Every field converts to the float nearest its decimal value, whatever the
// path the conversion takes.
TEST(ParseReal, CorrectlyRounded) {
  std::mt19937 gen(777);
  for (int i = 0; i < 300000; ++i) {
    int width = 1 + static_cast<int>(gen() % 7);
    std::string field;
    for (int k = 0; k < width; ++k) field += static_cast<char>('0' + gen() % 10);
    int decimals = static_cast<int>(gen() % 4);
    std::string text;
    // A third of the time a decimal point goes at one of the width + 1 positions, so "125" with
    // the point at 1 becomes "1.25". Otherwise npos leaves no point, and the implied decimals
    // apply.
    size_t point = gen() % 3 == 0 ? gen() % (width + 1) : std::string::npos;
    for (int k = 0; k <= width; ++k) {
      if (static_cast<size_t>(k) == point) text += '.';
      if (k < width) text += field[k];
    }
    if (gen() % 4 == 0) {
      text += gen() % 2 ? 'E' : 'e';
      // The exponent is drawn from -12 to 12 and written with its sign, such as "E-7".
      text += std::to_string(static_cast<int>(gen() % 25) - 12);
    }
    if (gen() % 2) text.insert(0, 1, '-');
    // The same number written out for the C library.
    std::string plain = text;
    // Without a point, the implied decimals move into the exponent: "125E2" read as F.3 becomes
    // mantissa "125" and exponent 2 - 3, so "125e-1", which is 12.5. A field with no exponent
    // keeps its whole text as the mantissa.
    if (plain.find('.') == std::string::npos) {
      size_t e = plain.find_first_of("Ee");
      std::string mantissa = plain.substr(0, e);
      long exp = e == std::string::npos ? 0 : std::stol(plain.substr(e + 1));
      plain = mantissa;
      plain += 'e';
      plain += std::to_string(exp - decimals);
    }
    float expected = std::strtof(plain.c_str(), nullptr);
    float got;
    ASSERT_TRUE(ParseReal(text, decimals, &got)) << text;
    ASSERT_EQ(got, expected) << text << " F" << text.size() << "." << decimals;
  }
}

TEST(ParseInt, FieldRules) {
  const std::pair<const char*, int32_t> cases[] = {
      {" 7", 7}, {"7 ", 7}, {"  ", 0}, {"-3", -3}, {"+", 0}, {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN}};
  for (const auto& [text, expected] : cases) {
    int32_t v = -99;
    ASSERT_TRUE(ParseInt(text, &v)) << text;
    EXPECT_EQ(v, expected) << text;
  }
  // "2147483648" is one past the largest int32 and "-2147483649" one below the smallest. "1E2"
  // shows that an integer field takes no exponent.
  const char* bad[] = {"1.", "x", "2147483648", "1E2", "-2147483649"};
  for (const char* text : bad) {
    int32_t v;
    EXPECT_FALSE(ParseInt(text, &v)) << text;
  }
}

std::string Real(float v, int w, int d) {
  // Filled with '?' so that any column FormatReal leaves unwritten shows up in the compared text.
  std::string out(w, '?');
  FormatReal(v, w, d, out.data());
  return out;
}

TEST(FormatReal, Layouts) {
  // 20.5625 and 1.1875 are exact binary halves at three decimals, so 20.562 and 1.188 show
  // rounding to the even digit. -0.5 drops its leading zero in five columns and does not fit in
  // four.
  const struct {
    float value;
    int w, d;
    const char* expected;
  } cases[] = {
      {0.5f, 6, 3, " 0.500"},     {100.0f, 6, 3, "******"},  {99.9996f, 6, 3, "******"},
      {99.999f, 6, 3, "99.999"},  {-0.5f, 6, 3, "-0.500"},   {-0.5f, 5, 3, "-.500"},
      {0.5f, 4, 3, ".500"},       {-0.5f, 4, 3, "****"},     {20.5625f, 8, 3, "  20.562"},
      {1.1875f, 8, 3, "   1.188"}, {-0.0004f, 6, 3, " 0.000"}, {-0.0f, 6, 3, " 0.000"},
      {9.2f, 6, 1, "   9.2"},     {0.0f, 7, 3, "  0.000"},   {-99999.9f, 8, 3, "********"},
      {99999.9f, 8, 3, "********"}, {12345.678f, 9, 3, "12345.678"},
      {NAN, 8, 3, "********"},    {INFINITY, 6, 2, "******"}, {1e30f, 8, 3, "********"},
      {2.5f, 6, 2, "  2.50"},     {0.125f, 6, 2, "  0.12"},  {0.375f, 6, 2, "  0.38"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Real(c.value, c.w, c.d), c.expected) << c.value << " F" << c.w << "." << c.d;
  }
}

// Rounding is the exact decimal rounding of the float, halves to even: the
// same digits as the C library's fixed notation.
TEST(FormatReal, AgreesWithToChars) {
  std::mt19937 gen(12345);
  std::uniform_real_distribution<float> mag(-6.0f, 6.0f);
  for (int i = 0; i < 200000; ++i) {
    float v = std::pow(10.0f, mag(gen)) * (gen() % 2 ? 1.0f : -1.0f);
    if (i % 7 == 0) v = std::round(v * 64.0f) / 64.0f;  // many exact halves
    int d = 1 + static_cast<int>(gen() % 4);
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, d);
    std::string expected(buf, r.ptr);
    if (expected.find_first_of("123456789") == std::string::npos && expected[0] == '-') {
      expected.erase(0, 1);  // no minus sign on a value that rounds to zero
    }
    // Fourteen columns hold every value drawn here: below 10^6 a value needs at most seven whole
    // digits, a point, four decimals and a sign, 13 characters. So no asterisks appear, and only
    // the leading blanks are stripped before comparing.
    int w = 14;
    std::string got = Real(v, w, d);
    EXPECT_EQ(got.substr(got.find_first_not_of(' ')), expected);
  }
}

// A negative value needs a column for its sign, so -10 needs three columns and overflows two.
TEST(FormatInt, Layouts) {
  char out[8];
  FormatInt(7, 3, out);
  EXPECT_EQ(std::string(out, 3), "  7");
  FormatInt(-7, 2, out);
  EXPECT_EQ(std::string(out, 2), "-7");
  FormatInt(-10, 2, out);
  EXPECT_EQ(std::string(out, 2), "**");
  FormatInt(12345, 4, out);
  EXPECT_EQ(std::string(out, 4), "****");
  // INT32_MIN needs eleven columns, so in four it is asterisks.
  FormatInt(INT32_MIN, 4, out);
  EXPECT_EQ(std::string(out, 4), "****");
}

}  // namespace
}  // namespace footing
