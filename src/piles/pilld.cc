/*
 * Turns one row of column loads into the pile loads at the four corners and the forces at the
 * footing's critical sections. PILLD gives the moments at the pile tops, the share each adds per
 * pile, and the corner loads P1 to P4. PILSHR takes those shares and the pattern's tables to give
 * moment and beam shear per foot in both directions, and the punching shear. EvaluatePileRow runs
 * the two in that order into a Row; REGOV does the same and then checks the corner loads against
 * limits scaled by the row's GF.
 */
#include "piles/pilld.h"

#include <cmath>
#include <string>

#include "piles/patterns.h"
#include "problem/quotients.h"

namespace footing {
namespace {

// Each StepDef pairs a recorded quantity with its printed formula, unit and print format. The
// formula text is not tied to the arithmetic below, so the two must be changed together.
constexpr StepDef kMTT{"MTT", "abs(VT * T + MT)", "kip-ft", "4.2"};
constexpr StepDef kMLT{"MLT", "abs(VL * T + ML)", "kip-ft", "4.2"};
constexpr StepDef kQL{"QL", "MLT / SB1", "kips", "6.2"};
constexpr StepDef kQT{"QT", "MTT / SD1", "kips", "6.2"};
constexpr StepDef kQP{"QP", "(P + WF) / NP", "kips", "6.2"};
constexpr StepDef kP1{"P1", "(QP + QL) + QT", "kips", "6.2"};
constexpr StepDef kP2{"P2", "(QP + QT) - QL", "kips", "6.2"};
constexpr StepDef kP3{"P3", "(QP - QL) - QT", "kips", "6.2"};
constexpr StepDef kP4{"P4", "(QP - QT) + QL", "kips", "6.2"};

// The section forces use QPN, which leaves out the footing weight WF. The corner loads use QP,
// which includes it.
constexpr StepDef kQPN{"QPN", "P / NP", "kips", "7.2"};
constexpr StepDef kRB1{"RB1", "(QPN + QL) * KB1", "kips", "7.2"};
constexpr StepDef kRB2{"RB2", "(MLT / SB2 + QPN) * KB2", "kips", "7.2"};
constexpr StepDef kFML{"FML", "(RB1 * XB1 + RB2 * XB2) / D", "kip-ft/ft", "7.2"};
constexpr StepDef kFVL{"FVL", "(RB1 * FB1S + RB2 * FB2S) / D", "kips/ft", "7.2"};
constexpr StepDef kRD1{"RD1", "(QPN + QT) * KD1", "kips", "7.2"};
constexpr StepDef kRD2{"RD2", "(MTT / SD2 + QPN) * KD2", "kips", "7.2"};
constexpr StepDef kFMT{"FMT", "(RD1 * XD1 + RD2 * XD2) / B", "kip-ft/ft", "7.2"};
constexpr StepDef kFVT{"FVT", "(RD1 * FD1S + RD2 * FD2S) / B", "kips/ft", "7.2"};
constexpr StepDef kNPB1{"NPB1", "", "", "7.2"};
constexpr StepDef kNPB2{"NPB2", "", "", "7.2"};
constexpr StepDef kNPD1{"NPD1", "", "", "7.2"};
constexpr StepDef kNPD2{"NPD2", "", "", "7.2"};
constexpr StepDef kNPUN{"NPUN", "NPB1 * FB1P + NPB2 * FB2P + NPD1 * FD1P + NPD2 * FD2P", "",
                        "7.2"};
constexpr StepDef kFVP{"FVP", "NPUN * QPN / (BPUN + DPUN)", "kips/ft", "7.2"};
constexpr StepDef kFVPNone{"FVP", "0", "kips/ft", "7.2"};

// The piles of the punching section's half of the group, from the pattern's
// column k.
template <typename Rec>
void PunchingPiles(int k, float NPB1, float NPB2, float NPD1, float NPD2,
                   Rec& rec) {
  // The note and the string building exist only when the recorder has kOn set; with NoSteps this
  // block is compiled away.
  if constexpr (Rec::kOn) {
    const char* const kWhy[3] = {
        "XD1 < XB1: the outermost D row is nearer the column; column 1 of the pattern's "
        "punching table",
        "XD1 = XB1: column 2 of the pattern's punching table",
        "XD1 > XB1: the outermost B row is nearer the column; column 3 of the pattern's "
        "punching table"};
    // PILSHR only passes k as 1, 2 or 3, so kWhy[k - 1] stays in bounds.
    rec.Note(kWhy[k - 1]);
    const std::string source = "column " + std::to_string(k) + " of the pattern's punching table";
    rec.Given(kNPB1, NPB1, source);
    rec.Given(kNPB2, NPB2, source);
    rec.Given(kNPD1, NPD1, source);
    rec.Given(kNPD2, NPD2, source);
  }
}

}  // namespace

template <typename Rec>
PileLoads PILLD(const Loads& loads, float T, const PileGroup& g, float RNP, Rec& rec) {
  PileLoads out;
  PileShares& q = out.shares;
  // Moments are taken as magnitudes, so reversing the signs of all loads gives the same result.
  // For example, VT 10, T 3 and MT 50 give MTT 80; MLT 160 over SB1 10 gives QL 16.
  q.MTT = std::fabs(loads.VT * T + loads.MT);
  q.MLT = std::fabs(loads.VL * T + loads.ML);
  q.QL = q.MLT / g.SB1;
  q.QT = q.MTT / g.SD1;
  // RNP is the pile count as a float and must not be zero.
  float QP = (loads.P + g.WF) / RNP;  // axial load per pile with the footing
  Corners& c = out.corners;
  // QL and QT are never negative. So P1, with both added, is the largest load and P3, with both
  // subtracted, is the smallest.
  c.P1 = (QP + q.QL) + q.QT;
  c.P2 = (QP + q.QT) - q.QL;
  c.P3 = (QP - q.QL) - q.QT;
  c.P4 = (QP - q.QT) + q.QL;
  rec.Put(kMTT, q.MTT, loads.VT, T, loads.MT);
  rec.Put(kMLT, q.MLT, loads.VL, T, loads.ML);
  rec.Put(kQP, QP, loads.P, g.WF, RNP);
  rec.Put(kQL, q.QL, q.MLT, g.SB1);
  rec.Put(kQT, q.QT, q.MTT, g.SD1);
  rec.Put(kP1, c.P1, QP, q.QL, q.QT);
  rec.Put(kP2, c.P2, QP, q.QT, q.QL);
  rec.Put(kP3, c.P3, QP, q.QL, q.QT);
  rec.Put(kP4, c.P4, QP, q.QT, q.QL);
  rec.Note("P1 is the largest pile load, P3 the smallest (a negative P3 is uplift).");
  return out;
}

// The template is defined in this file, so callers can use only these two recorder types.
template PileLoads PILLD(const Loads&, float, const PileGroup&, float, NoSteps&);
template PileLoads PILLD(const Loads&, float, const PileGroup&, float, StepRecorder&);

template <typename Rec>
SectionForces PILSHR(float P, const PileShares& q, const Footing& f, const PileGeometry& g,
                     float RNP, Rec& rec) {
  const Pattern& p = kPatterns[f.NP];
  SectionForces out;
  float QPN = P / RNP;  // axial load per pile without the footing
  rec.Put(kQPN, QPN, P, RNP);
  // Pile rows along B (moment ML), on the side of the larger loads.
  rec.Heading("Pile rows along B (the L direction), on the side of corner 1");
  float RB1 = (QPN + q.QL) * static_cast<float>(p.KB1);
  // A pattern without a second row has KB2 0, which makes RB2 0.
  float RB2 = (q.MLT / g.SB2 + QPN) * static_cast<float>(p.KB2);
  out.FML = (RB1 * g.XB1 + RB2 * g.XB2) / f.D;
  out.FVL = (RB1 * g.FB1S + RB2 * g.FB2S) / f.D;
  rec.Put(kRB1, RB1, QPN, q.QL, static_cast<float>(p.KB1));
  rec.Put(kRB2, RB2, q.MLT, g.SB2, QPN, static_cast<float>(p.KB2));
  rec.Put(kFML, out.FML, RB1, g.XB1, RB2, g.XB2, f.D);
  rec.Put(kFVL, out.FVL, RB1, g.FB1S, RB2, g.FB2S, f.D);
  // Punching: the column of the tables follows which outer row is nearer.
  rec.Heading("Punching: the piles outside the perimeter DHALF from the column faces");
  // The table column follows the outer row distances. With 15 piles, BP 2 and DP 4, XB1 = XD1 = 3,
  // so k is 2.
  int k = 2;
  if (g.XD1 < g.XB1) k = 1;
  if (g.XD1 > g.XB1) k = 3;
  const float NPB1 = static_cast<float>(p.NPB1[k - 1]), NPB2 = static_cast<float>(p.NPB2[k - 1]);
  const float NPD1 = static_cast<float>(p.NPD1[k - 1]), NPD2 = static_cast<float>(p.NPD2[k - 1]);
  PunchingPiles(k, NPB1, NPB2, NPD1, NPD2, rec);
  float piles = NPB1 * g.FB1P + NPB2 * g.FB2P + NPD1 * g.FD1P + NPD2 * g.FD2P;
  rec.Put(kNPUN, piles, NPB1, g.FB1P, NPB2, g.FB2P, NPD1, g.FD1P, NPD2, g.FD2P);
  // The value is replaced by zero below when the perimeter reaches an edge. Because the test is
  // <=, a footing exactly BPUN wide already counts as reaching the edge.
  out.FVP = PerFootOfPerimeter(piles * QPN, g.BPUN + g.DPUN);
  if (f.B <= g.BPUN || f.D <= g.DPUN) {
    out.FVP = 0.0f;
    rec.Note("The perimeter reaches the edge of the footing (B <= BPUN or D <= DPUN): "
             "no punching shear.");
    rec.Put(kFVPNone, out.FVP);
  } else {
    rec.Put(kFVP, out.FVP, piles, QPN, g.BPUN, g.DPUN);
  }
  // Pile rows along D (moment MT).
  rec.Heading("Pile rows along D (the T direction), on the side of corner 1");
  float RD1 = (QPN + q.QT) * static_cast<float>(p.KD1);
  float RD2 = (q.MTT / g.SD2 + QPN) * static_cast<float>(p.KD2);
  // FMT is divided by B and FML by D, so each force is per foot of the section it acts across.
  out.FMT = (RD1 * g.XD1 + RD2 * g.XD2) / f.B;
  out.FVT = (RD1 * g.FD1S + RD2 * g.FD2S) / f.B;
  rec.Put(kRD1, RD1, QPN, q.QT, static_cast<float>(p.KD1));
  rec.Put(kRD2, RD2, q.MTT, g.SD2, QPN, static_cast<float>(p.KD2));
  rec.Put(kFMT, out.FMT, RD1, g.XD1, RD2, g.XD2, f.B);
  rec.Put(kFVT, out.FVT, RD1, g.FD1S, RD2, g.FD2S, f.B);
  return out;
}

template SectionForces PILSHR(float, const PileShares&, const Footing&, const PileGeometry&, float,
                              NoSteps&);
template SectionForces PILSHR(float, const PileShares&, const Footing&, const PileGeometry&, float,
                              StepRecorder&);

void EvaluatePileRow(Row& row, const Footing& f, const PileGeometry& g, float RNP) {
  // Corners are written before forces, and the forces use the row's axial load P.
  PileLoads l = PILLD(row.loads(), f.T, g.group, RNP);
  SetCorners(row, l.corners);
  SetForces(row, PILSHR(row[Cell::P], l.shares, f, g, RNP));
}

// The row is always re-evaluated in place, even when the check fails. With P1MAX 100 and GF 1.25,
// the limit is 125, so P1 130.33 fails.
bool REGOV(Row& row, const Footing& f, const PileGeometry& g, float RNP, const DesignValues& v) {
  EvaluatePileRow(row, f, g, RNP);
  const float GF = row[Cell::GF];
  float p1_limit = v.P1MAX * GF;
  float p3_limit = v.P3MIN * GF;
  return !(row[Cell::P1] > p1_limit) && !(row[Cell::P3] < p3_limit);
}

}  // namespace footing
