#include "solve/spread.h"

#include <cstdint>
#include <optional>
#include <span>

#include "solve/driver_frame.h"
#include "spread/critsf.h"

namespace footing {
namespace {

// Rounds of taking every load case up again because the final footing
// failed an earlier case: each round grows the plan by an enlargement cycle.
constexpr int kFinalRoundLimit = ITSIZE;

template <bool kKeep>
class SpreadDriver : DriverFrame<SpreadDriver<kKeep>, kKeep> {
  using Frame = DriverFrame<SpreadDriver<kKeep>, kKeep>;
  friend Frame;
  using Frame::changed_;
  using Frame::design_;
  using Frame::EarlierCasesOutdated;
  using Frame::f;
  using Frame::FactoredLoads;
  using Frame::keeping;
  using Frame::lc_;
  using Frame::out_;
  using Frame::Record;
  using Frame::service_;
  using Frame::stresses_;
  using Frame::TakeUpCase;
  using Frame::TBL;
  using Frame::ThickerFor;
  using Frame::v_;

 public:
  SpreadDriver(const MethodValues& v, const Footing& start, DesignHistory* history)
      : Frame(v, start, history), GROW_(v.DB + v.DD) {}

  // A design from the footing read: its start is the first footing of its
  // history.
  DriverOutcome RunFromStart() {
    Record({});
    return Run();
  }

  // The load cases in deck order. A design whose final footing fails an
  // earlier case grows the plan for it and takes every case up again.
  DriverOutcome Run() {
    for (int round = 1; round <= kFinalRoundLimit; ++round) {
      for (int lc = 1; lc <= v_.NLC; ++lc) {
        if (!TakeUpCase(lc)) return Finish();
      }
      if (!design_) return Finish();
      const Step s = FinalFootingHolds();
      if (s != Step::kAgain) return Finish();
      out_.table = CLRGOV();
      last_change_ = 0;
    }
    Fail(DriverEnd::kTrouble);
    return Finish();
  }

 private:
  DriverOutcome Finish() {
    out_.spread = g_;
    return Frame::Finish({g_.DBAR, g_.DS, g_.HSQ, g_.BETA});
  }

  bool Fail(DriverEnd end, SoilStatus soil = SoilStatus::kOk) {
    // A search that fails while it grows the plan for a load that tips the
    // footing ends as an investigation of that load would, whichever limit
    // stopped it (the steps of a cycle, the side ratios, the passes, no
    // plan that will do): the load is unstable on the footing.
    if (tipping_ && soil == SoilStatus::kOk &&
        (end == DriverEnd::kTrouble || end == DriverEnd::kSideRatio)) {
      soil = SoilStatus::kUnstable;
      end = DriverEnd::kTrouble;
    }
    out_.soil = soil;
    return Frame::Fail(end);
  }

  void BeginCase(float GF) { ASPA_ = v_.design.ASP * GF; }

  // One pass through the load case in the working row: the plan for its
  // soil pressures, the earlier cases' pressures on the plan as it now
  // stands, the factored evaluation (load-factor method), the thickness for
  // its section forces, the earlier cases' section forces.
  Step CasePass(Row& ROW) {
    tipping_ = false;
    Geometry();
    if (Step s = PlanCarriesCase(ROW); s != Step::kGoOn) return s;
    Forces(ROW);
    if (Step s = EarlierPlanRows(ROW); s != Step::kGoOn) return s;
    UPDGOV(TBL(), GovRow::kMaxP1, ROW, lc_);
    UPDGOV(TBL(), GovRow::kMaxP3, ROW, lc_);
    if (!service_) {
      if (Step s = FactoredEvaluation(ROW); s != Step::kGoOn) return s;
    }
    if (Step s = Thickness(ROW); s != Step::kGoOn) return s;
    if (Step s = EarlierSectionRows(ROW); s != Step::kGoOn) return s;
    if (changed_) last_change_ = lc_;
    UpdateSectionRows(TBL(), ROW, lc_);
    return Step::kGoOn;
  }

  void Geometry() { g_ = FTGEOM(f(), v_.design.CL, v_.column.AC, v_.WSH); }

  // How the soil carries a load case on the plan as it stands.
  enum class Soil : uint8_t {
    kCarried,  // corner pressures to judge by P1
    kTips,     // the load tips the footing; a design grows the plan for it
    kFailed,   // the problem has ended
  };

  // Corner pressures of `row`. A failure of the soil solver ends the
  // problem where the plan cannot grow to cure it (an investigation, or no
  // positive design step). A design that can grow its plan grows it for a
  // load that tips the footing, as for one that presses the soil too hard.
  // Passes that do not converge leave their last corner values, judged by
  // P1 as any others.
  Soil Pressures(Row& row) {
    SoilPressures p = SOILP(row.loads(), f(), g_);
    SetCorners(row, p.corners);
    if (p.status == SoilStatus::kOk) return Soil::kCarried;
    if (design_ && GROW_ > 0) {
      if (p.status != SoilStatus::kUnstable) return Soil::kCarried;
      tipping_ = true;
      return Soil::kTips;
    }
    Fail(DriverEnd::kTrouble, p.status);
    return Soil::kFailed;
  }

