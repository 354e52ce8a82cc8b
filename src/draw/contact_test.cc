#include "draw/contact.h"

#include <gtest/gtest.h>

namespace footing {
namespace {

constexpr float kTol = 1e-4f;

// The pressure along a side, by the plane between its corners, at `at` ft
// from its first corner.
float Along(const SideProfile& s, float at) {
  return s.p_from + (s.p_to - s.p_from) * at / s.length;
}

float Area(const ContactArea& c) { return TwiceArea(c.polygon.data(), c.vertices) * 0.5f; }

TEST(Contact, CornersAreNumberedAsTheSolverNumbersThem) {
  const Footing f{10, 8, 2};
  const PlanPoint expected[4] = {{5, 4}, {-5, 4}, {-5, -4}, {5, -4}};
  for (int corner = 1; corner <= 4; ++corner) {
    EXPECT_EQ(CornerPoint(corner, f).u, expected[corner - 1].u) << corner;
    EXPECT_EQ(CornerPoint(corner, f).v, expected[corner - 1].v) << corner;
  }
  const Corners p{1, 2, 3, 4};
  for (int corner = 1; corner <= 4; ++corner) EXPECT_EQ(CornerValue(p, corner), corner);
}

TEST(Contact, FullContactIsTheWholePlan) {
  const Footing f{10, 8, 2};
  // P3 = 0 exactly is full contact, as the solver decides it.
  for (const Corners& p : {Corners{3.892f, 2.392f, 2.392f, 3.892f}, Corners{2, 1, 0, 1}}) {
    const ContactArea c = SoilContactArea(p, f);
    EXPECT_TRUE(c.full);
    EXPECT_EQ(c.vertices, 4);
    EXPECT_NEAR(Area(c), 80.0f, kTol);
    for (const SideProfile& s : SideProfiles(p, f, c)) EXPECT_FALSE(s.has_zero);
  }
}

// The base lifts along one side: the zero line runs across D at
// B P1 / (P1 - P2) from the pressed edge, and the area in contact is that
// strip.
TEST(Contact, UniaxialLiftOffLeavesAStripAlongTheLoadedEdge) {
  const Footing f{10, 8, 2};
  const Corners p{8.38f, -2.79f, -2.79f, 8.38f};
  const float x = 10.0f * 8.38f / (8.38f + 2.79f);
  const ContactArea c = SoilContactArea(p, f);
  ASSERT_FALSE(c.full);
  ASSERT_TRUE(c.placed);
  EXPECT_NEAR(c.zero_from.u, 5 - x, kTol);  // on side 1-2
  EXPECT_NEAR(c.zero_from.v, 4, kTol);
  EXPECT_NEAR(c.zero_to.u, 5 - x, kTol);    // on side 4-3
  EXPECT_NEAR(c.zero_to.v, -4, kTol);
  EXPECT_NEAR(Area(c), 8 * x, 1e-3f);
  const auto sides = SideProfiles(p, f, c);
  EXPECT_TRUE(sides[0].has_zero);  // 1-2
  EXPECT_TRUE(sides[1].has_zero);  // 4-3
  EXPECT_FALSE(sides[2].has_zero);
  EXPECT_FALSE(sides[3].has_zero);
  EXPECT_NEAR(sides[0].zero_at, x, kTol);
  EXPECT_NEAR(sides[1].zero_at, x, kTol);
}

// Eccentric both ways: the zero line cuts sides 2-3 and 4-3, cutting the
// corner 3 off as a right triangle.
TEST(Contact, BiaxialLiftOffCutsTheCornerOfTheSmallestPressure) {
  const Footing f{10, 8, 2};
  const Corners p{12.45f, 2.12f, -7.64f, 2.69f};
  const float y0 = 8.0f * 2.12f / (2.12f + 7.64f);   // down side 2-3 from corner 2
  const float x1 = 10.0f * 2.69f / (2.69f + 7.64f);  // along side 4-3 from corner 4
  const ContactArea c = SoilContactArea(p, f);
  ASSERT_TRUE(c.placed);
  EXPECT_NEAR(c.zero_from.u, -5, kTol);
  EXPECT_NEAR(c.zero_from.v, 4 - y0, kTol);
  EXPECT_NEAR(c.zero_to.u, 5 - x1, kTol);
  EXPECT_NEAR(c.zero_to.v, -4, kTol);
  EXPECT_EQ(c.vertices, 5);
  EXPECT_NEAR(Area(c), 80 - (10 - x1) * (8 - y0) / 2, 1e-3f);
  const auto sides = SideProfiles(p, f, c);
  EXPECT_FALSE(sides[0].has_zero);
  ASSERT_TRUE(sides[1].has_zero);
  EXPECT_FALSE(sides[2].has_zero);
  ASSERT_TRUE(sides[3].has_zero);
  EXPECT_NEAR(sides[3].zero_at, y0, kTol);
  EXPECT_NEAR(sides[1].zero_at, x1, kTol);
  // Where the sides meet the zero line the pressure plane is zero.
  EXPECT_NEAR(Along(sides[1], sides[1].zero_at), 0, kTol);
  EXPECT_NEAR(Along(sides[3], sides[3].zero_at), 0, kTol);
}

// Only corner 1 presses: a triangle with legs along sides 1-2 and 1-4.
TEST(Contact, CornerContactIsATriangleAtCornerOne) {
  const Footing f{10, 8, 2};
  const Corners p{3, -1, -6, -2};  // a plane: P1 + P3 = P2 + P4
  const float x0 = 10.0f * 3 / 4, y1 = 8.0f * 3 / 5;
  const ContactArea c = SoilContactArea(p, f);
  ASSERT_TRUE(c.placed);
  EXPECT_EQ(c.vertices, 3);
  EXPECT_NEAR(Area(c), x0 * y1 / 2, 1e-3f);
  const auto sides = SideProfiles(p, f, c);
  EXPECT_NEAR(sides[0].zero_at, x0, kTol);
  EXPECT_NEAR(sides[2].zero_at, y1, kTol);
  EXPECT_NEAR(Along(sides[0], x0), 0, kTol);
  EXPECT_NEAR(Along(sides[2], y1), 0, kTol);
}

// Where the solver cannot place the line (equal pressures at both ends of
// a side it should cut), there is no area to draw.
TEST(Contact, ALineTheSolverCannotPlaceIsNotDrawn) {
  const Footing f{10, 8, 2};
  const Corners p{0, 0, -1, 0};
  const ContactArea c = SoilContactArea(p, f);
  EXPECT_FALSE(c.full);
  EXPECT_FALSE(c.placed);
  EXPECT_EQ(c.vertices, 0);
  for (const SideProfile& s : SideProfiles(p, f, c)) EXPECT_FALSE(s.has_zero);
}

}  // namespace
}  // namespace footing
