// The history of a design: each footing the design tried, from the one it
// starts from to the one it ends on (or the one it failed on), and why it
// moved on from each: which load case, which quantity beyond which limit,
// and what grew.
//
// The drivers record it as they go when asked (Solve with a history):
// a move is one decision of the design, however many steps of DB, DD, DT
// or of the pile distances it took (`steps` counts them). Nothing is
// recorded, and nothing is spent, when it is not asked for.

#ifndef FOOTING_SOLVE_HISTORY_H_
#define FOOTING_SOLVE_HISTORY_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "loads/govern.h"
#include "problem/prepare.h"

namespace footing {

// Why a design moved from one footing to the next.
enum class Move : uint8_t {
  kStart,            // the footing the design starts from
  kPlanForPressure,  // P1 of a case above ASP x GF: an enlargement cycle of the plan
  kPlanForTipping,   // a case's load tips the footing: an enlargement cycle
  kThicker,          // the section with trial steel does not carry a case's forces: T by DT
  kPattern,          // a case's pile loads beyond P1 MAX x GF or P3 MIN x GF: wider pattern
  kRestart,          // piles and thickness both changed in a pass: the cases again from T read
  kBars,             // the footing fails a check with the bars chosen: T + DT, the cases again
};

// Which case of a move: the one being taken up, or an earlier one whose
// governing row the changed footing no longer carries, or one the final
// footing fails.
enum class MoveCase : uint8_t { kThisCase, kEarlierCase, kFinalFooting };

struct Trial {
  Move move = Move::kStart;
  MoveCase which = MoveCase::kThisCase;
  Footing footing;     // the footing after the move
  int load_case = 0;   // the case that moved it (1-based); 0 for the start
  bool factored = false;  // judged with the factored loads (load-factor method)
  Cell quantity = Cell::P1;  // what was beyond its limit: P1, P3, a section force
  float value = 0;     // its value on the footing before the move
  float limit = 0;     // the limit it was held to (an allowable, a capacity)
  int steps = 0;       // the steps of DB, DD, DT or of the pattern the move took
};

// The name of the quantity a move was judged by, as the governing rows'
// cells are named: a pile or soil value (P1, P3) or a section force; empty
// for any other cell.
constexpr std::string_view QuantityName(Cell c) {
  switch (c) {
    case Cell::P1:
    case Cell::P3:
    case Cell::FMT:
    case Cell::FVT:
    case Cell::FVP:
    case Cell::FML:
    case Cell::FVL:
      return CellName(c);
    default:
      return "";
  }
}

struct DesignHistory {
  std::vector<Trial> trials;
};

}  // namespace footing

#endif  // FOOTING_SOLVE_HISTORY_H_
