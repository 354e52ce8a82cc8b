#include "solve/solve.h"

#include <algorithm>

#include "solve/checks.h"
#include "solve/pildrv.h"
#include "solve/spread.h"

namespace footing {
namespace {

// Times a design is thickened by DT and its load cases taken up again
// because the footing it ended on failed a check with the bars chosen;
// as many as a thickness search may take.
constexpr int kRedesignLimit = kThickenLimit;

// The driver of the footing's kind, on the footing read or, for a design
// taken up again, on the footing `again`.
DriverOutcome Drive(const MethodValues& v, const Footing* again) {
  if (v.type == FootingType::kSpread) return again ? SPREAD(v, *again) : SPREAD(v);
  return again ? PILDRV(v, *again) : PILDRV(v);
}

// The bars of the footing the driver ended on, and the ratio of its largest
// corner value to the allowable.
void Reinforce(Result& r) {
  const MethodValues& v = r.values;
  const DriverOutcome& d = r.driver;
  const BarsData* given = r.problem.has_bars ? &r.problem.bars : nullptr;
  r.reinforcement = REINF(d.table, d.footing.B, d.footing.D, d.depths, v.design, d.VPD, given);
  // The allowable value of the ratio: the soil pressure ASP of a spread
  // footing, the pile load P1 MAX of a pile footing.
  const float PA = v.type == FootingType::kSpread ? v.design.ASP : v.design.P1MAX;
  const Row& max_p1 = d.table[GovRow::kMaxP1];
  r.ratio = PA != 0 ? max_p1[Cell::P1] / (max_p1[Cell::GF] * PA) : 0.0f;
}

// A check that a thicker section can cure: a moment or a shear. The soil
// pressures and pile loads are the drivers' to keep within their limits.
bool SectionCheck(const Check& c) {
  return std::find(kSectionRows.begin(), kSectionRows.end(), c.row) != kSectionRows.end();
}

// Ends a design whose footing fails `c` and cannot be thickened to pass it,
// with the loads of the case that governs it.
void EndInTrouble(Result& r, const Check& c) {
  r.driver.end = DriverEnd::kTrouble;
  r.driver.soil = SoilStatus::kOk;
  r.driver.failed_case = c.load_case;
  r.reinforcement = {};
  r.ratio = 0;
}

}  // namespace

Result Solve(const Problem& problem) {
  Result r;
  r.problem = problem;
  if (problem.has_design) r.design = PrepareDesign(problem.design);
  if (problem.end != ReadEnd::kReady) return r;
  r.values = Prepare(problem);
  const MethodValues& v = r.values;
  if (v.type == FootingType::kOther) return r;  // read and echoed, no driver
  r.ran = true;
  // A design ends only on a footing that passes every check with the bars
  // chosen for it: the drivers size the section with a trial steel, and
  // earlier cases' forces are not held to the capacities of a footing that
  // a later case changed. While one fails, the footing is thickened by DT
  // and the load cases are taken up again on it.
  Footing again;
  for (int redesign = 0;; ++redesign) {
    r.driver = Drive(v, redesign == 0 ? nullptr : &again);
    if (r.driver.end != DriverEnd::kDone) return r;
    Reinforce(r);
    if (!v.is_design()) return r;
    const Judgement j = Judge(r);
    if (j.passed) return r;
    const Check& failing = j.failing.front();
    if (!SectionCheck(failing) || !(v.DT > 0) || redesign == kRedesignLimit) {
      EndInTrouble(r, failing);
      return r;
    }
    again = r.driver.footing;
    again.T = again.T + v.DT;
  }
}

}  // namespace footing
