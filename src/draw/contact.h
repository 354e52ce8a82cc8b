// The soil pressure under a spread footing as the drawings show it: the
// four corner pressures of one load case at their corners, the part of the
// base in contact with the soil, and the pressure along each side.
//
// Plan coordinates are feet from the centre of the plan, u along B and v
// along D. The corners are numbered as the soil-pressure solver numbers
// them: 1 at (+B/2, +D/2) carries the largest pressure, 2 at (-B/2, +D/2),
// 3 at (-B/2, -D/2) the smallest, 4 at (+B/2, -D/2).
//
// Nothing here solves for the pressures: the contact area is bounded by the
// zero-pressure line that the solver itself places through the corner
// values (ZeroPressureLine, spread/soilp.h), and the whole base is in
// contact when P3 >= 0, as the solver decides. The pressure along a side is
// the pressure plane between its two corners; where the zero line cuts a
// side, the drawing takes the point from that line.

#ifndef FOOTING_DRAW_CONTACT_H_
#define FOOTING_DRAW_CONTACT_H_

#include <array>

#include "loads/row.h"
#include "problem/prepare.h"
#include "spread/soilp.h"

namespace footing {

struct PlanPoint {
  float u = 0, v = 0;  // ft from the centre of the plan
};

// Corner 1 to 4 of a B x D plan.
PlanPoint CornerPoint(int corner, const Footing& f);

// The corner values 1 to 4 of `p`, by number.
float CornerValue(const Corners& p, int corner);

// The part of the base in contact with the soil.
struct ContactArea {
  bool full = true;     // P3 >= 0: the whole base presses on the soil
  bool placed = true;   // partial contact whose zero line the solver could place
  SoilContact line;     // the solver's zero line (x from corner 1 towards 2, y towards 4)
  PlanPoint zero_from;  // the zero line's ends in plan coordinates: on side 2-3 or 1-2
  PlanPoint zero_to;    // on side 4-3 or 1-4
  // The contact area, corner 1 first, counter-clockwise seen from above
  // (u right, v up); the whole plan when `full`.
  static constexpr int kMostVertices = 5;  // corners 1, 2, 4 and the zero line's two ends
  std::array<PlanPoint, kMostVertices> polygon;
  int vertices = 0;
};

ContactArea SoilContactArea(const Corners& p, const Footing& f);

// The pressure along one side of the plan, from one corner to the next.
struct SideProfile {
  int from = 0, to = 0;             // corner numbers
  float length = 0;                 // ft
  float p_from = 0, p_to = 0;       // corner pressures, ksf
  bool has_zero = false;            // the zero line cuts this side
  float zero_at = 0;                // ft from corner `from`
};

// The four sides in the order 1-2 (along B, at v = +D/2), 4-3 (along B, at
// v = -D/2), 1-4 (along D, at u = +B/2) and 2-3 (along D, at u = -B/2).
std::array<SideProfile, 4> SideProfiles(const Corners& p, const Footing& f,
                                        const ContactArea& contact);

// Twice the signed area of a polygon (positive when counter-clockwise), ft2.
float TwiceArea(const PlanPoint* points, int n);

}  // namespace footing

#endif  // FOOTING_DRAW_CONTACT_H_
