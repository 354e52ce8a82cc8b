#include <gtest/gtest.h>

#include <cmath>

#include "section/capacity.h"
#include "section/reinf.h"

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
    Bars b = ChooseBars(c.ASTOT, c.W);
    EXPECT_EQ(b.NSIZE, c.size) << c.W << " " << c.ASTOT;
    EXPECT_EQ(b.NBAR, c.count) << c.W << " " << c.ASTOT;
    EXPECT_EQ(b.SPAC, c.spacing) << c.W << " " << c.ASTOT;
  }
}

TEST(ChooseBars, OverflowingAreasStayDefined) {
  for (float astot : {1e30f, INFINITY, NAN, -5.0f}) {
    Bars b = ChooseBars(astot, 120.0f);
    EXPECT_GE(b.NSIZE, NBMIN);
    EXPECT_LE(b.NSIZE, NBMAX);
  }
}

// A 20 in deep strip, n = 9, steel at 20 ksi, concrete at 1.2 ksi. Worked by
// hand: r = 9 ASC / 12, x = sqrt(40 r + r^2) - r, jd = 20 - x/3.
TEST(CAPSL, SteelOrConcreteGoverns) {
  const DesignStresses d{20.0f, 1.2f, 0.05f, 0.1f};
  // 0.2 in2/ft: x = 2.304 in, the steel reaches 20 ksi at 6.41 kip-ft/ft
  // while the concrete would carry 26.59.
  Capacities c = CAPSL(StripOf(20.0f, 0.2f), 9.0f, d);
  EXPECT_NEAR(c.MTCAP, 6.41066f, 2e-4);
  // 5 in2/ft: x = 9.059 in, the concrete reaches 1.2 ksi at 92.29 kip-ft/ft
  // before the steel (141.5).
  c = CAPSL(StripOf(20.0f, 5.0f), 9.0f, d);
  EXPECT_NEAR(c.MTCAP, 92.2923f, 2e-3);
  EXPECT_FLOAT_EQ(c.VBCAP, 12.0f);  // 240 in2 x 0.05 ksi
  EXPECT_FLOAT_EQ(c.VPCAP, 24.0f);
  EXPECT_EQ(CAPSL(StripOf(20.0f, 0.0f), 9.0f, d).MTCAP, 0.0f);
}

TEST(CAPLF, LeverArmShrinksWithSteel) {
  const DesignStresses d{54.0f, 0.0f, 0.0f, 0.0f};
  // 1 in2/ft of 60 ksi steel, f'c 4 ksi: a block 1.4706 in deep, 54 x
  // (20 - 0.7353) / 12 = 86.69 kip-ft/ft.
  float one = CAPLF(StripOf(20.0f, 1.0f), 4.0f, 60.0f, d).MTCAP;
  EXPECT_NEAR(one, 86.6912f, 1e-3);
  float two = CAPLF(StripOf(20.0f, 2.0f), 4.0f, 60.0f, d).MTCAP;
  EXPECT_GT(two, one);
  EXPECT_LT(two, 2.0f * one);
}

DesignValues Design(Method method) {
  DesignData in;
  in.IDMODE = kWordD;
  in.SLMODE = method == Method::kServiceLoad ? kWordS : kWordL;
  in.FPC = 3.0f;
  in.FY = 60.0f;
  in.FS = 24.0f;
  in.FC = 1.2f;
  in.N = 9.0f;
  return PrepareDesign(in);
}

DesignStresses Stresses(const DesignValues& v) {
  DesignStresses d = LoadFactorStresses(v);
  d.VPD = 2.0f * v.SQFC;
  return v.is_service_load() ? ServiceStresses(v, 1.0f, 1.0f, d.VPD) : d;
}

// A 10 x 12 ft footing 2.5 ft thick with 3 in cover: DBAR 27 in.
const SectionDepths kDepths{27.0f, 26.625f, 900.0f, 1.2f};

