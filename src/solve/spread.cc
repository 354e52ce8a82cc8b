#include "solve/spread.h"

#include <span>

#include "solve/driver_frame.h"
#include "spread/critsf.h"

namespace footing {
namespace {

// Passes through one load case. Each pass grows the plan by a step of DB or
// DD or the thickness by steps of DT; no sensible design needs this many,
// and a search that cannot end (an overflowed load, a step too small to
// change the size) is stopped here.
constexpr int kPassLimit = 20000;

class SpreadDriver : DriverFrame {
 public:
  explicit SpreadDriver(const MethodValues& v) : DriverFrame(v), GROW_(v.DB + v.DD) {}

  DriverOutcome Run() {
    for (int lc = 1; lc <= v_.NLC; ++lc) {
      if (!TakeUpCase(lc)) return Finish();
    }
    if (design_) FinalFootingHolds();
    return Finish();
  }

 private:
  DriverOutcome Finish() {
    out_.spread = g_;
    return DriverFrame::Finish({g_.DBAR, g_.DS, g_.HSQ, g_.BETA});
  }

  bool Fail(DriverEnd end, SoilStatus soil = SoilStatus::kOk) {
    // A search that fails while it grows the plan for a load that tips the
    // footing says so first.
    out_.soil = soil == SoilStatus::kOk && end == DriverEnd::kTrouble && unstable_row_ != 0
                    ? SoilStatus::kUnstable
                    : soil;
    return DriverFrame::Fail(end);
  }

  void Geometry() { g_ = FTGEOM(f(), v_.design.CL, v_.column.AC, v_.WSH); }

  // Corner pressures of `row`; false when the problem ends. A failure of
  // the soil solver ends it where the plan cannot grow to cure it (an
  // investigation, or no positive design step). A design that can grow its
  // plan grows it for a load that tips the footing, as for one that presses
  // the soil too hard: such a load is noted in unstable_row_ (the table row
  // being re-evaluated, or kWorkingRow). Passes that do not converge leave
  // their last corner values, judged by P1 as any others.
  static constexpr int kWorkingRow = kGovRows + 1;
  bool Pressures(Row& row, int which = kWorkingRow) {
    SoilPressures p = SOILP(row.loads(), f(), g_);
    SetCorners(row, p.corners);
    if (p.status == SoilStatus::kOk) return true;
    if (design_ && GROW_ > 0) {
      if (p.status == SoilStatus::kUnstable && unstable_row_ == 0) unstable_row_ = which;
      return true;
    }
    return Fail(DriverEnd::kTrouble, p.status);
  }

  void Forces(Row& row) {
    SetForces(row, CRITSF(row[Cell::P], Corners{row[Cell::P1], row[Cell::P2], row[Cell::P3],
                                                 row[Cell::P4]},
                          f(), g_, v_.column));
  }

