// Large input decks for the benchmarks and the report corpus, made
// deterministically from a seed, in one of three profiles:
//
//   default   the realistic mix of a bridge office's work
//             (realistic_problems.h); the benchmarks use it
//   edge      problems at the limits of the method (edge_problems.h), every
//             line readable
//   hostile   the mistakes of a hand-written deck (hostile_problems.h),
//             most of them readable, and near the end of the deck text in
//             a numeric column that stops the run
//
// The same profile, number of problems and seed give the same deck byte for
// byte with any standard library: every value is drawn from std::mt19937
// as a whole number of its own resolution by integer arithmetic and
// written as decimal text by integer arithmetic, so no library's real
// distributions or number formatting are involved. The first N problems of
// a longer deck are the N-problem deck, except that a hostile deck puts its
// stopping mistakes into its own last twentieth.
//
// A header line is
//
//   col 1-4   *K72
//   col 5-8   problem number (1 to 9999, then again from 1)
//   col 9-80  title
//
// and the data lines are those of deck_lines.h.

#ifndef FOOTING_BENCH_DECK_GEN_H_
#define FOOTING_BENCH_DECK_GEN_H_

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "random_draws.h"

namespace footing::bench {

// The seed of the benchmark decks: the deck code's letters K, 7, 2 in ASCII.
constexpr uint32_t kDefaultSeed = 0x4B3732u;

enum class Profile { kDefault, kEdge, kHostile };

struct ProfileName {
  Profile profile;
  const char* name;
};
// Every profile, the default first.
constexpr ProfileName kProfiles[] = {
    {Profile::kDefault, "default"},
    {Profile::kEdge, "edge"},
    {Profile::kHostile, "hostile"},
};

// The profile of a name; false for a name that is none.
bool ProfileNamed(std::string_view name, Profile* profile);

class EdgeProblems;
class HostileProblems;

class DeckGenerator {
 public:
  // `planned` is the number of problems the deck will have; the hostile
  // profile places its stopping mistakes by it (0: none).
  explicit DeckGenerator(uint32_t seed = kDefaultSeed, Profile profile = Profile::kDefault,
                         int planned = 0);
  ~DeckGenerator();
  DeckGenerator(const DeckGenerator&) = delete;
  DeckGenerator& operator=(const DeckGenerator&) = delete;

  // Appends the next problem of the deck, header and data lines, to `out`.
  void AppendProblem(std::string* out);

  int problems() const { return problems_; }
  // Problems carrying a data fault or a mistake.
  int faulty() const { return faulty_; }
  // Lines written so far.
  int lines() const { return lines_; }
  // The first line at which the program stops reading the deck, 0 when it
  // reads it to the end.
  int stop_line() const;

 private:
  Draws draws_;
  Profile profile_;
  std::unique_ptr<EdgeProblems> edge_;
  std::unique_ptr<HostileProblems> hostile_;
  int problems_ = 0;
  int faulty_ = 0;
  int lines_ = 0;
};

// The first `problems` problems of the deck made from `seed`.
std::string GenerateDeck(int problems, uint32_t seed = kDefaultSeed,
                         Profile profile = Profile::kDefault);

// Writes the first `problems` problems of the deck made from `seed` to the
// open file descriptor, in pieces of bounded size. False on a write error,
// with the reason in *error.
bool WriteDeck(int problems, uint32_t seed, int fd, std::string* error,
               Profile profile = Profile::kDefault);

}  // namespace footing::bench

#endif  // FOOTING_BENCH_DECK_GEN_H_
