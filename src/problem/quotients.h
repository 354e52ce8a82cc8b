// Quotients of the method whose divisor a deck can drive to zero, each with
// the value its engineering takes at that limit, so that no zero divisor is
// ever divided by and no NaN is made on the way. Where the IEEE quotient is
// already the limit (a finite load over nothing is infinite) the value is
// the same; where IEEE would give NaN (nothing over nothing) the limit says
// what it is.
//
// A deck reaches these limits with a side that a design steps back to
// nothing, with a thickness whose negative effective depth cancels the
// column's sides, or with values so small or so unlike that a product or a
// quotient underflows.

#ifndef FOOTING_PROBLEM_QUOTIENTS_H_
#define FOOTING_PROBLEM_QUOTIENTS_H_

#include <algorithm>
#include <cmath>
#include <limits>

namespace footing {

// BETA of a plan B by D, the longer side over the shorter, as the punching
// coefficients read it. A side of no length makes the other infinitely
// longer (the coefficients then take their least values, as they tend to);
// a plan of no size has equal sides.
inline float PlanSideRatio(float B, float D) {
  const float longer = std::max(B, D);
  const float shorter = std::min(B, D);
  if (shorter != 0) return longer / shorter;
  return longer == 0 ? 1.0f : std::numeric_limits<float>::infinity();
}

// A load carried through a critical perimeter, per foot of its `length`
// (ft). A perimeter of no length (a thickness whose effective depth below
// the cover is negative by as much as the column's sides are long)
// concentrates any load on it without bound, with the load's sign; with no
// load on it there is no shear.
inline float PerFootOfPerimeter(float load, float length) {
  if (length != 0) return load / length;
  if (load == 0) return 0.0f;
  return std::copysign(std::numeric_limits<float>::infinity(), load);
}

// A demand over its capacity, as IEEE division gives it, without dividing
// by zero: a demand on no capacity is infinitely over it (with the demand's
// sign), no demand on no capacity is no number.
inline float Ratio(float demand, float capacity) {
  if (capacity != 0) return demand / capacity;
  if (demand == 0) return std::numeric_limits<float>::quiet_NaN();
  return std::copysign(std::numeric_limits<float>::infinity(), demand) *
         std::copysign(1.0f, capacity);
}

}  // namespace footing

#endif  // FOOTING_PROBLEM_QUOTIENTS_H_
