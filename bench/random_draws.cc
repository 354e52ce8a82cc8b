/*
 * Scales one 32-bit engine output by the span and keeps the high word.
 */
#include "random_draws.h"

namespace footing::bench {

int64_t Draws::Between(int64_t lo, int64_t hi) {
  uint64_t span = static_cast<uint64_t>(hi - lo + 1);
  uint64_t draw = static_cast<uint32_t>(engine_());
  return lo + static_cast<int64_t>((draw * span) >> 32);
}

}  // namespace footing::bench
