#include "fields/float_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace footing {
namespace {

TEST(ShortestText, Forms) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {12.5f, "12.5"},   {0.1f, "0.1"},       {-0.001f, "-0.001"}, {1e10f, "1e+10"},
      {100.0f, "100"},   {0.0f, "0"},         {-0.0f, "-0"},       {99999.9f, "99999.9"},
      {1.7f, "1.7"},     {3.4028235e38f, "3.4028235e+38"},        {1e-6f, "1e-06"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortestText(c.value), c.text) << c.text;
    EXPECT_EQ(ShortestTextByPrintf(c.value), c.text) << c.text;
  }
}

// The printf way gives the library's text: over random bit patterns and every
// power of two (where the float's neighbours are unevenly spaced).
TEST(ShortestText, PrintfAgreesWithTheLibrary) {
  std::mt19937 engine(7);
  int checked = 0;
  auto agree = [&](float v) {
    if (!std::isfinite(v)) return;
    ++checked;
    ASSERT_EQ(ShortestTextByPrintf(v), ShortestText(v)) << v;
    ASSERT_EQ(std::strtof(ShortestText(v).c_str(), nullptr), v);
  };
  for (int i = 0; i < 50000; ++i) {
    uint32_t bits = engine();
    float v;
    std::memcpy(&v, &bits, sizeof v);
    agree(v);
  }
  for (int e = -149; e <= 127; ++e) agree(std::ldexp(1.0f, e));
  EXPECT_GT(checked, 49000);
}

TEST(DigitsOf, DigitsAndExponent) {
  ShortestDigits d = DigitsOf(-12.5f);
  EXPECT_TRUE(d.negative);
  EXPECT_EQ(d.digits, "125");
  EXPECT_EQ(d.exponent, 1);
  d = DigitsOf(0.00125f);
  EXPECT_EQ(d.digits, "125");
  EXPECT_EQ(d.exponent, -3);
}

}  // namespace
}  // namespace footing

namespace footing {
namespace {

// The fixed form built from the shortest digits is the library's fixed text,
// for the values of a deck and beyond (whole numbers above 2^24, written in
// full, and small fractions).
TEST(ShortestFixedText, DigitsAgreeWithTheLibrary) {
  const struct {
    float value;
    const char* text;
  } kCases[] = {{0.0001f, "0.0001"}, {123456789.0f, "123456792"}, {-2.5f, "-2.5"},
                {1e9f, "1000000000"}, {0.1f, "0.1"}, {0.0f, "0"}};
  for (const auto& c : kCases) {
    EXPECT_EQ(ShortestFixedText(c.value), c.text);
    EXPECT_EQ(ShortestFixedTextByDigits(c.value), c.text);
  }
  std::mt19937 engine(11);
  for (int i = 0; i < 20000; ++i) {
    uint32_t bits = engine();
    float v;
    std::memcpy(&v, &bits, sizeof v);
    if (!std::isfinite(v) || std::fabs(v) > 1e12f || std::fabs(v) < 1e-6f) continue;
    ASSERT_EQ(ShortestFixedTextByDigits(v), ShortestFixedText(v)) << v;
  }
}

}  // namespace
}  // namespace footing
