// The frame both footing drivers share: the problem's values, the outcome
// being built (the footing as it stands, the governing-load table), the
// design stresses of the last thickness check, and the load case being
// processed. The spread-footing driver (solve/spread.cc) and the
// pile-footing driver (solve/pildrv.cc) take the load cases in deck order
// through the same steps: the corner values of the case, the governing rows
// of earlier cases brought up to a changed footing, the factored evaluation
// of the load-factor method, the thickness check, and the governing table.
//
// A load case is taken up in passes. Each step of a pass says whether the
// case goes on to the next step, is taken up again (the footing changed
// under it: a larger plan, more piles, a thicker section), or ends the
// problem. A pass taken up again starts from the case's service loads and
// its own group factor, whatever the pass before left in the working row
// (the factored evaluation of the load-factor method sets the factor to 1).

#ifndef FOOTING_SOLVE_DRIVER_FRAME_H_
#define FOOTING_SOLVE_DRIVER_FRAME_H_

#include <cstdint>
#include <optional>

#include "section/capacity.h"
#include "solve/history.h"
#include "solve/result.h"

namespace footing {

// What a step of a load case says.
enum class Step : uint8_t {
  kGoOn,   // the next step of the case
  kAgain,  // the footing changed: the case is taken up again
  kFail,   // the problem ends (the outcome says how)
};

// Passes through one load case. Each pass grows the plan by a step of DB or
// DD, the pile pattern, or the thickness by steps of DT; no sensible design
// needs this many, and a search that cannot end (an overflowed load, a step
// too small to change the size) is stopped here.
constexpr int kCasePassLimit = 20000;

// `kKeep`: the driver keeps the design's history (solve/history.h) when it
// is given one; a driver made with kKeep false has no code for it at all,
// so the plain run is the driver as it would be without a history.
//
// `Driver` derives from the frame and has
//   void BeginCase(float GF)      the case's limits from its group factor
//   Step CasePass(Row& ROW)       one pass through the case
//   bool Fail(DriverEnd end)      ends the problem (false)
template <typename Driver, bool kKeep>
class DriverFrame {
 protected:
  DriverFrame(const MethodValues& v, const Footing& start, DesignHistory* history)
      : v_(v), design_(v.is_design()), service_(v.is_service_load()),
        history_(v.is_design() ? history : nullptr) {
    out_.footing = start;
    out_.table = CLRGOV();
    stresses_ = LoadFactorStresses(v.design);
  }

  Footing& f() { return out_.footing; }
  GoverningTable& TBL() { return out_.table; }

  // Takes load case lc up, pass after pass, until a pass goes through to
  // the governing table; false when the problem ends.
  bool TakeUpCase(int lc) {
    Driver& d = static_cast<Driver&>(*this);
    lc_ = lc;
    const LoadCase& load = v_.loads[lc - 1];
    const float GF = GRPFAC(load.GR);
    d.BeginCase(GF);
    changed_ = false;
    Row ROW;
    for (int pass = 1; pass <= kCasePassLimit; ++pass) {
      ROW.SetLoads(load.service);
      ROW[Cell::GF] = GF;
      const Step step = d.CasePass(ROW);
      if (step != Step::kAgain) return step == Step::kGoOn;
    }
    return d.Fail(DriverEnd::kTrouble);
  }

  // The factored loads of the case in the working row, evaluated without a
  // group factor (load-factor method).
  void FactoredLoads(Row& ROW) const {
    ROW.SetLoads(v_.loads[lc_ - 1].factored);
    ROW[Cell::GF] = 1.0f;
  }

  // Ends the problem with a failure of the case being processed.
  bool Fail(DriverEnd end) {
    out_.end = end;
    out_.failed_case = lc_;
    return false;
  }

  // The outcome, with the depths of the final footing's section.
  DriverOutcome Finish(const SectionDepths& depths) {
    out_.depths = depths;
    out_.VPD = stresses_.VPD;
    return out_;
  }

  // A move of the design onto the footing as it now stands, when its
  // history is kept, out of line.
  void Record(const Trial& move) {
    if (keeping()) Keep(move);
  }
  bool keeping() const { return kKeep && history_ != nullptr; }
  [[gnu::noinline, gnu::cold]] void Keep(Trial move) {
    move.footing = out_.footing;
    history_->trials.push_back(move);
  }

  // A thickness search of the working row: the first force the trial
  // steel at the depth DS does not carry, as the move it will be.
  [[gnu::noinline, gnu::cold]] Trial ThickerFor(const Row& ROW, float DS) const {
    Trial t{Move::kThicker, MoveCase::kThisCase, {}, lc_, !service_};
    if (const std::optional<Shortfall> s = TrialSteelShortfall(ROW, DS, v_.design, stresses_)) {
      t.quantity = s->force;
      t.value = s->demand;
      t.limit = s->capacity;
    }
    return t;
  }

  // The footing changed while this case was taken up, after earlier cases
  // were recorded on the footing of their time: their governing rows must be
  // brought up to it.
  bool EarlierCasesOutdated() const { return changed_ && lc_ != 1; }

  const MethodValues& v_;
  const bool design_;
  const bool service_;
  DesignHistory* const history_;  // null: no history kept (always so in an investigation)
  DriverOutcome out_;
  DesignStresses stresses_;  // as last set for a thickness check
  int lc_ = 0;               // the load case being processed (1-based)
  bool changed_ = false;     // the footing changed while this case was taken up
};

}  // namespace footing

#endif  // FOOTING_SOLVE_DRIVER_FRAME_H_
