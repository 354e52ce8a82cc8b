// The random source of the deck generator: whole numbers drawn from
// std::mt19937 by integer arithmetic only.
//
// std::mt19937 is defined bit for bit by the language, and every draw here
// turns one 32-bit output into a whole number of a range by multiplying and
// keeping the high word, so a seed gives the same numbers with any standard
// library: no library distribution is involved.

#ifndef FOOTING_BENCH_RANDOM_DRAWS_H_
#define FOOTING_BENCH_RANDOM_DRAWS_H_

#include <cstdint>
#include <random>

namespace footing::bench {

class Draws {
 public:
  static constexpr int kPerMille = 1000;

  explicit Draws(uint32_t seed) : engine_(seed) {}

  // The next whole number from lo to hi inclusive (the bias, below
  // span / 2^32, is immaterial for a generated deck).
  int64_t Between(int64_t lo, int64_t hi);
  // True with a probability of per_mille / 1000.
  bool Chance(int per_mille) { return Between(0, kPerMille - 1) < per_mille; }
  // One element of a table, each as likely.
  template <typename T, size_t N>
  const T& Pick(const T (&table)[N]) {
    return table[Between(0, static_cast<int64_t>(N) - 1)];
  }

 private:
  std::mt19937 engine_;
};

}  // namespace footing::bench

#endif  // FOOTING_BENCH_RANDOM_DRAWS_H_
