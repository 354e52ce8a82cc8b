// Footings at the edges of the method, each with its outcome worked by
// hand: the cases where a comparison the wrong way round, or a rule
// dropped, would still give a plausible report.

#include <gtest/gtest.h>

#include <string>

#include "testing/run_testing.h"

namespace footing {
namespace {

struct Expected {
  float B, D, T;
  float ratio;  // P1/PA
  int NP = 0;
  float BP = 0, DP = 0;
};

TEST(Edges, FootingsAtTheEdge) {
  const struct {
    const char* what;
    std::string deck;
    Expected expected;
  } cases[] = {
      // A concentric 100 kips on a 2 ft thick footing with a 1 ft column
      // and no soil cover presses 100 / A + 0.3 ksf: 4.3 on 5 x 5 ft, above
      // ASP = 4; 3.633 on 6 x 5 ft. The first step grows B (the pressure
      // varies alike both ways) to B/D = 1.2, exactly the limit RBD: within
      // it, so the plan stays 6 x 5 rather than stepping back to 5 x 6.
      {"side ratio at its limit",
       "*K72   1\n"
       "1DS     3.0  40.0      20.0      4.0\n"
       "2S 1  5.0  5.0  2.0  1.0  1.0                   1.0 1.00.50 1.2 1.0\n"
       "31DL    100.0\n",
       {6.0f, 5.0f, 2.0f, 0.908333f}},
      // The same with no step for B (DB = 0): D grows instead, to 5 x 6.
      {"no step for B",
       "*K72   2\n"
       "1DS     3.0  40.0      20.0      4.0\n"
       "2S 1  5.0  5.0  2.0  1.0  1.0                   0.0 1.00.50 1.0 1.2\n"
       "31DL    100.0\n",
       {5.0f, 6.0f, 2.0f, 0.908333f}},
      // 500 kips concentric on an 11 x 10 x 3 ft footing (no soil, a 6 ft
      // column) press 500 / 110 + 0.45 = 4.995 ksf, above ASP = 3. The side
      // ratios leave a narrow window, B/D from 1 / 0.91 = 1.0989 to 1.1,
      // that no plan on the 0.5 ft grid meets between D = 10 and D = 15:
      // one enlargement cycle steps B out and back and D out, 31 steps in
      // turn (B is stepped back, so D never is), until 16.5 x 15, where
      // B/D is 1.1 exactly, within R B/D, and D/B 0.909 within R D/B:
      // 500 / 247.5 + 0.45 = 2.4702 ksf, P1/PA 0.8234.
      {"side ratios in a narrow window",
       "*K72   6\n"
       "1DS     4.0                      3.0\n"
       "2S 1 11.0 10.0  3.0  6.0  6.0                   0.5 0.5 0.51.100.91\n"
       "31AX    500.0\n",
       {16.5f, 15.0f, 3.0f, 0.823401f}},
      // A cycle of exactly its step limit, 100 steps (traced step by step
      // as above), from 17.5 x 17 to 34.5 x 33.5 ft with R B/D 1.03 and
      // R D/B 0.972: a limit, not a failure. 1000 / 1155.75 + 0.45 =
      // 1.3152 ksf against 3.
      {"an enlargement of exactly its step limit",
       "*K72   7\n"
       "1DS     4.0                      3.0\n"
       "2S 1 17.5 17.0  3.0  6.0  6.0                   0.5 0.5 0.51.03.972\n"
       "31AX   1000.0\n",
       {34.5f, 33.5f, 3.0f, 0.438404f}},
      // Four piles at 1.25 ft, equal moments MT = ML = 100 kip-ft: the two
      // moment terms tie (100 / 5 each), and a tie widens BP first. One
      // step, to BP = 1.375 ft, brings P1 = (100 + 11.8125) / 4 + 100 /
      // 5.5 + 100 / 5 = 66.135 kips within P1 MAX = 67: 5.25 x 5 ft.
      {"moment terms that tie",
       "*K72   3\n"
       "1DS                                                        67.0 -50.0\n"
       "2P 1            3.0  1.0  1.0      4                    0.5\n"
       "31  DL  100.0  100.0        100.0\n",
       {5.25f, 5.0f, 3.0f, 0.987093f, 4, 1.375f, 1.25f}},
      // A pile design (turned by 90 degrees) whose first pass ends with
      // both more piles and a thicker footing: the cases are taken up again
      // from the thickness read with one pile fewer than the pass reached
      // (22, then 23), and end on 23 piles at 2.5 x 2.75 ft, T = 3.5. With
      // its bars that footing fails punching in its upper layer (75.02
      // against 71.79 kips/ft): it is thickened by DT to 4.25 ft and the
      // cases are taken up again on that pattern. The heavier footing needs
      // a 24th pile: 24 at the least distances, 2.5 x 2.5 ft, B = D =
      // 2 (2 x 2.5 + 1.25) = 12.5. The governing pile load, with the loads
      // turned: (687 + 146.184) / 24 + |391.5 + 4.25 x 34.9| / 62.5 +
      // |-522.1 - 4.25 x 47.2| / 62.5 = 54.916 kips against P1 MAX = 55
      // (WF = 155.25 x 0.12 x 2.5 + 156.25 x 4.25 x 0.15 = 146.184).
      {"one pile fewer on a new pass, then thicker for its bars",
       "*K72   4\n"
       "1DL     5.0  40.0          .120       3.0     2.5    1.00  55.0 -20.0\n"
       "2P 2           2.00 1.00 1.00 2.50  2                  0.75\n"
       "31DL    687.0  391.5  34.9 -522.1 -47.2 1009.8  575.5  51.3 -767.4 -69.3\n"
       "32DL+L  549.6 -461.6  14.1 -483.6 -46.6  725.4 -609.3  18.6 -638.3 -61.5\n",
       {12.5f, 12.5f, 4.25f, 0.998473f, 24, 2.5f, 2.5f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestRun run = RunDeckText(c.deck);
    ASSERT_EQ(run.results.size(), 1u);
    const Result& r = run.last();
    ASSERT_TRUE(r.has_pages()) << run.report;
    const Footing& f = r.driver.footing;
    EXPECT_EQ(f.B, c.expected.B);
    EXPECT_EQ(f.D, c.expected.D);
    EXPECT_EQ(f.T, c.expected.T);
    EXPECT_NEAR(r.ratio, c.expected.ratio, 2e-5);
    if (c.expected.NP != 0) {
      EXPECT_EQ(f.NP, c.expected.NP);
      EXPECT_EQ(f.BP, c.expected.BP);
      EXPECT_EQ(f.DP, c.expected.DP);
    }
  }
}

// The lower layer has a moment but no depth below the cover (T = 0.25 ft
// against 3 in of cover), the upper none at all (the column as long as the
// footing leaves no cantilever along D): the note follows the table.
TEST(Edges, NoDepthInTheLowerLayer) {
  TestRun run = RunDeckText(
      "*K72   5\n"
      "1IS     3.0  40.0      20.0      4.0\n"
      "2S 1  6.0  4.0 0.25  1.0  4.0\n"
      "31DL     50.0\n");
  const Reinforcement& bars = run.last().reinforcement;
  EXPECT_EQ(bars.lower.direction, kLong);
  EXPECT_EQ(bars.lower.note, SectionNote::kNoDepth);
  EXPECT_EQ(bars.upper.note, SectionNote::kNone);
  EXPECT_NE(run.report.find("\n0**** FOOTING THICKNESS LEAVES NO EFFECTIVE DEPTH BELOW THE COVER: "
                            "NO REINFORCEMENT DESIGNED ****\n"),
            std::string::npos)
      << run.report;
}

}  // namespace
}  // namespace footing
