/*
 * Computes a pile footing's plan and section properties on a State, reading the pattern row
 * kPatterns[s.NP]. PILSIZ widens B and D to reach the outermost rows plus CP on each side, keeps
 * at least BMIN and DMIN, then calls PILPRP, which derives the weights, depths, row distances,
 * section moduli and the partial-pile factors PFACT gives at the punching and beam-shear sections.
 */
#include "piles/pilprp.h"

#include <algorithm>

#include "piles/patterns.h"

namespace footing {

float PFACT(float a, float c) {
  // Half the width, ft, over which a row's reaction passes the section.
  constexpr float kHalfPile = 0.5f;
  // With a = 1 and c = 1.2, r = 0.3; with a = 2 the clamp gives 1.
  float r = kHalfPile + a - c;
  r = std::min(r, 1.0f);  // r > 1 becomes 1
  r = std::max(r, 0.0f);  // r < 0 becomes 0
  return a == 0 ? 0.0f : r;
}

void PILSIZ(State& s) {
  const Pattern& p = kPatterns[s.NP];
  s.B = 2.0f * (p.NB1 * s.BP + s.CP);
  if (s.BMIN > s.B) s.B = s.BMIN;
  s.D = 2.0f * (p.ND1 * s.DP + s.CP);
  if (s.DMIN > s.D) s.D = s.DMIN;
  PILPRP(s);
}

void PILPRP(State& s) {
  const Pattern& p = kPatterns[s.NP];
  s.FAREA = s.B * s.D;
  s.WQ = s.T * WCONC + s.WSH;
  s.WF = (s.FAREA - s.AC) * s.WSH + s.FAREA * s.T * WCONC;
  s.DHALF = ((s.T - s.DPL) - (s.CL + HD0) / 12.0f) * 0.5f;
  s.BPUN = (s.DHALF + s.DHALF) + s.BC;
  s.DPUN = (s.DHALF + s.DHALF) + s.DC;
  // HSQ squares this depth before CL is taken off DBAR, so the order of these lines matters.
  s.DBAR = 12.0f * (s.T - s.DPL);
  s.HSQ = s.DBAR * s.DBAR;
  s.DBAR = s.DBAR - s.CL;
  s.DS = s.DBAR - HD0;
  s.BETA = std::max(s.B, s.D) / std::min(s.B, s.D);
  s.XB1 = std::max(p.NB1 * s.BP - s.HBC, 0.0f);
  s.XD1 = std::max(p.ND1 * s.DP - s.HDC, 0.0f);
  s.SB1 = p.ZB1 * s.BP;
  s.SB2 = p.ZB2 * s.BP;
  s.SD1 = p.ZD1 * s.DP;
  s.SD2 = p.ZD2 * s.DP;
  s.XB2 = std::max(p.NB2 * s.BP - s.HBC, 0.0f);
  s.XD2 = std::max(p.ND2 * s.DP - s.HDC, 0.0f);
  const float DEFF = s.DS / 12.0f;  // effective depth, ft
  s.FB1P = PFACT(s.XB1, s.DHALF);
  s.FD1P = PFACT(s.XD1, s.DHALF);
  s.FB2P = PFACT(s.XB2, s.DHALF);
  s.FD2P = PFACT(s.XD2, s.DHALF);
  s.FB1S = PFACT(s.XB1, DEFF);
  s.FD1S = PFACT(s.XD1, DEFF);
  s.FB2S = PFACT(s.XB2, DEFF);
  s.FD2S = PFACT(s.XD2, DEFF);
}

}  // namespace footing
