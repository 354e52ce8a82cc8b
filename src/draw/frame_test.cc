#include "draw/frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace footing {
namespace {

// A footing fitted into a box: the scale is the tighter of the two ratios,
// and the footing is centred in the looser direction.
TEST(Frame, FitCentresTheExtentsAtTheTighterScale) {
  struct Case {
    Extents e;
    Box box;
    float scale;         // px per ft
    float left, top;     // px of (u0, v1)
    float right, bottom; // px of (u1, v0)
  };
  const Case kCases[] = {
      // 10 x 8 ft into 400 x 300: 300 / 8 = 37.5 governs; 375 px wide, 12.5 spare each side.
      {{-5, 5, -4, 4}, {0, 0, 400, 300}, 37.5f, 12.5f, 0, 387.5f, 300},
      // 2 x 10 ft into 400 x 300 at (10, 20): 30 px/ft, 60 px wide in the middle.
      {{-1, 1, -5, 5}, {10, 20, 400, 300}, 30.0f, 180.0f, 20, 240.0f, 320},
      // 12 x 3 ft, not centred on 0, into 480 x 240: 40 px/ft, 120 px high, 60 spare above.
      {{-2, 10, -1, 2}, {0, 0, 480, 240}, 40.0f, 0, 60.0f, 480.0f, 180.0f},
  };
  for (const Case& c : kCases) {
    const Frame f = Fit(c.e, c.box);
    EXPECT_FLOAT_EQ(f.scale, c.scale);
    EXPECT_FLOAT_EQ(f.X(c.e.u0), c.left);
    EXPECT_FLOAT_EQ(f.Y(c.e.v1), c.top);
    EXPECT_FLOAT_EQ(f.X(c.e.u1), c.right);
    EXPECT_FLOAT_EQ(f.Y(c.e.v0), c.bottom);
    EXPECT_FLOAT_EQ(f.Length(1.0f), c.scale);
  }
}

TEST(Frame, FitTopPutsTheExtentsAgainstTheTopOfTheBox) {
  // 10 x 2 ft into 400 x 300 at y = 20: 40 px/ft, the top at 20, 80 px high.
  const Frame f = FitTop({-5, 5, -1, 1}, {0, 20, 400, 300});
  EXPECT_FLOAT_EQ(f.scale, 40.0f);
  EXPECT_FLOAT_EQ(f.Y(1), 20.0f);
  EXPECT_FLOAT_EQ(f.Y(-1), 100.0f);
  EXPECT_FLOAT_EQ(f.X(-5), 0.0f);
}

TEST(Frame, ScaleBarIsTheLongestOneTwoOrFiveStepThatFits) {
  struct Case {
    float scale, max_px, feet;
  };
  const Case kCases[] = {
      {37.5f, 110, 2},     // 2.93 ft fit
      {10, 110, 10},       // 11 ft fit
      {3, 110, 20},        // 36.7 ft fit
      {0.5f, 110, 200},    // 220 ft fit
      {200, 110, 0.5f},    // 0.55 ft fit
      {22, 110, 5},        // exactly 5 ft fit
      {1e6f, 110, 0},      // not even a hundredth of a foot fits
      {1e-6f, 110, 1000},  // the longest bar there is
  };
  for (const Case& c : kCases) {
    EXPECT_FLOAT_EQ(ScaleBarFeet(c.scale, c.max_px), c.feet) << c.scale;
  }
}

TEST(Frame, DrawableLengthsAreFiniteAndPositive) {
  const float kInf = std::numeric_limits<float>::infinity();
  EXPECT_TRUE(Drawable(1.0f));
  EXPECT_TRUE(Drawable(1e-3f));
  EXPECT_FALSE(Drawable(0.0f));
  EXPECT_FALSE(Drawable(-1.0f));
  EXPECT_FALSE(Drawable(kInf));
  EXPECT_FALSE(Drawable(std::nanf("")));
}

}  // namespace
}  // namespace footing