  void Forces(Row& row) {
    SetForces(row, CRITSF(row[Cell::P], Corners{row[Cell::P1], row[Cell::P2], row[Cell::P3],
                                                 row[Cell::P4]},
                          f(), g_, v_.column));
  }

  // The case's soil pressures on the plan as it stands: a design grows the
  // plan while they exceed the allowable, or the load tips the footing.
  Step PlanCarriesCase(Row& ROW) {
    const Soil soil = Pressures(ROW);
    if (soil == Soil::kFailed) return Step::kFail;
    if (soil == Soil::kCarried && (ROW[Cell::P1] <= ASPA_ || GROW_ <= 0 || !design_)) {
      return Step::kGoOn;
    }
    return Grow(ROW, ASPA_, ROW[Cell::P], {&ROW, MoveCase::kThisCase, lc_, false});
  }

  // A growth of the plan for `row` of load case lc, as the move it will be.
  // Why the plan grows, for the design's history: the row of the case, which
  // case it is, and whether its loads were factored.
  struct PlanCause {
    const Row* row;
    MoveCase which;
    int lc;
    bool factored;
  };
  [[gnu::noinline, gnu::cold]] Trial PlanMove(const PlanCause& c, float allowable) const {
    return {tipping_ ? Move::kPlanForTipping : Move::kPlanForPressure, c.which, {}, c.lc,
            c.factored, Cell::P1, (*c.row)[Cell::P1], allowable, enlarge_steps_};
  }

  // Rows 1 and 7 of earlier cases on a changed footing: a case may now tip
  // the footing, or press the soil beyond its allowable. A design that can
  // grow its plan grows it for that case and takes this one up again.
  Step EarlierPlanRows(const Row& ROW) {
    if (!EarlierCasesOutdated()) return Step::kGoOn;
    std::optional<GovRow> tips;
    if (!Reevaluate(ROW, kPlanRows, &tips)) return Step::kFail;
    if (!design_ || GROW_ <= 0) return Step::kGoOn;
    if (tips) return GrowFor(ROW, *tips);
    for (GovRow k : kPlanRows) {
      if (EarlierCaseOverloaded(k)) return GrowFor(ROW, k);
    }
    return Step::kGoOn;
  }

  // The section forces of the factored loads (load-factor method); a
  // factored load that tips the footing grows the plan.
  Step FactoredEvaluation(Row& ROW) {
    FactoredLoads(ROW);
    stresses_.VPD =
        FactoredPunchingStress(v_.design.SQFC, g_.BETA, FactoredPunchingOrder::kSpread);
    const Soil soil = Pressures(ROW);
    if (soil == Soil::kFailed) return Step::kFail;
    if (soil == Soil::kTips) {
      return Grow(ROW, ASPA_, ROW[Cell::P], {&ROW, MoveCase::kThisCase, lc_, true});
    }
    Forces(ROW);
    return Step::kGoOn;
  }

  // A design thickens the footing until the section carries the case's
  // forces; a thicker, heavier footing takes the case up again.
  Step Thickness(const Row& ROW) {
    if (!design_ || !(v_.DT > 0)) return Step::kGoOn;
    bool grew;
    if (!Thicken(ROW, &grew)) return Step::kFail;
    if (!grew) return Step::kGoOn;
    changed_ = true;
    return Step::kAgain;
  }

  // Rows 2 to 6 of earlier cases brought up to a changed footing; an
  // earlier case's factored loads that now tip it grow the plan.
  Step EarlierSectionRows(const Row& ROW) {
    if (!EarlierCasesOutdated()) return Step::kGoOn;
    std::optional<GovRow> tips;
    if (!Reevaluate(ROW, kSectionRows, &tips)) return Step::kFail;
    if (tips) return GrowFor(ROW, *tips);
    return Step::kGoOn;
  }

  // An enlargement cycle for a case with column load P and allowable
  // pressure `allowable`; the case is then taken up again. `cause` says
  // why, for the design's history.
  Step Grow(const Row& ROW, float allowable, float P, const PlanCause& cause) {
    if (NoPlanWillDo(allowable, P) || !Enlarge(ROW)) return Step::kFail;
    if (keeping()) Record(PlanMove(cause, allowable));
    return Step::kAgain;
  }

  // An enlargement cycle for the case held by governing row k, the
  // direction chosen by the working row.
  Step GrowFor(const Row& ROW, GovRow k) {
    const Row& held = TBL()[k];
    const bool factored = !service_ && k != GovRow::kMaxP1 && k != GovRow::kMaxP3;
    return Grow(ROW, v_.design.ASP * held[Cell::GF], held[Cell::P],
                {&held, MoveCase::kEarlierCase, TBL().case_of(k), factored});
  }

  bool EarlierCaseOverloaded(GovRow k) {
    float allowable = v_.design.ASP * TBL()[k][Cell::GF];
    return TBL()[k][Cell::P1] > allowable;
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
        enlarge_steps_ = nstep;
        return true;
      }
    }
  }

