#include "spread/ftgeom.h"

#include "problem/quotients.h"
#include "problem/weights.h"

namespace footing {

SpreadGeometry FTGEOM(const Footing& f, float CL, float AC, float WSH) {
  SpreadGeometry g;
  g.FAREA = f.B * f.D;
  g.XIB = g.FAREA * f.B * f.B / 12.0f;
  g.XID = g.FAREA * f.D * f.D / 12.0f;
  g.HD = f.D * 0.5f;
  g.HB = f.B * 0.5f;
  const Weights w = FootingWeights(g.FAREA, f.T, AC, WSH);
  g.WF = w.WF;
  g.WQ = w.WQ;
  g.DBAR = kInPerFt * f.T;
  g.HSQ = g.DBAR * g.DBAR;
  g.DBAR = g.DBAR - CL;
  g.DS = g.DBAR - HD0;
  g.BETA = PlanSideRatio(f.B, f.D);
  return g;
}

}  // namespace footing
