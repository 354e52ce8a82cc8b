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
#include <string>
#include <utility>

#include "piles/patterns.h"
#include "problem/prepare.h"
#include "problem/quotients.h"
#include "problem/weights.h"
#include "steps/step.h"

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
// pattern. Each takes a recorder for its steps (steps/step.h); the forms
// without one are those of the design.

inline float PFACT(float a, float c) {
  // Half the width, ft, over which a row's reaction passes the section.
  constexpr float kHalfPile = 0.5f;
  float r = kHalfPile + a - c;
  r = std::min(r, 1.0f);  // r > 1 becomes 1
  r = std::max(r, 0.0f);  // r < 0 becomes 0
  return a == 0 ? 0.0f : r;
}

// The steps of the pile group's properties.
namespace pile_steps {
inline constexpr StepDef kFAREA{"FAREA", "B * D", "ft2", "4.4"};
inline constexpr StepDef kDHALF{"DHALF", "((T - DPL) - (CL + 0.375) / 12) * 0.5", "ft", "4.4"};
inline constexpr StepDef kBPUN{"BPUN", "(DHALF + DHALF) + BC", "ft", "7.2"};
inline constexpr StepDef kDPUN{"DPUN", "(DHALF + DHALF) + DC", "ft", "7.2"};
inline constexpr StepDef kHSQ{"HSQ", "(12 * (T - DPL)) * (12 * (T - DPL))", "in2", "4.4"};
inline constexpr StepDef kDBAR{"DBAR", "12 * (T - DPL) - CL", "in", "4.4"};
inline constexpr StepDef kDS{"DS", "DBAR - 0.375", "in", "4.4"};
inline constexpr StepDef kBETA{"BETA", "max(B, D) / min(B, D)", "", "4.4"};
inline constexpr StepDef kDEFF{"DEFF", "DS / 12", "ft", "4.4"};
inline constexpr StepDef kXB1{"XB1", "max(NB1 * BP - HBC, 0)", "ft", "6.1"};
inline constexpr StepDef kXD1{"XD1", "max(ND1 * DP - HDC, 0)", "ft", "6.1"};
inline constexpr StepDef kXB2{"XB2", "max(NB2 * BP - HBC, 0)", "ft", "6.1"};
inline constexpr StepDef kXD2{"XD2", "max(ND2 * DP - HDC, 0)", "ft", "6.1"};
inline constexpr StepDef kSB1{"SB1", "ZB1 * BP", "ft", "6.1"};
inline constexpr StepDef kSB2{"SB2", "ZB2 * BP", "ft", "6.1"};
inline constexpr StepDef kSD1{"SD1", "ZD1 * DP", "ft", "6.1"};
inline constexpr StepDef kSD2{"SD2", "ZD2 * DP", "ft", "6.1"};
// For the checker: the distances of the outermost rows and the sums of the
// squares of the piles' distances, which the section moduli stand for.
inline constexpr StepDef kXROW{"x1", "NB1 * BP", "ft", "6.1"};
inline constexpr StepDef kYROW{"y1", "ND1 * DP", "ft", "6.1"};
inline constexpr StepDef kSUMX2{"SUMX2", "2 * (KB1 * NB1 * NB1 + KB2 * NB2 * NB2) * BP * BP",
                                "ft2", "6.1"};
inline constexpr StepDef kSUMY2{"SUMY2", "2 * (KD1 * ND1 * ND1 + KD2 * ND2 * ND2) * DP * DP",
                                "ft2", "6.1"};
// The pattern's table values.
inline constexpr StepDef kNP{"NP", "", "", "6.1"};
inline constexpr StepDef kNB1{"NB1", "", "", "6.1"};
inline constexpr StepDef kNB2{"NB2", "", "", "6.1"};
inline constexpr StepDef kND1{"ND1", "", "", "6.1"};
inline constexpr StepDef kND2{"ND2", "", "", "6.1"};
inline constexpr StepDef kKB1{"KB1", "", "", "6.1"};
inline constexpr StepDef kKB2{"KB2", "", "", "6.1"};
inline constexpr StepDef kKD1{"KD1", "", "", "6.1"};
inline constexpr StepDef kKD2{"KD2", "", "", "6.1"};
inline constexpr StepDef kZB1{"ZB1", "", "", "6.1"};
inline constexpr StepDef kZB2{"ZB2", "", "", "6.1"};
inline constexpr StepDef kZD1{"ZD1", "", "", "6.1"};
inline constexpr StepDef kZD2{"ZD2", "", "", "6.1"};

// The share of a row at a section, and its form for a row under the column.
struct ShareSteps {
  StepDef share, none;
};
inline constexpr ShareSteps kFB1P{{"FB1P", "max(min(0.5 + XB1 - DHALF, 1), 0)", "", "7.2"},
                                  {"FB1P", "0", "", "7.2"}};
inline constexpr ShareSteps kFD1P{{"FD1P", "max(min(0.5 + XD1 - DHALF, 1), 0)", "", "7.2"},
                                  {"FD1P", "0", "", "7.2"}};
inline constexpr ShareSteps kFB2P{{"FB2P", "max(min(0.5 + XB2 - DHALF, 1), 0)", "", "7.2"},
                                  {"FB2P", "0", "", "7.2"}};
inline constexpr ShareSteps kFD2P{{"FD2P", "max(min(0.5 + XD2 - DHALF, 1), 0)", "", "7.2"},
                                  {"FD2P", "0", "", "7.2"}};
inline constexpr ShareSteps kFB1S{{"FB1S", "max(min(0.5 + XB1 - DEFF, 1), 0)", "", "7.2"},
                                  {"FB1S", "0", "", "7.2"}};
inline constexpr ShareSteps kFD1S{{"FD1S", "max(min(0.5 + XD1 - DEFF, 1), 0)", "", "7.2"},
                                  {"FD1S", "0", "", "7.2"}};
inline constexpr ShareSteps kFB2S{{"FB2S", "max(min(0.5 + XB2 - DEFF, 1), 0)", "", "7.2"},
                                  {"FB2S", "0", "", "7.2"}};
inline constexpr ShareSteps kFD2S{{"FD2S", "max(min(0.5 + XD2 - DEFF, 1), 0)", "", "7.2"},
                                  {"FD2S", "0", "", "7.2"}};
}  // namespace pile_steps