  bool TakeUpCase(int lc) {
    lc_ = lc;
    const LoadCase& load = v_.loads[lc - 1];
    Row ROW;
    ROW[Cell::GF] = GRPFAC(load.GR);
    const float ASPA = v_.design.ASP * ROW[Cell::GF];
    changed_ = false;

    bool service_loads = true;  // take the loads up again (else only the pressures)
    const float gf_save = ROW[Cell::GF];
    // The service loads again, with the case's own group factor (the
    // factored evaluation of the load-factor method sets it to 1).
    auto take_up_again = [&] {
      if (!service_) {
        ROW[Cell::GF] = gf_save;
        service_loads = true;
      }
    };
    for (int pass = 1;; ++pass) {
      if (pass > kPassLimit) return Fail(DriverEnd::kTrouble);
      if (service_loads) ROW.SetLoads(load.service);
      service_loads = false;
      unstable_row_ = 0;

      Geometry();
      if (!Pressures(ROW)) return false;
      if (unstable_row_ != 0 || !(ROW[Cell::P1] <= ASPA || GROW_ <= 0 || !design_)) {
        if (NoPlanWillDo(ASPA, ROW[Cell::P]) || !Enlarge(ROW)) return false;
        continue;  // the cycle has marked the footing changed
      }
      Forces(ROW);
      if (EarlierCasesOutdated(changed_)) {
        if (!Reevaluate(ROW, kPlanRows)) return false;
        // An earlier case may now tip the footing, or press the soil beyond
        // its allowable, on the changed footing: enlarge again and take this
        // case up again.
        if (design_ && GROW_ > 0) {
          int k = unstable_row_ != 0                 ? unstable_row_
                  : EarlierCaseOverloaded(GovRow::kMaxP1) ? 1
                  : EarlierCaseOverloaded(GovRow::kMaxP3) ? kGovRows
                                                          : 0;
          if (k != 0) {
            if (!GrowForRow(ROW, k)) return false;
            continue;
          }
        }
      }
      UPDGOV(TBL(), GovRow::kMaxP1, ROW, lc);
      UPDGOV(TBL(), GovRow::kMaxP3, ROW, lc);

      if (!service_) {
        ROW.SetLoads(load.factored);
        // The punching stress, formed in the order the method writes it for
        // this driver (float products round in that order).
        stresses_.VPD = PHIV * v_.design.SQFC * FactoredPunchingCoefficient(g_.BETA);
        ROW[Cell::GF] = 1.0f;
        if (!Pressures(ROW)) return false;
        if (unstable_row_ != 0) {  // the factored loads tip the footing
          if (NoPlanWillDo(ASPA, ROW[Cell::P]) || !Enlarge(ROW)) return false;
          take_up_again();
          continue;
        }
        Forces(ROW);
      }
      if (design_ && v_.DT > 0) {
        bool grew;
        if (!Thicken(ROW, &grew)) return false;
        if (grew) {
          changed_ = true;
          take_up_again();
          continue;
        }
      }
      if (EarlierCasesOutdated(changed_)) {
        if (!Reevaluate(ROW, kSectionRows)) return false;
        if (unstable_row_ != 0) {  // an earlier case's factored loads tip the footing
          if (!GrowForRow(ROW, unstable_row_)) return false;
          take_up_again();
          continue;
        }
      }
      if (changed_) last_change_ = lc;
      UpdateSectionRows(TBL(), ROW, lc);
      return true;
    }
  }

  bool EarlierCaseOverloaded(GovRow k) {
    float allowable = v_.design.ASP * TBL()[k][Cell::GF];
    return TBL()[k][Cell::P1] > allowable;
  }

  // An enlargement cycle for the case held by governing row k (1 to 7), the
  // direction chosen by the working row.
  bool GrowForRow(const Row& ROW, int k) {
    const Row& held = TBL().rows[k - 1];
    float allowable = v_.design.ASP * held[Cell::GF];
    return !NoPlanWillDo(allowable, held[Cell::P]) && Enlarge(ROW);
  }

  // True (and the problem fails) when no plan size can bring the pressure
  // of a case with column load P within `allowable`: with the column
  // pressing at least as hard as the soil it displaces, the mean pressure
  // never falls below WQ, that of the footing's own concrete and soil cover.
  bool NoPlanWillDo(float allowable, float P) {
    if (g_.WQ >= allowable && P >= v_.column.AC * v_.WSH) return !Fail(DriverEnd::kTrouble);
    return false;
  }

  // A side ratio; a side that has shrunk to nothing makes the other side
  // infinitely longer, and two such sides are equal.
  static float SideRatio(float a, float b) {
    if (b != 0) return a / b;
    if (a == 0) return 1.0f;
    return a > 0 ? kInfiniteRatio : -kInfiniteRatio;
  }
  static constexpr float kInfiniteRatio = 3.0e38f;

