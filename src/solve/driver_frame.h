// The frame both footing drivers share: the problem's values, the outcome
// being built (the footing as it stands, the governing-load table), the
// design stresses of the last thickness check, and the load case being
// processed. The spread-footing driver (solve/spread.cc) and the
// pile-footing driver (solve/pildrv.cc) take the load cases in deck order
// through the same steps: the corner values of the case, the governing rows
// of earlier cases brought up to a changed footing, the factored evaluation
// of the load-factor method, the thickness check, and the governing table.

#ifndef FOOTING_SOLVE_DRIVER_FRAME_H_
#define FOOTING_SOLVE_DRIVER_FRAME_H_

#include "solve/result.h"
#include "section/capacity.h"

namespace footing {

class DriverFrame {
 protected:
  explicit DriverFrame(const MethodValues& v)
      : v_(v), design_(v.is_design()), service_(v.is_service_load()) {
    out_.footing = v.start();
    out_.table = CLRGOV();
    stresses_ = LoadFactorStresses(v.design);
  }

  Footing& f() { return out_.footing; }
  GoverningTable& TBL() { return out_.table; }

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

  // The footing changed while this case was taken up, after earlier cases
  // were recorded on the footing of their time: their governing rows must be
  // brought up to it.
  bool EarlierCasesOutdated(bool changed) const { return changed && lc_ != 1; }

  const MethodValues& v_;
  const bool design_;
  const bool service_;
  DriverOutcome out_;
  DesignStresses stresses_;  // as last set for a thickness check
  int lc_ = 0;               // the load case being processed (1-based)
};

}  // namespace footing

#endif  // FOOTING_SOLVE_DRIVER_FRAME_H_