template <typename Rec>
float PFACT(float a, float c, const pile_steps::ShareSteps& s, Rec& rec) {
  const float share = PFACT(a, c);
  if (a == 0) {
    rec.Note("The row lies under the column: it counts nothing.");
    rec.Put(s.none, share);
  } else {
    rec.Put(s.share, share, a, c);
  }
  return share;
}

// The pattern's values, as the tables give them, for a derivation.
template <typename Rec>
void RecordPattern(int NP, Rec& rec) {
  if constexpr (Rec::kOn) {
    namespace s = pile_steps;
    const Pattern& p = kPatterns[NP];
    const std::string source = "the pattern of " + std::to_string(NP) + " piles";
    rec.Given(s::kNP, static_cast<float>(NP), source);
    for (const auto& [def, value] :
         {std::pair{&s::kNB1, p.NB1}, {&s::kNB2, p.NB2}, {&s::kKB1, float(p.KB1)},
          {&s::kKB2, float(p.KB2)}, {&s::kZB1, p.ZB1}, {&s::kZB2, p.ZB2}, {&s::kND1, p.ND1},
          {&s::kND2, p.ND2}, {&s::kKD1, float(p.KD1)}, {&s::kKD2, float(p.KD2)},
          {&s::kZD1, p.ZD1}, {&s::kZD2, p.ZD2}}) {
      rec.Given(*def, value, source);
    }
  }
}

// The rows of the pattern: their distances from the centre lines and the
// column faces, and the group's section moduli at them.
template <typename Rec>
void PileRows(const Footing& f, const Column& c, PileGeometry& g, Rec& rec) {
  namespace s = pile_steps;
  const Pattern& p = kPatterns[f.NP];
  g.XB1 = std::max(p.NB1 * f.BP - c.HBC, 0.0f);
  g.XD1 = std::max(p.ND1 * f.DP - c.HDC, 0.0f);
  g.group.SB1 = p.ZB1 * f.BP;
  g.SB2 = p.ZB2 * f.BP;
  g.group.SD1 = p.ZD1 * f.DP;
  g.SD2 = p.ZD2 * f.DP;
  g.XB2 = std::max(p.NB2 * f.BP - c.HBC, 0.0f);
  g.XD2 = std::max(p.ND2 * f.DP - c.HDC, 0.0f);
  if constexpr (Rec::kOn) {
    const float KB1 = static_cast<float>(p.KB1), KB2 = static_cast<float>(p.KB2);
    const float KD1 = static_cast<float>(p.KD1), KD2 = static_cast<float>(p.KD2);
    rec.Put(s::kXROW, p.NB1 * f.BP, p.NB1, f.BP);
    rec.Put(s::kSUMX2, 2.0f * (KB1 * p.NB1 * p.NB1 + KB2 * p.NB2 * p.NB2) * f.BP * f.BP, KB1,
            p.NB1, KB2, p.NB2, f.BP);
    rec.Put(s::kYROW, p.ND1 * f.DP, p.ND1, f.DP);
    rec.Put(s::kSUMY2, 2.0f * (KD1 * p.ND1 * p.ND1 + KD2 * p.ND2 * p.ND2) * f.DP * f.DP, KD1,
            p.ND1, KD2, p.ND2, f.DP);
  }
  rec.Put(s::kSB1, g.group.SB1, p.ZB1, f.BP);
  rec.Put(s::kSB2, g.SB2, p.ZB2, f.BP);
  rec.Put(s::kSD1, g.group.SD1, p.ZD1, f.DP);
  rec.Put(s::kSD2, g.SD2, p.ZD2, f.DP);
  rec.Put(s::kXB1, g.XB1, p.NB1, f.BP, c.HBC);
  rec.Put(s::kXB2, g.XB2, p.NB2, f.BP, c.HBC);
  rec.Put(s::kXD1, g.XD1, p.ND1, f.DP, c.HDC);
  rec.Put(s::kXD2, g.XD2, p.ND2, f.DP, c.HDC);
}

