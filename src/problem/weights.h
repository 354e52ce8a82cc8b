// The downward load of the footing itself and of the soil cover on it, the
// same for a spread and a pile footing: the concrete over the whole plan,
// the soil everywhere but over the column.
//
//   WF  (FAREA - AC) WSH + FAREA T WCONC   kips
//   WQ  T WCONC + WSH                      ksf, on a unit area

#ifndef FOOTING_PROBLEM_WEIGHTS_H_
#define FOOTING_PROBLEM_WEIGHTS_H_

#include "problem/constants.h"

namespace footing {

struct Weights {
  float WF = 0;  // kips
  float WQ = 0;  // ksf
};

// FAREA the plan area (ft2), T the thickness (ft), AC the column area (ft2),
// WSH the pressure of the soil cover (ksf).
inline Weights FootingWeights(float FAREA, float T, float AC, float WSH) {
  Weights w;
  w.WF = (FAREA - AC) * WSH + FAREA * T * WCONC;
  w.WQ = T * WCONC + WSH;
  return w;
}

}  // namespace footing

#endif  // FOOTING_PROBLEM_WEIGHTS_H_