TEST(DESDIR, BarAndDepthBelongTogether) {
  for (Method method : {Method::kServiceLoad, Method::kLoadFactor}) {
    const DesignValues v = Design(method);
    for (float M : {2.0f, 10.0f, 40.0f, 120.0f, 300.0f}) {
      DirectionResult r = DESDIR(M, 10.0f, kDepths.DBAR, kDepths.DS, kDepths.HSQ, v, Stresses(v));
      ASSERT_GE(r.NSIZE, NBMIN);
      EXPECT_EQ(r.DS, kDepths.DBAR - DIA[r.NSIZE] / 2.0f) << M;
      EXPECT_GE(static_cast<float>(r.NBAR) * AREA[r.NSIZE], 10.0f * r.AS * 0.999f) << M;
      if (method == Method::kLoadFactor) {
        EXPECT_GE(r.MTCAP, M * 0.999f) << M;  // the steel provided carries the moment
        EXPECT_EQ(r.FCACT, 0.0f);
      }
    }
  }
}

TEST(DESDIR, ZeroAndNegativeMomentsClearTheRow) {
  const DesignValues v = Design(Method::kServiceLoad);
  for (float M : {0.0f, -12.0f, NAN}) {
    DirectionResult r = DESDIR(M, 10.0f, 27.0f, 17.25f, 900.0f, v, Stresses(v));
    EXPECT_EQ(r.NSIZE, 0);
    EXPECT_EQ(r.NBAR, 0);
    EXPECT_EQ(r.AS, 0.0f);
    EXPECT_EQ(r.MTCAP, 0.0f);
    EXPECT_EQ(r.DS, 17.25f);  // the depth it was given
    EXPECT_EQ(r.note, SectionNote::kNone);
  }
}

TEST(DESDIR, SectionsThatCannotBeDesigned) {
  DesignValues v = Design(Method::kServiceLoad);
  // Thinner than the cover and half a bar.
  DirectionResult r = DESDIR(10.0f, 10.0f, 0.2f, 0.0f, 900.0f, v, Stresses(v));
  EXPECT_EQ(r.note, SectionNote::kNoDepth);
  EXPECT_EQ(r.NSIZE, 0);
  EXPECT_EQ(r.AS, 0.0f);
  EXPECT_EQ(r.SPAC, 0.0f);
  EXPECT_EQ(r.DS, 0.2f - HD0);  // the depth found, for the engineer to see

  v = Design(Method::kLoadFactor);
  r = DESDIR(5000.0f, 10.0f, 27.0f, 26.625f, 900.0f, v, Stresses(v));  // beyond the stress block
  EXPECT_EQ(r.note, SectionNote::kCannotCarry);
  EXPECT_EQ(r.NSIZE, 0);
  EXPECT_EQ(r.MTCAP, 0.0f);
}

TEST(DESDIR, SwingingBarChoiceSettles) {
  // At the depth of a size-4 bar the area needs less than two size-4 bars
  // (so size 11, one bar, spacing 0), at the depth of a size-11 bar it needs
  // two: the choice swings between the sizes. It settles on the bar chosen
  // at the smaller depth, reported at its own depth.
  const DesignValues v = Design(Method::kServiceLoad);
  DirectionResult r = DESDIR(0.25f, 2.0f, 2.0f, 1.625f, 900.0f, v, Stresses(v));
  EXPECT_EQ(r.NSIZE, 4);
  EXPECT_EQ(r.NBAR, 2);
  EXPECT_EQ(r.SPAC, 12.0f);
  EXPECT_EQ(r.DS, 1.75f);
  EXPECT_LT(2.0f * r.AS, 2.0f * AREA[4]);  // the required area at that depth
  EXPECT_GT(r.MTCAP, 0.0f);
}

// The choice can swing over three sizes: at the depth of a size-4 bar
// (0.875 - 0.25 in) the area needs fewer than two bars of any size (size
// 11, one bar); at the depth of size 11 (0.875 - 0.705 in) more than two
// #5 and at most two #6 (size 6); at the depth of size 6 (0.5 in) more
// than one #4 and at most two (size 4); and so on round. It settles on the
// bar chosen at the depth of the largest bar tried, size 11: two #6, 6 in
// apart across 12 in, reported at their own depth.
TEST(DESDIR, BarChoiceSwingingOverThreeSizesSettles) {
  const DesignValues v = Design(Method::kServiceLoad);
  DirectionResult r = DESDIR(0.185f, 1.0f, 0.875f, 0.5f, 900.0f, v, Stresses(v));
  EXPECT_EQ(r.NSIZE, 6);
  EXPECT_EQ(r.NBAR, 2);
  EXPECT_EQ(r.SPAC, 6.0f);
  EXPECT_EQ(r.DS, 0.875f - DIA[6] / 2.0f);
  EXPECT_GT(r.AS, AREA[4]);  // at that depth: more than one #4 ...
  EXPECT_LE(r.AS, 2.0f * AREA[4]);  // ... and at most two
}

