/*
 * Gives load groups their factors and keeps the governing-load table, which CLRGOV seeds and
 * UPDGOV updates once per load case and row by copying in the most severe whole row.
 */
#include "loads/govern.h"

#include <cmath>

namespace footing {

float GRPFAC(const Word& code) {
  for (const Group& g : kGroups) {
    if (code == g.code) return g.factor;
  }
  return kGroups[0].factor;
}

GoverningTable CLRGOV() {
  GoverningTable TBL;
  for (GovRow k : kAllGovRows) {
    TBL[k][Info(k).tracked] = Info(k).smallest ? kUntracked : -kUntracked;
    TBL[k][Cell::GF] = 1.0f;
  }
  return TBL;
}

void UPDGOV(GoverningTable& TBL, GovRow k, const Row& ROW, int LCNO) {
  const Cell j = Info(k).tracked;
  // Each side is scaled by its own group factor; CLRGOV sets the sentinel row's factor to 1.
  float stored = TBL[k][j] / TBL[k][Cell::GF];
  float candidate = ROW[j] / ROW[Cell::GF];
  bool replace;
  if (std::isnan(stored) || std::isnan(candidate)) {
    replace = true;
  } else if (Info(k).smallest) {
    replace = candidate < stored;
  } else {
    replace = candidate > stored;
  }
  if (replace) {
    TBL[k] = ROW;
    TBL.case_of(k) = LCNO;
  }
}

}  // namespace footing
