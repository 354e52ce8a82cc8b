// Forces at the critical sections of a spread footing, from the corner
// pressures of the working row.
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

#include "state/state.h"

namespace footing {

void CRITSF(State& s);

}  // namespace footing

#endif  // FOOTING_SPREAD_CRITSF_H_