// The service-load steel comes from the neutral axis x of the cracked
// section with the steel at FSD, the root between 0 and DS of
// 2 FSD x^3 - 6 FSD DS x^2 - 12 M n x + 12 M n DS = 0, found by Newton's
// method to 0.01 in: the area 12 M / (FSD (DS - x/3)) and the concrete
// stress 24 M / (12 x (DS - x/3)) agree with the root found by bisection.
TEST(DESDIR, NeutralAxisIsTheRootOfItsCubic) {
  const DesignValues v = Design(Method::kServiceLoad);
  const DesignStresses d = Stresses(v);
  for (float M : {5.0f, 40.0f, 150.0f}) {
    DirectionResult r = DESDIR(M, 10.0f, kDepths.DBAR, kDepths.DS, kDepths.HSQ, v, d);
    const double DS = r.DS, FSD = d.FSD, n = v.N;
    auto cubic = [&](double x) {
      return ((2 * FSD * x - 6 * FSD * DS) * x - 12 * M * n) * x + 12 * M * n * DS;
    };
    double lo = 0, hi = DS;  // the cubic is positive at 0 and negative at DS
    for (int i = 0; i < 100; ++i) (cubic((lo + hi) / 2) > 0 ? lo : hi) = (lo + hi) / 2;
    const double x = lo, JD = DS - x / 3;
    EXPECT_NEAR(r.AS, 12 * M / (FSD * JD), 2e-4 * r.AS) << M;
    EXPECT_NEAR(r.FCACT, 24 * M / (12 * x * JD), 2e-3 * r.FCACT) << M;
  }
}

// The minimum-steel rule at its limit: the cracking moment's stress block
// is exactly full (Q1 = ASMF HSQ / DS^2 = 0.425 x 400 / 20^2, and 0.7225 -
// 1.7 x 0.425 is exactly 0 in floats), so its steel is 0.85 x 12 x 20 x 3 /
// 60 = 10.2 in2/ft. 454 kip-ft/ft needs 9.18 by the stress block; 4/3 of
// that, 12.24, is more than 10.2: the rule asks for 10.2.
TEST(DESDIR, MinimumSteelAtAFullStressBlock) {
  DesignValues v = Design(Method::kLoadFactor);
  v.ASMF = 0.425f;
  DirectionResult r = DESDIR(454.0f, 10.0f, 20.0f + DIA[11] / 2.0f, 20.0f, 400.0f, v, Stresses(v));
  ASSERT_EQ(r.NSIZE, 11);
  ASSERT_EQ(r.DS, 20.0f);
  EXPECT_FLOAT_EQ(r.AS, 0.85f * 12.0f * 20.0f * 3.0f / 60.0f);
}

// A section with no forces on it and no depth (so no capacity either) is
// carried: a thickness search does not grow a footing for nothing.
TEST(TrialSteelCarries, NothingOnNothing) {
  for (Method method : {Method::kServiceLoad, Method::kLoadFactor}) {
    const DesignValues v = Design(method);
    EXPECT_TRUE(TrialSteelCarries(Row{}, 0.0f, v, Stresses(v)));
    Row forces;
    forces[Cell::FVP] = 0.001f;
    EXPECT_FALSE(TrialSteelCarries(forces, 0.0f, v, Stresses(v)));
  }
}

GoverningTable Table(float MT, float gf_mt, float ML) {
  GoverningTable TBL = CLRGOV();
  TBL[GovRow::kMaxMT][Cell::FMT] = MT;
  TBL[GovRow::kMaxMT][Cell::GF] = gf_mt;
  TBL[GovRow::kMaxML][Cell::FML] = ML;
  return TBL;
}

