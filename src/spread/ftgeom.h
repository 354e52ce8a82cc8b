// Plan properties, weights and section depths of a spread footing of the
// current width B, length D and thickness T.
//
//   FAREA  B D                           plan area, ft2
//   XIB    FAREA B B / 12                second moment, pressure varying along B, ft4
//   XID    FAREA D D / 12                second moment, pressure varying along D, ft4
//   HD, HB D/2, B/2                      ft
//   WF     (FAREA - AC) WSH + FAREA T WCONC   footing concrete and soil cover off the column, kips
//   WQ     T WCONC + WSH                 their pressure on a unit area, ksf
//   HSQ    (12 T)^2                      thickness squared, in2
//   DBAR   12 T - CL                     depth to the underside of the bars, in
//   DS     DBAR - HD0                    effective depth before a bar is chosen, in
//   BETA   longer side / shorter side

#ifndef FOOTING_SPREAD_FTGEOM_H_
#define FOOTING_SPREAD_FTGEOM_H_

#include "state/state.h"

namespace footing {

void FTGEOM(State& s);

}  // namespace footing

#endif  // FOOTING_SPREAD_FTGEOM_H_
