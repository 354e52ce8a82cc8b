#include "solve/pildrv.h"

#include <array>
#include <optional>

#include "piles/patterns.h"
#include "piles/pilld.h"
#include "solve/driver_frame.h"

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
// Passes over the load cases: a pass is only taken again with more piles
// than the pass before began with (the count it restarts from grows), so
// there are at most as many passes as patterns.
constexpr int kPassLimit = NPMAX - kMinPiles + 1;
// Rounds of taking every load case up again because the final footing broke
// the pile-load limits of a case: each round widens the pattern.
constexpr int kFinalRoundLimit = 100;

template <bool kKeep>
class PileDriver : DriverFrame<PileDriver<kKeep>, kKeep> {
  using Frame = DriverFrame<PileDriver<kKeep>, kKeep>;
  friend Frame;
  using Frame::changed_;
  using Frame::design_;
  using Frame::EarlierCasesOutdated;
  using Frame::f;
  using Frame::Fail;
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
  // `keep_pattern`: the first pass takes the pattern's distances as they
  // stand in `start` (a design taken up again), not at their smallest.
  PileDriver(const MethodValues& v, const Footing& start, bool keep_pattern,
             DesignHistory* history)
      : Frame(v, start, history), keep_pattern_(keep_pattern), started_(keep_pattern) {
    if (design_) {
      for (int i = kMinPiles; i <= NPMAX; ++i) {
        BPMAX_[i] = kPatterns[i].FBP * v.design.PSMAX;
        DPMAX_[i] = kPatterns[i].FDP * v.design.PSMAX;
        BPMIN_[i] = kPatterns[i].FBP * v.design.PSMIN;
        DPMIN_[i] = kPatterns[i].FDP * v.design.PSMIN;
      }
    }
  }

  // The passes over the load cases. A design whose final footing breaks
  // the pile-load limits of a case widens the pattern for it and takes
  // every case up again.
  DriverOutcome Run() {
    if (f().NP <= kMinPiles) f().NP = kMinPiles;
    bool keep_pattern = keep_pattern_;
    for (int round = 1; round <= kFinalRoundLimit; ++round) {
      if (!Passes(keep_pattern) || !design_) return Finish();
      const Step s = FinalFootingHolds();
      if (s != Step::kAgain) return Finish();
      keep_pattern = true;
      out_.table = CLRGOV();
    }
    Fail(DriverEnd::kTrouble);
    return Finish();
  }

 private:
  DriverOutcome Finish() {
    out_.piles = g_;
    return Frame::Finish({g_.DBAR, g_.DS, g_.HSQ, g_.BETA});
  }

  // Passes over the load cases from the footing as it stands, the first
  // with the pattern as it stands when `keep_pattern`. False when the
  // problem ends.
  bool Passes(bool keep_pattern) {
    int NP0 = f().NP;
    const float T0 = f().T;
    for (int pass = 1; pass <= kPassLimit; ++pass) {
      StartPass(pass == 1 && keep_pattern);
      for (int lc = 1; lc <= v_.NLC; ++lc) {
        if (!TakeUpCase(lc)) return false;
      }
      if (f().NP == NP0 || f().T == T0) return true;
      // Both the piles and the thickness changed during the pass: the cases
      // again from the thickness the passes began with, with the piles
      // reached (one fewer when they grew by more than one).
      NP0 = f().NP - NP0 > 1 ? f().NP - 1 : f().NP;
      f().NP = NP0;
      f().T = T0;
      out_.table = CLRGOV();
      restarted_ = true;
    }
    return true;
  }

