// Corner soil pressures of a rectangular spread footing under the load case
// in the working row.
//
// The column load, the base moments |ML + T VL| (pressure varying along B,
// u) and |MT + T VT| (along D, v) and the weight WF are carried by a linear
// pressure over the part of the base in contact with the soil. The soil
// takes no tension: when the full plan shows tension at corner 3, the
// contact area is found by iterating on the zero-pressure line, carrying the
// moments to the centroid of the contact area on each pass, for eccentricity
// about both axes at once.
//
// Corners: 1 at (+B/2, +D/2) always carries the largest pressure, 3 at
// (-B/2, -D/2) the smallest; 2 at (-B/2, +D/2), 4 at (+B/2, -D/2).
//
// Status: 0 valid pressures; 1 the load is unstable on the footing (its
// resultant lies outside the plan, the total vertical load is not positive,
// or the contact area collapses as the resultant reaches the edge of the
// base); 2 no convergence within ITSOIL passes. The corner values left are
// those of the full-contact pass for a resultant outside the plan, of the
// last complete pass for a collapsed contact area, and of pass ITSOIL when
// the passes do not converge. Whether a failure ends the problem is the
// driver's decision: a design that can enlarge its plan grows it instead.
#ifndef FOOTING_SPREAD_SOILP_H_
#define FOOTING_SPREAD_SOILP_H_

#include "state/state.h"

namespace footing {

constexpr int kSoilUnstable = 1;
constexpr int kSoilNoConvergence = 2;

// Sets P1 to P4 of the working row and MLB; returns the status.
int SOILP(State& s);

}  // namespace footing

#endif  // FOOTING_SPREAD_SOILP_H_
