// The checks of a finished problem as a reviewer reads them: for each
// quantity the method limits, the governing demand, the capacity it is held
// to, their ratio, the load case that governs, and the verdict, compared as
// the method compares them. A design ends only on a footing that passes
// them all (solve/solve.cc); the writers report them.
//
//   soil pressure   largest corner pressure P1 (MAX.P1) against ASP raised by
//                   its case's group factor: the report's P1/PA
//   pile load       largest pile load P1 (MAX.P1) against P1 MAX x group factor
//   pile uplift     smallest pile load P3 (MAX.P3) against P3 MIN x group
//                   factor, a lower bound (no ratio)
//   moment          FMT (MAX.MT) and FML (MAX.ML) against MT. of the bars
//                   across B (TRAN) and across D (LONG)
//   beam shear      FVT (MAX.VT) and FVL (MAX.VL) against VB of the same
//   punching shear  FVP (MAX.VP) against VP of each layer
//
// The section capacities are those of the steel provided, with the design
// stresses of the method: in the service-load method they are already
// raised by the group factors of their governing cases. The shears do not
// depend on the bars: a layer without bars, whose line of the report shows
// zero capacities, is held to the shear capacities of its concrete section
// (section/reinf.h, VBSEC and VPSEC); a moment on it fails.
//
// A governing row that no load case filled (every case's value beyond the
// table's initial +-99999.9) has no demand: its checks have no ratio and no
// verdict. Neither has a check whose demand and capacity are both zero.

#ifndef FOOTING_SOLVE_CHECKS_H_
#define FOOTING_SOLVE_CHECKS_H_

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "solve/result.h"

namespace footing {

enum class CheckVerdict : uint8_t {
  kPass,  // the demand is within the capacity, as the method compares
  kFail,  // it is beyond it
  kNone,  // no verdict: no demand (the row not filled), or nothing on nothing
};

struct Check {
  std::string_view name;       // "soil-pressure", "pile-load", "pile-uplift", "moment", ...
  std::string_view direction;  // "T" (along D, bars across B), "L" (along B), or empty
  GovRow row;                  // the governing row the demand comes from
  int load_case = 0;           // its load case (1-based; 0 when no case filled the row)
  float demand = 0;            // of that case; 0 when the row is not filled
  float capacity = 0;
  // demand / capacity, where the check is an upper bound on a filled row:
  // infinite for a demand on no capacity; absent for a lower bound, a row
  // not filled, and no demand on no capacity
  std::optional<float> ratio;
  CheckVerdict verdict = CheckVerdict::kNone;
  std::string_view unit;       // of demand and capacity
  // The demand must reach the capacity (the smallest pile load against
  // P3 MIN), not stay within it: a lower bound has no ratio.
  bool lower_bound = false;

  bool filled() const { return load_case != 0; }
  bool fails() const { return verdict == CheckVerdict::kFail; }
};

// The checks of a problem whose driver succeeded; none otherwise.
std::vector<Check> Checks(const Result& r);
// The same into `out`, emptied first: a writer that judges problem after
// problem keeps its memory.
void Checks(const Result& r, std::vector<Check>* out);

// Whether a problem passed: its driver finished (the report has its pages)
// and none of its checks fails. `failing` lists the checks that fail, in
// the order of Checks().
struct Judgement {
  bool passed = false;
  std::vector<Check> failing;
};
Judgement Judge(const Result& r);

}  // namespace footing

#endif  // FOOTING_SOLVE_CHECKS_H_
