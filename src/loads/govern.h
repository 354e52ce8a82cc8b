// Load groups and the governing-load table.
//
// Every load case belongs to a group whose factor raises its allowable
// values (soil pressure, pile loads, service-load stresses). While a driver
// runs through the load cases, the governing-load table `TBL` keeps, for
// each of seven quantities, the whole working row of the case most severe
// for it, severity being judged on the value divided by the row's own group
// factor:
//
//   row     tracked cell  kept       label
//   kMaxP1  P1            largest    MAX.P1
//   kMaxMT  FMT           largest    MAX.MT
//   kMaxVT  FVT           largest    MAX.VT
//   kMaxVP  FVP           largest    MAX.VP
//   kMaxML  FML           largest    MAX.ML
//   kMaxVL  FVL           largest    MAX.VL
//   kMaxP3  P3            smallest   MAX.P3  (the smallest P3, under the method's label)

#ifndef FOOTING_LOADS_GOVERN_H_
#define FOOTING_LOADS_GOVERN_H_

#include <array>

#include "loads/row.h"

namespace footing {

// Group table: codes tried in order; any other code gets the first factor.
struct Group {
  Word code;
  float factor;
};
constexpr Group kGroups[] = {
    {Word::Of("1"), 1.0f}, {Word::Of("2"), 1.25f}, {Word::Of("3"), 1.25f},
    {Word::Of("4"), 1.25f}, {Word::Of("5"), 1.4f},  {Word::Of("A"), 1.0f},
};

enum class GovRow : int { kMaxP1, kMaxMT, kMaxVT, kMaxVP, kMaxML, kMaxVL, kMaxP3 };
constexpr int kGovRows = 7;
constexpr std::array<GovRow, kGovRows> kAllGovRows = {
    GovRow::kMaxP1, GovRow::kMaxMT, GovRow::kMaxVT, GovRow::kMaxVP,
    GovRow::kMaxML, GovRow::kMaxVL, GovRow::kMaxP3};
// The rows that govern the plan (the pressures or pile loads) and those that
// govern the sections (moments and shears).
constexpr std::array<GovRow, 2> kPlanRows = {GovRow::kMaxP1, GovRow::kMaxP3};
constexpr std::array<GovRow, 5> kSectionRows = {GovRow::kMaxMT, GovRow::kMaxVT, GovRow::kMaxVP,
                                                GovRow::kMaxML, GovRow::kMaxVL};

// Initial tracked value of the rows that keep the largest value (its
// negative) and of the row that keeps the smallest.
constexpr float kUntracked = 99999.9f;

struct GovRowInfo {
  Cell tracked;
  bool smallest;      // keeps the smallest value (else the largest)
  const char* label;  // eight characters; the design-loads page prints six
};
constexpr GovRowInfo kGovRowInfo[kGovRows] = {
    {Cell::P1, false, "MAX.P1  "},  {Cell::FMT, false, "MAX.MT  "},
    {Cell::FVT, false, "MAX.VT  "}, {Cell::FVP, false, "MAX.VP  "},
    {Cell::FML, false, "MAX.ML  "}, {Cell::FVL, false, "MAX.VL  "},
    {Cell::P3, true, "MAX.P3  "},
};
inline const GovRowInfo& Info(GovRow r) { return kGovRowInfo[static_cast<int>(r)]; }

struct GoverningTable {
  std::array<Row, kGovRows> rows;
  std::array<int, kGovRows> IDX{};  // load case held by each row (1-based), 0: none

  Row& operator[](GovRow r) { return rows[static_cast<int>(r)]; }
  const Row& operator[](GovRow r) const { return rows[static_cast<int>(r)]; }
  int& case_of(GovRow r) { return IDX[static_cast<int>(r)]; }
  int case_of(GovRow r) const { return IDX[static_cast<int>(r)]; }
  bool filled(GovRow r) const { return case_of(r) != 0; }
};

// The group factor of a load group code.
float GRPFAC(const Word& code);

// A table for a new problem (or a new pass over its load cases): every row
// empty, its tracked cell at its initial value, its group factor 1.
GoverningTable CLRGOV();

// Offers the tracked cell of row k in the working row `ROW` of load case
// `LCNO`; the working row replaces the table row when it is more severe (or
// either value is not a number). Among equally severe cases the earlier
// stays.
void UPDGOV(GoverningTable& TBL, GovRow k, const Row& ROW, int LCNO);

// UPDGOV for each of kSectionRows (written out: each call is then made
// for its own row, which the optimiser folds into it).
inline void UpdateSectionRows(GoverningTable& TBL, const Row& ROW, int LCNO) {
  static_assert(kSectionRows.size() == 5);
  UPDGOV(TBL, kSectionRows[0], ROW, LCNO);
  UPDGOV(TBL, kSectionRows[1], ROW, LCNO);
  UPDGOV(TBL, kSectionRows[2], ROW, LCNO);
  UPDGOV(TBL, kSectionRows[3], ROW, LCNO);
  UPDGOV(TBL, kSectionRows[4], ROW, LCNO);
}

}  // namespace footing

#endif  // FOOTING_LOADS_GOVERN_H_
