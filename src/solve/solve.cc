#include "solve/solve.h"

#include "solve/pildrv.h"
#include "solve/spread.h"

namespace footing {

Result Solve(const Problem& problem) {
  Result r;
  r.problem = problem;
  if (problem.has_design) r.design = PrepareDesign(problem.design);
  if (problem.end != ReadEnd::kReady) return r;
  r.values = Prepare(problem);
  const MethodValues& v = r.values;
  if (v.type == FootingType::kOther) return r;  // read and echoed, no driver
  r.ran = true;
  r.driver = v.type == FootingType::kSpread ? SPREAD(v) : PILDRV(v);
  if (r.driver.end != DriverEnd::kDone) return r;
  const DriverOutcome& d = r.driver;
  r.reinforcement = REINF(d.table, d.footing.B, d.footing.D, d.depths, v.design, d.VPD);
  // The allowable value of the ratio: the soil pressure ASP of a spread
  // footing, the pile load P1 MAX of a pile footing.
  const float PA = v.type == FootingType::kSpread ? v.design.ASP : v.design.P1MAX;
  const Row& max_p1 = d.table[GovRow::kMaxP1];
  if (PA != 0) r.ratio = max_p1[Cell::P1] / (max_p1[Cell::GF] * PA);
  return r;
}

}  // namespace footing
