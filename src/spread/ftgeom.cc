#include "spread/ftgeom.h"

#include <algorithm>

namespace footing {

void FTGEOM(State& s) {
  s.FAREA = s.B * s.D;
  s.XIB = s.FAREA * s.B * s.B / 12.0f;
  s.XID = s.FAREA * s.D * s.D / 12.0f;
  s.HD = s.D * 0.5f;
  s.HB = s.B * 0.5f;
  s.WF = (s.FAREA - s.AC) * s.WSH + s.FAREA * s.T * WCONC;
  s.WQ = s.T * WCONC + s.WSH;
  s.DBAR = 12.0f * s.T;
  s.HSQ = s.DBAR * s.DBAR;
  s.DBAR = s.DBAR - s.CL;
  s.DS = s.DBAR - HD0;
  s.BETA = std::max(s.B, s.D) / std::min(s.B, s.D);
}

}  // namespace footing