  // A design ends on a footing on which every load case keeps its pile
  // loads within their limits. The cases taken up before the footing last
  // changed were held to them on the footing of their time (the governing
  // ones again since), so all are held to them again on the final one. A
  // case that breaks them widens the pattern as during the cases; the cases
  // are then taken up again.
  Step FinalFootingHolds() {
    for (int lc = 1; lc <= v_.NLC; ++lc) {
      lc_ = lc;
      const LoadCase& load = v_.loads[lc - 1];
      Row row;
      row.SetLoads(load.service);
      row[Cell::GF] = GRPFAC(load.GR);
      BeginCase(row[Cell::GF]);
      PileLoadsOf(row);
      if (WithinLimits(row)) continue;
      std::optional<Trial> move;  // none unless the history is kept
      if (keeping()) move = PatternMove(row, MoveCase::kFinalFooting, lc, P1LIM_, P3LIM_);
      if (!Widen(row)) return Step::kFail;
      if (move) Record(Moved(*move));
      return Step::kAgain;
    }
    return Step::kGoOn;
  }

  // The pattern at its smallest distances (design), or as it stands (read,
  // or kept).
  void StartPass(bool keep_pattern) {
    RNP_ = static_cast<float>(f().NP);
    if (design_) {
      if (!keep_pattern) {
        f().BP = BPMIN_[f().NP];
        f().DP = DPMIN_[f().NP];
      }
      g_ = PILSIZ(f(), v_);
    } else {
      g_ = PILPRP(f(), v_);
    }
    widenings_ = 0;
    if (keeping()) RecordPassStart();
  }

  // The start of the design, or the passes begun again, in its history.
  [[gnu::noinline, gnu::cold]] void RecordPassStart() {
    if (!started_) {
      started_ = true;
      Record({});
    }
    if (restarted_) {
      restarted_ = false;
      Trial restart;
      restart.move = Move::kRestart;
      Record(restart);
    }
  }

  // A widening of the pattern for the pile loads of `row` of load case lc,
  // held to the limits p1 and p3, as the move it will be.
  [[gnu::noinline, gnu::cold]] static Trial PatternMove(const Row& row, MoveCase which, int lc,
                                                        float p1, float p3) {
    const bool over = row[Cell::P1] > p1;
    return {Move::kPattern, which, {}, lc, false, over ? Cell::P1 : Cell::P3,
            over ? row[Cell::P1] : row[Cell::P3], over ? p1 : p3};
  }
  // The move with the steps the last widening took.
  Trial Moved(Trial move) const {
    move.steps = widen_steps_;
    return move;
  }

  bool WithinLimits(const Row& ROW) const {
    return ROW[Cell::P1] <= P1LIM_ && ROW[Cell::P3] >= P3LIM_;
  }

  void PileLoadsOf(Row& ROW, const PileGroup& group) {
    PileLoads l = PILLD(ROW.loads(), f().T, group, RNP_);
    SetCorners(ROW, l.corners);
    shares_ = l.shares;
  }
  void PileLoadsOf(Row& ROW) { PileLoadsOf(ROW, g_.group); }

  void BeginCase(float GF) {
    P1LIM_ = v_.design.P1MAX * GF;
    P3LIM_ = v_.design.P3MIN * GF;
    thickenings_ = 0;
  }

  // One pass through the load case in the working row: the pattern for its
  // pile loads (and those of the earlier cases on the footing as it now
  // stands), the factored evaluation (load-factor method), the thickness
  // for its footing forces, the earlier cases' footing forces.
  Step CasePass(Row& ROW) {
    PileLoadsOf(ROW);
    if (!PilesCarryCase(ROW)) return Step::kFail;
    UPDGOV(TBL(), GovRow::kMaxP1, ROW, lc_);
    UPDGOV(TBL(), GovRow::kMaxP3, ROW, lc_);
    if (!service_) FactoredEvaluation(ROW);
    if (design_ && v_.DT > 0) {
      if (Step s = Thickness(ROW); s != Step::kGoOn) return s;
      if (EarlierCasesOutdated()) {
        for (GovRow k : kSectionRows) REGOV(TBL()[k], f(), g_, RNP_, v_.design);
      }
    }
    UpdateSectionRows(TBL(), ROW, lc_);
    return Step::kGoOn;
  }

