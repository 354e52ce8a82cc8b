// The working row: one load case evaluated on the footing as it stands.
// Fifteen reals in a fixed order: the five loads of the case, the four
// corner values (soil pressures in ksf or pile loads in kips), the five
// section forces (per foot of footing width) and the group factor the row
// was evaluated with.
//
//   P, MT, VT, ML, VL       axial load; moment and shear along D (T) and along B (L)
//   P4, P3, P2, P1          corner values; P1 the largest, P3 the smallest
//   FMT, FVT, FVP, FML, FVL moments at the column faces, beam shears one
//                           effective depth from them, punching shear
//   GF                      group factor

#ifndef FOOTING_LOADS_ROW_H_
#define FOOTING_LOADS_ROW_H_

#include <array>
#include <string_view>

#include "problem/problem.h"

namespace footing {

enum class Cell : int {
  P, MT, VT, ML, VL,
  P4, P3, P2, P1,
  FMT, FVT, FVP, FML, FVL,
  GF,
};
constexpr int kCells = 15;

// The names of the cells, in their order: the report's and the results'.
constexpr std::string_view kCellNames[kCells] = {
    "P", "MT", "VT", "ML", "VL", "P4", "P3", "P2", "P1", "FMT", "FVT", "FVP", "FML", "FVL", "GF",
};
constexpr std::string_view CellName(Cell c) { return kCellNames[static_cast<int>(c)]; }

struct Row {
  std::array<float, kCells> cell{};
  float& operator[](Cell c) { return cell[static_cast<int>(c)]; }
  float operator[](Cell c) const { return cell[static_cast<int>(c)]; }

  void SetLoads(const Loads& l) {
    (*this)[Cell::P] = l.P;
    (*this)[Cell::MT] = l.MT;
    (*this)[Cell::VT] = l.VT;
    (*this)[Cell::ML] = l.ML;
    (*this)[Cell::VL] = l.VL;
  }
  Loads loads() const {
    return {(*this)[Cell::P], (*this)[Cell::MT], (*this)[Cell::VT], (*this)[Cell::ML],
            (*this)[Cell::VL]};
  }
};

// The four corner values of a row.
struct Corners {
  float P1 = 0, P2 = 0, P3 = 0, P4 = 0;
};
inline void SetCorners(Row& row, const Corners& c) {
  row[Cell::P1] = c.P1;
  row[Cell::P2] = c.P2;
  row[Cell::P3] = c.P3;
  row[Cell::P4] = c.P4;
}

// The five section forces of a row.
struct SectionForces {
  float FMT = 0, FVT = 0, FVP = 0, FML = 0, FVL = 0;
};
inline void SetForces(Row& row, const SectionForces& f) {
  row[Cell::FMT] = f.FMT;
  row[Cell::FVT] = f.FVT;
  row[Cell::FVP] = f.FVP;
  row[Cell::FML] = f.FML;
  row[Cell::FVL] = f.FVL;
}

}  // namespace footing

#endif  // FOOTING_LOADS_ROW_H_
