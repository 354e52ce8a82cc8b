#include "spread/spread.h"

#include <algorithm>
#include <initializer_list>

#include "loads/govern.h"
#include "section/capacity.h"
#include "section/reinf.h"
#include "spread/critsf.h"
#include "spread/ftgeom.h"
#include "spread/soilp.h"

namespace footing {
namespace {

// Passes through one load case. Each pass grows the plan by a step of DB or
// DD or the thickness by steps of DT; no sensible design needs this many,
// and a search that cannot end (an overflowed load, a step too small to
// change the size) is stopped here.
constexpr int kPassLimit = 20000;

class SpreadDriver {
 public:
  explicit SpreadDriver(State& s)
      : s_(s), design_(s.IDMODE == kWordD), load_factor_(s.SLMODE == kWordL) {}

  void Run() {
    s_.END = DriverEnd::kDone;
    s_.SOILST = 0;
    s_.GROW = s_.DB + s_.DD;
    s_.LC = 0;
    do {
      if (!LoadCase()) return;
    } while (s_.LC < s_.NLC);
    REINF(s_);
  }

 private:
  bool Fail(DriverEnd end, int soil_status = 0) {
    s_.END = end;
    s_.SOILST = soil_status;
    return false;
  }

  bool Pressures() {
    int status = SOILP(s_);
    return status == 0 || Fail(DriverEnd::kTrouble, status);
  }

  bool LoadCase() {
    NextLoadCase(s_);
    const int lc = s_.LC;
    s_.ASPA = s_.ASP * s_.ROW[Cell::GF];
    first_ = true;

    bool service_loads = true;  // take the loads up again (else only the pressures)
    for (int pass = 1;; ++pass) {
      if (pass > kPassLimit) return Fail(DriverEnd::kTrouble);
      if (service_loads) SetRowLoads(s_, 1);
      service_loads = false;

      FTGEOM(s_);
      if (!Pressures()) return false;
      if (!(s_.ROW[Cell::P1] <= s_.ASPA || s_.GROW <= 0 || !design_)) {
        if (NoPlanWillDo(s_.ASPA, s_.ROW[Cell::P]) || !Enlarge()) return false;
        continue;  // the cycle has marked the footing changed
      }
      CRITSF(s_);
      if (!first_ && lc != 1) {
        if (!Reevaluate({1, 7})) return false;
        // An earlier case may now press the soil beyond its allowable on
        // the heavier footing: enlarge again and take this case up again.
        if (design_ && s_.GROW > 0) {
          int k = EarlierCaseOverloaded(1) ? 1 : EarlierCaseOverloaded(7) ? 7 : 0;
          if (k != 0) {
            float allowable = s_.ASP * s_.TBL[k][Cell::GF];
            if (NoPlanWillDo(allowable, s_.TBL[k][Cell::P]) || !Enlarge()) return false;
            continue;
          }
        }
      }
      UPDGOV(s_, Cell::P1, 1);
      UPDGOV(s_, Cell::P3, 7);

      float gf_save = s_.ROW[Cell::GF];
      if (load_factor_) {
        SetRowLoads(s_, 6);
        s_.VPD = 0.85f * s_.SQFC * std::min(2.0f + 4.0f / s_.BETA, 4.0f);
        s_.ROW[Cell::GF] = 1.0f;
        if (!Pressures()) return false;
        CRITSF(s_);
      }
      if (design_ && s_.DT > 0) {
        bool grew;
        if (!Thicken(&grew)) return false;
        if (grew) {
          first_ = false;
          if (load_factor_) {
            s_.ROW[Cell::GF] = gf_save;
            service_loads = true;
          }
          continue;
        }
      }
      if (!first_ && lc != 1) {
        if (!Reevaluate({2, 3, 4, 5, 6})) return false;
      }
      UPDGOV(s_, Cell::FMT, 2);
      UPDGOV(s_, Cell::FVT, 3);
      UPDGOV(s_, Cell::FVP, 4);
      UPDGOV(s_, Cell::FML, 5);
      UPDGOV(s_, Cell::FVL, 6);
      return true;
    }
  }

