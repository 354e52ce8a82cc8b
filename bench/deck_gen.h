// Large input decks for the benchmarks, made deterministically from a seed.
//
// A generated deck is the kind of work a bridge office puts through the
// program in one run: spread and pile footings, investigations and designs,
// the service-load and the load-factor method, 1 to 25 load cases per
// problem, with sizes and loads from the ranges of ordinary highway bridge
// piers (columns 1 to 4 ft, footings 4 to 20 ft, thickness 1.5 to 5 ft,
// column loads 100 to 2000 kips, moments up to a few thousand kip-ft). About
// 2 % of the problems carry a data fault of the kind a hand-made deck has:
// NLC 0, T left blank, no allowable soil pressure or pile load, a load line
// with a mistyped line identifier, or one load line too many. Every fault
// leaves the deck readable to its end: none puts text into numeric columns.
//
// The same seed gives the same deck byte for byte with any standard
// library. std::mt19937 is defined bit for bit by the language; every value
// is drawn as a whole number of its own resolution (a hundredth of a foot, a
// tenth of a kip) by integer arithmetic and written as decimal text by
// integer arithmetic, so no library's real distributions or number
// formatting are involved.
//
// Every numeric field is right-justified in its exact columns and carries an
// explicit decimal point, so the implied decimals of the layout play no
// part. The line layouts are those of deck/deck.h; a header line is
//
//   col 1-4   *K72
//   col 5-8   problem number (1 to 9999, then again from 1)
//   col 9-80  title

#ifndef FOOTING_BENCH_DECK_GEN_H_
#define FOOTING_BENCH_DECK_GEN_H_

#include <cstdint>
#include <random>
#include <string>

namespace footing::bench {

// The seed of the benchmark decks: the deck code's letters K, 7, 2 in ASCII.
constexpr uint32_t kDefaultSeed = 0x4B3732u;

class DeckGenerator {
 public:
  explicit DeckGenerator(uint32_t seed = kDefaultSeed) : engine_(seed) {}

  // Appends the next problem of the deck, header and data lines, to `out`.
  void AppendProblem(std::string* out);

  int problems() const { return problems_; }
  int faulty() const { return faulty_; }

  // Draws the next whole number from lo to hi inclusive, by multiplying one
  // 32-bit draw with the size of the range and keeping the high word (the
  // bias, below span / 2^32, is immaterial for a benchmark deck).
  int64_t Between(int64_t lo, int64_t hi);
  // True with a probability of per_mille / 1000.
  bool Chance(int per_mille) { return Between(0, kPerMille - 1) < per_mille; }

  static constexpr int kPerMille = 1000;

 private:
  std::mt19937 engine_;
  int problems_ = 0;
  int faulty_ = 0;
};

// The first `problems` problems of the deck made from `seed`.
std::string GenerateDeck(int problems, uint32_t seed = kDefaultSeed);

// Writes the first `problems` problems of the deck made from `seed` to the
// open file descriptor, in pieces of bounded size. False on a write error,
// with the reason in *error.
bool WriteDeck(int problems, uint32_t seed, int fd, std::string* error);

}  // namespace footing::bench

#endif  // FOOTING_BENCH_DECK_GEN_H_
