// The downward load of the footing itself and of the soil cover on it, the
// same for a spread and a pile footing: the concrete over the whole plan,
// the soil everywhere but over the column.
//
//   WF  (FAREA - AC) WSH + FAREA T WCONC   kips
//   WQ  T WCONC + WSH                      ksf, on a unit area

#ifndef FOOTING_PROBLEM_WEIGHTS_H_
#define FOOTING_PROBLEM_WEIGHTS_H_

#include "problem/constants.h"
#include "steps/step.h"

namespace footing {

struct Weights {
  float WF = 0;  // kips
  float WQ = 0;  // ksf
};

// The steps of the weights, for a derivation.
inline constexpr StepDef kStepWF{"WF", "(FAREA - AC) * WSH + FAREA * T * 0.15", "kips", "4.1"};
inline constexpr StepDef kStepWQ{"WQ", "T * 0.15 + WSH", "ksf", "4.1"};

// FAREA the plan area (ft2), T the thickness (ft), AC the column area (ft2),
// WSH the pressure of the soil cover (ksf).
template <typename Rec>
Weights FootingWeights(float FAREA, float T, float AC, float WSH, Rec& rec) {
  Weights w;
  w.WF = (FAREA - AC) * WSH + FAREA * T * WCONC;
  w.WQ = T * WCONC + WSH;
  rec.Put(kStepWF, w.WF, FAREA, AC, WSH, T);
  rec.Put(kStepWQ, w.WQ, T, WSH);
  return w;
}
inline Weights FootingWeights(float FAREA, float T, float AC, float WSH) {
  NoSteps none;
  return FootingWeights(FAREA, T, AC, WSH, none);
}

}  // namespace footing

#endif  // FOOTING_PROBLEM_WEIGHTS_H_
