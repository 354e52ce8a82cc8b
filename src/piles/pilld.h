// Corner pile loads of one load case and the footing forces they cause.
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
// column. It works from the shares PILLD found for the same loads and
// footing, handed over as a value.

#ifndef FOOTING_PILES_PILLD_H_
#define FOOTING_PILES_PILLD_H_

#include "loads/row.h"
#include "piles/pilprp.h"

namespace footing {

// What PILLD hands to PILSHR.
struct PileShares {
  float MLT = 0;  // ML carried down through the footing, kip-ft
  float MTT = 0;  // MT carried down through the footing, kip-ft
  float QL = 0;   // share of MLT on a pile of the outermost B row, kips
  float QT = 0;   // share of MTT on a pile of the outermost D row, kips
};

struct PileLoads {
  Corners corners;  // P1 to P4, kips
  PileShares shares;
};

// RNP is the number of piles as a real. `rec` takes the steps
// (steps/step.h).
template <typename Rec>
PileLoads PILLD(const Loads& loads, float T, const PileGroup& g, float RNP, Rec& rec);
inline PileLoads PILLD(const Loads& loads, float T, const PileGroup& g, float RNP) {
  NoSteps none;
  return PILLD(loads, T, g, RNP, none);
}
template <typename Rec>
SectionForces PILSHR(float P, const PileShares& q, const Footing& f, const PileGeometry& g,
                     float RNP, Rec& rec);
inline SectionForces PILSHR(float P, const PileShares& q, const Footing& f, const PileGeometry& g,
                            float RNP) {
  NoSteps none;
  return PILSHR(P, q, f, g, RNP, none);
}

// The loads and forces of a row on the footing as it stands.
void EvaluatePileRow(Row& row, const Footing& f, const PileGeometry& g, float RNP);

// Re-evaluates a governing row for the present footing (its loads and group
// factor stay); false when its pile loads break the limits P1 MAX and P3
// MIN raised by its group factor.
bool REGOV(Row& row, const Footing& f, const PileGeometry& g, float RNP, const DesignValues& v);

}  // namespace footing

#endif  // FOOTING_PILES_PILLD_H_