  // The pile loads within their limits: a design widens the pattern until
  // they are, also when an earlier case breaks them on the changed footing.
  // False when the problem ends.
  bool PilesCarryCase(Row& ROW) {
    bool widen = design_ && !WithinLimits(ROW);
    std::optional<Trial> move;  // none unless the history is kept
    if (widen && keeping()) move = PatternMove(ROW, MoveCase::kThisCase, lc_, P1LIM_, P3LIM_);
    for (;;) {  // ends: every repetition widens the pattern, bounded by Widen
      if (widen) {
        if (!Widen(ROW)) return false;
        if (move) Record(Moved(*move));
        changed_ = true;
      }
      SetForces(ROW, PILSHR(ROW[Cell::P], shares_, f(), g_, RNP_));
      widen = false;
      if (!NoCaseRecorded() && changed_) {
        const bool p1_ok = REGOV(TBL()[GovRow::kMaxP1], f(), g_, RNP_, v_.design);
        const bool p3_ok = REGOV(TBL()[GovRow::kMaxP3], f(), g_, RNP_, v_.design);
        widen = !(p1_ok && p3_ok);
        if (widen && keeping()) move = EarlierCaseMove(p1_ok ? GovRow::kMaxP3 : GovRow::kMaxP1);
      }
      if (!widen) return true;
    }
  }

  // A widening for the earlier case of governing row k, which the changed
  // footing no longer carries.
  [[gnu::noinline, gnu::cold]] Trial EarlierCaseMove(GovRow k) const {
    const Row& held = out_.table[k];
    const float GF = held[Cell::GF];
    return PatternMove(held, MoveCase::kEarlierCase, out_.table.case_of(k), v_.design.P1MAX * GF,
                       v_.design.P3MIN * GF);
  }

  // The footing forces from the factored loads (load-factor method).
  void FactoredEvaluation(Row& ROW) {
    FactoredLoads(ROW);
    stresses_.VPD =
        FactoredPunchingStress(v_.design.SQFC, g_.BETA, FactoredPunchingOrder::kPile);
    PileLoadsOf(ROW);
    SetForces(ROW, PILSHR(ROW[Cell::P], shares_, f(), g_, RNP_));
  }

  // A design thickens the footing until the section carries the case's
  // forces; the case is then taken up again from its pile loads on the
  // thicker, heavier footing.
  Step Thickness(Row& ROW) {
    bool grew;
    if (!Thicken(ROW, &grew)) return Step::kFail;
    if (!grew) return Step::kGoOn;
    changed_ = true;
    return Step::kAgain;
  }

  // No case has been recorded yet in this pass: the smallest P3 is still at
  // its initial value.
  bool NoCaseRecorded() const { return out_.table[GovRow::kMaxP3][Cell::P3] == kUntracked; }

  // Widens the pattern until the pile loads of the working row are within
  // their limits: one or both distances by a step (the one of the dominating
  // moment first), and past the largest distances the next pattern, with one
  // pile more, at its smallest distances. False when uplift governs or no
  // pattern of up to 25 piles will do.
  bool Widen(Row& ROW) {
    const int first = widenings_;
    for (;;) {
      if (++widenings_ > kPatternStepLimit) return Fail(DriverEnd::kTrouble);
      bool next_pattern;
      if (f().BP >= BPMAX_[f().NP] && f().DP >= DPMAX_[f().NP]) {
        next_pattern = true;
      } else {
        StepDistances(ROW);
        next_pattern = !Fits();
      }
      while (next_pattern) {  // ends: NP grows to NPMAX at most
        if (ROW[Cell::P1] < P1LIM_ && ROW[Cell::P3] < P3LIM_) {
          out_.uplift_P3 = ROW[Cell::P3];
          return Fail(DriverEnd::kUplift);
        }
        f().NP = f().NP + 1;
        RNP_ = RNP_ + 1.0f;
        if (f().NP > NPMAX) return Fail(DriverEnd::kPileCount);
        f().BP = BPMIN_[f().NP];
        f().DP = DPMIN_[f().NP];
        next_pattern = !Fits();
      }
      PileLoadsOf(ROW, SizedGroup(f(), v_));
      if (WithinLimits(ROW)) {
        g_ = PILPRP(f(), v_);
        widen_steps_ = widenings_ - first;
        return true;
      }
    }
  }

