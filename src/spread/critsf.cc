#include "spread/critsf.h"

#include "problem/quotients.h"

namespace footing {
namespace {

struct Strip {
  float moment, shear;
};

// A cantilever strip with centre pressure A13 and edge pressure AEDGE, half
// footing length HALF, the column face at HCOL and the shear section at XV
// from the centre.
Strip Cantilever(float A13, float AEDGE, float HALF, float HCOL, float XV, float WQ) {
  float G = (AEDGE - A13) / HALF;  // pressure gradient
  float PFACE = G * HCOL + A13;    // pressure at the column face
  float PV = G * XV + A13;
  float LV = HALF - XV;
  if (LV < 0) LV = 0.0f;
  float shear = ((PV + AEDGE) * 0.5f - WQ) * LV;
  float LM = HALF - HCOL;          // cantilever length
  // Trapezoidal pressure from PFACE to AEDGE less the uniform WQ.
  float moment = LM * LM * (PFACE / 6.0f + AEDGE / 3.0f - WQ * 0.5f);
  return {moment, shear};
}

}  // namespace

SpreadSections CriticalSections(const SpreadGeometry& g, const Column& c) {
  SpreadSections s;
  s.DF = g.DS / kInPerFt;
  s.face_B = c.HBC;
  s.face_D = c.HDC;
  s.shear_B = c.HBC + s.DF;
  s.shear_D = c.HDC + s.DF;
  s.BPUN = c.BC + s.DF;
  s.DPUN = c.DC + s.DF;
  return s;
}

SectionForces CRITSF(float P, const Corners& p, const Footing& f, const SpreadGeometry& g,
                     const Column& c) {
  SectionForces out;
  if (p.P1 == 0) return out;  // no load at all
  const SpreadSections at = CriticalSections(g, c);
  float A14 = (p.P1 + p.P4) * 0.5f;  // middle of edge 1-4
  float A12 = (p.P1 + p.P2) * 0.5f;  // middle of edge 1-2
  float A13 = (p.P1 + p.P3) * 0.5f;  // centre of the plan
  Strip L = Cantilever(A13, A14, g.HB, c.HBC, at.shear_B, g.WQ);
  out.FVL = L.shear;
  out.FML = L.moment;
  Strip T = Cantilever(A13, A12, g.HD, c.HDC, at.shear_D, g.WQ);
  out.FVT = T.shear;
  out.FMT = T.moment;
  const float punching_load = P - (A13 - g.WF / g.FAREA) * at.BPUN * at.DPUN;
  out.FVP = PerFootOfPerimeter(punching_load, 2.0f * (at.BPUN + at.DPUN));
  if (f.B <= at.BPUN || f.D <= at.DPUN) out.FVP = 0.0f;
  return out;
}

}  // namespace footing
