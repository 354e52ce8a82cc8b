#include <gtest/gtest.h>

#include <cmath>

#include "section/capacity.h"
#include "section/reinf.h"
#include "state/state.h"

namespace footing {
namespace {

TEST(ChooseBars, Cases) {
  const struct {
    float W, ASTOT;
    int size, count;
    float spacing;
  } cases[] = {
      {120.0f, 5.1f, 4, 26, 4.5f},            // 120/26 cut to eighths
      {120.0f, 7.1f, 5, 23, 5.125f},          // size 4 at 3.25 in is too close
      {120.0f, 1.1f, 4, 7, 120.0f / 7.0f},    // light: about 18 in, not cut
      {96.0f, 0.5f, 4, 5, 19.2f},             // 96/18 + 0.5 rounds down to 5
      {120.0f, 40.0f, 11, 26, 4.5f},          // no size passes: size 11 as tried
      {120.0f, 0.1f, 11, 1, 0.0f},            // fewer than two bars of any size
      {120.0f, 0.0f, 11, 0, 0.0f},
  };
  for (const auto& c : cases) {
    State s;
    ChooseBars(s, c.ASTOT, c.W);
    EXPECT_EQ(s.NSIZE, c.size) << c.W << " " << c.ASTOT;
    EXPECT_EQ(s.NBAR, c.count) << c.W << " " << c.ASTOT;
    EXPECT_EQ(s.SPAC, c.spacing) << c.W << " " << c.ASTOT;
  }
}

TEST(ChooseBars, OverflowingAreasStayDefined) {
  for (float astot : {1e30f, INFINITY, NAN, -5.0f}) {
    State s;
    ChooseBars(s, astot, 120.0f);
    EXPECT_GE(s.NSIZE, NBMIN);
    EXPECT_LE(s.NSIZE, NBMAX);
  }
}

State ServiceSection() {
  State s;
  s.SLMODE = kWordS;
  s.N = 9.0f;
  s.FSD = 20.0f;
  s.FCD = 1.2f;
  s.VBD = 0.05f;
  s.VPD = 0.1f;
  s.DS = 20.0f;
  s.BD = BW * s.DS;
  return s;
}

TEST(CAPSL, SteelOrConcreteGoverns) {
  State s = ServiceSection();
  s.ASC = 0.2f;  // little steel: the steel reaches its stress first
  CAPSL(s);
  float r = 0.2f * 9.0f / 12.0f;
  float x = std::sqrt(2.0f * 20.0f * r + r * r) - r;
  float JD = 20.0f - x / 3.0f;
  EXPECT_EQ(s.MTCAP, 20.0f * 0.2f * JD / 12.0f);
  s.ASC = 5.0f;  // much steel: the concrete governs
  CAPSL(s);
  r = 5.0f * 9.0f / 12.0f;
  x = std::sqrt(2.0f * 20.0f * r + r * r) - r;
  JD = 20.0f - x / 3.0f;
  EXPECT_EQ(s.MTCAP, 1.2f * 12.0f * x * JD / 24.0f);
  EXPECT_EQ(s.VBCAP, 240.0f * 0.05f);
  EXPECT_EQ(s.VPCAP, 240.0f * 0.1f);
  s.ASC = 0.0f;
  CAPSL(s);
  EXPECT_EQ(s.MTCAP, 0.0f);
}

TEST(CAPLF, LeverArmShrinksWithSteel) {
  State s;
  s.FY = 60.0f;
  s.FPC = 4.0f;
  s.FSD = 0.9f * 60.0f;
  s.DS = 20.0f;
  s.ASC = 1.0f;
  CAPLF(s);
  float one = s.MTCAP;
  EXPECT_EQ(one, 1.0f * 54.0f * (20.0f - (60.0f / (0.85f * 4.0f * 12.0f)) * 0.5f) / 12.0f);
  s.ASC = 2.0f;
  CAPLF(s);
  EXPECT_GT(s.MTCAP, one);
  EXPECT_LT(s.MTCAP, 2.0f * one);
}

State Footing(Word method) {
  State s;
  s.SLMODE = method;
  s.FPC = 3.0f;
  s.FY = 60.0f;
  s.FS = 24.0f;
  s.FC = 1.2f;
  s.N = 9.0f;
  s.SQFC = std::sqrt(3000.0f) / 1000.0f;
  s.VC = 0.95f * s.SQFC;
  s.FSD = method == kWordL ? 54.0f : 24.0f;
  s.FCD = method == kWordL ? 0.0f : 1.2f;
  s.VBD = 1.7f * s.SQFC;
  s.VPD = 2.0f * s.SQFC;
  s.ASMF = method == kWordL ? 1.2f * (7.5f * s.SQFC) / (6.0f * 0.9f * 3.0f) : 2.25f * 1.2f / 24.0f;
  s.B = 10.0f;
  s.D = 12.0f;
  s.T = 2.5f;
  s.DBAR = 12.0f * 2.5f - 3.0f;
  s.HSQ = 900.0f;
  s.BETA = 1.2f;
  for (int k = 1; k <= 7; ++k) s.TBL[k][Cell::GF] = 1.0f;
  return s;
}

TEST(DESDIR, BarAndDepthBelongTogether) {
  for (Word method : {kWordS, kWordL}) {
    for (float M : {2.0f, 10.0f, 40.0f, 120.0f, 300.0f}) {
      State s = Footing(method);
      DESDIR(s, M, 10.0f);
      ASSERT_GE(s.NSIZE, NBMIN);
      EXPECT_EQ(s.DS, s.DBAR - DIA[s.NSIZE] / 2.0f) << M;
      EXPECT_EQ(s.BD, BW * s.DS);
      EXPECT_GE(static_cast<float>(s.NBAR) * AREA[s.NSIZE], 10.0f * s.AS * 0.999f) << M;
      if (method == kWordL) {
        EXPECT_GE(s.MTCAP, M * 0.999f) << M;  // the steel provided carries the moment
        EXPECT_EQ(s.FCACT, 0.0f);
      }
    }
  }
}

TEST(DESDIR, ZeroAndNegativeMomentsClearTheRow) {
  for (float M : {0.0f, -12.0f, NAN}) {
    State s = Footing(kWordS);
    s.DS = 17.25f;
    s.AS = 3.0f;
    s.NSIZE = 6;
    DESDIR(s, M, 10.0f);
    EXPECT_EQ(s.NSIZE, 0);
    EXPECT_EQ(s.NBAR, 0);
    EXPECT_EQ(s.AS, 0.0f);
    EXPECT_EQ(s.MTCAP, 0.0f);
    EXPECT_EQ(s.DS, 17.25f);  // kept
    EXPECT_EQ(s.NOTE, SectionNote::kNone);
  }
}

TEST(DESDIR, SectionsThatCannotBeDesigned) {
  State s = Footing(kWordS);
  s.DBAR = 0.2f;  // thinner than the cover and half a bar
  DESDIR(s, 10.0f, 10.0f);
  EXPECT_EQ(s.NOTE, SectionNote::kNoDepth);
  EXPECT_EQ(s.NSIZE, 0);
  EXPECT_EQ(s.AS, 0.0f);
  EXPECT_EQ(s.SPAC, 0.0f);

  s = Footing(kWordL);
  DESDIR(s, 5000.0f, 10.0f);  // beyond the stress block's reach
  EXPECT_EQ(s.NOTE, SectionNote::kCannotCarry);
  EXPECT_EQ(s.NSIZE, 0);
  EXPECT_EQ(s.MTCAP, 0.0f);
}

TEST(DESDIR, SwingingBarChoiceSettles) {
  // At the depth of a size-4 bar the area needs less than two size-4 bars
  // (so size 11, one bar, spacing 0), at the depth of a size-11 bar it needs
  // two: the choice swings between the sizes. It settles on the bar chosen
  // at the smaller depth, reported at its own depth.
  State s = Footing(kWordS);
  s.DBAR = 2.0f;
  DESDIR(s, 0.25f, 2.0f);
  EXPECT_EQ(s.NSIZE, 4);
  EXPECT_EQ(s.NBAR, 2);
  EXPECT_EQ(s.SPAC, 12.0f);
  EXPECT_EQ(s.DS, 1.75f);
  EXPECT_LT(2.0f * s.AS, 2.0f * AREA[4]);  // the required area at that depth
  EXPECT_GT(s.MTCAP, 0.0f);
}

TEST(REINF, LayersAndTieBreak) {
  State s = Footing(kWordS);
  s.TBL[2][Cell::FMT] = 30.0f;
  s.TBL[5][Cell::FML] = 30.0f;
  REINF(s);
  EXPECT_EQ(s.PLBOT, kLong);  // a tie goes to the longitudinal bars
  EXPECT_EQ(s.PLTOP, kTran);
  EXPECT_EQ(s.DS2, 27.0f - DIA[s.NSIZE2] / 2.0f);
  EXPECT_EQ(s.DS, 27.0f - DIA[s.NSIZE2] - DIA[s.NSIZE] / 2.0f);

  s = Footing(kWordS);
  s.TBL[2][Cell::FMT] = 36.0f;  // 36 / 1.25 = 28.8 < 30
  s.TBL[2][Cell::GF] = 1.25f;
  s.TBL[5][Cell::FML] = 30.0f;
  REINF(s);
  EXPECT_EQ(s.PLBOT, kLong);
  EXPECT_EQ(s.FSD, 24.0f * 1.25f);  // the upper, transverse layer's stresses
  EXPECT_EQ(s.VPD, std::min(1.8f, 0.8f + 2.0f / 1.2f) * s.SQFC * 1.0f);
}

TEST(REINF, ClearedFirstLayerLeavesTheDepth) {
  State s = Footing(kWordS);
  s.TBL[2][Cell::FMT] = 20.0f;
  s.TBL[5][Cell::FML] = 0.0f;
  REINF(s);  // transverse first; the longitudinal row is cleared
  EXPECT_EQ(s.PLBOT, kTran);
  EXPECT_EQ(s.NSIZE, 0);
  EXPECT_EQ(s.DS, s.DS2);  // kept from the first direction
}

}  // namespace
}  // namespace footing
