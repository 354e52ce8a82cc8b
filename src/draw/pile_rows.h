// The piles of a pattern as the drawings show them: the rows that the
// pattern tables place (piles/patterns.h), and nothing the tables do not.
//
// Per direction the tables give the outermost and the second row on each
// side of the centre line, at NB1 and NB2 unit distances BP along B (ND1,
// ND2 times DP along D), with KB1 and KB2 piles in each (KD1, KD2). The
// other piles of the group have no lever arm in that direction: they stand
// on the centre line, where along it the tables do not say. The only single
// piles whose place the tables fix are the four corner piles, where the
// outermost rows of the two directions cross: the piles whose loads P1 to
// P4 the method computes.

#ifndef FOOTING_DRAW_PILE_ROWS_H_
#define FOOTING_DRAW_PILE_ROWS_H_

#include <cstdint>

namespace footing {

// One pair of rows, at +offset and -offset from a centre line.
struct PileRow {
  float units = 0;   // distance from the centre line in unit distances (NB1, NB2, ND1, ND2)
  float offset = 0;  // the same in feet: units x BP (or DP)
  int piles = 0;     // piles in each of the two rows (KB1, ...)
  bool outer = false;
};

// The rows of one direction: the outermost pair, then the second pair when
// the pattern has one.
struct RowSet {
  PileRow rows[2];
  int count = 0;
  int on_centre_line = 0;  // piles with no lever arm in this direction
};

struct PileLayout {
  bool valid = false;  // NP from 4 to 25
  int NP = 0;
  RowSet along_B;      // rows parallel to D, at distances along B (units of BP)
  RowSet along_D;      // rows parallel to B, at distances along D (units of DP)
  float corner_u = 0, corner_v = 0;  // corner pile 1, ft; the others mirror it
};

PileLayout PileRows(int32_t NP, float BP, float DP);

}  // namespace footing

#endif  // FOOTING_DRAW_PILE_ROWS_H_
