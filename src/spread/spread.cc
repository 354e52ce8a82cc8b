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
    if (design_ && !FinalFootingHolds()) return;
    REINF(s_);
  }

 private:
  bool Fail(DriverEnd end, int soil_status = 0) {
    s_.END = end;
    // A search that fails while it grows the plan for a load that tips the
    // footing says so first.
    s_.SOILST = soil_status == 0 && end == DriverEnd::kTrouble && unstable_row_ != 0
                    ? kSoilUnstable
                    : soil_status;
    return false;
  }

  // Corner pressures of the working row; false when the problem ends. A
  // failure of the soil solver ends it where the plan cannot grow to cure
  // it (an investigation, or no positive design step). A design that can
  // grow its plan grows it for a load that tips the footing, as for one that
  // presses the soil too hard: such a load is noted in unstable_row_ (the
  // table row being re-evaluated, or kWorkingRow). Passes that do not
  // converge leave their last corner values, judged by P1 as any others.
  static constexpr int kWorkingRow = 8;
  bool Pressures(int row = kWorkingRow) {
    int status = SOILP(s_);
    if (status == 0) return true;
    if (design_ && s_.GROW > 0) {
      if (status == kSoilUnstable && unstable_row_ == 0) unstable_row_ = row;
      return true;
    }
    return Fail(DriverEnd::kTrouble, status);
  }

  bool LoadCase() {
    NextLoadCase(s_);
    const int lc = s_.LC;
    s_.ASPA = s_.ASP * s_.ROW[Cell::GF];
    first_ = true;

    bool service_loads = true;  // take the loads up again (else only the pressures)
    float gf_save = s_.ROW[Cell::GF];
    // The service loads again, with the case's own group factor (the
    // factored evaluation of the load-factor method sets it to 1).
    auto take_up_again = [&] {
      if (load_factor_) {
        s_.ROW[Cell::GF] = gf_save;
        service_loads = true;
      }
    };
    for (int pass = 1;; ++pass) {
      if (pass > kPassLimit) return Fail(DriverEnd::kTrouble);
      if (service_loads) SetRowLoads(s_, 1);
      service_loads = false;
      unstable_row_ = 0;

      FTGEOM(s_);
      if (!Pressures()) return false;
      if (unstable_row_ != 0 ||
          !(s_.ROW[Cell::P1] <= s_.ASPA || s_.GROW <= 0 || !design_)) {
        if (NoPlanWillDo(s_.ASPA, s_.ROW[Cell::P]) || !Enlarge()) return false;
        continue;  // the cycle has marked the footing changed
      }
      CRITSF(s_);
      if (!first_ && lc != 1) {
        if (!Reevaluate({1, 7})) return false;
        // An earlier case may now tip the footing, or press the soil beyond
        // its allowable, on the changed footing: enlarge again and take this
        // case up again.
        if (design_ && s_.GROW > 0) {
          int k = unstable_row_ != 0          ? unstable_row_
                  : EarlierCaseOverloaded(1) ? 1
                  : EarlierCaseOverloaded(7) ? 7
                                             : 0;
          if (k != 0) {
            if (!GrowForRow(k)) return false;
            continue;
          }
        }
      }
      UPDGOV(s_, Cell::P1, 1);
      UPDGOV(s_, Cell::P3, 7);

      if (load_factor_) {
        SetRowLoads(s_, 6);
        s_.VPD = 0.85f * s_.SQFC * std::min(2.0f + 4.0f / s_.BETA, 4.0f);
        s_.ROW[Cell::GF] = 1.0f;
        if (!Pressures()) return false;
        if (unstable_row_ != 0) {  // the factored loads tip the footing
          if (NoPlanWillDo(s_.ASPA, s_.ROW[Cell::P]) || !Enlarge()) return false;
          take_up_again();
          continue;
        }
        CRITSF(s_);
      }
      if (design_ && s_.DT > 0) {
        bool grew;
        if (!Thicken(&grew)) return false;
        if (grew) {
          first_ = false;
          take_up_again();
          continue;
        }
      }
      if (!first_ && lc != 1) {
        if (!Reevaluate({2, 3, 4, 5, 6})) return false;
        if (unstable_row_ != 0) {  // an earlier case's factored loads tip the footing
          if (!GrowForRow(unstable_row_)) return false;
          take_up_again();
          continue;
        }
      }
      if (!first_) last_change_ = lc;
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

  // An enlargement cycle for the case held by governing row k.
  bool GrowForRow(int k) {
    float allowable = s_.ASP * s_.TBL[k][Cell::GF];
    return !NoPlanWillDo(allowable, s_.TBL[k][Cell::P]) && Enlarge();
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
        if (!Pressures(k)) return false;
        CRITSF(s_);
      }
      s_.TBL[k] = s_.ROW;
    }
    s_.ROW = s_.RSAV;
    return true;
  }

  // A design ends on a footing that carries every load case: none tips it
  // and none presses the soil beyond its allowable. The cases taken up
  // before the footing last changed were checked on the footing of their
  // time (the governing ones again since), so they are checked again here
  // on the final one. A case that fails ends the problem with its loads.
  bool FinalFootingHolds() {
    FTGEOM(s_);
    for (int lc = 1; lc < last_change_; ++lc) {
      s_.LC = lc - 1;
      NextLoadCase(s_);
      SetRowLoads(s_, 1);
      int status = SOILP(s_);
      if (status == kSoilUnstable) return Fail(DriverEnd::kTrouble, status);
      if (status == 0 && s_.ROW[Cell::P1] > s_.ASP * s_.ROW[Cell::GF]) {
        return Fail(DriverEnd::kTrouble);
      }
      if (load_factor_) {
        SetRowLoads(s_, 6);
        if (SOILP(s_) == kSoilUnstable) return Fail(DriverEnd::kTrouble, kSoilUnstable);
      }
    }
    // The governing pressure itself: a design that cannot grow its plan (no
    // positive total step) may end above its allowable.
    const int k = s_.IDX[1];
    if (k != 0 && s_.TBL[1][Cell::P1] > s_.ASP * s_.TBL[1][Cell::GF]) {
      s_.LC = k - 1;
      NextLoadCase(s_);
      return Fail(DriverEnd::kTrouble);
    }
    s_.LC = s_.NLC;
    return true;
  }

  State& s_;
  const bool design_;
  const bool load_factor_;
  bool first_ = true;     // the footing has not changed during this load case
  int unstable_row_ = 0;  // a load found tipping the footing (see Pressures)
  int last_change_ = 0;   // the last load case during which the footing changed
};

}  // namespace

void SPREAD(State& s) { SpreadDriver(s).Run(); }

}  // namespace footing
