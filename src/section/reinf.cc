#include "section/reinf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace footing {
namespace {

// Passes of the bar-size repetition before the choice is settled. A size
// only comes back when the fewer-than-two-bars rule makes the choice swing
// between a small and a large bar; eight sizes can each be tried once.
constexpr int kBarPassLimit = 10;
// Newton steps on the neutral axis; it converges in a handful.
constexpr int kNewtonLimit = 100;
// Bar counts beyond this are meaningless (and print as asterisks); the
// bound keeps the conversion to an integer defined.
constexpr float kMaxBars = 1.0e9f;

int32_t ToCount(float r) {
  if (!(r < kMaxBars)) r = kMaxBars;  // also NaN
  if (r < -kMaxBars) r = -kMaxBars;
  return static_cast<int32_t>(r);
}

// The required steel per foot AS, and in the service-load method the
// concrete stress FCACT, for moment M at depth DS. False when no amount of
// steel carries M (AS is then left as it was).
bool RequiredSteel(float M, float DS, float HSQ, const DesignValues& v, const DesignStresses& d,
                   DirectionResult& r) {
  if (v.is_service_load()) {
    // The neutral axis x of the cracked section with the steel at FSD: the
    // root between 0 and DS of a x^3 + b x^2 + c x + e.
    float a = 2.0f * d.FSD;
    float b = -6.0f * d.FSD * DS;
    float c = -kInPerFt * M * v.N;
    float e = kInPerFt * M * v.N * DS;
    float x = kNeutralAxisStart * DS;
    for (int i = 0; i < kNewtonLimit; ++i) {
      float f = ((a * x + b) * x + c) * x + e;
      float g = ((3.0f * a) * x + 2.0f * b) * x + c;
      if (g == 0) break;  // the cubic is flat here: no step to take
      float delta = f / g;
      x = x - delta;
      if (!(std::fabs(delta) > TOL)) break;
    }
    float JD = DS - x / 3.0f;
    // Steel whose allowable stress and lever arm make no couple carries no
    // moment, however much of it there is.
    const float steel_couple = d.FSD * JD;
    if (steel_couple == 0) return false;
    r.AS = kInPerFt * M / steel_couple;
    // Concrete with no compression zone (or no lever arm) would have to
    // take the moment at an unbounded stress.
    const float concrete_couple = BW * x * JD;
    r.FCACT = concrete_couple != 0 ? kTriangleInPerFt * M / concrete_couple
                                   : std::numeric_limits<float>::infinity();
  } else {
    // A section whose concrete strength and depth give it no strength
    // (their product underflows) carries no moment with any steel.
    const float strength = PHIF * BW * v.FPC * (DS * DS);
    if (strength == 0) return false;
    float Q = kInPerFt * M / strength;
    float root = kBlockFactorSquared - kTwiceBlockFactor * Q;
    if (!(root >= 0)) return false;
    r.AS = (kBlockFactor - std::sqrt(root)) * BW * DS * v.FPC / v.FY;
    // Minimum steel: that for 1.2 times the cracking moment of the strip.
    // When not even that can be carried, the rule asks no more than 4/3 AS.
    float Q1 = v.ASMF * HSQ / (DS * DS);
    float root1 = kBlockFactorSquared - kTwiceBlockFactor * Q1;
    float AS1 = root1 >= 0 ? (kBlockFactor - std::sqrt(root1)) * BW * DS * v.FPC / v.FY
                           : std::numeric_limits<float>::infinity();
    r.AS = std::max(r.AS, std::min(kMinSteelFactor * r.AS, AS1));
  }
  return std::isfinite(r.AS);
}

// One design pass at half bar diameter HDIA: depth, steel, bars. The steel
// provided per foot goes to *ASC.
SectionNote DesignPass(float M, float L, float W, float HDIA, float DBAR, float HSQ,
                       const DesignValues& v, const DesignStresses& d, DirectionResult& r,
                       float* ASC) {
  r.DS = DBAR - HDIA;
  if (!(r.DS > 0)) return SectionNote::kNoDepth;
  if (!RequiredSteel(M, r.DS, HSQ, v, d, r)) return SectionNote::kCannotCarry;
  float ASTOT = L * r.AS;
  Bars bars = ChooseBars(ASTOT, W);
  r.NBAR = bars.NBAR;
  r.NSIZE = bars.NSIZE;
  r.SPAC = bars.SPAC;
  *ASC = static_cast<float>(r.NBAR) * AREA[r.NSIZE] / L;
  return SectionNote::kNone;
}

// No bars, no area, no capacities; the depth stays. The shears are those of
// the concrete section under the layer's bars as a design of it would
// start: at DBAR less the half bar HD0.
DirectionResult Cleared(float DS, SectionNote note, float DBAR, const DesignStresses& d) {
  DirectionResult r;
  r.DS = DS;
  r.note = note;
  const float section_depth = DBAR - HD0;
  if (section_depth > 0) {
    const Strip s = StripOf(section_depth, 0.0f);
    r.VBSEC = s.BD * d.VBD;
    r.VPSEC = s.BD * d.VPD;
  }
  return r;
}

// Bars cut to whole eighths of an inch.
float ToEighths(float SPAC) { return std::trunc(8.0f * SPAC) / 8.0f; }

}  // namespace

