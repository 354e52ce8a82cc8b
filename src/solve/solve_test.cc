// A design ends only on a footing that passes every check with the bars
// chosen for it: decks whose design used to end "designed" on a footing
// that failed one, and what they end with now.

#include "solve/solve.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "solve/checks.h"
#include "testing/run_testing.h"

namespace footing {
namespace {

// The deck of a design turned into the investigation of footing f: the mode
// on the design-data line; B, D and T (columns 5-19) and for piles NP
// (35-36), BP and DP (38-47) on the footing-data line.
std::string Investigation(std::string deck, const Footing& f) {
  const size_t line1 = deck.find("\n1") + 1;
  deck[line1 + 1] = 'I';
  const size_t line2 = deck.find("\n2") + 1;
  char field[16];
  std::snprintf(field, sizeof field, "%5.2f%5.2f%5.2f", f.B, f.D, f.T);
  deck.replace(line2 + 4, 15, field);
  if (f.NP != 0) {
    std::snprintf(field, sizeof field, "%2d", f.NP);
    deck.replace(line2 + 34, 2, field);
    std::snprintf(field, sizeof field, "%5.2f%5.2f", f.BP, f.DP);
    deck.replace(line2 + 37, 10, field);
  }
  return deck;
}

TEST(Solve, ADesignEndsOnAFootingThatPassesEveryCheck) {
  const struct {
    const char* what;
    std::string deck;
    Footing before;        // the footing the design ended on before
    float T;               // the thickness it ends on now
    const char* failing;   // the first check that `before` fails
    const char* direction;
  } cases[] = {
      // One load-factor case: the driver's thickness search, with its
      // trial steel at DBAR - 0.375 in, passes T = 2.5 ft on a 17 x 13.5 ft
      // plan; the bars chosen (#11 below, #10 on them) leave the upper
      // layer at 24.885 in, where punching (60.504 kips/ft) exceeds its
      // capacity (60.235). One step of DT = 0.75 ft, and the cases taken up
      // again on 3.25 ft (the heavier footing grows D by a step) carry it.
      {"section thickened for the bars chosen",
       "*K72   1\n"
       "1DL     3.5            24.0.100  6.5  3.0\n"
       "2S 1 7.50 4.50 2.50 1.50 1.50 4.00             0.500.500.751.751.00\n"
       "31DL    656.0  564.1  53.3 -872.4  -9.3  957.7  823.5  77.8-1273.7 -13.5\n",
       {17.0f, 13.5f, 2.5f}, 3.25f, "punching-shear", "T"},
      // A pile cap of the examples: eight piles at 3.0 x 3.0 ft on a 12 x 9
      // ft plan, T = 3.0 ft, and punching 24.889 kips/ft against 23.218 in
      // the upper layer and 24.253 in the lower; one step of DT = 0.5 ft
      // carries it.
      {"pile cap thickened for the bars chosen",
       "*K72 602\n"
       "1DS     3.0  40.0      20.00.11       3.0  1.53.0 6.0      80.0   0.0\n"
       "2P 2 12.0  8.0  3.0  2.5  2.5  2.0 6                    0.5\n"
       "31DL    420.0               150.0        600.0               210.0\n"
       "32WIND  400.0  250.0  12.0  200.0   8.0  520.0  330.0  16.0  260.0  10.0\n",
       {12.0f, 9.0f, 3.0f, 8, 3.0f, 3.0f}, 3.5f, "punching-shear", "T"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestRun run = RunDeckText(c.deck);
    const Result& r = run.last();
    ASSERT_EQ(r.outcome(), Outcome::kDesigned) << run.report;
    EXPECT_TRUE(Judge(r).passed);
    const Footing& f = r.driver.footing;
    EXPECT_EQ(f.T, c.T);
    // Investigated, the footing the design ended on before fails the check
    // that now makes the design go on.
    TestRun old = RunDeckText(Investigation(c.deck, c.before));
    const Judgement j = Judge(old.last());
    ASSERT_FALSE(j.failing.empty()) << old.report;
    EXPECT_EQ(j.failing[0].name, c.failing);
    EXPECT_EQ(j.failing[0].direction, c.direction);
  }
}

// Bars that no thickness gives: with f'c read as 9E30 ksi the required
// steel rounds to nothing, no bar is chosen, and the moment capacity stays
// zero however thick the footing. The design is thickened and taken up
// again as often as a thickness search may thicken, then ends in trouble
// with the loads of the case whose moment fails.
TEST(Solve, ADesignThatNoThicknessMendsEndsInTrouble) {
  TestRun run = RunDeckText(
      "*K72   1\n"
      "1DL    9E30            24.0.100  6.5  3.0\n"
      "2S 1 7.50 4.50 2.50 1.50 1.50 4.00             0.500.500.751.751.00\n"
      "31DL    656.0  564.1  53.3 -872.4  -9.3  957.7  823.5  77.8-1273.7 -13.5\n");
  const Result& r = run.last();
  EXPECT_EQ(r.outcome(), Outcome::kTrouble);
  EXPECT_EQ(r.driver.failed_case, 1);
  EXPECT_EQ(r.driver.soil, SoilStatus::kOk);
  EXPECT_TRUE(run.report.ends_with(
      "\n0HAVING TROUBLE WITH FOOTING DESIGN\n"
      "0LOADS ARE:     PS        MTS       VTS       MLS       VLS       PF        MTF"
      "       VTF       MLF       VLF\n"
      "0             656.000   564.100    53.300  -872.400    -9.300   957.700   823.500"
      "    77.800 -1273.700   -13.500\n"))
      << run.report;
}

}  // namespace
}  // namespace footing
