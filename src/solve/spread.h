// The spread-footing driver: one problem from its load cases to the final
// footing and the governing-load table.
//
// For every load case in deck order it computes the corner soil pressures
// and the critical-section forces and offers them to the governing-load
// table. In an investigation the footing keeps its size. In a design the
// plan grows in steps of DB and DD while the largest soil pressure exceeds
// the allowable one raised by the case's group factor, or the load tips the
// footing, within the side-ratio limits; and the footing thickens in steps
// of DT until the section carries the moments and shears. The size reached
// is carried on to the next case, and the governing cases recorded earlier
// are brought up to the changed footing. In the load-factor method the soil
// pressures come from the service loads and the section forces from the
// factored loads. A design ends on a footing that carries every case: a
// case that the final footing fails (it was held to its allowable on the
// footing of its time) grows the plan where it can grow, and the cases are
// taken up again.

#ifndef FOOTING_SOLVE_SPREAD_H_
#define FOOTING_SOLVE_SPREAD_H_

#include "solve/result.h"

namespace footing {

DriverOutcome SPREAD(const MethodValues& v);
// A design taken up again on the footing `again` (the one it ended on,
// thickened): every load case from the first, on that plan and thickness.
DriverOutcome SPREAD(const MethodValues& v, const Footing& again);

}  // namespace footing

#endif  // FOOTING_SOLVE_SPREAD_H_
