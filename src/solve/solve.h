// One problem in, one result out: the values of a problem read to its end
// are prepared, its driver (spread or pile footing) runs, and when the
// footing carries every load case its reinforcement is designed and the
// ratio of its largest corner value to the allowable found.

#ifndef FOOTING_SOLVE_SOLVE_H_
#define FOOTING_SOLVE_SOLVE_H_

#include "solve/result.h"

namespace footing {

// `history`: where a design records its moves (emptied first; Result::history
// then points to it); null: nothing is recorded.
Result Solve(const Problem& problem, DesignHistory* history = nullptr);

}  // namespace footing

#endif  // FOOTING_SOLVE_SOLVE_H_
