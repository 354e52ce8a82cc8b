// The pile-footing driver: one problem whose footing stands on piles.
//
// An investigation takes the footing as read (B, D, T, NP raised to at least
// 4, BP, DP). A design chooses it: starting from the number of piles read at
// the smallest pile distances, it widens the pattern step by step up to its
// largest distances and then takes the pattern with one pile more, until
// under every load case the largest corner pile load is within P1 MAX and
// the smallest within P3 MIN, both raised by the case's group factor (tested
// with the service loads). The plan follows from the pattern, with the B and
// D read as least sizes. The thickness grows in steps of DT until the
// section with trial steel carries the footing forces (from the factored
// loads in the load-factor method). When a pass over the load cases has
// changed both the number of piles and the thickness, the cases are taken
// up again from the thickness read, with the piles reached (one fewer when
// they grew by more than one). A design ends on a footing on which every
// case keeps its pile loads within the limits: a case that breaks them on
// the final footing (it was held to them on the footing of its time) widens
// the pattern, and the cases are taken up again.

#ifndef FOOTING_SOLVE_PILDRV_H_
#define FOOTING_SOLVE_PILDRV_H_

#include "solve/result.h"

namespace footing {

DriverOutcome PILDRV(const MethodValues& v);
// A design taken up again on the footing `again` (the one it ended on,
// thickened): every load case from the first, on that thickness and that
// pattern, the distances as they stand.
DriverOutcome PILDRV(const MethodValues& v, const Footing& again);

}  // namespace footing

#endif  // FOOTING_SOLVE_PILDRV_H_
