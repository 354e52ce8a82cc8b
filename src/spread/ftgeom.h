// Plan properties, weights and section depths of a spread footing of width
// B, length D and thickness T.
//
//   FAREA  B D                           plan area, ft2
//   XIB    FAREA B B / 12                second moment, pressure varying along B, ft4
//   XID    FAREA D D / 12                second moment, pressure varying along D, ft4
//   HD, HB D/2, B/2                      ft
//   WF, WQ weights of concrete and soil cover (problem/weights.h)
//   HSQ    (12 T)^2                      thickness squared, in2
//   DBAR   12 T - CL                     depth to the underside of the bars, in
//   DS     DBAR - HD0                    effective depth before a bar is chosen, in
//   BETA   longer side / shorter side

#ifndef FOOTING_SPREAD_FTGEOM_H_
#define FOOTING_SPREAD_FTGEOM_H_

#include "problem/prepare.h"
#include "steps/step.h"

namespace footing {

struct SpreadGeometry {
  float FAREA = 0, XIB = 0, XID = 0, HD = 0, HB = 0, WF = 0, WQ = 0;
  float HSQ = 0, DBAR = 0, DS = 0, BETA = 0;
};

// CL the cover (in), AC the column area (ft2), WSH the soil-cover pressure (ksf).
// `rec` takes the steps (steps/step.h).
template <typename Rec>
SpreadGeometry FTGEOM(const Footing& f, float CL, float AC, float WSH, Rec& rec);
inline SpreadGeometry FTGEOM(const Footing& f, float CL, float AC, float WSH) {
  NoSteps none;
  return FTGEOM(f, CL, AC, WSH, none);
}

}  // namespace footing

#endif  // FOOTING_SPREAD_FTGEOM_H_
