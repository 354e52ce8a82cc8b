#include "piles/pilld.h"

#include <cmath>

#include "piles/patterns.h"

namespace footing {

PileShares PILLD(State& s) {
  Row& row = s.ROW;
  PileShares q;
  q.MTT = std::fabs(row[Cell::VT] * s.T + row[Cell::MT]);
  q.MLT = std::fabs(row[Cell::VL] * s.T + row[Cell::ML]);
  q.QL = q.MLT / s.SB1;
  q.QT = q.MTT / s.SD1;
  float QP = (row[Cell::P] + s.WF) / s.RNP;  // axial load per pile with the footing
  row[Cell::P1] = (QP + q.QL) + q.QT;
  row[Cell::P2] = (QP + q.QT) - q.QL;
  row[Cell::P3] = (QP - q.QL) - q.QT;
  row[Cell::P4] = (QP - q.QT) + q.QL;
  return q;
}

void PILSHR(State& s, const PileShares& q) {
  Row& row = s.ROW;
  const Pattern& p = kPatterns[s.NP];
  float QPN = row[Cell::P] / s.RNP;  // axial load per pile without the footing

  // Pile rows along B (moment ML), on the side of the larger loads.
  float RB1 = (QPN + q.QL) * static_cast<float>(p.KB1);
  float RB2 = (q.MLT / s.SB2 + QPN) * static_cast<float>(p.KB2);
  row[Cell::FML] = (RB1 * s.XB1 + RB2 * s.XB2) / s.D;
  row[Cell::FVL] = (RB1 * s.FB1S + RB2 * s.FB2S) / s.D;

  // Punching: the column of the tables follows which outer row is nearer.
  int k = 2;
  if (s.XD1 < s.XB1) k = 1;
  if (s.XD1 > s.XB1) k = 3;
  float piles = static_cast<float>(p.NPB1[k - 1]) * s.FB1P +
                static_cast<float>(p.NPB2[k - 1]) * s.FB2P +
                static_cast<float>(p.NPD1[k - 1]) * s.FD1P +
                static_cast<float>(p.NPD2[k - 1]) * s.FD2P;
  row[Cell::FVP] = piles * QPN / (s.BPUN + s.DPUN);
  if (s.B <= s.BPUN || s.D <= s.DPUN) row[Cell::FVP] = 0.0f;

  // Pile rows along D (moment MT).
  float RD1 = (QPN + q.QT) * static_cast<float>(p.KD1);
  float RD2 = (q.MTT / s.SD2 + QPN) * static_cast<float>(p.KD2);
  row[Cell::FMT] = (RD1 * s.XD1 + RD2 * s.XD2) / s.B;
  row[Cell::FVT] = (RD1 * s.FD1S + RD2 * s.FD2S) / s.B;
}

void REGOV(State& s, int r) {
  s.ROW = s.TBL[r];
  PileShares q = PILLD(s);
  PILSHR(s, q);
  const float GF = s.ROW[Cell::GF];
  float p1_limit = s.P1MAX * GF;
  float p3_limit = s.P3MIN * GF;
  if (s.ROW[Cell::P1] > p1_limit) {
    s.PILEOK = 0;
  } else if (s.ROW[Cell::P3] < p3_limit) {
    s.PILEOK = 0;
  }
  s.TBL[r] = s.ROW;
}

}  // namespace footing