  bool Fits() const { return f_().BP <= BPMAX_[f_().NP] && f_().DP <= DPMAX_[f_().NP]; }
  const Footing& f_() const { return out_.footing; }

  // One step of one or both distances.
  void StepDistances(const Row& ROW) {
    const Pattern& p = kPatterns[f().NP];
    if (v_.S == 1) {
      f().BP = f().BP + p.BPSTEP;
      f().DP = f().DP + p.DPSTEP;
    } else if (ROW[Cell::P2] > ROW[Cell::P4]) {  // the MT term outweighs the ML term
      if (f().DP >= DPMAX_[f().NP]) {
        f().BP = f().BP + p.BPSTEP;
      } else {
        f().DP = f().DP + p.DPSTEP;
      }
    } else {
      if (f().BP >= BPMAX_[f().NP]) {
        f().DP = f().DP + p.DPSTEP;
      } else {
        f().BP = f().BP + p.BPSTEP;
      }
    }
  }

  // Raises T by DT until the section with trial steel carries the forces of
  // the working row.
  bool Thicken(Row& ROW, bool* grew) {
    *grew = false;
    if (service_) {
      const float GF = ROW[Cell::GF];
      // The punching stress, formed in the order the method writes it for
      // this driver (float products round in that order).
      const float VPD = GF * ServicePunchingCoefficient(g_.BETA) * v_.design.SQFC;
      stresses_ = ServiceStresses(v_.design, GF, GF, VPD);
    }
    std::optional<Trial> move;  // none unless the history is kept
    if (keeping()) move = ThickerFor(ROW, g_.DS);
    while (!TrialSteelCarries(ROW, g_.DS, v_.design, stresses_)) {
      if (++thickenings_ > kPileThickenLimit) return Fail(DriverEnd::kTrouble);
      *grew = true;
      if (move) ++move->steps;
      f().T = f().T + v_.DT;
      g_ = PILSIZ(f(), v_);
      PileLoadsOf(ROW);
      SetForces(ROW, PILSHR(ROW[Cell::P], shares_, f(), g_, RNP_));
    }
    if (move && *grew) Record(*move);
    return true;
  }

  PileGeometry g_;           // of the footing as it stands
  PileShares shares_;        // of the working row's last pile loads
  float RNP_ = 0;            // number of piles as a real
  float P1LIM_ = 0, P3LIM_ = 0;  // pile-load limits of the case
  int widenings_ = 0;        // pattern steps in this pass
  int thickenings_ = 0;      // thickness increases in this load case
  const bool keep_pattern_;  // the first pass keeps the pattern of the start
  bool started_;             // the history has its start (or the design is taken up again)
  bool restarted_ = false;   // the passes began again: the next pass is a move of its own
  int widen_steps_ = 0;      // the pattern steps of the last widening
  // Bounds of the pattern distances by number of piles (design), ft.
  std::array<float, NPMAX + 1> BPMIN_{}, BPMAX_{}, DPMIN_{}, DPMAX_{};
};

}  // namespace

DriverOutcome PILDRV(const MethodValues& v, DesignHistory* history) {
  if (history && v.is_design()) return PileDriver<true>(v, v.start(), false, history).Run();
  return PileDriver<false>(v, v.start(), false, nullptr).Run();
}

DriverOutcome PILDRV(const MethodValues& v, const Footing& again, DesignHistory* history) {
  if (history && v.is_design()) return PileDriver<true>(v, again, true, history).Run();
  return PileDriver<false>(v, again, true, nullptr).Run();
}

}  // namespace footing
