// The derivation of a problem's results: the calculation of its final
// footing as a checker writes it, every number the report prints for it
// taken from its formula with the values put in.
//
// It is made when asked, after the problem is solved, by taking the final
// footing's governing cases again through the engine's own routines with a
// recorder (steps/step.h): the same floats in the same order, so that each
// step's value is the one behind the report's digits. In parts:
//
//   values    the design data and the column as the method uses them (§1, §2)
//   footing   the final footing: plan, weights, depths (§4.3; for piles the
//             pattern, its rows and section moduli, §4.4, §6.1)
//   case      one per load case and kind of loads that fills a governing
//             row: the loads at the base, the soil pressures or pile loads,
//             the section forces (§4 to §7)
//   bars      the two layers of the mat: stresses, steel, bars, capacities
//             (§8, §9)
//   check     one per check of the results (solve/checks.h): demand,
//             capacity, ratio and verdict (§11)
//
// The evaluation again is held to the results: a governing row, the
// reinforcement or a depth that it does not reproduce would be a fault of
// the program, and is listed in `faults` (the tests hold it empty).

#ifndef FOOTING_DERIVE_DERIVATION_H_
#define FOOTING_DERIVE_DERIVATION_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "loads/govern.h"
#include "solve/result.h"
#include "steps/step.h"

namespace footing {

enum class BlockKind : uint8_t { kValues, kFooting, kCase, kBars, kCheck };

struct DerivationBlock {
  BlockKind kind = BlockKind::kValues;
  std::string title;
  // kCase: the load case (1-based), whether its factored loads were taken,
  // and the governing rows this evaluation fills.
  int load_case = 0;
  bool factored = false;
  std::vector<GovRow> rows;
  // kCheck: the check's name and direction, as solve/checks.h names them.
  std::string_view check;
  std::string_view direction;
  std::vector<RecordedStep> steps;
};

struct Derivation {
  std::vector<DerivationBlock> blocks;
  std::vector<std::string> faults;
};

// The derivation of a problem with results (Result::has_pages); none for
// any other.
Derivation Derive(const Result& r);

// The words of a block kind, as the JSON results name it.
std::string_view BlockKindName(BlockKind kind);

}  // namespace footing

#endif  // FOOTING_DERIVE_DERIVATION_H_
