// The realistic mix of the benchmark decks: the kind of work a bridge office
// puts through the program in one run.
//
// Spread and pile footings, investigations and designs, the service-load and
// the load-factor method, 1 to 25 load cases per problem, with sizes and
// loads from the ranges of ordinary highway bridge piers (columns 1 to 4 ft,
// footings 4 to 20 ft, thickness 1.5 to 5 ft, column loads 100 to 2000
// kips, moments up to a few thousand kip-ft). About 2 % of the problems
// carry a data fault of the kind a hand-made deck has: NLC 0, T left blank,
// no allowable soil pressure or pile load, a load line with a mistyped line
// identifier, or one load line too many. Every fault leaves the deck
// readable to its end: none puts text into numeric columns.
//
// Every value is drawn as a whole number of its own resolution (a hundredth
// of a foot, a tenth of a kip) and every numeric field carries an explicit
// decimal point. The other profiles start from problems of this mix and
// take them to the limits of the method or spoil them.

#ifndef FOOTING_BENCH_REALISTIC_PROBLEMS_H_
#define FOOTING_BENCH_REALISTIC_PROBLEMS_H_

#include <cstdint>
#include <optional>

#include "deck_lines.h"
#include "random_draws.h"

namespace footing::bench {

// Choices a caller makes instead of the mix; unset ones are drawn.
struct DrawOptions {
  std::optional<bool> pile, design, service;
  std::optional<int> load_cases;
  bool faults = true;  // the mix's data faults, about 2 %
};

// Draws the next problem of the mix. The header is left to the caller.
Problem DrawRealisticProblem(Draws& draws, const DrawOptions& options = {});

// The title of a realistic problem: route, bridge and pier, the kind of
// footing, the mode and the method.
std::string RealisticTitle(const Problem& p, int64_t route, int64_t bridge, int64_t pier);

// The standard pile patterns as an engineer lays out an investigated
// footing: the factor that turns the pile spacing into the unit distances
// BP and DP, and the outermost row along B and D in those units.
struct PileLayout {
  int64_t bp_tenths, dp_tenths;  // spacing factors, in tenths
  int64_t outer_b, outer_d;
};
constexpr int kMinPiles = 4, kMaxPiles = 25;
const PileLayout& PileLayoutFor(int piles);  // piles from kMinPiles to kMaxPiles

// Sets NP, BP, DP and the plan of an investigated pile footing: the pattern
// of `piles` at a spacing in hundredths of a foot, the plan reaching CP
// beyond the outermost rows, rounded up to a quarter foot.
void LayOutPiles(Problem& p, int piles, int64_t spacing);

// The load identifier of case i (from 1): DL, LL1, WIND, ... then LC13 on.
std::string LoadName(int i);

}  // namespace footing::bench

#endif  // FOOTING_BENCH_REALISTIC_PROBLEMS_H_
