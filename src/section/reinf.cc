#include "section/reinf.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "section/capacity.h"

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

bool ServiceMethod(const State& s) { return !(s.SLMODE == kWordL); }

// Required steel per foot (AS, and FCACT in the service-load method) at
// the current DS. False when no amount of steel carries M.
bool RequiredSteel(State& s, float M) {
  if (ServiceMethod(s)) {
    float a = 2.0f * s.FSD;
    float b = -6.0f * s.FSD * s.DS;
    float c = -12.0f * M * s.N;
    float e = 12.0f * M * s.N * s.DS;
    float x = 0.375f * s.DS;
    for (int i = 0; i < kNewtonLimit; ++i) {
      float f = ((a * x + b) * x + c) * x + e;
      float g = ((3.0f * a) * x + 2.0f * b) * x + c;
      float delta = f / g;
      x = x - delta;
      if (!(std::fabs(delta) > TOL)) break;
    }
    float JD = s.DS - x / 3.0f;
    s.AS = 12.0f * M / (s.FSD * JD);
    s.FCACT = 24.0f * M / (BW * x * JD);
  } else {
    float Q = 12.0f * M / (PHIF * BW * s.FPC * (s.DS * s.DS));
    float root = 0.7225f - 1.7f * Q;
    if (!(root >= 0)) return false;
    s.AS = (0.85f - std::sqrt(root)) * BW * s.DS * s.FPC / s.FY;
    // Minimum steel: that for 1.2 times the cracking moment of the strip.
    // When not even that can be carried, the rule asks no more than 4/3 AS.
    float Q1 = s.ASMF * s.HSQ / (s.DS * s.DS);
    float root1 = 0.7225f - 1.7f * Q1;
    float AS1 = root1 >= 0 ? (0.85f - std::sqrt(root1)) * BW * s.DS * s.FPC / s.FY
                           : std::numeric_limits<float>::infinity();
    s.AS = std::max(s.AS, std::min(1.333333f * s.AS, AS1));
  }
  return std::isfinite(s.AS);
}

}  // namespace

void ChooseBars(State& s, float ASTOT, float W) {
  for (int n = NBMIN; n <= NBMAX; ++n) {
    float R = ASTOT / AREA[n];
    s.NBAR = ToCount(R);
    if (R > static_cast<float>(s.NBAR)) s.NBAR = s.NBAR + 1;
    s.SPAC = s.NBAR >= 2 ? W / static_cast<float>(s.NBAR) : 0.0f;
    s.SPAC = std::trunc(8.0f * s.SPAC) / 8.0f;  // whole eighths of an inch
    if (s.SPAC > SMAX) {
      // A light requirement: bars at about the largest spacing.
      s.NBAR = ToCount(W / SMAX + 0.5f);
      s.SPAC = W / static_cast<float>(s.NBAR);
      s.NSIZE = n;
      return;
    }
    if (s.SPAC >= static_cast<float>(n)) {
      s.NSIZE = n;
      return;
    }
  }
  s.NSIZE = NBMAX;  // with the count and spacing of its trial
}

namespace {

enum class Pass { kDone, kNoDepth, kCannotCarry };

// One design pass at half bar diameter HDIA: depth, steel, bars.
Pass DesignPass(State& s, float M, float L, float W, float HDIA) {
  s.DS = s.DBAR - HDIA;
  s.BD = BW * s.DS;
  if (!(s.DS > 0)) return Pass::kNoDepth;
  if (!RequiredSteel(s, M)) return Pass::kCannotCarry;
  s.ASC = s.AS;
  float ASTOT = L * s.AS;
  ChooseBars(s, ASTOT, W);
  s.ASC = static_cast<float>(s.NBAR) * AREA[s.NSIZE] / L;
  return Pass::kDone;
}

void ClearRow(State& s) {
  s.NSIZE = 0;
  s.NBAR = 0;
  s.AS = s.SPAC = s.MTCAP = s.VBCAP = s.VPCAP = s.FCACT = 0.0f;
}

void Capacities(State& s) {
  if (ServiceMethod(s)) {
    CAPSL(s);
  } else {
    CAPLF(s);
  }
}

// The stresses of the service-load method for one direction, raised by the
// group factors of its governing rows (moment row m, beam-shear row v).
void ServiceStresses(State& s, int m, int v) {
  s.FSD = s.FS * s.TBL[m][Cell::GF];
  s.FCD = s.FC * s.TBL[m][Cell::GF];
  s.VBD = s.VC * s.TBL[v][Cell::GF];
}

}  // namespace

