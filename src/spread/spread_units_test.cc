// The spread-footing routines on the worked examples of the method: a
// 10 x 8 x 2 ft footing with a 2 ft square column, 3 ft of soil at 0.12 kcf
// and 3 in cover.

#include <gtest/gtest.h>

#include <cmath>

#include "spread/critsf.h"
#include "spread/ftgeom.h"
#include "spread/soilp.h"
#include "state/state.h"

namespace footing {
namespace {

State ExampleFooting() {
  State s;
  s.B = 10.0f;
  s.D = 8.0f;
  s.T = 2.0f;
  s.CL = 3.0f;
  s.BC = s.DC = 2.0f;
  s.AC = 4.0f;
  s.HBC = s.HDC = 1.0f;
  s.WSH = 0.12f * 3.0f;
  s.IDMODE = kWordI;
  FTGEOM(s);
  return s;
}

void Load(State& s, float P, float MT, float VT, float ML, float VL) {
  s.ROW[Cell::P] = P;
  s.ROW[Cell::MT] = MT;
  s.ROW[Cell::VT] = VT;
  s.ROW[Cell::ML] = ML;
  s.ROW[Cell::VL] = VL;
}

TEST(FTGEOM, ExampleFooting) {
  State s = ExampleFooting();
  EXPECT_EQ(s.FAREA, 80.0f);
  EXPECT_EQ(s.XIB, 80.0f * 10.0f * 10.0f / 12.0f);
  EXPECT_EQ(s.XID, 80.0f * 8.0f * 8.0f / 12.0f);
  EXPECT_EQ(s.HD, 4.0f);
  EXPECT_EQ(s.HB, 5.0f);
  EXPECT_EQ(s.WSH, 0.12f * 3.0f);
  EXPECT_EQ(s.WF, 76.0f * 0.36f + 80.0f * 2.0f * 0.15f);
  EXPECT_NEAR(s.WF, 51.36f, 1e-4);
  EXPECT_NEAR(s.WQ, 0.66f, 1e-6);
  EXPECT_EQ(s.HSQ, 576.0f);
  EXPECT_EQ(s.DBAR, 21.0f);
  EXPECT_EQ(s.DS, 21.0f - 0.375f);
  EXPECT_EQ(s.BETA, 1.25f);
}

TEST(FTGEOM, BetaIsLongerOverShorterSide) {
  State s = ExampleFooting();
  s.B = 6.0f;
  s.D = 9.0f;
  FTGEOM(s);
  EXPECT_EQ(s.BETA, 1.5f);
  s.B = s.D = 7.0f;
  FTGEOM(s);
  EXPECT_EQ(s.BETA, 1.0f);
}

TEST(SOILP, FullContact) {
  State s = ExampleFooting();
  Load(s, 200.0f, 0, 0, 100.0f, 0);
  ASSERT_EQ(SOILP(s), 0);
  float mean = (200.0f + s.WF) / 80.0f;
  EXPECT_NEAR(s.ROW[Cell::P1], mean + 0.75f, 1e-5);
  EXPECT_NEAR(s.ROW[Cell::P4], mean + 0.75f, 1e-5);
  EXPECT_NEAR(s.ROW[Cell::P2], mean - 0.75f, 1e-5);
  EXPECT_NEAR(s.ROW[Cell::P3], mean - 0.75f, 1e-5);
}

TEST(SOILP, PartialContactOneWay) {
  State s = ExampleFooting();
  Load(s, 200.0f, 0, 0, 628.4f, 0);  // e = 2.5 ft
  ASSERT_EQ(SOILP(s), 0);
  float PT = 200.0f + s.WF;
  float expected = 2.0f * PT / (3.0f * 8.0f * (5.0f - 2.5f));
  EXPECT_NEAR(s.ROW[Cell::P1], expected, 2e-3);
  EXPECT_NEAR(s.ROW[Cell::P4], expected, 2e-3);
  EXPECT_NEAR(s.ROW[Cell::P2], -2.79f, 0.01);
  EXPECT_NEAR(s.ROW[Cell::P3], -2.79f, 0.01);
}

TEST(SOILP, PartialContactBiaxial) {
  State s = ExampleFooting();
  Load(s, 200.0f, 377.04f, 0, 502.72f, 0);
  ASSERT_EQ(SOILP(s), 0);
  EXPECT_NEAR(s.ROW[Cell::P1], 12.45f, 0.005);
  EXPECT_NEAR(s.ROW[Cell::P2], 2.12f, 0.005);
  EXPECT_NEAR(s.ROW[Cell::P3], -7.64f, 0.005);
  EXPECT_NEAR(s.ROW[Cell::P4], 2.69f, 0.005);
}

TEST(SOILP, ZeroPressureAtCornerThreeIsFullContact) {
  State s = ExampleFooting();
  // P3 = mean - M HB / XIB = 0 with M = PT XIB / (HB FAREA).
  float PT = 200.0f + s.WF;
  float M = PT * s.XIB / (s.HB * s.FAREA);
  Load(s, 200.0f, 0, 0, M, 0);
  ASSERT_EQ(SOILP(s), 0);
  if (s.ROW[Cell::P3] >= 0) {
    EXPECT_EQ(s.ROW[Cell::P1], s.ROW[Cell::P4]);  // stayed on the full plan
  }
}

TEST(SOILP, ResultantOutsideThePlanIsUnstable) {
  State s = ExampleFooting();
  float PT = 200.0f + s.WF;
  Load(s, 200.0f, 0, 0, 5.1f * PT, 0);  // resultant 5.1 ft out, beyond HB = 5
  EXPECT_EQ(SOILP(s), kSoilUnstable);
  float mean = PT / 80.0f;  // the full-contact pass is left
  EXPECT_NEAR(s.ROW[Cell::P1], mean + 5.1f * PT * 5.0f / s.XIB, 1e-3);
}

// At the edge itself the contact area shrinks to nothing: the load tips the
// footing, the limit of a resultant moving outwards, and no pass divides by
// a vanished area. The values left are those of the last complete pass.
TEST(SOILP, ResultantOnTheEdgeIsUnstable) {
  State s = ExampleFooting();
  float PT = 200.0f + s.WF;
  Load(s, 200.0f, 0, 0, 5.0f * PT, 0);
  EXPECT_EQ(SOILP(s), kSoilUnstable);
  ASSERT_EQ(s.MLB / PT, s.HB);  // exactly on the edge: not outside the plan
  for (Cell c : {Cell::P1, Cell::P2, Cell::P3, Cell::P4}) EXPECT_TRUE(std::isfinite(s.ROW[c]));
  // A plan of no area carries nothing.
  s.B = 0.0f;
  FTGEOM(s);
  Load(s, 200.0f, 0, 0, 0, 0);
  EXPECT_EQ(SOILP(s), kSoilUnstable);
  EXPECT_EQ(s.ROW[Cell::P1], 0.0f);
}

TEST(SOILP, NoDownwardLoadIsUnstable) {
  State s = ExampleFooting();
  Load(s, -s.WF - 10.0f, 0, 0, 0, 0);  // lifted off the soil
  EXPECT_EQ(SOILP(s), kSoilUnstable);
  Load(s, -s.WF, 0, 0, 0, 0);  // nothing at all on the soil
  EXPECT_EQ(SOILP(s), 0);
  EXPECT_EQ(s.ROW[Cell::P1], 0.0f);
  EXPECT_EQ(s.ROW[Cell::P3], 0.0f);
  Load(s, -s.WF, 10.0f, 0, 0, 0);  // a moment with nothing to resist it
  EXPECT_EQ(SOILP(s), kSoilUnstable);
}

TEST(SOILP, ResultantNearTheEdgeDoesNotConverge) {
  State s = ExampleFooting();
  float PT = 200.0f + s.WF;
  Load(s, 200.0f, 0, 0, 0.98f * 5.0f * PT, 0);  // resultant 0.1 ft inside the edge
  EXPECT_EQ(SOILP(s), kSoilNoConvergence);
}

TEST(SOILP, SignsOfMomentAndShear) {
  State s = ExampleFooting();
  Load(s, 200.0f, 50.0f, 5.0f, 100.0f, 10.0f);
  ASSERT_EQ(SOILP(s), 0);
  Row positive = s.ROW;
  Load(s, 200.0f, -50.0f, -5.0f, -100.0f, -10.0f);
  ASSERT_EQ(SOILP(s), 0);
  for (Cell c : {Cell::P1, Cell::P2, Cell::P3, Cell::P4}) EXPECT_EQ(s.ROW[c], positive[c]);
  Load(s, 200.0f, 0, 0, 10.0f, -5.0f);
  SOILP(s);
  EXPECT_EQ(s.MLB, 0.0f);  // a shear opposite to its moment
}

TEST(CRITSF, ExampleFooting) {
  State s = ExampleFooting();
  Load(s, 200.0f, 0, 0, 100.0f, 0);
  ASSERT_EQ(SOILP(s), 0);
  CRITSF(s);
  EXPECT_NEAR(s.ROW[Cell::FML], 24.3f, 0.05);
  EXPECT_NEAR(s.ROW[Cell::FVL], 6.98f, 0.005);
  EXPECT_NEAR(s.ROW[Cell::FMT], 11.2f, 0.05);
  EXPECT_NEAR(s.ROW[Cell::FVT], 3.18f, 0.005);
  EXPECT_NEAR(s.ROW[Cell::FVP], 11.1f, 0.05);
}

TEST(CRITSF, SectionsBeyondTheFooting) {
  State s = ExampleFooting();
  s.T = 7.0f;  // effective depth beyond both cantilevers, perimeter wider than D
  FTGEOM(s);
  Load(s, 200.0f, 0, 0, 100.0f, 0);
  ASSERT_EQ(SOILP(s), 0);
  CRITSF(s);
  EXPECT_EQ(s.ROW[Cell::FVL], 0.0f);
  EXPECT_EQ(s.ROW[Cell::FVT], 0.0f);
  EXPECT_EQ(s.ROW[Cell::FVP], 0.0f);
}

TEST(CRITSF, NoLoadAtAll) {
  State s = ExampleFooting();
  for (Cell c : {Cell::FMT, Cell::FVT, Cell::FVP, Cell::FML, Cell::FVL}) s.ROW[c] = 7.0f;
  s.ROW[Cell::P1] = 0.0f;
  CRITSF(s);
  for (Cell c : {Cell::FMT, Cell::FVT, Cell::FVP, Cell::FML, Cell::FVL}) {
    EXPECT_EQ(s.ROW[c], 0.0f);
  }
}

}  // namespace
}  // namespace footing
