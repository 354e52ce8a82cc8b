#include <gtest/gtest.h>

#include <cmath>

#include "piles/patterns.h"
#include "piles/pilld.h"
#include "piles/pilprp.h"
#include "state/state.h"

namespace footing {
namespace {

// The tables agree with one another: the sums of x^2 of each group against
// the section moduli, and the punching columns against half the piles.
TEST(Patterns, CrossChecks) {
  for (int np = kMinPiles; np <= NPMAX; ++np) {
    const Pattern& p = kPatterns[np];
    SCOPED_TRACE(np);
    float sum_b = 2.0f * (p.KB1 * p.NB1 * p.NB1 + p.KB2 * p.NB2 * p.NB2);
    float sum_d = 2.0f * (p.KD1 * p.ND1 * p.ND1 + p.KD2 * p.ND2 * p.ND2);
    EXPECT_NEAR(p.ZB1 * p.NB1, sum_b, 1e-4);
    EXPECT_NEAR(p.ZD1 * p.ND1, sum_d, 1e-4);
    if (p.NB2 != 0) EXPECT_NEAR(p.ZB2 * p.NB2, sum_b, 1e-4);
    else EXPECT_EQ(p.ZB2, 1.0f);
    if (p.ND2 != 0) EXPECT_NEAR(p.ZD2 * p.ND2, sum_d, 1e-4);
    else EXPECT_EQ(p.ZD2, 1.0f);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(p.NPB1[k] + p.NPB2[k] + p.NPD1[k] + p.NPD2[k], np / 2) << "k=" << k + 1;
    }
    EXPECT_GT(p.FBP, 0.0f);
    EXPECT_GT(p.BPSTEP, 0.0f);
  }
  for (int np = 1; np < kMinPiles; ++np) EXPECT_EQ(kPatterns[np].ZB1, 0.0f);
  EXPECT_EQ(kPatterns[21].BPSTEP, 0.125f);
}

TEST(PFACT, Cases) {
  const struct {
    float a, c, r;
  } cases[] = {
      {1.0f, 1.0f, 0.5f}, {2.0f, 1.0f, 1.0f}, {0.4f, 1.0f, 0.0f}, {0.0f, -3.0f, 0.0f},
      {1.2f, 1.0f, 0.5f + 1.2f - 1.0f},
  };
  for (const auto& c : cases) EXPECT_EQ(PFACT(c.a, c.c), c.r) << c.a << " " << c.c;
}

State FourPiles() {
  State s;
  s.NP = 4;
  s.BP = s.DP = 2.5f;
  s.CP = 1.25f;
  s.T = 3.0f;
  s.DPL = 1.0f;
  s.CL = 3.0f;
  s.BC = s.DC = 2.0f;
  s.HBC = s.HDC = 1.0f;
  s.AC = 4.0f;
  s.RNP = 4.0f;
  PILSIZ(s);
  return s;
}

TEST(PILSIZ, FourPiles) {
  State s = FourPiles();
  EXPECT_EQ(s.B, 7.5f);
  EXPECT_EQ(s.D, 7.5f);
  EXPECT_EQ(s.FAREA, 56.25f);
  EXPECT_EQ(s.WF, 56.25f * 3.0f * 0.15f);
  EXPECT_EQ(s.DBAR, 21.0f);
  EXPECT_EQ(s.HSQ, 576.0f);
  EXPECT_EQ(s.DS, 21.0f - 0.375f);
  float DHALF = (2.0f - (3.0f + 0.375f) / 12.0f) * 0.5f;
  EXPECT_EQ(s.DHALF, DHALF);
  EXPECT_EQ(s.BPUN, (DHALF + DHALF) + 2.0f);
  EXPECT_EQ(s.XB1, 1.5f);
  EXPECT_EQ(s.XD1, 1.5f);
  EXPECT_EQ(s.XB2, 0.0f);
  EXPECT_EQ(s.SB1, 10.0f);
  EXPECT_EQ(s.SB2, 2.5f);
  EXPECT_EQ(s.FB1P, 1.0f);
  EXPECT_EQ(s.FB1S, 0.5f + 1.5f - s.DS / 12.0f);
  EXPECT_EQ(s.FB2P, 0.0f);
  EXPECT_EQ(s.FD2S, 0.0f);
  EXPECT_EQ(s.BETA, 1.0f);

  s.BMIN = 10.0f;
  PILSIZ(s);
  EXPECT_EQ(s.B, 10.0f);
  EXPECT_EQ(s.D, 7.5f);
  EXPECT_EQ(s.BETA, 1.3333334f);
}

TEST(PILSIZ, TenPiles) {
  State s;
  s.NP = 10;
  s.BP = 1.5f;
  s.DP = 3.0f;
  s.CP = 1.25f;
  s.BC = s.DC = 3.0f;
  s.HBC = s.HDC = 1.5f;
  s.T = 3.5f;
  s.DPL = 1.0f;
  s.CL = 3.0f;
  PILSIZ(s);
  EXPECT_EQ(s.B, 11.5f);
  EXPECT_EQ(s.D, 8.5f);
  EXPECT_EQ(s.XB1, 3.0f);
  EXPECT_EQ(s.XB2, 0.0f);
  EXPECT_EQ(s.XD1, 1.5f);
  EXPECT_EQ(s.SB1, 19.33333f * 1.5f);
  EXPECT_LT(s.SB1, 29.0f);
  EXPECT_EQ(s.SB2, 87.0f);
  EXPECT_EQ(s.SD1, 24.0f);
  EXPECT_EQ(s.SD2, 3.0f);
  EXPECT_EQ(s.FB1P, 1.0f);
  EXPECT_EQ(s.FD1P, 0.5f + 1.5f - s.DHALF);
  EXPECT_EQ(s.FB1S, 1.0f);
  EXPECT_EQ(s.FD1S, 0.0f);
}

void Load(State& s, float P, float MT, float VT, float ML, float VL) {
  s.ROW[Cell::P] = P;
  s.ROW[Cell::MT] = MT;
  s.ROW[Cell::VT] = VT;
  s.ROW[Cell::ML] = ML;
  s.ROW[Cell::VL] = VL;
}

TEST(PILLD, FourPiles) {
  for (float sign : {1.0f, -1.0f}) {
    State s = FourPiles();
    Load(s, 400.0f, 50.0f, 10.0f, sign * 100.0f, sign * 20.0f);
    PileShares q = PILLD(s);
    EXPECT_EQ(q.MTT, 80.0f);
    EXPECT_EQ(q.MLT, 160.0f);
    EXPECT_EQ(q.QL, 16.0f);
    EXPECT_EQ(q.QT, 8.0f);
    float QP = (400.0f + s.WF) / 4.0f;
    EXPECT_EQ(s.ROW[Cell::P1], QP + 24.0f);
    EXPECT_EQ(s.ROW[Cell::P2], QP - 8.0f);
    EXPECT_EQ(s.ROW[Cell::P3], QP - 24.0f);
    EXPECT_EQ(s.ROW[Cell::P4], QP + 8.0f);
    PILSHR(s, q);
    EXPECT_NEAR(s.ROW[Cell::FML], 46.4f, 1e-4);
    EXPECT_NEAR(s.ROW[Cell::FVL], 8.7f, 1e-4);
    EXPECT_NEAR(s.ROW[Cell::FVP], 26.9f, 0.01);
    EXPECT_NEAR(s.ROW[Cell::FMT], 43.2f, 1e-4);
    EXPECT_NEAR(s.ROW[Cell::FVT], 8.1f, 1e-4);
  }
}

TEST(PILLD, TenPiles) {
  State s;
  s.NP = 10;
  s.RNP = 10.0f;
  s.BP = 1.5f;
  s.DP = 3.0f;
  s.CP = 1.25f;
  s.BC = s.DC = 3.0f;
  s.HBC = s.HDC = 1.5f;
  s.AC = 9.0f;
  s.T = 3.5f;
  s.DPL = 1.0f;
  s.CL = 3.0f;
  PILSIZ(s);
  Load(s, 1000.0f, 0, 0, 300.0f, 0);
  PileShares q = PILLD(s);
  EXPECT_NEAR(s.ROW[Cell::P1], 115.0f, 0.5);
  EXPECT_EQ(s.ROW[Cell::P1], s.ROW[Cell::P4]);
  EXPECT_NEAR(s.ROW[Cell::P2], 94.8f, 0.1);
  EXPECT_EQ(s.ROW[Cell::P2], s.ROW[Cell::P3]);
  PILSHR(s, q);
  EXPECT_NEAR(s.ROW[Cell::FML], 117.0f, 0.5);
  EXPECT_NEAR(s.ROW[Cell::FVL], 38.9f, 0.05);
  EXPECT_NEAR(s.ROW[Cell::FVP], 45.8f, 0.05);
  EXPECT_NEAR(s.ROW[Cell::FMT], 52.2f, 0.05);
  EXPECT_EQ(s.ROW[Cell::FVT], 0.0f);
}

TEST(PILLD, OwnWeightOnly) {
  State s = FourPiles();
  Load(s, 0, 0, 0, 0, 0);
  PileShares q = PILLD(s);
  PILSHR(s, q);
  for (Cell c : {Cell::P1, Cell::P2, Cell::P3, Cell::P4}) EXPECT_EQ(s.ROW[c], s.WF / 4.0f);
  for (Cell c : {Cell::FMT, Cell::FVT, Cell::FVP, Cell::FML, Cell::FVL}) {
    EXPECT_EQ(s.ROW[c], 0.0f);
  }
}

TEST(PILSHR, PunchingSectionWiderThanTheFooting) {
  State s = FourPiles();
  s.B = s.BPUN;
  Load(s, 400.0f, 0, 0, 0, 0);
  PileShares q = PILLD(s);
  PILSHR(s, q);
  EXPECT_EQ(s.ROW[Cell::FVP], 0.0f);
}

TEST(REGOV, ClearsThePileFlagAndStoresTheRow) {
  State s = FourPiles();
  s.P1MAX = 100.0f;
  s.P3MIN = 0.0f;
  Load(s, 400.0f, 50.0f, 10.0f, 100.0f, 20.0f);
  s.ROW[Cell::GF] = 1.25f;
  s.TBL[1] = s.ROW;
  s.IDX[1] = 3;
  s.PILEOK = 1;
  REGOV(s, 1);  // P1 = 130.3 > 100 x 1.25
  EXPECT_EQ(s.PILEOK, 0);
  EXPECT_EQ(s.TBL[1][Cell::P1], s.ROW[Cell::P1]);
  EXPECT_NEAR(s.TBL[1][Cell::FML], 46.4f, 1e-4);
  EXPECT_EQ(s.IDX[1], 3);
  s.P1MAX = 200.0f;
  s.PILEOK = 1;
  REGOV(s, 1);
  EXPECT_EQ(s.PILEOK, 1);
}

}  // namespace
}  // namespace footing
