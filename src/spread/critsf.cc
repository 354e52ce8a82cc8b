/*
 * Finds the design forces of a spread footing at its critical sections for one load case.
 * CriticalSections places the column faces, the beam-shear sections and the punching perimeter
 * from the effective depth. CRITSF averages the corner pressures into edge-midpoint and centre
 * values, runs Cantilever once along B and once along D, and then takes punching shear. Each value
 * goes to the recorder right after it is computed.
 */
#include "spread/critsf.h"

#include "problem/quotients.h"

namespace footing {
namespace {

// The StepDef formulas are only text for the recorder, and the arithmetic lives in the functions
// below, so a change to one must be mirrored in the other.
constexpr StepDef kDF{"DF", "DS / 12", "ft", "7"};
constexpr StepDef kBPUN{"BPUN", "BC + DF", "ft", "7"};
constexpr StepDef kDPUN{"DPUN", "DC + DF", "ft", "7"};
constexpr StepDef kA14{"A14", "(P1 + P4) * 0.5", "ksf", "7.1"};
constexpr StepDef kA12{"A12", "(P1 + P2) * 0.5", "ksf", "7.1"};
constexpr StepDef kA13{"A13", "(P1 + P3) * 0.5", "ksf", "7.1"};
constexpr StepDef kPPUN{"PPUN", "P - (A13 - WF / FAREA) * BPUN * DPUN", "kips", "7.1"};
constexpr StepDef kFVP{"FVP", "PPUN / (2 * (BPUN + DPUN))", "kips/ft", "7.1"};
constexpr StepDef kFVPNone{"FVP", "0", "kips/ft", "7.1"};

// The steps of a cantilever strip, in the names of its direction.
struct StripSteps {
  const char* heading;
  StepDef XV, G, PFACE, PV, LV, shear, LM, moment;
};
constexpr StripSteps kAlongB{
    "Strip along B (the L direction), from the column face to the edge at corner 1",
    {"XV", "HBC + DF", "ft", "7"},
    {"G", "(A14 - A13) / HB", "ksf/ft", "7.1"},
    {"PFACE", "G * HBC + A13", "ksf", "7.1"},
    {"PV", "G * XV + A13", "ksf", "7.1"},
    {"LV", "max(HB - XV, 0)", "ft", "7.1"},
    {"FVL", "((PV + A14) * 0.5 - WQ) * LV", "kips/ft", "7.1"},
    {"LM", "HB - HBC", "ft", "7.1"},
    {"FML", "LM * LM * (PFACE / 6 + A14 / 3 - WQ * 0.5)", "kip-ft/ft", "7.1"}};
constexpr StripSteps kAlongD{
    "Strip along D (the T direction), from the column face to the edge at corner 1",
    {"XV", "HDC + DF", "ft", "7"},
    {"G", "(A12 - A13) / HD", "ksf/ft", "7.1"},
    {"PFACE", "G * HDC + A13", "ksf", "7.1"},
    {"PV", "G * XV + A13", "ksf", "7.1"},
    {"LV", "max(HD - XV, 0)", "ft", "7.1"},
    {"FVT", "((PV + A12) * 0.5 - WQ) * LV", "kips/ft", "7.1"},
    {"LM", "HD - HDC", "ft", "7.1"},
    {"FMT", "LM * LM * (PFACE / 6 + A12 / 3 - WQ * 0.5)", "kip-ft/ft", "7.1"}};

struct Strip {
  float moment, shear;
};

// A cantilever strip with centre pressure A13 and edge pressure AEDGE, half
// footing length HALF, the column face at HCOL and the shear section at XV
// from the centre.
template <typename Rec>
Strip Cantilever(float A13, float AEDGE, float HALF, float HCOL, float XV, float WQ, float DF,
                 const StripSteps& s, Rec& rec) {
  // The pressure is linear from A13 at the centre to AEDGE at HALF. For example, A13 = 2, AEDGE =
  // 4, HALF = 5, HCOL = 1, XV = 2 and WQ = 0.5 give G = 0.4, PFACE = 2.4, PV = 2.8, LV = 3 and
  // shear 8.7. With LM = 4, the moment is 16 × (0.4 + 1.333 − 0.25) ≈ 23.7.
  float G = (AEDGE - A13) / HALF;  // pressure gradient
  float PFACE = G * HCOL + A13;    // pressure at the column face
  float PV = G * XV + A13;
  float LV = HALF - XV;
  // A shear section beyond the edge leaves no strip outside it, so LV is clipped to 0 and the beam
  // shear becomes 0.
  if (LV < 0) LV = 0.0f;
  float shear = ((PV + AEDGE) * 0.5f - WQ) * LV;
  float LM = HALF - HCOL;          // cantilever length
  // Trapezoidal pressure from PFACE to AEDGE less the uniform WQ.
  float moment = LM * LM * (PFACE / 6.0f + AEDGE / 3.0f - WQ * 0.5f);
  rec.Heading(s.heading);
  rec.Put(s.XV, XV, HCOL, DF);
  rec.Put(s.G, G, AEDGE, A13, HALF);
  rec.Put(s.PFACE, PFACE, G, HCOL, A13);
  rec.Put(s.PV, PV, G, XV, A13);
  rec.Put(s.LV, LV, HALF, XV);
  rec.Put(s.shear, shear, PV, AEDGE, WQ, LV);
  rec.Put(s.LM, LM, HALF, HCOL);
  rec.Put(s.moment, moment, LM, PFACE, AEDGE, WQ);
  return {moment, shear};
}

}  // namespace

template <typename Rec>
SpreadSections CriticalSections(const SpreadGeometry& g, const Column& c, Rec& rec) {
  SpreadSections s;
  // DS is in inches, and dividing by kInPerFt gives the effective depth in feet that every section
  // below uses.
  s.DF = g.DS / kInPerFt;
  s.face_B = c.HBC;
  s.face_D = c.HDC;
  s.shear_B = c.HBC + s.DF;
  s.shear_D = c.HDC + s.DF;
  // The punching sides add DF to the full column width, which is half an effective depth beyond
  // each face. The shear sections add a whole DF to the half widths.
  s.BPUN = c.BC + s.DF;
  s.DPUN = c.DC + s.DF;
  rec.Put(kDF, s.DF, g.DS);
  rec.Put(kBPUN, s.BPUN, c.BC, s.DF);
  rec.Put(kDPUN, s.DPUN, c.DC, s.DF);
  return s;
}

// Only these two recorder types are instantiated, because the template body lives in this file.
template SpreadSections CriticalSections(const SpreadGeometry&, const Column&, NoSteps&);
template SpreadSections CriticalSections(const SpreadGeometry&, const Column&, StepRecorder&);

template <typename Rec>
SectionForces CRITSF(float P, const Corners& p, const Footing& f, const SpreadGeometry& g,
                     const Column& c, Rec& rec) {
  SectionForces out;
  // An exact zero P1 returns the default SectionForces before any section is placed, so nothing
  // else is recorded.
  if (p.P1 == 0) {  // no load at all
    rec.Note("P1 = 0: no load on the footing, and no section forces.");
    return out;
  }
  const SpreadSections at = CriticalSections(g, c, rec);
  float A14 = (p.P1 + p.P4) * 0.5f;  // middle of edge 1-4
  float A12 = (p.P1 + p.P2) * 0.5f;  // middle of edge 1-2
  float A13 = (p.P1 + p.P3) * 0.5f;  // centre of the plan
  rec.Put(kA14, A14, p.P1, p.P4);
  rec.Put(kA12, A12, p.P1, p.P2);
  rec.Put(kA13, A13, p.P1, p.P3);
  Strip L = Cantilever(A13, A14, g.HB, c.HBC, at.shear_B, g.WQ, at.DF, kAlongB, rec);
  out.FVL = L.shear;
  out.FML = L.moment;
  Strip T = Cantilever(A13, A12, g.HD, c.HDC, at.shear_D, g.WQ, at.DF, kAlongD, rec);
  out.FVT = T.shear;
  out.FMT = T.moment;
  // The net soil pressure inside the perimeter is the centre pressure A13 less the footing's own
  // weight per plan area, WF / FAREA. The load it carries over BPUN × DPUN is subtracted from the
  // column load P.
  const float punching_load = P - (A13 - g.WF / g.FAREA) * at.BPUN * at.DPUN;
  out.FVP = PerFootOfPerimeter(punching_load, 2.0f * (at.BPUN + at.DPUN));
  rec.Heading("Punching: the perimeter half an effective depth outside the column faces");
  rec.Put(kPPUN, punching_load, P, A13, g.WF, g.FAREA, at.BPUN, at.DPUN);
  // FVP is computed and PPUN is recorded in both branches. When the perimeter reaches or passes
  // either footing side, FVP is overwritten with 0 and the zero formula is recorded instead.
  if (f.B <= at.BPUN || f.D <= at.DPUN) {
    out.FVP = 0.0f;
    rec.Note("The perimeter reaches the edge of the footing (B <= BPUN or D <= DPUN): "
             "no punching shear.");
    rec.Put(kFVPNone, out.FVP);
  } else {
    rec.Put(kFVP, out.FVP, punching_load, at.BPUN, at.DPUN);
  }
  return out;
}

template SectionForces CRITSF(float, const Corners&, const Footing&, const SpreadGeometry&,
                              const Column&, NoSteps&);
template SectionForces CRITSF(float, const Corners&, const Footing&, const SpreadGeometry&,
                              const Column&, StepRecorder&);

}  // namespace footing
