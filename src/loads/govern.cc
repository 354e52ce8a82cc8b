#include "loads/govern.h"

#include <algorithm>
#include <cmath>

namespace footing {

void NextLoadCase(State& s) {
  s.LC = s.LC + 1;
  const int lc = s.LC;
  const float loads[10] = {s.PS[lc], s.MTS[lc], s.VTS[lc], s.MLS[lc], s.VLS[lc],
                           s.PF[lc], s.MTF[lc], s.VTF[lc], s.MLF[lc], s.VLF[lc]};
  std::copy(loads, loads + 10, s.CLOAD + 1);
  s.GRC = s.GR[lc];
  s.LCNO = lc;
  GRPFAC(s);
}

void SetRowLoads(State& s, int first) {
  s.ROW[Cell::P] = s.CLOAD[first];
  s.ROW[Cell::MT] = s.CLOAD[first + 1];
  s.ROW[Cell::VT] = s.CLOAD[first + 2];
  s.ROW[Cell::ML] = s.CLOAD[first + 3];
  s.ROW[Cell::VL] = s.CLOAD[first + 4];
}

void GRPFAC(State& s) {
  for (const Group& g : kGroups) {
    if (s.GRC == g.code) {
      s.ROW[Cell::GF] = g.factor;
      return;
    }
  }
  s.ROW[Cell::GF] = kGroups[0].factor;
}

void CLRGOV(State& s) {
  // The whole row is cleared, not only the cells the comparisons read: a row
  // that no load case of this problem fills must not carry loads or results
  // of the problem before into a re-evaluation or onto the report.
  for (int k = 1; k <= 7; ++k) {
    s.TBL[k] = Row{};
    s.TBL[k][kTracked[k]] = k == 7 ? kUntracked : -kUntracked;
    s.TBL[k][Cell::GF] = 1.0f;
    s.IDX[k] = 0;  // no load case
  }
}

void UPDGOV(State& s, Cell j, int k) {
  float stored = s.TBL[k][j] / s.TBL[k][Cell::GF];
  float candidate = s.ROW[j] / s.ROW[Cell::GF];
  bool replace;
  if (std::isnan(stored) || std::isnan(candidate)) {
    replace = true;
  } else if (k == 7) {
    replace = candidate < stored;
  } else {
    replace = candidate > stored;
  }
  if (replace) {
    s.TBL[k] = s.ROW;
    s.IDX[k] = s.LCNO;
  }
}

}  // namespace footing
