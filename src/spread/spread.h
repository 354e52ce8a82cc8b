// The spread-footing driver: one problem from its load cases to the data of
// the report pages.
//
// For every load case in deck order it computes the corner soil pressures
// and the critical-section forces and offers them to the governing-load
// table. In an investigation the footing keeps its size. In a design the
// plan grows in steps of DB and DD while the largest soil pressure exceeds
// the allowable one raised by the case's group factor, within the side-ratio
// limits, and the footing thickens in steps of DT until the section carries
// the moments and shears; the size reached is carried on to the next case,
// and the governing cases recorded earlier are brought up to the changed
// footing. In the load-factor method the soil pressures come from the
// service loads and the section forces from the factored loads.
//
// On success the reinforcement is designed and END is kDone; otherwise END
// names the failure (with SOILST, the soil solver's status behind it) and the
// case being processed is left in CLOAD for the load dump.

#ifndef FOOTING_SPREAD_SPREAD_H_
#define FOOTING_SPREAD_SPREAD_H_

#include "state/state.h"

namespace footing {

void SPREAD(State& s);

}  // namespace footing

#endif  // FOOTING_SPREAD_SPREAD_H_
