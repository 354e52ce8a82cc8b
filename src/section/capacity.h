// Capacities of a one-foot strip of footing section with steel area ASC
// (in2/ft) at effective depth DS (in); BD = BW DS must be set by the caller.
// Both write MTCAP (kip-ft/ft), VBCAP and VPCAP (kips/ft) of result row 1.
//
// CAPSL, service-load method: cracked elastic section; the moment is the
// smaller of those at which the concrete reaches FCD and the steel FSD.
// CAPLF, load-factor method: rectangular stress block with the steel at FSD.
// The shear capacities are the design shear stresses times the strip area.

#ifndef FOOTING_SECTION_CAPACITY_H_
#define FOOTING_SECTION_CAPACITY_H_

#include "state/state.h"

namespace footing {

void CAPSL(State& s);
void CAPLF(State& s);

}  // namespace footing

#endif  // FOOTING_SECTION_CAPACITY_H_
