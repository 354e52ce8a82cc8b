// Forces at the critical sections of a spread footing, from the corner
// pressures of one load case.
//
// Each direction is a cantilever strip one foot wide from the column face to
// the footing edge on the side of corner 1, loaded by the pressure plane
// along the centre line less the weight of concrete and soil cover WQ:
//   FML, FVL  strip along B: moment at the column face, beam shear one
//             effective depth from it
//   FMT, FVT  strip along D
//   FVP       punching shear per foot of the perimeter half an effective
//             depth around the column: the column load less the net soil
//             reaction inside the perimeter; 0 when the perimeter reaches
//             the footing edge.

#ifndef FOOTING_SPREAD_CRITSF_H_
#define FOOTING_SPREAD_CRITSF_H_

#include "loads/row.h"
#include "spread/ftgeom.h"

namespace footing {

// Where the critical sections lie, in feet from the centre lines of the
// plan: the faces of the column, the beam-shear sections one effective
// depth beyond them, and the sides of the punching perimeter (half an
// effective depth outside each face).
struct SpreadSections {
  float DF = 0;              // effective depth, ft
  float face_B = 0, face_D = 0;    // HBC, HDC
  float shear_B = 0, shear_D = 0;  // HBC + DF, HDC + DF
  float BPUN = 0, DPUN = 0;        // BC + DF, DC + DF
};
template <typename Rec>
SpreadSections CriticalSections(const SpreadGeometry& g, const Column& c, Rec& rec);
inline SpreadSections CriticalSections(const SpreadGeometry& g, const Column& c) {
  NoSteps none;
  return CriticalSections(g, c, none);
}

// P the column load of the case, p its corner pressures. `rec` takes the
// steps (steps/step.h).
template <typename Rec>
SectionForces CRITSF(float P, const Corners& p, const Footing& f, const SpreadGeometry& g,
                     const Column& c, Rec& rec);
inline SectionForces CRITSF(float P, const Corners& p, const Footing& f, const SpreadGeometry& g,
                            const Column& c) {
  NoSteps none;
  return CRITSF(P, p, f, g, c, none);
}

}  // namespace footing

#endif  // FOOTING_SPREAD_CRITSF_H_
