#include "problem/quotients.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "problem/constants.h"

namespace footing {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kTiny = 1.0e-45f;  // the smallest positive float (denormal)

TEST(PlanSideRatio, LongerOverShorterAndItsLimits) {
  const struct {
    float B, D, BETA;
  } cases[] = {
      {6.0f, 9.0f, 1.5f},         // either way round
      {9.0f, 6.0f, 1.5f},
      {7.0f, 7.0f, 1.0f},
      {3.0f, 0.0f, kInf},         // a side stepped back to nothing
      {0.0f, 4.0f, kInf},
      {0.0f, 0.0f, 1.0f},         // no plan: equal sides
      {0.0f, -5.0f, 0.0f},        // the larger side is the zero one
      {-1.0e-12f, -1.0e35f, 0.0f},  // negative sides so unlike the quotient underflows
      {1.0e-12f, 1.0e35f, kInf},    // positive ones: it overflows
  };
  for (const auto& c : cases) {
    float beta = PlanSideRatio(c.B, c.D);
    EXPECT_EQ(beta, c.BETA) << c.B << " x " << c.D;
  }
}

TEST(PerFootOfPerimeter, LoadOverLengthAndItsLimits) {
  const struct {
    float load, length, per_foot;
  } cases[] = {
      {120.0f, 16.0f, 7.5f},
      {-30.0f, 12.0f, -2.5f},
      {120.0f, 0.0f, kInf},     // a perimeter of no length
      {-120.0f, 0.0f, -kInf},
      {kTiny, 0.0f, kInf},
      {0.0f, 0.0f, 0.0f},       // no load through no perimeter: no shear
      {-0.0f, 0.0f, 0.0f},
      {0.0f, 16.0f, 0.0f},
  };
  for (const auto& c : cases) {
    float v = PerFootOfPerimeter(c.load, c.length);
    EXPECT_EQ(v, c.per_foot) << c.load << " over " << c.length;
    EXPECT_FALSE(std::isnan(v));
  }
}

TEST(Ratio, DemandOverCapacityAsIeeeDivisionWouldGiveIt) {
  const struct {
    float demand, capacity, ratio;
  } cases[] = {
      {45.0f, 60.0f, 0.75f},
      {45.0f, 0.0f, kInf},     // a section without depth
      {-45.0f, 0.0f, -kInf},
      {45.0f, -0.0f, -kInf},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Ratio(c.demand, c.capacity), c.ratio) << c.demand << " over " << c.capacity;
  }
  EXPECT_TRUE(std::isnan(Ratio(0.0f, 0.0f)));  // nothing on nothing
}

// 0.8 + 2/beta at most 1.8 and 2 + 4/beta at most 4: a square plan is at
// the cap, beta 4 gives 1.3 and 3, a zero side's infinite beta the least
// values 0.8 and 2, and a vanishing beta the caps.
TEST(PunchingCoefficients, OverTheRangeOfBeta) {
  const struct {
    float BETA, service, factored;
  } cases[] = {
      {1.0f, 1.8f, 4.0f},
      {4.0f, 1.3f, 3.0f},
      {kInf, 0.8f, 2.0f},
      {0.0f, 1.8f, 4.0f},
      {-0.0f, 1.8f, 4.0f},
      {kTiny, 1.8f, 4.0f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ServicePunchingCoefficient(c.BETA), c.service) << c.BETA;
    EXPECT_EQ(FactoredPunchingCoefficient(c.BETA), c.factored) << c.BETA;
  }
}

}  // namespace
}  // namespace footing
