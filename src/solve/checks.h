// The checks of a finished problem as a reviewer reads them: for each
// quantity the method limits, the governing demand, the capacity it is held
// to, their ratio and the load case that governs, compared as the method
// compares them.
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
// raised by the group factors of their governing cases.

#ifndef FOOTING_SOLVE_CHECKS_H_
#define FOOTING_SOLVE_CHECKS_H_

#include <optional>
#include <string_view>
#include <vector>

#include "solve/result.h"

namespace footing {

struct Check {
  std::string_view name;       // "soil-pressure", "pile-load", "pile-uplift", "moment", ...
  std::string_view direction;  // "T" (along D, bars across B), "L" (along B), or empty
  GovRow row;                  // the governing row the demand comes from
  int load_case = 0;           // its load case (1-based; 0 when no case filled the row)
  float demand = 0;
  float capacity = 0;
  // demand / capacity, where the check is an upper bound: infinite for a
  // demand on no capacity, NaN for none on none
  std::optional<float> ratio;
  bool ok = true;              // the demand is within the capacity as the method compares
  std::string_view unit;       // of demand and capacity
};

// The checks of a problem whose driver succeeded; none otherwise.
std::vector<Check> Checks(const Result& r);

}  // namespace footing

#endif  // FOOTING_SOLVE_CHECKS_H_