  bool EarlierCaseOverloaded(int k) {
    float allowable = s_.ASP * s_.TBL[k][Cell::GF];
    return s_.TBL[k][Cell::P1] > allowable;
  }

  // True (and the problem fails) when no plan size can bring the pressure
  // of a case with column load P within `allowable`: with the column
  // pressing at least as hard as the soil it displaces, the mean pressure
  // never falls below WQ, that of the footing's own concrete and soil cover.
  bool NoPlanWillDo(float allowable, float P) {
    if (s_.WQ >= allowable && P >= s_.AC * s_.WSH) return !Fail(DriverEnd::kTrouble);
    return false;
  }

  // One enlargement cycle: steps of DB or DD until the side ratios hold.
  bool Enlarge() {
    int nstep = 0;
    bool bcut = false, dcut = false;
    // Grow first the side along which the pressure varies more.
    bool grow_d = s_.ROW[Cell::P4] < s_.ROW[Cell::P2] ? s_.DD > 0 : !(s_.DB > 0);
    for (;;) {
      if (grow_d) {
        s_.D = s_.D + s_.DD;
      } else {
        s_.B = s_.B + s_.DB;
      }
      if (++nstep > ITSIZE) return Fail(DriverEnd::kTrouble);
      if (s_.B / s_.D > s_.RBD) {
        if (s_.DD <= 0) return Fail(DriverEnd::kSideRatio);
        if (!dcut) {
          s_.B = s_.B - s_.DB;
          bcut = true;
        }
        grow_d = true;
      } else if (s_.D / s_.B > s_.RDB) {
        if (s_.DB <= 0) return Fail(DriverEnd::kSideRatio);
        if (!bcut) {
          s_.D = s_.D - s_.DD;
          dcut = true;
        }
        grow_d = false;
      } else {
        first_ = false;
        return true;
      }
    }
  }

  // Raises T by DT until the section with trial steel carries the forces.
  bool Thicken(bool* grew) {
    *grew = false;
    int nthk = 0;
    const float GF = s_.ROW[Cell::GF];
    if (!load_factor_) {
      s_.FSD = s_.FS * GF;
      s_.FCD = s_.FC * GF;
      s_.VBD = s_.VC * GF;
      s_.VPD = s_.SQFC * GF * std::min(0.8f + 2.0f / s_.BETA, 1.8f);
    }
    for (;;) {
      s_.BD = BW * s_.DS;
      if (load_factor_) {
        s_.ASC = s_.RMAX * s_.BD;
        CAPLF(s_);
      } else {
        s_.ASC = s_.ASMF * s_.DS;
        CAPSL(s_);
      }
      const Row& r = s_.ROW;
      bool adequate = r[Cell::FVT] <= s_.VBCAP && r[Cell::FVL] <= s_.VBCAP &&
                      r[Cell::FVP] <= s_.VPCAP && r[Cell::FMT] <= s_.MTCAP &&
                      r[Cell::FML] <= s_.MTCAP;
      if (adequate) return true;
      *grew = true;
      s_.T = s_.T + s_.DT;
      if (++nthk > kThickenLimit) return Fail(DriverEnd::kTrouble);
      FTGEOM(s_);
    }
  }

  // Brings the listed governing rows up to the present footing.
  bool Reevaluate(std::initializer_list<int> rows) {
    s_.RSAV = s_.ROW;
    s_.LCLAST = 0;
    for (int k : rows) {
      int c = s_.IDX[k];
      if (c != s_.LCLAST) {
        s_.LCLAST = c;
        s_.ROW = s_.TBL[k];
        if (!Pressures()) return false;
        CRITSF(s_);
      }
      s_.TBL[k] = s_.ROW;
    }
    s_.ROW = s_.RSAV;
    return true;
  }

  State& s_;
  const bool design_;
  const bool load_factor_;
  bool first_ = true;  // the footing has not changed during this load case
};

}  // namespace

void SPREAD(State& s) { SpreadDriver(s).Run(); }

}  // namespace footing