  // One enlargement cycle: steps of DB or DD until the side ratios hold.
  // The first step grows the side along which the pressure of the working
  // row varies more.
  bool Enlarge(const Row& ROW) {
    int nstep = 0;
    bool bcut = false, dcut = false;
    bool grow_d = ROW[Cell::P4] < ROW[Cell::P2] ? v_.DD > 0 : !(v_.DB > 0);
    for (;;) {
      if (grow_d) {
        f().D = f().D + v_.DD;
      } else {
        f().B = f().B + v_.DB;
      }
      if (++nstep > ITSIZE) return Fail(DriverEnd::kTrouble);
      if (SideRatio(f().B, f().D) > v_.RBD) {
        if (v_.DD <= 0) return Fail(DriverEnd::kSideRatio);
        if (!dcut) {
          f().B = f().B - v_.DB;
          bcut = true;
        }
        grow_d = true;
      } else if (SideRatio(f().D, f().B) > v_.RDB) {
        if (v_.DB <= 0) return Fail(DriverEnd::kSideRatio);
        if (!bcut) {
          f().D = f().D - v_.DD;
          dcut = true;
        }
        grow_d = false;
      } else {
        changed_ = true;
        return true;
      }
    }
  }

  // Raises T by DT until the section with trial steel carries the forces of
  // the working row.
  bool Thicken(const Row& ROW, bool* grew) {
    *grew = false;
    int nthk = 0;
    if (!!service_) {
      const float GF = ROW[Cell::GF];
      // The punching stress, formed in the order the method writes it for
      // this driver (float products round in that order).
      const float VPD = v_.design.SQFC * GF * ServicePunchingCoefficient(g_.BETA);
      stresses_ = ServiceStresses(v_.design, GF, GF, VPD);
    }
    while (!TrialSteelCarries(ROW, g_.DS, v_.design, stresses_)) {
      *grew = true;
      f().T = f().T + v_.DT;
      if (++nthk > kThickenLimit) return Fail(DriverEnd::kTrouble);
      Geometry();
    }
    return true;
  }

  // Brings the listed governing rows up to the present footing. A row whose
  // case is that of the row re-evaluated just before it receives that
  // recomputed row.
  bool Reevaluate(const Row& ROW, std::span<const GovRow> rows) {
    Row row = ROW;
    int LCLAST = 0;
    for (GovRow k : rows) {
      int c = TBL().case_of(k);
      if (c != LCLAST) {
        LCLAST = c;
        row = TBL()[k];
        if (!Pressures(row, static_cast<int>(k) + 1)) return false;
        Forces(row);
      }
      TBL()[k] = row;
    }
    return true;
  }

  // A design ends on a footing that carries every load case: none tips it
  // and none presses the soil beyond its allowable. The cases taken up
  // before the footing last changed were checked on the footing of their
  // time (the governing ones again since), so they are checked again here
  // on the final one. A case that fails ends the problem with its loads.
  bool FinalFootingHolds() {
    Geometry();
    for (int lc = 1; lc < last_change_; ++lc) {
      lc_ = lc;
      const LoadCase& load = v_.loads[lc - 1];
      SoilPressures p = SOILP(load.service, f(), g_);
      if (p.status == SoilStatus::kUnstable) return Fail(DriverEnd::kTrouble, p.status);
      if (p.status == SoilStatus::kOk && p.corners.P1 > v_.design.ASP * GRPFAC(load.GR)) {
        return Fail(DriverEnd::kTrouble);
      }
      if (!service_ && SOILP(load.factored, f(), g_).status == SoilStatus::kUnstable) {
        return Fail(DriverEnd::kTrouble, SoilStatus::kUnstable);
      }
    }
    // The governing pressure itself: a design that cannot grow its plan (no
    // positive total step) may end above its allowable.
    const Row& max_p1 = TBL()[GovRow::kMaxP1];
    if (TBL().filled(GovRow::kMaxP1) && max_p1[Cell::P1] > v_.design.ASP * max_p1[Cell::GF]) {
      lc_ = TBL().case_of(GovRow::kMaxP1);
      return Fail(DriverEnd::kTrouble);
    }
    return true;
  }

  SpreadGeometry g_;           // of the footing as it stands
  const float GROW_;           // DB + DD: the plan grows only when positive
  bool changed_ = false;       // the footing changed during this load case
  int unstable_row_ = 0;       // a load found tipping the footing (see Pressures)
  int last_change_ = 0;        // the last load case during which the footing changed
};

}  // namespace

DriverOutcome SPREAD(const MethodValues& v) { return SpreadDriver(v).Run(); }

}  // namespace footing
