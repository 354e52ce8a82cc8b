#include <gtest/gtest.h>

#include <cmath>

#include "piles/patterns.h"
#include "piles/pilld.h"
#include "piles/pilprp.h"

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
      {1.2f, 1.0f, 0.7f},  // 0.2 ft beyond the section: 0.5 + 0.2
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(PFACT(c.a, c.c), c.r) << c.a << " " << c.c;
}

// Problem values with the pile-footing data of the examples: CP 1.25 ft, DPL
// 1 ft, CL 3 in, no soil cover.
MethodValues PileValues(float column, float BMIN = 0.0f) {
  MethodValues v;
  v.design.CP = 1.25f;
  v.design.DPL = 1.0f;
  v.design.CL = 3.0f;
  v.column = {column, column, column * column, column / 2.0f, column / 2.0f};
  v.BMIN = BMIN;
  return v;
}

TEST(PILSIZ, FourPiles) {
  MethodValues v = PileValues(2.0f);
  Footing f{0, 0, 3.0f, 4, 2.5f, 2.5f};
  PileGeometry g = PILSIZ(f, v);
  EXPECT_EQ(f.B, 7.5f);  // 2 (2.5 + 1.25)
  EXPECT_EQ(f.D, 7.5f);
  EXPECT_EQ(g.FAREA, 56.25f);
  EXPECT_NEAR(g.group.WF, 25.3125f, 1e-5);  // 56.25 ft2 x 3 ft x 0.15 kcf
  EXPECT_EQ(g.DBAR, 21.0f);   // 12 (3 - 1) - 3
  EXPECT_EQ(g.HSQ, 576.0f);
  EXPECT_EQ(g.DS, 20.625f);
  EXPECT_EQ(g.DHALF, 0.859375f);  // (2 - 3.375 / 12) / 2
  EXPECT_EQ(g.BPUN, 3.71875f);    // 2 DHALF + 2
  EXPECT_EQ(g.XB1, 1.5f);         // 2.5 - 1
  EXPECT_EQ(g.XD1, 1.5f);
  EXPECT_EQ(g.XB2, 0.0f);
  EXPECT_EQ(g.group.SB1, 10.0f);  // 4 x 2.5
  EXPECT_EQ(g.SB2, 2.5f);
  EXPECT_EQ(g.FB1P, 1.0f);      // 0.5 + 1.5 - DHALF is above 1
  EXPECT_EQ(g.FB1S, 0.28125f);  // 0.5 + 1.5 - 20.625 / 12
  EXPECT_EQ(g.FB2P, 0.0f);
  EXPECT_EQ(g.FD2S, 0.0f);
  EXPECT_EQ(g.BETA, 1.0f);

  v.BMIN = 10.0f;
  g = PILSIZ(f, v);
  EXPECT_EQ(f.B, 10.0f);
  EXPECT_EQ(f.D, 7.5f);
  EXPECT_EQ(g.BETA, 1.3333334f);
}

TEST(PILSIZ, TenPiles) {
  MethodValues v = PileValues(3.0f);
  Footing f{0, 0, 3.5f, 10, 1.5f, 3.0f};
  PileGeometry g = PILSIZ(f, v);
  EXPECT_EQ(f.B, 11.5f);  // 2 (3 x 1.5 + 1.25)
  EXPECT_EQ(f.D, 8.5f);   // 2 (1 x 3 + 1.25)
  EXPECT_EQ(g.XB1, 3.0f);
  EXPECT_EQ(g.XB2, 0.0f);
  EXPECT_EQ(g.XD1, 1.5f);
  EXPECT_NEAR(g.group.SB1, 29.0f, 1e-5);  // 19.33333 x 1.5, just below 29
  EXPECT_LT(g.group.SB1, 29.0f);
  EXPECT_EQ(g.SB2, 87.0f);
  EXPECT_EQ(g.group.SD1, 24.0f);
  EXPECT_EQ(g.SD2, 3.0f);
  EXPECT_EQ(g.FB1P, 1.0f);
  EXPECT_EQ(g.DHALF, 1.109375f);  // (2.5 - 3.375 / 12) / 2
  EXPECT_EQ(g.FD1P, 0.890625f);   // 0.5 + 1.5 - DHALF
  EXPECT_EQ(g.FB1S, 1.0f);
  EXPECT_EQ(g.FD1S, 0.0f);
}

