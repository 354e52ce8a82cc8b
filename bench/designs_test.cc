// The promise of a design over generated decks of every profile: a problem
// that ends "designed" passes every check on its final footing, and every
// load case stands on it within its allowable (src/testing/design_property.h).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deck_gen.h"
#include "testing/design_property.h"
#include "testing/run_testing.h"

namespace footing {
namespace {

// Problems per deck and the seeds: those of the frozen corpus of reports.
constexpr int kProblems = 500;
constexpr uint32_t kSeeds[] = {1, 2, 3, 4, 5, 6, 7, 8};

TEST(Designs, EveryDesignPassesItsChecksAndCarriesEveryCase) {
  for (const bench::ProfileName& p : bench::kProfiles) {
    int designs = 0;
    for (uint32_t seed : kSeeds) {
      const std::string deck = bench::GenerateDeck(kProblems, seed, p.profile);
      const TestRun run = RunDeckText(deck);
      for (const Result& r : run.results) {
        if (r.outcome() != Outcome::kDesigned) continue;
        ++designs;
        const std::optional<std::string> broken = BrokenDesign(r);
        EXPECT_FALSE(broken) << p.name << " seed " << seed << ", problem "
                             << std::string(r.problem.PROBNO.view()) << ": " << *broken;
      }
    }
    EXPECT_GT(designs, kProblems) << p.name;  // the property has something to hold
  }
}

}  // namespace
}  // namespace footing