  // Raises T by DT until the section with trial steel carries the forces of
  // the working row.
  bool Thicken(const Row& ROW, bool* grew) {
    *grew = false;
    int nthk = 0;
    if (service_) {
      const float GF = ROW[Cell::GF];
      // The punching stress, formed in the order the method writes it for
      // this driver (float products round in that order).
      const float VPD = v_.design.SQFC * GF * ServicePunchingCoefficient(g_.BETA);
      stresses_ = ServiceStresses(v_.design, GF, GF, VPD);
    }
    std::optional<Trial> move;  // none unless the history is kept: the plain run pays nothing
    if (keeping()) move = ThickerFor(ROW, g_.DS);
    while (!TrialSteelCarries(ROW, g_.DS, v_.design, stresses_)) {
      *grew = true;
      f().T = f().T + v_.DT;
      if (++nthk > kThickenLimit) return Fail(DriverEnd::kTrouble);
      Geometry();
    }
    if (move && *grew) {
      move->steps = nthk;
      Record(*move);
    }
    return true;
  }

  // Brings the listed governing rows up to the present footing. A row whose
  // case is that of the row re-evaluated just before it receives that
  // recomputed row. The first row whose case now tips the footing goes to
  // *tips. False when the problem ends.
  bool Reevaluate(const Row& ROW, std::span<const GovRow> rows, std::optional<GovRow>* tips) {
    Row row = ROW;
    int LCLAST = 0;
    for (GovRow k : rows) {
      int c = TBL().case_of(k);
      if (c != LCLAST) {
        LCLAST = c;
        row = TBL()[k];
        const Soil soil = Pressures(row);
        if (soil == Soil::kFailed) return false;
        if (soil == Soil::kTips && !*tips) *tips = k;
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
  // on the final one. A case that fails grows the plan where it can grow
  // (the cases are then taken up again), and otherwise ends the problem
  // with its loads.
  Step FinalFootingHolds() {
    Geometry();
    for (int lc = 1; lc < last_change_; ++lc) {
      lc_ = lc;
      const LoadCase& load = v_.loads[lc - 1];
      const float allowable = v_.design.ASP * GRPFAC(load.GR);
      Row row;
      SoilStatus status = FinalPressures(row, load.service);
      if (status == SoilStatus::kUnstable) return GrowOrFail(row, allowable, true, false);
      if (status == SoilStatus::kOk && row[Cell::P1] > allowable) {
        return GrowOrFail(row, allowable, false, false);
      }
      if (!service_ && FinalPressures(row, load.factored) == SoilStatus::kUnstable) {
        return GrowOrFail(row, allowable, true, true);
      }
    }
    // The governing pressure itself: a design that cannot grow its plan (no
    // positive total step) may end above its allowable.
    const Row& max_p1 = TBL()[GovRow::kMaxP1];
    const float allowable = v_.design.ASP * max_p1[Cell::GF];
    if (TBL().filled(GovRow::kMaxP1) && max_p1[Cell::P1] > allowable) {
      lc_ = TBL().case_of(GovRow::kMaxP1);
      return GrowOrFail(max_p1, allowable, false, false);
    }
    return Step::kGoOn;
  }

  // The corner pressures of `loads` on the final footing, into `row`.
  SoilStatus FinalPressures(Row& row, const Loads& loads) {
    row.SetLoads(loads);
    const SoilPressures p = SOILP(loads, f(), g_);
    SetCorners(row, p.corners);
    return p.status;
  }

  // An enlargement cycle for a case that fails on the final footing (`tips`:
  // its load tips it; `factored`: its factored load), where the plan can
  // grow; otherwise the end of the problem.
  Step GrowOrFail(const Row& row, float allowable, bool tips, bool factored) {
    tipping_ = tips;
    if (GROW_ > 0) {
      return Grow(row, allowable, row[Cell::P], {&row, MoveCase::kFinalFooting, lc_, factored});
    }
    Fail(DriverEnd::kTrouble);
    return Step::kFail;
  }

  SpreadGeometry g_;      // of the footing as it stands
  const float GROW_;      // DB + DD: the plan grows only when positive
  float ASPA_ = 0;        // allowable soil pressure of the case: ASP x its group factor
  bool tipping_ = false;  // this pass found a load that tips the footing (see Pressures)
  int last_change_ = 0;   // the last load case during which the footing changed
  int enlarge_steps_ = 0; // the steps of the last enlargement cycle
};

}  // namespace

DriverOutcome SPREAD(const MethodValues& v, DesignHistory* history) {
  if (history && v.is_design()) return SpreadDriver<true>(v, v.start(), history).RunFromStart();
  return SpreadDriver<false>(v, v.start(), nullptr).Run();
}

DriverOutcome SPREAD(const MethodValues& v, const Footing& again, DesignHistory* history) {
  if (history && v.is_design()) return SpreadDriver<true>(v, again, history).Run();
  return SpreadDriver<false>(v, again, nullptr).Run();
}

}  // namespace footing