// Corner loads and forces of a row on a footing.
Row Evaluate(const Footing& f, const PileGeometry& g, Loads loads) {
  Row row;
  row.SetLoads(loads);
  EvaluatePileRow(row, f, g, static_cast<float>(f.NP));
  return row;
}

TEST(PILLD, FourPiles) {
  MethodValues v = PileValues(2.0f);
  Footing f{0, 0, 3.0f, 4, 2.5f, 2.5f};
  PileGeometry g = PILSIZ(f, v);
  for (float sign : {1.0f, -1.0f}) {
    Loads loads{400.0f, 50.0f, 10.0f, sign * 100.0f, sign * 20.0f};
    PileLoads l = PILLD(loads, f.T, g.group, 4.0f);
    EXPECT_EQ(l.shares.MTT, 80.0f);   // 50 + 3 x 10
    EXPECT_EQ(l.shares.MLT, 160.0f);  // 100 + 3 x 20
    EXPECT_EQ(l.shares.QL, 16.0f);    // 160 / 10
    EXPECT_EQ(l.shares.QT, 8.0f);
    float QP = (400.0f + g.group.WF) / 4.0f;
    EXPECT_EQ(l.corners.P1, QP + 24.0f);
    EXPECT_EQ(l.corners.P2, QP - 8.0f);
    EXPECT_EQ(l.corners.P3, QP - 24.0f);
    EXPECT_EQ(l.corners.P4, QP + 8.0f);
    Row row = Evaluate(f, g, loads);
    EXPECT_NEAR(row[Cell::FML], 46.4f, 1e-4);
    EXPECT_NEAR(row[Cell::FVL], 8.7f, 1e-4);
    EXPECT_NEAR(row[Cell::FVP], 26.9f, 0.01);
    EXPECT_NEAR(row[Cell::FMT], 43.2f, 1e-4);
    EXPECT_NEAR(row[Cell::FVT], 8.1f, 1e-4);
  }
}

TEST(PILLD, TenPiles) {
  MethodValues v = PileValues(3.0f);
  Footing f{0, 0, 3.5f, 10, 1.5f, 3.0f};
  PileGeometry g = PILSIZ(f, v);
  Row row = Evaluate(f, g, {1000.0f, 0, 0, 300.0f, 0});
  EXPECT_NEAR(row[Cell::P1], 115.0f, 0.5);
  EXPECT_EQ(row[Cell::P1], row[Cell::P4]);
  EXPECT_NEAR(row[Cell::P2], 94.8f, 0.1);
  EXPECT_EQ(row[Cell::P2], row[Cell::P3]);
  EXPECT_NEAR(row[Cell::FML], 117.0f, 0.5);
  EXPECT_NEAR(row[Cell::FVL], 38.9f, 0.05);
  EXPECT_NEAR(row[Cell::FVP], 45.8f, 0.05);
  EXPECT_NEAR(row[Cell::FMT], 52.2f, 0.05);
  EXPECT_EQ(row[Cell::FVT], 0.0f);
}

TEST(PILLD, OwnWeightOnly) {
  MethodValues v = PileValues(2.0f);
  Footing f{0, 0, 3.0f, 4, 2.5f, 2.5f};
  PileGeometry g = PILSIZ(f, v);
  Row row = Evaluate(f, g, {});
  for (Cell c : {Cell::P1, Cell::P2, Cell::P3, Cell::P4}) {
    EXPECT_EQ(row[c], g.group.WF / 4.0f);
  }
  for (Cell c : {Cell::FMT, Cell::FVT, Cell::FVP, Cell::FML, Cell::FVL}) EXPECT_EQ(row[c], 0.0f);
}

