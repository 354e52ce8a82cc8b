// The spread-footing routines on the worked examples of the method: a
// 10 x 8 x 2 ft footing with a 2 ft square column, 3 ft of soil at 0.12 kcf
// and 3 in cover.

#include <gtest/gtest.h>

#include <cmath>

#include "spread/critsf.h"
#include "spread/ftgeom.h"
#include "spread/soilp.h"

namespace footing {
namespace {

constexpr float kCover = 3.0f;  // in
constexpr float kColumnArea = 4.0f;
constexpr float kSoilCover = 0.12f * 3.0f;  // WSH, ksf
const Column kColumn{2.0f, 2.0f, 4.0f, 1.0f, 1.0f};

struct Example {
  Footing f{10.0f, 8.0f, 2.0f};
  SpreadGeometry g = FTGEOM(f, kCover, kColumnArea, kSoilCover);
  void Resize(float B, float D, float T) {
    f = {B, D, T};
    g = FTGEOM(f, kCover, kColumnArea, kSoilCover);
  }
  SoilPressures Soil(float P, float MT, float VT, float ML, float VL) const {
    return SOILP(Loads{P, MT, VT, ML, VL}, f, g);
  }
};

TEST(FTGEOM, ExampleFooting) {
  Example e;
  const SpreadGeometry& g = e.g;
  EXPECT_EQ(g.FAREA, 80.0f);
  EXPECT_NEAR(g.XIB, 666.667f, 1e-3);  // 80 x 10^2 / 12, ft4
  EXPECT_NEAR(g.XID, 426.667f, 1e-3);  // 80 x 8^2 / 12
  EXPECT_EQ(g.HD, 4.0f);
  EXPECT_EQ(g.HB, 5.0f);
  // Soil on 76 ft2 outside the column at 0.36 ksf, concrete 80 x 2 x 0.15.
  EXPECT_NEAR(g.WF, 51.36f, 1e-4);
  EXPECT_NEAR(g.WQ, 0.66f, 1e-6);  // 2 x 0.15 + 0.36
  EXPECT_EQ(g.HSQ, 576.0f);        // 24 in squared
  EXPECT_EQ(g.DBAR, 21.0f);
  EXPECT_EQ(g.DS, 20.625f);
  EXPECT_EQ(g.BETA, 1.25f);
}

TEST(FTGEOM, BetaIsLongerOverShorterSide) {
  Example e;
  e.Resize(6.0f, 9.0f, 2.0f);
  EXPECT_EQ(e.g.BETA, 1.5f);
  e.Resize(7.0f, 7.0f, 2.0f);
  EXPECT_EQ(e.g.BETA, 1.0f);
}

TEST(SOILP, FullContact) {
  Example e;
  SoilPressures s = e.Soil(200.0f, 0, 0, 100.0f, 0);
  ASSERT_EQ(s.status, SoilStatus::kOk);
  // Mean 251.36 / 80; 100 kip-ft x 5 ft / 666.67 ft4 = 0.75 either side.
  float mean = 251.36f / 80.0f;
  EXPECT_NEAR(s.corners.P1, mean + 0.75f, 1e-5);
  EXPECT_NEAR(s.corners.P4, mean + 0.75f, 1e-5);
  EXPECT_NEAR(s.corners.P2, mean - 0.75f, 1e-5);
  EXPECT_NEAR(s.corners.P3, mean - 0.75f, 1e-5);
}

TEST(SOILP, PartialContactOneWay) {
  Example e;
  SoilPressures s = e.Soil(200.0f, 0, 0, 628.4f, 0);  // e = 2.5 ft
  ASSERT_EQ(s.status, SoilStatus::kOk);
  // A triangle 3 (B/2 - e) = 7.5 ft long carries PT: 2 PT / (7.5 x 8).
  float expected = 2.0f * 251.36f / (7.5f * 8.0f);
  EXPECT_NEAR(s.corners.P1, expected, 2e-3);
  EXPECT_NEAR(s.corners.P4, expected, 2e-3);
  EXPECT_NEAR(s.corners.P2, -2.79f, 0.01);
  EXPECT_NEAR(s.corners.P3, -2.79f, 0.01);
  SoilContact line;
  ASSERT_TRUE(ZeroPressureLine(s.corners, e.f, &line));
  EXPECT_NEAR(line.X0, 7.5f, 2e-3);  // the zero line 7.5 ft from corner 1
  EXPECT_NEAR(line.X1, 7.5f, 2e-3);
  EXPECT_EQ(line.Y0, 0.0f);
  EXPECT_EQ(line.Y1, 8.0f);
}

TEST(SOILP, PartialContactBiaxial) {
  Example e;
  SoilPressures s = e.Soil(200.0f, 377.04f, 0, 502.72f, 0);
  ASSERT_EQ(s.status, SoilStatus::kOk);
  EXPECT_NEAR(s.corners.P1, 12.45f, 0.005);
  EXPECT_NEAR(s.corners.P2, 2.12f, 0.005);
  EXPECT_NEAR(s.corners.P3, -7.64f, 0.005);
  EXPECT_NEAR(s.corners.P4, 2.69f, 0.005);
}

// The load that puts the pressure at corner 3 exactly at zero on the full
// plan: M = PT x B / 6 (the kern), on a footing and load chosen so that the
// arithmetic is exact in floats (PT = 240 kips, B = 12 ft, M = 480 kip-ft).
TEST(SOILP, ZeroPressureAtCornerThreeIsFullContact) {
  Example e;
  e.Resize(12.0f, 10.0f, 2.0f);
  const float PT = 240.0f;
  SoilPressures s = e.Soil(PT - e.g.WF, 0, 0, 480.0f, 0);
  ASSERT_EQ(s.status, SoilStatus::kOk);
  ASSERT_EQ(PT - e.g.WF + e.g.WF, PT);
  EXPECT_EQ(s.corners.P3, 0.0f);
  EXPECT_EQ(s.corners.P1, 4.0f);  // twice the mean 2 ksf
}

TEST(SOILP, ResultantOutsideThePlanIsUnstable) {
  Example e;
  const float PT = 251.36f;
  SoilPressures s = e.Soil(200.0f, 0, 0, 5.1f * PT, 0);  // 5.1 ft out, beyond HB = 5
  EXPECT_EQ(s.status, SoilStatus::kUnstable);
  // The full-contact pass is left: mean + M HB / XIB.
  EXPECT_NEAR(s.corners.P1, PT / 80.0f + 5.1f * PT * 5.0f / 666.667f, 1e-3);
}

// At the edge itself, and just inside it, the contact area shrinks towards
// nothing from pass to pass, and rounding leaves it, or the determinant of
// its second moments, at or below zero at some pass: the load tips the
// footing, whatever the other moment, the limit of a resultant moving
// outwards. No pass divides by a vanished area, and none goes on with a
// negative one (which used to "converge" on pressures of nothing). The
// values left are those of the last complete pass.
TEST(SOILP, ContactThatCollapsesAtTheEdgeIsUnstable) {
  Example e;
  const float PT = 200.0f + e.g.WF;  // 251.36 kips
  const struct {
    const char* what;
    float MT, ML;
  } cases[] = {
      {"on edge 2-3 (ML / PT = B / 2)", 0.0f, 5.0f * PT},
      {"on edge 2-3, with MT", 100.0f, 5.0f * PT},
      {"on edge 3-4 (MT / PT = D / 2)", 4.0f * PT, 0.0f},
      {"on edge 3-4, with ML", 4.0f * PT, 100.0f},
      // MT / PT = 3.9982 ft, 0.0018 ft inside edge 3-4; ML / PT = 4.4995.
      {"just inside edge 3-4, with a large ML", 1005.0f, 1131.0f},
  };
  for (const auto& c : cases) {
    SoilPressures s = e.Soil(200.0f, c.MT, 0, c.ML, 0);
    EXPECT_EQ(s.status, SoilStatus::kUnstable) << c.what;
    for (float p : {s.corners.P1, s.corners.P2, s.corners.P3, s.corners.P4}) {
      EXPECT_TRUE(std::isfinite(p)) << c.what;
    }
    EXPECT_GT(s.corners.P1, PT / 80.0f) << c.what;  // more than the mean
  }
  // A resultant exactly on the edge is not outside the plan: the contact
  // area is searched for, and the values left are those of a partial
  // contact, far above those of the full plan (mean + M HB / XIB).
  SoilPressures on = e.Soil(200.0f, 0, 0, 5.0f * PT, 0);
  EXPECT_GT(on.corners.P1, 2.0f * (PT / 80.0f + 5.0f * PT * 5.0f / 666.667f));
  // A plan of no area carries nothing.
  e.Resize(0.0f, 8.0f, 2.0f);
  SoilPressures s = e.Soil(200.0f, 0, 0, 0, 0);
  EXPECT_EQ(s.status, SoilStatus::kUnstable);
  EXPECT_EQ(s.corners.P1, 0.0f);
}

TEST(SOILP, NoDownwardLoadIsUnstable) {
  Example e;
  const float WF = e.g.WF;
  EXPECT_EQ(e.Soil(-WF - 10.0f, 0, 0, 0, 0).status, SoilStatus::kUnstable);  // lifted off
  SoilPressures s = e.Soil(-WF, 0, 0, 0, 0);  // nothing at all on the soil
  EXPECT_EQ(s.status, SoilStatus::kOk);
  EXPECT_EQ(s.corners.P1, 0.0f);
  EXPECT_EQ(s.corners.P3, 0.0f);
  // A moment with nothing to resist it.
  EXPECT_EQ(e.Soil(-WF, 10.0f, 0, 0, 0).status, SoilStatus::kUnstable);
}

TEST(SOILP, ResultantNearTheEdgeDoesNotConverge) {
  Example e;
  const float PT = 200.0f + e.g.WF;
  // The resultant 0.1 ft inside the edge.
  EXPECT_EQ(e.Soil(200.0f, 0, 0, 0.98f * 5.0f * PT, 0).status, SoilStatus::kNoConvergence);
}

// The pass limit comes before the convergence test: this resultant's passes
// settle within 0.001 ksf exactly on pass 50, which is a failure all the
// same.
TEST(SOILP, PassLimitComesBeforeConvergence) {
  Example e;
  EXPECT_EQ(e.Soil(200.0f, 0, 0, 1219.2784f, 0).status, SoilStatus::kNoConvergence);
}

TEST(SOILP, SignsOfMomentAndShear) {
  Example e;
  SoilPressures positive = e.Soil(200.0f, 50.0f, 5.0f, 100.0f, 10.0f);
  SoilPressures negative = e.Soil(200.0f, -50.0f, -5.0f, -100.0f, -10.0f);
  ASSERT_EQ(positive.status, SoilStatus::kOk);
  ASSERT_EQ(negative.status, SoilStatus::kOk);
  EXPECT_EQ(negative.corners.P1, positive.corners.P1);
  EXPECT_EQ(negative.corners.P2, positive.corners.P2);
  EXPECT_EQ(negative.corners.P3, positive.corners.P3);
  EXPECT_EQ(negative.corners.P4, positive.corners.P4);
  EXPECT_EQ(e.Soil(200.0f, 0, 0, 10.0f, -5.0f).MLB, 0.0f);  // a shear opposite to its moment
}

SectionForces Forces(const Example& e, float P, const SoilPressures& s) {
  return CRITSF(P, s.corners, e.f, e.g, kColumn);
}

TEST(CRITSF, ExampleFooting) {
  Example e;
  SectionForces f = Forces(e, 200.0f, e.Soil(200.0f, 0, 0, 100.0f, 0));
  EXPECT_NEAR(f.FML, 24.3f, 0.05);
  EXPECT_NEAR(f.FVL, 6.98f, 0.005);
  EXPECT_NEAR(f.FMT, 11.2f, 0.05);
  EXPECT_NEAR(f.FVT, 3.18f, 0.005);
  EXPECT_NEAR(f.FVP, 11.1f, 0.05);
}

TEST(CRITSF, SectionsBeyondTheFooting) {
  Example e;
  e.Resize(10.0f, 8.0f, 7.0f);  // effective depth beyond both cantilevers, perimeter wider than D
  SectionForces f = Forces(e, 200.0f, e.Soil(200.0f, 0, 0, 100.0f, 0));
  EXPECT_EQ(f.FVL, 0.0f);
  EXPECT_EQ(f.FVT, 0.0f);
  EXPECT_EQ(f.FVP, 0.0f);
}

// The punching perimeter, BC + DF wide, exactly as wide as the footing
// counts as reaching its edge: no punching shear. DF = (12 T - CL - 3/8) /
// 12 = 8 ft for T = 8.28125 ft; with BC = 2 the perimeter is 10 ft = B.
TEST(CRITSF, PunchingPerimeterAtTheEdge) {
  Example e;
  e.Resize(10.0f, 20.0f, 8.28125f);
  const SpreadSections at = CriticalSections(e.g, kColumn);
  ASSERT_EQ(at.BPUN, 10.0f);
  EXPECT_EQ(Forces(e, 200.0f, e.Soil(200.0f, 0, 0, 0, 0)).FVP, 0.0f);
  e.Resize(10.01f, 20.0f, 8.28125f);
  EXPECT_GT(Forces(e, 200.0f, e.Soil(200.0f, 0, 0, 0, 0)).FVP, 0.0f);
}

TEST(CRITSF, NoLoadAtAll) {
  Example e;
  SectionForces f = CRITSF(0.0f, Corners{}, e.f, e.g, kColumn);
  for (float v : {f.FMT, f.FVT, f.FVP, f.FML, f.FVL}) EXPECT_EQ(v, 0.0f);
}

}  // namespace
}  // namespace footing