TEST(REINF, LayersAndTieBreak) {
  const DesignValues v = Design(Method::kServiceLoad);
  Reinforcement r = REINF(Table(30.0f, 1.0f, 30.0f), 10.0f, 12.0f, kDepths, v, 0.0f);
  EXPECT_EQ(r.lower.direction, kLong);  // a tie goes to the longitudinal bars
  EXPECT_EQ(r.upper.direction, kTran);
  EXPECT_EQ(r.lower.DS, 27.0f - DIA[r.lower.NSIZE] / 2.0f);
  EXPECT_EQ(r.upper.DS, 27.0f - DIA[r.lower.NSIZE] - DIA[r.upper.NSIZE] / 2.0f);

  // 36 / 1.25 = 28.8 < 30: the longitudinal layer is still the lower. Each
  // layer's beam shear is raised by the group factor of its own shear row
  // (the transverse one 1.4, not the 1.25 of its moment row), the punching
  // stress min(1.8, 0.8 + 2/1.2) sqrt(f'c) by that of the punching row, for
  // both.
  GoverningTable TBL = Table(36.0f, 1.25f, 30.0f);
  TBL[GovRow::kMaxVT][Cell::GF] = 1.4f;
  r = REINF(TBL, 10.0f, 12.0f, kDepths, v, 0.0f);
  EXPECT_EQ(r.lower.direction, kLong);
  EXPECT_NEAR(r.lower.VBCAP, 12.0f * r.lower.DS * 0.95f * v.SQFC, 1e-4);
  EXPECT_NEAR(r.upper.VBCAP, 12.0f * r.upper.DS * 0.95f * v.SQFC * 1.4f, 1e-4);
  EXPECT_NEAR(r.upper.VPCAP, 12.0f * r.upper.DS * 1.8f * v.SQFC, 1e-4);
}

TEST(REINF, ClearedFirstLayerLeavesTheDepth) {
  const DesignValues v = Design(Method::kServiceLoad);
  // Transverse first; the longitudinal layer has no moment and is cleared.
  Reinforcement r = REINF(Table(20.0f, 1.0f, 0.0f), 10.0f, 12.0f, kDepths, v, 0.0f);
  EXPECT_EQ(r.lower.direction, kTran);
  EXPECT_EQ(r.upper.NSIZE, 0);
  EXPECT_EQ(r.upper.DS, r.lower.DS);  // kept from the first direction
  EXPECT_EQ(r.upper.VBCAP, 0.0f);       // as the report prints it
  // Its shears, which do not depend on bars, at the depth of its own
  // section on the lower bars: 27 - DIA - 0.375 in, with the stresses of its
  // direction (group factors 1): VC = 0.95 sqrt(f'c) for beam shear,
  // min(1.8, 0.8 + 2 / 1.2) sqrt(f'c) for punching.
  const float section = 27.0f - DIA[r.lower.NSIZE] - HD0;
  EXPECT_NEAR(r.upper.VBSEC, 12.0f * section * 0.95f * v.SQFC, 1e-4);
  EXPECT_NEAR(r.upper.VPSEC, 12.0f * section * 1.8f * v.SQFC, 1e-4);
  EXPECT_EQ(r.lower.VBSEC, r.lower.VBCAP);  // a layer with bars: its own capacities
  EXPECT_EQ(r.lower.VPSEC, r.lower.VPCAP);
}

TEST(GivenOf, NumberOrSpacing) {
  BarsData bars;
  bars.BOT = kLong;
  bars.LSIZE = 8;
  bars.LNBAR = 23;
  bars.TSIZE = 6;
  bars.TSPAC = 7.0f;
  // 23 bars across 10 ft: 120/23 = 5.217 in, printed cut to 5 1/8.
  GivenBars g = GivenOf(bars, kLong, 10.0f);
  EXPECT_TRUE(g.given);
  EXPECT_EQ(g.NSIZE, 8);
  EXPECT_EQ(g.NBAR, 23);
  EXPECT_EQ(g.SPAC, 5.125f);
  // At 7 in across 10 ft: 120/7 = 17.1, so 17 whole spacings, 17 bars.
  g = GivenOf(bars, kTran, 10.0f);
  EXPECT_EQ(g.NSIZE, 6);
  EXPECT_EQ(g.NBAR, 17);
  EXPECT_EQ(g.SPAC, 7.0f);
  bars.TSIZE = 0;
  bars.TSPAC = 0;
  EXPECT_FALSE(GivenOf(bars, kTran, 10.0f).given);  // designed
  bars.LNBAR = 1;
  EXPECT_EQ(GivenOf(bars, kLong, 10.0f).SPAC, 0.0f);  // one bar has no spacing
}