// Properties of the footing as it stands. Requires 4 <= NP <= 25.
template <typename Rec>
PileGeometry PILPRP(const Footing& f, const MethodValues& v, Rec& rec) {
  namespace s = pile_steps;
  const Column& c = v.column;
  const float CL = v.design.CL, DPL = v.design.DPL;
  PileGeometry g;
  g.FAREA = f.B * f.D;
  rec.Put(s::kFAREA, g.FAREA, f.B, f.D);
  const Weights w = FootingWeights(g.FAREA, f.T, c.AC, v.WSH, rec);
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
  rec.Put(s::kHSQ, g.HSQ, f.T, DPL);
  rec.Put(s::kDBAR, g.DBAR, f.T, DPL, CL);
  rec.Put(s::kDS, g.DS, g.DBAR);
  rec.Put(s::kBETA, g.BETA, f.B, f.D);
  rec.Put(s::kDHALF, g.DHALF, f.T, DPL, CL);
  rec.Put(s::kBPUN, g.BPUN, g.DHALF, c.BC);
  rec.Put(s::kDPUN, g.DPUN, g.DHALF, c.DC);
  PileRows(f, c, g, rec);
  g.DEFF = g.DS / kInPerFt;
  rec.Put(s::kDEFF, g.DEFF, g.DS);
  g.FB1P = PFACT(g.XB1, g.DHALF, s::kFB1P, rec);
  g.FD1P = PFACT(g.XD1, g.DHALF, s::kFD1P, rec);
  g.FB2P = PFACT(g.XB2, g.DHALF, s::kFB2P, rec);
  g.FD2P = PFACT(g.XD2, g.DHALF, s::kFD2P, rec);
  g.FB1S = PFACT(g.XB1, g.DEFF, s::kFB1S, rec);
  g.FD1S = PFACT(g.XD1, g.DEFF, s::kFD1S, rec);
  g.FB2S = PFACT(g.XB2, g.DEFF, s::kFB2S, rec);
  g.FD2S = PFACT(g.XD2, g.DEFF, s::kFD2S, rec);
  return g;
}
inline PileGeometry PILPRP(const Footing& f, const MethodValues& v) {
  NoSteps none;
  return PILPRP(f, v, none);
}


// The plan around the pattern of f.NP piles: the B and D read are the least
// sizes.
namespace pile_steps {
inline constexpr StepDef kPlanB{"B", "max(2 * (NB1 * BP + CP), BMIN)", "ft", "4.4"};
inline constexpr StepDef kPlanD{"D", "max(2 * (ND1 * DP + CP), DMIN)", "ft", "4.4"};
}  // namespace pile_steps
template <typename Rec>
void SizePlan(Footing& f, const MethodValues& v, Rec& rec) {
  const Pattern& p = kPatterns[f.NP];
  f.B = 2.0f * (p.NB1 * f.BP + v.design.CP);
  if (v.BMIN > f.B) f.B = v.BMIN;
  f.D = 2.0f * (p.ND1 * f.DP + v.design.CP);
  if (v.DMIN > f.D) f.D = v.DMIN;
  rec.Put(pile_steps::kPlanB, f.B, p.NB1, f.BP, v.design.CP, v.BMIN);
  rec.Put(pile_steps::kPlanD, f.D, p.ND1, f.DP, v.design.CP, v.DMIN);
}
inline void SizePlan(Footing& f, const MethodValues& v) {
  NoSteps none;
  SizePlan(f, v, none);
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
