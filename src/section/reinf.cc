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

}  // namespace

Bars ChooseBars(float ASTOT, float W) {
  Bars b;
  for (int n = NBMIN; n <= NBMAX; ++n) {
    float R = ASTOT / AREA[n];
    b.NBAR = ToCount(R);
    if (R > static_cast<float>(b.NBAR)) b.NBAR = b.NBAR + 1;
    b.SPAC = b.NBAR >= 2 ? W / static_cast<float>(b.NBAR) : 0.0f;
    b.SPAC = std::trunc(8.0f * b.SPAC) / 8.0f;  // whole eighths of an inch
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
  const float W = kInPerFt * (L - SIDECL);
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
                    const DesignValues& v, float VPD) {
  const Row& mt_row = TBL[GovRow::kMaxMT];
  const Row& ml_row = TBL[GovRow::kMaxML];
  const float MTD = mt_row[Cell::FMT];
  const float MLD = ml_row[Cell::FML];
  const float long_ratio = MLD / ml_row[Cell::GF];
  const float tran_ratio = MTD / mt_row[Cell::GF];
  const bool long_first = long_ratio >= tran_ratio;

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

  Reinforcement out;
  if (long_first) {
    out.lower = DESDIR(MLD, D, depths.DBAR, depths.DS, depths.HSQ, v, long_stresses);
  } else {
    out.lower = DESDIR(MTD, B, depths.DBAR, depths.DS, depths.HSQ, v, tran_stresses);
  }
  // The upper layer sits on the lower bars (none when none were chosen).
  const float upper_dbar = depths.DBAR - DIA[out.lower.NSIZE];
  if (long_first) {
    out.upper = DESDIR(MTD, B, upper_dbar, out.lower.DS, depths.HSQ, v, tran_stresses);
  } else {
    out.upper = DESDIR(MLD, D, upper_dbar, out.lower.DS, depths.HSQ, v, long_stresses);
  }
  out.lower.direction = long_first ? kLong : kTran;
  out.upper.direction = long_first ? kTran : kLong;
  return out;
}

}  // namespace footing
