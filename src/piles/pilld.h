// Corner pile loads of the load case in the working row and the footing
// forces they cause.
//
// PILLD: the moments carried down through the footing, MLT = |VL T + ML|
// and MTT = |VT T + MT|, shared among the piles by the group's section
// moduli, with the axial load and the footing weight shared equally:
//   P1 both moment terms add (largest)   P3 both subtract (smallest)
//   P2 MT adds, ML subtracts              P4 ML adds, MT subtracts
// PILSHR: from the pile reactions without the footing weight, the moments
// at the column face (FML from the rows along B, per foot of D; FMT from
// the rows along D, per foot of B), the beam shears one effective depth
// from the face and the punching shear on the section DHALF around the
// column. PILSHR needs the shares PILLD found for the same row and footing,
// handed over as a value.

#ifndef FOOTING_PILES_PILLD_H_
#define FOOTING_PILES_PILLD_H_

#include "state/state.h"

namespace footing {

// What PILLD hands to PILSHR.
struct PileShares {
  float MLT;  // ML carried down through the footing, kip-ft
  float MTT;  // MT carried down through the footing, kip-ft
  float QL;   // share of MLT on a pile of the outermost B row, kips
  float QT;   // share of MTT on a pile of the outermost D row, kips
};

PileShares PILLD(State& s);
void PILSHR(State& s, const PileShares& q);

// Re-evaluates governing row r for the present footing: PILLD and PILSHR on
// its loads, then clears PILEOK when its pile loads break the limits raised
// by its group factor. Overwrites the working row.
void REGOV(State& s, int r);

}  // namespace footing

#endif  // FOOTING_PILES_PILLD_H_
