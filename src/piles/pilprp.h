// Group and section properties of a pile footing on the pattern of NP piles
// with unit distances BP and DP.
//
// The section is the concrete above the pile tops, T - DPL thick:
//   FAREA  B D; WQ, WF weights of concrete (whole thickness) and soil cover
//   DBAR   12 (T - DPL) - CL; HSQ (12 (T - DPL))^2; DS DBAR - HD0 (in)
//   DHALF  half the effective depth (ft): the punching section lies DHALF
//          outside the column faces; BPUN, DPUN its sides
//   XB1, XB2  column face to the outermost and second pile row along B
//          (never below 0); XD1, XD2 along D
//   SB1, SB2, SD1, SD2  section moduli of the group at those rows, ft
//   F..P, F..S  partial-pile factors of each row at the punching section
//          and at the beam-shear section one effective depth from the face
//
// PFACT(a, c): share of a pile row's reaction beyond a critical section at
// c from the column face, the row at a: whole when the row's centre lies
// 0.5 ft or more beyond the section, none when 0.5 ft or more inside it,
// in proportion between; none for a row at distance 0.

#ifndef FOOTING_PILES_PILPRP_H_
#define FOOTING_PILES_PILPRP_H_

#include <algorithm>

#include "piles/patterns.h"
#include "problem/prepare.h"
#include "problem/quotients.h"
#include "problem/weights.h"

namespace footing {

// What the corner pile loads read of the footing: its weight with the soil
// cover (kips) and the section moduli of the pile group at the outermost
// rows along B and along D (ft).
struct PileGroup {
  float WF = 0, SB1 = 0, SD1 = 0;
};

struct PileGeometry {
  PileGroup group;
  float FAREA = 0, WQ = 0;
  float DHALF = 0, BPUN = 0, DPUN = 0;
  float DBAR = 0, HSQ = 0, DS = 0, BETA = 0;
  float XB1 = 0, XD1 = 0, SB2 = 0, SD2 = 0, XB2 = 0, XD2 = 0;
  float DEFF = 0;  // effective depth, ft: the beam-shear sections lie DEFF from the faces
  float FB1P = 0, FD1P = 0, FB2P = 0, FD2P = 0;
  float FB1S = 0, FD1S = 0, FB2S = 0, FD2S = 0;
};

// The routines are inline: a pile design calls them for every step of the
// pattern.

inline float PFACT(float a, float c) {
  // Half the width, ft, over which a row's reaction passes the section.
  constexpr float kHalfPile = 0.5f;
  float r = kHalfPile + a - c;
  r = std::min(r, 1.0f);  // r > 1 becomes 1
  r = std::max(r, 0.0f);  // r < 0 becomes 0
  return a == 0 ? 0.0f : r;
}

// Properties of the footing as it stands. Requires 4 <= NP <= 25.
inline PileGeometry PILPRP(const Footing& f, const MethodValues& v) {
  const Pattern& p = kPatterns[f.NP];
  const Column& c = v.column;
  const float CL = v.design.CL, DPL = v.design.DPL;
  PileGeometry g;
  g.FAREA = f.B * f.D;
  const Weights w = FootingWeights(g.FAREA, f.T, c.AC, v.WSH);
  g.WQ = w.WQ;
  g.group.WF = w.WF;
  g.DHALF = ((f.T - DPL) - (CL + HD0) / kInPerFt) * 0.5f;
  g.BPUN = (g.DHALF + g.DHALF) + c.BC;
  g.DPUN = (g.DHALF + g.DHALF) + c.DC;
  g.DBAR = kInPerFt * (f.T - DPL);
  g.HSQ = g.DBAR * g.DBAR;
  g.DBAR = g.DBAR - CL;
  g.DS = g.DBAR - HD0;
  g.BETA = PlanSideRatio(f.B, f.D);
  g.XB1 = std::max(p.NB1 * f.BP - c.HBC, 0.0f);
  g.XD1 = std::max(p.ND1 * f.DP - c.HDC, 0.0f);
  g.group.SB1 = p.ZB1 * f.BP;
  g.SB2 = p.ZB2 * f.BP;
  g.group.SD1 = p.ZD1 * f.DP;
  g.SD2 = p.ZD2 * f.DP;
  g.XB2 = std::max(p.NB2 * f.BP - c.HBC, 0.0f);
  g.XD2 = std::max(p.ND2 * f.DP - c.HDC, 0.0f);
  g.DEFF = g.DS / kInPerFt;
  g.FB1P = PFACT(g.XB1, g.DHALF);
  g.FD1P = PFACT(g.XD1, g.DHALF);
  g.FB2P = PFACT(g.XB2, g.DHALF);
  g.FD2P = PFACT(g.XD2, g.DHALF);
  g.FB1S = PFACT(g.XB1, g.DEFF);
  g.FD1S = PFACT(g.XD1, g.DEFF);
  g.FB2S = PFACT(g.XB2, g.DEFF);
  g.FD2S = PFACT(g.XD2, g.DEFF);
  return g;
}


// The plan around the pattern of f.NP piles: the B and D read are the least
// sizes.
inline void SizePlan(Footing& f, const MethodValues& v) {
  const Pattern& p = kPatterns[f.NP];
  f.B = 2.0f * (p.NB1 * f.BP + v.design.CP);
  if (v.BMIN > f.B) f.B = v.BMIN;
  f.D = 2.0f * (p.ND1 * f.DP + v.design.CP);
  if (v.DMIN > f.D) f.D = v.DMIN;
}

// Sizes the plan around the pattern, then returns what PILPRP returns.
// Requires 4 <= NP <= 25.
inline PileGeometry PILSIZ(Footing& f, const MethodValues& v) {
  SizePlan(f, v);
  return PILPRP(f, v);
}

// PILSIZ as far as the corner pile loads need it (the same values): the
// search for a pattern computes the rest only for the pattern it keeps.
inline PileGroup SizedGroup(Footing& f, const MethodValues& v) {
  SizePlan(f, v);
  const Pattern& p = kPatterns[f.NP];
  PileGroup group;
  group.WF = FootingWeights(f.B * f.D, f.T, v.column.AC, v.WSH).WF;
  group.SB1 = p.ZB1 * f.BP;
  group.SD1 = p.ZD1 * f.DP;
  return group;
}

}  // namespace footing

#endif  // FOOTING_PILES_PILPRP_H_