float SpacedWidth(float L) { return kInPerFt * (L - SIDECL); }

bool InTable(int32_t NSIZE) { return NSIZE >= kSmallestTableBar && NSIZE <= kLargestTableBar; }

GivenBars GivenOf(const BarsData& bars, Word direction, float L) {
  const bool is_long = direction == kLong;
  GivenBars g;
  g.NSIZE = is_long ? bars.LSIZE : bars.TSIZE;
  const int32_t count = is_long ? bars.LNBAR : bars.TNBAR;
  const float spacing = is_long ? bars.LSPAC : bars.TSPAC;
  g.given = g.NSIZE != 0 || count != 0 || spacing != 0;
  const float W = SpacedWidth(L);
  if (count != 0) {
    g.NBAR = count;
    g.SPAC = count >= 2 ? ToEighths(W / static_cast<float>(count)) : 0.0f;
  } else if (spacing > 0) {
    g.NBAR = ToCount(W / spacing);  // the whole spacings that fit
    g.SPAC = spacing;
  }
  return g;
}

DirectionResult GIVDIR(const GivenBars& bars, float M, float L, float DBAR, float HSQ,
                       const DesignValues& v, const DesignStresses& d) {
  const int32_t NSIZE = InTable(bars.NSIZE) ? bars.NSIZE : 0;  // the data rules keep it there
  DirectionResult r;
  r.DS = DBAR - DIA[NSIZE] / 2.0f;
  if (!(r.DS > 0)) r = Cleared(r.DS, SectionNote::kNoDepth, DBAR, d);
  r.given = true;
  r.NSIZE = NSIZE;
  r.NBAR = bars.NBAR;
  r.SPAC = bars.SPAC;
  if (r.note == SectionNote::kNoDepth) return r;
  // The required steel and the concrete stress a design computes at this
  // depth; a section no steel makes carry its moment says so, and keeps
  // the capacities of its bars for the checks.
  if (M > 0 && !RequiredSteel(M, r.DS, HSQ, v, d, r)) {
    r.AS = 0;
    r.FCACT = 0;
    r.note = SectionNote::kCannotCarry;
  }
  const float ASC = static_cast<float>(r.NBAR) * AREA[r.NSIZE] / L;
  const Capacities c = CapacitiesOf(StripOf(r.DS, ASC), v, d);
  r.MTCAP = c.MTCAP;
  r.VBCAP = c.VBCAP;
  r.VPCAP = c.VPCAP;
  r.VBSEC = c.VBCAP;
  r.VPSEC = c.VPCAP;
  return r;
}

Bars ChooseBars(float ASTOT, float W) {
  Bars b;
  for (int n = NBMIN; n <= NBMAX; ++n) {
    float R = ASTOT / AREA[n];
    b.NBAR = ToCount(R);
    if (R > static_cast<float>(b.NBAR)) b.NBAR = b.NBAR + 1;
    b.SPAC = b.NBAR >= 2 ? W / static_cast<float>(b.NBAR) : 0.0f;
    b.SPAC = ToEighths(b.SPAC);  // whole eighths of an inch
    if (b.SPAC > SMAX) {
      // A light requirement: bars at about the largest spacing.
      b.NBAR = ToCount(W / SMAX + 0.5f);
      b.SPAC = W / static_cast<float>(b.NBAR);
      b.NSIZE = n;
      return b;
    }
    if (b.SPAC >= static_cast<float>(n)) {
      b.NSIZE = n;
      return b;
    }
  }
  b.NSIZE = NBMAX;  // with the count and spacing of its trial
  return b;
}