// 12 bars #8 (0.79 in2) across 10 ft, under DBAR 27 in: ASC = 0.948 in2/ft at
// DS = 27 - 0.5 = 26.5 in. Worked by hand:
//   service load (n 9, fs 24, fc 1.2 ksi): r = 0.711, x = sqrt(2 x 26.5 r +
//   r^2) - r = 5.4687 in, jd = 24.6771 in; the steel at 24 ksi carries
//   24 x 0.948 x 24.6771 / 12 = 46.788 kip-ft/ft, the concrete at 1.2 ksi
//   80.971: the steel governs;
//   load factor (f'c 3, fy 60 ksi): a = 0.948 x 60 / (0.85 x 3 x 12) =
//   1.8588 in, 0.9 x 60 x 0.948 x (26.5 - 0.9294) / 12 = 109.084 kip-ft/ft.
// The shears are the design stresses times the strip 12 x 26.5 in.
TEST(GIVDIR, CapacitiesOfTheBarsGiven) {
  const GivenBars bars{true, 8, 12, 10.0f};
  const struct {
    Method method;
    float MTCAP;
  } cases[] = {{Method::kServiceLoad, 46.7878f}, {Method::kLoadFactor, 109.0841f}};
  for (const auto& c : cases) {
    const DesignValues v = Design(c.method);
    const DesignStresses d = Stresses(v);
    const DirectionResult r = GIVDIR(bars, 30.0f, 10.0f, 27.0f, 900.0f, v, d);
    EXPECT_TRUE(r.given);
    EXPECT_EQ(r.NSIZE, 8);
    EXPECT_EQ(r.NBAR, 12);
    EXPECT_EQ(r.SPAC, 10.0f);
    EXPECT_EQ(r.DS, 26.5f);
    EXPECT_NEAR(r.MTCAP, c.MTCAP, 2e-3);
    EXPECT_NEAR(r.VBCAP, 12.0f * 26.5f * d.VBD, 1e-4);
    EXPECT_NEAR(r.VPCAP, 12.0f * 26.5f * d.VPD, 1e-4);
    EXPECT_EQ(r.VBSEC, r.VBCAP);
    EXPECT_EQ(r.VPSEC, r.VPCAP);
    // The required steel a design finds at this depth for 30 kip-ft/ft,
    // below the 0.948 provided.
    EXPECT_GT(r.AS, 0.0f);
    EXPECT_LT(r.AS, 0.948f);
    EXPECT_EQ(r.FCACT == 0.0f, c.method == Method::kLoadFactor);
  }
}

// Bars given exactly as a design chooses them give the design's row: the
// same depth, required steel, concrete stress and capacities.
TEST(GIVDIR, TheDesignedBarsGiveTheDesignedRow) {
  for (Method method : {Method::kServiceLoad, Method::kLoadFactor}) {
    const DesignValues v = Design(method);
    for (float M : {2.0f, 10.0f, 40.0f, 120.0f, 300.0f}) {
      const DirectionResult designed =
          DESDIR(M, 10.0f, kDepths.DBAR, kDepths.DS, kDepths.HSQ, v, Stresses(v));
      const GivenBars bars{true, designed.NSIZE, designed.NBAR, designed.SPAC};
      const DirectionResult given = GIVDIR(bars, M, 10.0f, kDepths.DBAR, kDepths.HSQ, v, Stresses(v));
      EXPECT_EQ(given.DS, designed.DS) << M;
      EXPECT_EQ(given.AS, designed.AS) << M;
      EXPECT_EQ(given.FCACT, designed.FCACT) << M;
      EXPECT_EQ(given.MTCAP, designed.MTCAP) << M;
      EXPECT_EQ(given.VBCAP, designed.VBCAP) << M;
      EXPECT_EQ(given.VPCAP, designed.VPCAP) << M;
    }
  }
}

