#include "piles/pildrv.h"

#include <algorithm>

#include "loads/govern.h"
#include "piles/patterns.h"
#include "piles/pilld.h"
#include "piles/pilprp.h"
#include "section/capacity.h"
#include "section/reinf.h"

namespace footing {
namespace {

// Steps of the pattern distances within one pass over the load cases. The
// widest legitimate search (largest spacing range, smallest steps, every
// pattern) takes some tens of thousands; a step too small to change a
// distance, or an overflowed load, is stopped here.
constexpr int kPatternStepLimit = 200000;
// Thickness increases within one load case; the forces of a large
// horizontal shear grow with the thickness and may never be carried.
constexpr int kPileThickenLimit = 10000;

class PileDriver {
 public:
  explicit PileDriver(State& s)
      : s_(s), design_(s.IDMODE == kWordD), service_(s.SLMODE == kWordS) {}

  void Run();

 private:
  enum Step { k4 = 4, k5, k6, k7, k8, k9, k10, k11, k12, k13, k14, k15, k16, k17, k18, k19, k20 };

  bool WithinLimits() const {
    return s_.ROW[Cell::P1] <= s_.P1LIM && s_.ROW[Cell::P3] >= s_.P3LIM;
  }

  void Widen();
  bool ThicknessCarries();

