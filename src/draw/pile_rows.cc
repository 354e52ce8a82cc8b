/*
 * Looks up pattern NP in kPatterns and scales its row distances to feet; PileRows calls Rows once
 * per direction and takes corner pile 1 from both outer rows.
 */
#include "draw/pile_rows.h"

#include "piles/patterns.h"

namespace footing {
namespace {

RowSet Rows(int NP, float unit, float N1, int K1, float N2, int K2) {
  RowSet s;
  s.rows[s.count++] = {N1, N1 * unit, K1, true};
  // A second distance of 0 means the pattern has no second row.
  if (N2 != 0) s.rows[s.count++] = {N2, N2 * unit, K2, false};
  // Each row pair counts its K piles twice, so NP 5 with K1 2 and no second row leaves 5 - 4 = 1
  // on the centre line.
  s.on_centre_line = NP - 2 * (K1 + (N2 != 0 ? K2 : 0));
  return s;
}

}  // namespace

PileLayout PileRows(int32_t NP, float BP, float DP) {
  PileLayout l;
  // An NP outside the tables returns valid false before kPatterns is indexed.
  if (NP < kMinPiles || NP > NPMAX) return l;
  const Pattern& p = kPatterns[NP];
  l.valid = true;
  l.NP = NP;
  l.along_B = Rows(NP, BP, p.NB1, p.KB1, p.NB2, p.KB2);
  l.along_D = Rows(NP, DP, p.ND1, p.KD1, p.ND2, p.KD2);
  l.corner_u = l.along_B.rows[0].offset;
  l.corner_v = l.along_D.rows[0].offset;
  return l;
}

}  // namespace footing