// Bars that no steel would let carry their moment say so and keep their
// capacities, which the checks then hold the moment to; without a moment
// they have capacities all the same.
TEST(GIVDIR, MomentsBeyondAnySteelAndNone) {
  const DesignValues v = Design(Method::kLoadFactor);
  const GivenBars bars{true, 8, 12, 10.0f};
  DirectionResult r = GIVDIR(bars, 5000.0f, 10.0f, 27.0f, 900.0f, v, Stresses(v));
  EXPECT_EQ(r.note, SectionNote::kCannotCarry);
  EXPECT_EQ(r.AS, 0.0f);
  EXPECT_NEAR(r.MTCAP, 109.0841f, 2e-3);
  r = GIVDIR(bars, 0.0f, 10.0f, 27.0f, 900.0f, v, Stresses(v));
  EXPECT_EQ(r.note, SectionNote::kNone);
  EXPECT_EQ(r.AS, 0.0f);
  EXPECT_NEAR(r.MTCAP, 109.0841f, 2e-3);
}

// The layers given: the lower one named by the line, whatever the moments;
// the upper lies on the lower bars. 20 bars #6 at 6 in across B = 10 ft on
// 12 bars #8 across D = 12 ft: DS = 27 - 1.0 - 0.375 = 25.625 in, ASC =
// 20 x 0.44 / 10 = 0.88 in2/ft; r = 0.66, x = 5.1933 in, jd = 23.8939 in,
// the steel at 24 ksi carries 0.88 x 24 x 23.8939 / 12 = 42.053 kip-ft/ft.
TEST(REINF, GivenLayers) {
  const DesignValues v = Design(Method::kServiceLoad);
  BarsData bars;
  bars.BOT = kLong;
  bars.LSIZE = 8;
  bars.LNBAR = 12;
  bars.TSIZE = 6;
  bars.TSPAC = 6.0f;
  // The transverse moment is the larger: a design would lay TRAN lower.
  const GoverningTable TBL = Table(60.0f, 1.0f, 20.0f);
  Reinforcement r = REINF(TBL, 10.0f, 12.0f, kDepths, v, 0.0f, &bars);
  EXPECT_EQ(r.lower.direction, kLong);
  EXPECT_EQ(r.upper.direction, kTran);
  EXPECT_TRUE(r.lower.given && r.upper.given);
  EXPECT_EQ(r.lower.DS, 26.5f);
  EXPECT_EQ(r.upper.DS, 25.625f);
  EXPECT_EQ(r.upper.NBAR, 20);
  EXPECT_NEAR(r.upper.MTCAP, 42.0533f, 2e-3);

  // The TRAN bars left out: designed on the given lower bars.
  bars.TSIZE = 0;
  bars.TSPAC = 0;
  r = REINF(TBL, 10.0f, 12.0f, kDepths, v, 0.0f, &bars);
  EXPECT_TRUE(r.lower.given);
  EXPECT_FALSE(r.upper.given);
  const DirectionResult tran =
      DESDIR(60.0f, 10.0f, 26.0f, 26.5f, kDepths.HSQ, v, ServiceStresses(v, 1.0f, 1.0f, 0.0f));
  EXPECT_EQ(r.upper.NSIZE, tran.NSIZE);
  EXPECT_EQ(r.upper.DS, 26.0f - DIA[tran.NSIZE] / 2.0f);

  // The LONG bars left out, the TRAN bars given as the lower: the LONG bars
  // are designed on them.
  bars.BOT = kTran;
  bars.LSIZE = bars.LNBAR = 0;
  bars.TSIZE = 6;
  bars.TSPAC = 6.0f;
  r = REINF(TBL, 10.0f, 12.0f, kDepths, v, 0.0f, &bars);
  EXPECT_EQ(r.lower.direction, kTran);
  EXPECT_TRUE(r.lower.given);
  EXPECT_EQ(r.lower.DS, 27.0f - 0.375f);
  EXPECT_FALSE(r.upper.given);
  EXPECT_EQ(r.upper.DS, 27.0f - 0.75f - DIA[r.upper.NSIZE] / 2.0f);
}

}  // namespace
}  // namespace footing
