// Group and section properties of a pile footing on the pattern of NP piles
// with unit distances BP and DP.
//
// The section is the concrete above the pile tops, T - DPL thick:
//   FAREA  B D; WQ, WF weight of concrete (whole thickness) and soil cover
//   DBAR   12 (T - DPL) - CL; HSQ (12 (T - DPL))^2; DS DBAR - HD0 (in)
//   DHALF  half the effective depth (ft): the punching section lies DHALF
//          outside the column faces; BPUN, DPUN its sides
//   XB1, XB2  column face to the outermost and second pile row along B
//          (never below 0); XD1, XD2 along D
//   SB1, SB2, SD1, SD2  section moduli of the group at those rows, ft
//   F..P, F..S  partial-pile factors of each row at the punching section
//          and at the beam-shear section one effective depth from the face
//
// PFACT(a, c): share of a pile row's reaction beyond a critical section at
// c from the column face, the row at a: whole when the row's centre lies
// 0.5 ft or more beyond the section, none when 0.5 ft or more inside it,
// in proportion between; none for a row at distance 0.

#ifndef FOOTING_PILES_PILPRP_H_
#define FOOTING_PILES_PILPRP_H_

#include "state/state.h"

namespace footing {

// Sizes the plan around the pattern (B and D read are the least sizes),
// then does what PILPRP does. Requires 4 <= NP <= 25.
void PILSIZ(State& s);

// Properties of the footing as it stands. Requires 4 <= NP <= 25.
void PILPRP(State& s);

float PFACT(float a, float c);

}  // namespace footing

#endif  // FOOTING_PILES_PILPRP_H_