DirectionResult DESDIR(float M, float L, float DBAR, float DS, float HSQ, const DesignValues& v,
                       const DesignStresses& d) {
  const float W = SpacedWidth(L);
  if (!(M > 0)) return Cleared(DS, SectionNote::kNone, DBAR, d);  // no bottom-steel demand
  DirectionResult r;
  float ASC = 0;
  float HDIA = HD0;
  float largest = HDIA;  // largest half-diameter tried
  for (int pass = 1;; ++pass) {
    SectionNote note = DesignPass(M, L, W, HDIA, DBAR, HSQ, v, d, r, &ASC);
    if (note != SectionNote::kNone) return Cleared(r.DS, note, DBAR, d);
    float half = DIA[r.NSIZE] / 2.0f;
    if (half == HDIA) break;
    if (pass == kBarPassLimit) {
      // The choice swings between sizes. Settle on the bar chosen at the
      // depth of the largest bar tried (a smaller depth, hence at least the
      // steel needed), then give the required area, the concrete stress and
      // the capacities at that bar's own depth, so that bar and depth
      // belong together.
      float at = std::max(largest, half);
      for (;;) {  // ends: the half-diameter grows with every repetition
        note = DesignPass(M, L, W, at, DBAR, HSQ, v, d, r, &ASC);
        if (note != SectionNote::kNone) break;
        float chosen = DIA[r.NSIZE] / 2.0f;
        if (chosen <= at) break;
        at = chosen;
      }
      if (note != SectionNote::kNone) return Cleared(r.DS, note, DBAR, d);
      r.DS = DBAR - DIA[r.NSIZE] / 2.0f;
      RequiredSteel(M, r.DS, HSQ, v, d, r);  // less than at the smaller depth, so it holds
      break;
    }
    HDIA = half;
    largest = std::max(largest, half);
  }
  const Capacities c = CapacitiesOf(StripOf(r.DS, ASC), v, d);
  r.MTCAP = c.MTCAP;
  r.VBCAP = c.VBCAP;
  r.VPCAP = c.VPCAP;
  r.VBSEC = c.VBCAP;
  r.VPSEC = c.VPCAP;
  return r;
}

Reinforcement REINF(const GoverningTable& TBL, float B, float D, const SectionDepths& depths,
                    const DesignValues& v, float VPD, const BarsData* given) {
  const Row& mt_row = TBL[GovRow::kMaxMT];
  const Row& ml_row = TBL[GovRow::kMaxML];
  const float MTD = mt_row[Cell::FMT];
  const float MLD = ml_row[Cell::FML];
  const float long_ratio = MLD / ml_row[Cell::GF];
  const float tran_ratio = MTD / mt_row[Cell::GF];
  // An existing footing's bars lie as they were placed.
  const bool long_first = given ? given->BOT == kLong : long_ratio >= tran_ratio;

  // The stresses of each direction: in the service-load method raised by the
  // group factors of its governing moment and beam-shear rows, the punching
  // stress by that of the punching row; in the load-factor method those of
  // the method, with the punching stress the driver left.
  auto gf = [&](GovRow r) { return TBL[r][Cell::GF]; };
  DesignStresses long_stresses = LoadFactorStresses(v);
  long_stresses.VPD = VPD;
  DesignStresses tran_stresses = long_stresses;
  if (v.is_service_load()) {
    const float service_vpd =
        ServicePunchingCoefficient(depths.BETA) * v.SQFC * gf(GovRow::kMaxVP);
    long_stresses = ServiceStresses(v, gf(GovRow::kMaxML), gf(GovRow::kMaxVL), service_vpd);
    tran_stresses = ServiceStresses(v, gf(GovRow::kMaxMT), gf(GovRow::kMaxVT), service_vpd);
  }

  // One direction in the layer whose bars' underside is `dbar`: its given
  // bars, or its design.
  auto layer = [&](bool is_long, float dbar, float DS) {
    const float M = is_long ? MLD : MTD;
    const float L = is_long ? D : B;
    const DesignStresses& stresses = is_long ? long_stresses : tran_stresses;
    const GivenBars bars = given ? GivenOf(*given, is_long ? kLong : kTran, L) : GivenBars{};
    if (bars.given) return GIVDIR(bars, M, L, dbar, depths.HSQ, v, stresses);
    return DESDIR(M, L, dbar, DS, depths.HSQ, v, stresses);
  };
  Reinforcement out;
  out.lower = layer(long_first, depths.DBAR, depths.DS);
  // The upper layer sits on the lower bars (none when none were chosen).
  const float upper_dbar = depths.DBAR - DIA[out.lower.NSIZE];
  out.upper = layer(!long_first, upper_dbar, out.lower.DS);
  out.lower.direction = long_first ? kLong : kTran;
  out.upper.direction = long_first ? kTran : kLong;
  return out;
}

}  // namespace footing