void DESDIR(State& s, float M, float L) {
  const float W = 12.0f * (L - SIDECL);
  ClearRow(s);
  s.NOTE = SectionNote::kNone;
  if (!(M > 0)) return;  // no bottom-steel demand; DS, BD and ASC stay

  float HDIA = HD0;
  float largest = HDIA;  // largest half-diameter tried
  for (int pass = 1;; ++pass) {
    Pass p = DesignPass(s, M, L, W, HDIA);
    if (p != Pass::kDone) {
      ClearRow(s);
      s.NOTE = p == Pass::kNoDepth ? SectionNote::kNoDepth : SectionNote::kCannotCarry;
      return;
    }
    float half = DIA[s.NSIZE] / 2.0f;
    if (half == HDIA) break;
    if (pass == kBarPassLimit) {
      // The choice swings between sizes. Settle on the bar chosen at the
      // depth of the largest bar tried (a smaller depth, hence at least the
      // steel needed), then give the required area, the concrete stress and
      // the capacities at that bar's own depth, so that bar and depth
      // belong together.
      float at = std::max(largest, half);
      for (;;) {
        p = DesignPass(s, M, L, W, at);
        if (p != Pass::kDone) break;
        float chosen = DIA[s.NSIZE] / 2.0f;
        if (chosen <= at) break;
        at = chosen;
      }
      if (p != Pass::kDone) {
        ClearRow(s);
        s.NOTE = p == Pass::kNoDepth ? SectionNote::kNoDepth : SectionNote::kCannotCarry;
        return;
      }
      float provided = s.ASC;
      s.DS = s.DBAR - DIA[s.NSIZE] / 2.0f;
      s.BD = BW * s.DS;
      RequiredSteel(s, M);  // less than at the smaller depth, so it holds
      s.ASC = provided;
      break;
    }
    HDIA = half;
    largest = std::max(largest, half);
  }
  Capacities(s);
}

void SAVDIR(State& s) {
  s.AS2 = s.AS;
  s.SPAC2 = s.SPAC;
  s.MTCAP2 = s.MTCAP;
  s.VBCAP2 = s.VBCAP;
  s.VPCAP2 = s.VPCAP;
  s.DS2 = s.DS;
  s.FCACT2 = s.FCACT;
  s.NBAR2 = s.NBAR;
  s.NSIZE2 = s.NSIZE;
  s.NOTE2 = s.NOTE;
}

void REINF(State& s) {
  const float MTD = s.TBL[2][Cell::FMT];
  const float MLD = s.TBL[5][Cell::FML];
  const float long_ratio = MLD / s.TBL[5][Cell::GF];
  const float tran_ratio = MTD / s.TBL[2][Cell::GF];
  const bool long_first = long_ratio >= tran_ratio;
  const bool service = ServiceMethod(s);

  if (service) {
    if (long_first) {
      ServiceStresses(s, 5, 6);
    } else {
      ServiceStresses(s, 2, 3);
    }
    s.VPD = std::min(1.8f, 0.8f + 2.0f / s.BETA) * s.SQFC * s.TBL[4][Cell::GF];
  }
  if (long_first) {
    DESDIR(s, MLD, s.D);
  } else {
    DESDIR(s, MTD, s.B);
  }
  SAVDIR(s);
  // The upper layer sits on the lower bars (none when none were chosen).
  s.DBAR = s.DBAR - DIA[s.NSIZE];
  if (service) {
    if (long_first) {
      ServiceStresses(s, 2, 3);
    } else {
      ServiceStresses(s, 5, 6);
    }
  }
  if (long_first) {
    DESDIR(s, MTD, s.B);
  } else {
    DESDIR(s, MLD, s.D);
  }
  s.PLBOT = long_first ? kLong : kTran;
  s.PLTOP = long_first ? kTran : kLong;
}

}  // namespace footing
