// Corner soil pressures of a rectangular spread footing under one load
// case.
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
// Status: kOk valid pressures; kUnstable the load tips the footing (its
// resultant lies outside the plan, the total vertical load is not positive,
// or the contact area collapses as the resultant reaches the edge of the
// base: an area or a determinant of its second moments that is not
// positive at any pass, whatever the moments); kNoConvergence the passes still move after ITSOIL of them. The
// corner values are those of the full-contact pass for a resultant outside
// the plan, of the last complete pass for a collapsed contact area, and of
// pass ITSOIL when the passes do not converge. Whether a failure ends the
// problem is the driver's decision: a design that can enlarge its plan
// grows it instead.

#ifndef FOOTING_SPREAD_SOILP_H_
#define FOOTING_SPREAD_SOILP_H_

#include "loads/row.h"
#include "spread/ftgeom.h"

namespace footing {

enum class SoilStatus : int { kOk = 0, kUnstable = 1, kNoConvergence = 2 };

// The part of the base in contact with the soil, bounded by the
// zero-pressure line from (X0, Y0) to (X1, Y1), with x measured from corner
// 1 towards corner 2 (along B) and y from corner 1 towards corner 4 (along
// D), in feet. `full` when the whole base is in contact (no line).
struct SoilContact {
  bool full = true;
  float X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
};

struct SoilPressures {
  SoilStatus status = SoilStatus::kOk;
  Corners corners;
  float MLB = 0;  // base moment that makes the pressure vary along B, kip-ft
};

SoilPressures SOILP(const Loads& loads, const Footing& f, const SpreadGeometry& g);

// The zero-pressure line of a plane through the corner values p of a base in
// partial contact (P3 < 0), as the solver places it on each pass: from the
// edge 2-3 or 1-2 to the edge 4-3 or 1-4. False when it cannot be placed (the
// pressure equal at both ends of an edge it should cut).
bool ZeroPressureLine(const Corners& p, const Footing& f, SoilContact* line);

}  // namespace footing

#endif  // FOOTING_SPREAD_SOILP_H_