  State& s_;
  const bool design_;
  const bool service_;
  PileShares q_{};
};

// Step 8: widen the pattern by one step of one or both distances.
void PileDriver::Widen() {
  const Pattern& p = kPatterns[s_.NP];
  if (s_.S == 1) {
    s_.BP = s_.BP + p.BPSTEP;
    s_.DP = s_.DP + p.DPSTEP;
  } else if (s_.ROW[Cell::P2] > s_.ROW[Cell::P4]) {  // the MT term outweighs the ML term
    if (s_.DP >= s_.DPMAX[s_.NP]) {
      s_.BP = s_.BP + p.BPSTEP;
    } else {
      s_.DP = s_.DP + p.DPSTEP;
    }
  } else {
    if (s_.BP >= s_.BPMAX[s_.NP]) {
      s_.DP = s_.DP + p.DPSTEP;
    } else {
      s_.BP = s_.BP + p.BPSTEP;
    }
  }
}

// Capacities of the section with trial steel against the forces.
bool PileDriver::ThicknessCarries() {
  s_.BD = BW * s_.DS;
  if (!service_) {
    s_.ASC = s_.RMAX * s_.BD;
    CAPLF(s_);
  } else {
    s_.ASC = s_.ASMF * s_.DS;
    CAPSL(s_);
  }
  const Row& r = s_.ROW;
  return s_.VBCAP >= r[Cell::FVL] && s_.VBCAP >= r[Cell::FVT] && s_.VPCAP >= r[Cell::FVP] &&
         s_.MTCAP >= r[Cell::FMT] && s_.MTCAP >= r[Cell::FML];
}

void PileDriver::Run() {
  s_.END = DriverEnd::kDone;
  s_.SOILST = 0;
  if (design_) {
    for (int i = kMinPiles; i <= NPMAX; ++i) {
      s_.BPMAX[i] = kPatterns[i].FBP * s_.PSMAX;
      s_.DPMAX[i] = kPatterns[i].FDP * s_.PSMAX;
      s_.BPMIN[i] = kPatterns[i].FBP * s_.PSMIN;
      s_.DPMIN[i] = kPatterns[i].FDP * s_.PSMIN;
    }
  }
  if (s_.NP <= kMinPiles) s_.NP = kMinPiles;
  int NP0 = s_.NP;
  const float T0 = s_.T;
  bool first = true;       // the footing has not changed during this load case
  float gf_save = 1.0f;
  int widenings = 0;       // pattern steps in this pass
  int thickenings = 0;     // thickness increases in this load case

  Step step = k4;
  for (;;) {
    switch (step) {
      case k4:  // start of a pass
        s_.RNP = static_cast<float>(s_.NP);
        if (design_) {
          s_.BP = s_.BPMIN[s_.NP];
          s_.DP = s_.DPMIN[s_.NP];
          PILSIZ(s_);
        } else {
          PILPRP(s_);
        }
        s_.LC = 0;
        widenings = 0;
        step = k5;
        break;

      case k5: {  // next load case
        NextLoadCase(s_);
        s_.P1LIM = s_.P1MAX * s_.ROW[Cell::GF];
        s_.P3LIM = s_.P3MIN * s_.ROW[Cell::GF];
        first = true;
        thickenings = 0;
        step = k6;
        break;
      }

      case k6:
        SetRowLoads(s_, 1);
        step = k7;
        break;

      case k7:
        q_ = PILLD(s_);
        step = !design_ || WithinLimits() ? k12 : k8;
        break;

      case k8:  // enlarge the pile group
        if (++widenings > kPatternStepLimit) {
          s_.END = DriverEnd::kTrouble;
          return;
        }
        if (s_.BP >= s_.BPMAX[s_.NP] && s_.DP >= s_.DPMAX[s_.NP]) {
          step = k10;
        } else {
          Widen();
          step = k9;
        }
        break;

      case k9:
        step = s_.BP <= s_.BPMAX[s_.NP] && s_.DP <= s_.DPMAX[s_.NP] ? k11 : k10;
        break;

      case k10:  // the pattern is at its widest: uplift, or one pile more
        if (s_.ROW[Cell::P1] < s_.P1LIM && s_.ROW[Cell::P3] < s_.P3LIM) {
          s_.END = DriverEnd::kUplift;
          return;
        }
        s_.NP = s_.NP + 1;
        s_.RNP = s_.RNP + 1.0f;
        if (s_.NP > NPMAX) {
          s_.END = DriverEnd::kPileCount;
          return;
        }
        s_.BP = s_.BPMIN[s_.NP];
        s_.DP = s_.DPMIN[s_.NP];
        step = k9;
        break;

      case k11:
        PILSIZ(s_);
        q_ = PILLD(s_);
        first = false;
        step = WithinLimits() ? k12 : k8;
        break;

      case k12:  // footing forces; earlier cases on a changed footing
        PILSHR(s_, q_);
        step = k13;
        if (!(s_.TBL[7][Cell::P3] == kUntracked || first)) {
          s_.RSAV = s_.ROW;
          s_.PILEOK = 1;
          REGOV(s_, 1);
          REGOV(s_, 7);
          s_.ROW = s_.RSAV;
          if (s_.PILEOK == 0) step = k8;
        }
        break;

      case k13:
        UPDGOV(s_, Cell::P1, 1);
        UPDGOV(s_, Cell::P3, 7);
        step = k14;
        break;

      case k14:  // factored evaluation
        if (!service_) {
          SetRowLoads(s_, 6);
          s_.VPD = std::min(2.0f + 4.0f / s_.BETA, 4.0f) * PHIV * s_.SQFC;
          gf_save = s_.ROW[Cell::GF];
          s_.ROW[Cell::GF] = 1.0f;
          q_ = PILLD(s_);
          PILSHR(s_, q_);
        }
        step = design_ && s_.DT > 0 ? k16 : k19;
        break;

      case k16: {  // thickness
        bool grew = false;
        if (service_) {
          const float GF = s_.ROW[Cell::GF];
          s_.FSD = GF * s_.FS;
          s_.FCD = GF * s_.FC;
          s_.VBD = GF * s_.VC;
          s_.VPD = GF * std::min(0.8f + 2.0f / s_.BETA, 1.8f) * s_.SQFC;
        }
        while (!ThicknessCarries()) {
          if (++thickenings > kPileThickenLimit) {
            s_.END = DriverEnd::kTrouble;
            return;
          }
          grew = true;
          s_.T = s_.T + s_.DT;
          PILSIZ(s_);
          q_ = PILLD(s_);
          PILSHR(s_, q_);
        }
        if (grew) {  // the case again from its pile loads on the heavier footing
          first = false;
          if (service_) {
            step = k7;
          } else {
            s_.ROW[Cell::GF] = gf_save;
            step = k6;
          }
          break;
        }
        if (!first && s_.LC != 1) {
          s_.RSAV = s_.ROW;
          for (int r = 2; r <= 6; ++r) REGOV(s_, r);
          s_.ROW = s_.RSAV;
        }
        step = k19;
        break;
      }

      case k19:  // record the footing forces
        UPDGOV(s_, Cell::FMT, 2);
        UPDGOV(s_, Cell::FVT, 3);
        UPDGOV(s_, Cell::FVP, 4);
        UPDGOV(s_, Cell::FML, 5);
        UPDGOV(s_, Cell::FVL, 6);
        step = s_.LC != s_.NLC ? k5 : k20;
        break;

      case k20:  // end of a pass
        if (s_.NP == NP0 || s_.T == T0) {
          REINF(s_);
          return;
        }
        NP0 = s_.NP - NP0 > 1 ? s_.NP - 1 : s_.NP;
        s_.NP = NP0;
        s_.T = T0;
        CLRGOV(s_);
        step = k4;
        break;

      default:
        step = k5;  // not reached: every step above names its successor
        break;
    }
  }
}

}  // namespace

void PILDRV(State& s) { PileDriver(s).Run(); }

}  // namespace footing
