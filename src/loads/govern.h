// Load groups and the governing-load table.
//
// Every load case belongs to a group whose factor raises its allowable
// values (soil pressure, pile loads, service-load stresses). While a driver
// runs through the load cases, each evaluated case sits in the working row
// `ROW`; the governing-load table `TBL` keeps, for each of seven quantities,
// the whole row of the case most severe for it, severity being judged on the
// value divided by the row's own group factor:
//
//   row  tracked cell  kept       label
//   1    P1            largest    MAX.P1
//   2    FMT           largest    MAX.MT
//   3    FVT           largest    MAX.VT
//   4    FVP           largest    MAX.VP
//   5    FML           largest    MAX.ML
//   6    FVL           largest    MAX.VL
//   7    P3            smallest   MAX.P3

#ifndef FOOTING_LOADS_GOVERN_H_
#define FOOTING_LOADS_GOVERN_H_

#include "state/state.h"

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

// Initial tracked value of rows 1 to 6 (its negative) and of row 7.
constexpr float kUntracked = 99999.9f;

// Row labels, eight characters each.
constexpr const char* kRowLabel[8] = {
    "",         "MAX.P1  ", "MAX.MT  ", "MAX.VT  ", "MAX.VP  ",
    "MAX.ML  ", "MAX.VL  ", "MAX.P3  ",
};

// The cell each table row tracks.
constexpr Cell kTracked[8] = {Cell::P,   Cell::P1,  Cell::FMT, Cell::FVT,
                              Cell::FVP, Cell::FML, Cell::FVL, Cell::P3};

// Takes up the next load case: LC = LC + 1; CLOAD = its ten loads (service
// PS, MTS, VTS, MLS, VLS, then factored PF, MTF, VTF, MLF, VLF); GRC and
// LCNO = its group code and number; GF from its group (GRPFAC).
void NextLoadCase(State& s);

// P, MT, VT, ML, VL of the working row from CLOAD(first ... first + 4):
// first 1 for the service loads, 6 for the factored ones.
void SetRowLoads(State& s, int first);

// Sets GF of the working row from GRC.
void GRPFAC(State& s);

// Resets the tracked cell and the group factor of every table row for a new
// problem, and marks every row as holding no load case.
void CLRGOV(State& s);

// Offers cell j of the working row to table row k; the working row replaces
// the table row when it is more severe (or either value is not a number).
void UPDGOV(State& s, Cell j, int k);

}  // namespace footing

#endif  // FOOTING_LOADS_GOVERN_H_