// A footing exactly as wide or as long as the punching section counts as
// reaching its edge: no punching shear.
TEST(PILSHR, PunchingSectionAsWideAsTheFooting) {
  MethodValues v = PileValues(2.0f);
  Footing f{0, 0, 3.0f, 4, 2.5f, 2.5f};
  PileGeometry g = PILSIZ(f, v);
  ASSERT_GT(Evaluate(f, g, {400.0f, 0, 0, 0, 0})[Cell::FVP], 0.0f);
  Footing b = f;
  b.B = g.BPUN;
  EXPECT_EQ(Evaluate(b, g, {400.0f, 0, 0, 0, 0})[Cell::FVP], 0.0f);
  Footing d = f;
  d.D = g.DPUN;
  EXPECT_EQ(Evaluate(d, g, {400.0f, 0, 0, 0, 0})[Cell::FVP], 0.0f);
}

// The rows of a pattern at the critical sections, each worked by hand for
// a 2 ft square column, T = 3 ft, DPL = 1 ft, 3 in cover: DHALF = (2 -
// 3.375 / 12) / 2 = 0.859375 ft, the effective depth DEFF = 20.625 / 12 =
// 1.71875 ft, the punching section 2 x 0.859375 + 2 = 3.71875 ft a side.
// The axial load gives 100 kips a pile (QPN); no moment.
TEST(PILSHR, RowsAtTheSections) {
  const struct {
    const char* what;
    int NP;
    float BP, DP;
    Cell cell;
    float expected;
  } cases[] = {
      // 15 piles, BP 2, DP 4: the outer rows both 3 ft from the faces (XB1 =
      // 2 x 2 - 1, XD1 = 4 - 1), so the middle column of the punching
      // tables (k = 2): 3 piles of the outer B row and 2 of the outer D row
      // in full, 2 of the second B row (1 ft out) by 0.5 + 1 - 0.859375 =
      // 0.640625: 6.28125 x 100 / (2 x 3.71875). (k = 1 would count 5.92,
      // k = 3 6.64.)
      {"outer rows equally far out", 15, 2.0f, 4.0f, Cell::FVP, 628.125f / 7.4375f},
      // 25 piles, BP = DP = 2: the second B row 1 ft out, inside the
      // beam-shear section (0.5 + 1 - 1.71875 < 0), counts nothing; the
      // outer row, 3 ft out, in full: 5 piles x 100 over D = 2 (2 x 2 +
      // 1.25) = 10.5 ft.
      {"second row inside the beam-shear section", 25, 2.0f, 2.0f, Cell::FVL, 500.0f / 10.5f},
      // 16 piles, BP = DP = 2.5: the second rows 1.5 ft out, beyond the
      // punching section by more than half a pile (0.5 + 1.5 - 0.859375 >
      // 1), count in full, as the outer rows: k = 2, 3 + 1 + 3 + 1 piles.
      {"second row beyond the punching section", 16, 2.5f, 2.5f, Cell::FVP, 800.0f / 7.4375f},
  };
  MethodValues v = PileValues(2.0f);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Footing f{0, 0, 3.0f, c.NP, c.BP, c.DP};
    PileGeometry g = PILSIZ(f, v);
    Row row = Evaluate(f, g, {100.0f * static_cast<float>(c.NP), 0, 0, 0, 0});
    EXPECT_FLOAT_EQ(row[c.cell], c.expected);
  }
}

TEST(REGOV, ChecksTheLimitsAndKeepsTheRow) {
  MethodValues v = PileValues(2.0f);
  v.design.P1MAX = 100.0f;
  v.design.P3MIN = 0.0f;
  Footing f{0, 0, 3.0f, 4, 2.5f, 2.5f};
  PileGeometry g = PILSIZ(f, v);
  Row row;
  row.SetLoads({400.0f, 50.0f, 10.0f, 100.0f, 20.0f});
  row[Cell::GF] = 1.25f;
  EXPECT_FALSE(REGOV(row, f, g, 4.0f, v.design));  // P1 = 130.3 > 100 x 1.25
  EXPECT_NEAR(row[Cell::P1], 130.33f, 0.01);       // the row is re-evaluated all the same
  EXPECT_NEAR(row[Cell::FML], 46.4f, 1e-4);
  EXPECT_EQ(row[Cell::GF], 1.25f);
  v.design.P1MAX = 200.0f;
  EXPECT_TRUE(REGOV(row, f, g, 4.0f, v.design));
}

}  // namespace
}  // namespace footing
