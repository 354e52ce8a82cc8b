#include "piles/pilld.h"

#include <cmath>

#include "piles/patterns.h"
#include "problem/quotients.h"

namespace footing {

PileLoads PILLD(const Loads& loads, float T, const PileGroup& g, float RNP) {
  PileLoads out;
  PileShares& q = out.shares;
  q.MTT = std::fabs(loads.VT * T + loads.MT);
  q.MLT = std::fabs(loads.VL * T + loads.ML);
  q.QL = q.MLT / g.SB1;
  q.QT = q.MTT / g.SD1;
  float QP = (loads.P + g.WF) / RNP;  // axial load per pile with the footing
  Corners& c = out.corners;
  c.P1 = (QP + q.QL) + q.QT;
  c.P2 = (QP + q.QT) - q.QL;
  c.P3 = (QP - q.QL) - q.QT;
  c.P4 = (QP - q.QT) + q.QL;
  return out;
}

SectionForces PILSHR(float P, const PileShares& q, const Footing& f, const PileGeometry& g,
                     float RNP) {
  const Pattern& p = kPatterns[f.NP];
  SectionForces out;
  float QPN = P / RNP;  // axial load per pile without the footing
  // Pile rows along B (moment ML), on the side of the larger loads.
  float RB1 = (QPN + q.QL) * static_cast<float>(p.KB1);
  float RB2 = (q.MLT / g.SB2 + QPN) * static_cast<float>(p.KB2);
  out.FML = (RB1 * g.XB1 + RB2 * g.XB2) / f.D;
  out.FVL = (RB1 * g.FB1S + RB2 * g.FB2S) / f.D;
  // Punching: the column of the tables follows which outer row is nearer.
  int k = 2;
  if (g.XD1 < g.XB1) k = 1;
  if (g.XD1 > g.XB1) k = 3;
  float piles = static_cast<float>(p.NPB1[k - 1]) * g.FB1P +
                static_cast<float>(p.NPB2[k - 1]) * g.FB2P +
                static_cast<float>(p.NPD1[k - 1]) * g.FD1P +
                static_cast<float>(p.NPD2[k - 1]) * g.FD2P;
  out.FVP = PerFootOfPerimeter(piles * QPN, g.BPUN + g.DPUN);
  if (f.B <= g.BPUN || f.D <= g.DPUN) out.FVP = 0.0f;
  // Pile rows along D (moment MT).
  float RD1 = (QPN + q.QT) * static_cast<float>(p.KD1);
  float RD2 = (q.MTT / g.SD2 + QPN) * static_cast<float>(p.KD2);
  out.FMT = (RD1 * g.XD1 + RD2 * g.XD2) / f.B;
  out.FVT = (RD1 * g.FD1S + RD2 * g.FD2S) / f.B;
  return out;
}

void EvaluatePileRow(Row& row, const Footing& f, const PileGeometry& g, float RNP) {
  PileLoads l = PILLD(row.loads(), f.T, g.group, RNP);
  SetCorners(row, l.corners);
  SetForces(row, PILSHR(row[Cell::P], l.shares, f, g, RNP));
}

bool REGOV(Row& row, const Footing& f, const PileGeometry& g, float RNP, const DesignValues& v) {
  EvaluatePileRow(row, f, g, RNP);
  const float GF = row[Cell::GF];
  float p1_limit = v.P1MAX * GF;
  float p3_limit = v.P3MIN * GF;
  return !(row[Cell::P1] > p1_limit) && !(row[Cell::P3] < p3_limit);
}

}  // namespace footing
