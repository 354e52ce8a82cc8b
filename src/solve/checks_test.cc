#include "solve/checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "testing/run_testing.h"

namespace footing {
namespace {

// The 10 x 8 ft example footing: 251.36 kips over 80 ft2 with 100 kip-ft
// gives 3.892 ksf at corner 1, against 4 ksf raised by group 2's 1.25.
const char kDeck[] =
    "*K72   1\n"
    "1IS     3.0  40.0      20.00.12  4.0  3.0\n"
    "2S 1 10.0  8.0  2.0  2.0  2.0  3.0\n"
    "32DL    200.0               100.0        300.0               150.0\n";

TEST(Checks, SpreadFooting) {
  TestRun run = RunDeckText(kDeck);
  std::vector<Check> checks = Checks(run.last());
  ASSERT_EQ(checks.size(), 7u);
  const Check& soil = checks[0];
  EXPECT_EQ(soil.name, "soil-pressure");
  EXPECT_EQ(soil.load_case, 1);
  EXPECT_NEAR(soil.demand, 251.36f / 80.0f + 0.75f, 1e-5);
  EXPECT_EQ(soil.capacity, 5.0f);
  EXPECT_EQ(*soil.ratio, run.last().ratio);
  EXPECT_EQ(soil.verdict, CheckVerdict::kPass);
  for (size_t i = 1; i < checks.size(); ++i) {
    EXPECT_EQ(*checks[i].ratio, checks[i].demand / checks[i].capacity) << checks[i].name;
    EXPECT_EQ(checks[i].fails(), !(checks[i].demand <= checks[i].capacity));
  }
  EXPECT_EQ(checks[1].name, "moment");
  EXPECT_EQ(checks[1].direction, "T");
  EXPECT_EQ(checks[4].direction, "L");
  EXPECT_TRUE(Judge(run.last()).passed);
}

// The verdicts at their limits, each worked by hand.
TEST(Checks, VerdictsAtTheLimits) {
  const struct {
    const char* what;
    std::string deck;
    size_t check;  // its place in Checks()
    const char* name;
    float demand, capacity;
    CheckVerdict verdict;
  } cases[] = {
      // (268.72 + 51.36) / 80 = 4.001 ksf on the 10 x 8 ft footing against
      // ASP = 4: P1/PA 1.00025, which the report prints as 1.000, is over.
      {"P1/PA just above 1",
       "*K72   1\n1IS     3.0  40.0      20.00.12  4.0  3.0\n"
       "2S 1 10.0  8.0  2.0  2.0  2.0  3.0\n31DL   268.72\n",
       0, "soil-pressure", 4.001f, 4.0f, CheckVerdict::kFail},
      // Four piles at 2.5 ft under a group-2 case, P3 MIN = -20 kips: the
      // smallest pile load (100 + 25.3125) / 4 - 533.125 / 10 = -21.984 kips
      // is held to -20 x 1.25 = -25, and passes.
      {"uplift within P3 MIN raised by the group factor",
       "*K72   2\n1IS                                                        50.0 -20.0\n"
       "2P 1  7.5  7.5  3.0  2.0  2.0      4   2.5  2.5\n32UP    100.0             533.125\n",
       1, "pile-uplift", -21.984375f, -25.0f, CheckVerdict::kPass},
      // 40 kip-ft more: (100 + 25.3125) / 4 - 57.3125 = -25.984 kips, below -25.
      {"uplift beyond it",
       "*K72   3\n1IS                                                        50.0 -20.0\n"
       "2P 1  7.5  7.5  3.0  2.0  2.0      4   2.5  2.5\n32UP    100.0             573.125\n",
       1, "pile-uplift", -25.984375f, -25.0f, CheckVerdict::kFail},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestRun run = RunDeckText(c.deck);
    const std::vector<Check> checks = Checks(run.last());
    ASSERT_GT(checks.size(), c.check) << run.report;
    const Check& k = checks[c.check];
    EXPECT_EQ(k.name, c.name);
    EXPECT_NEAR(k.demand, c.demand, 2e-6f * std::fabs(c.demand));
    EXPECT_EQ(k.capacity, c.capacity);
    EXPECT_EQ(k.verdict, c.verdict);
  }
}

TEST(Checks, NoneWithoutPages) {
  std::string deck = kDeck;
  deck.replace(deck.find("2S 1 10.0"), 9, "2S 0 10.0");  // NLC 0: a data error
  TestRun run = RunDeckText(deck);
  EXPECT_TRUE(Checks(run.last()).empty());
  EXPECT_FALSE(Judge(run.last()).passed);
  EXPECT_EQ(run.last().outcome(), Outcome::kDataError);
  EXPECT_NE(run.report.find("DATA ERROR IN LINE 2 PROBLEM    1"), std::string::npos);
}

// Twenty million kips pulling four piles up: each pile's share, some -5
// million kips, is beyond the table's initial -99999.9, and so are the
// footing forces (the outer rows pull 2 x -5 million kips at 1.5 ft from the
// column face, per foot of a 7.5 ft footing: -2 million kip-ft/ft; the beam
// shears take 0.28125 of that pull, -375,000 kips/ft). No case fills rows 1
// to 6: they have no demand, no ratio and no verdict. Row 7 keeps the
// smallest pile load, far below P3 MIN = 0: the uplift check fails.
TEST(Checks, RowsThatNoCaseFilled) {
  TestRun run = RunDeckText(
      "*K72   2\n"
      "1IS                                                        50.0\n"
      "2P 1  7.5  7.5  3.0  2.0  2.0      4   2.5  2.5\n"
      "31UP  -2.0E7\n");
  const std::vector<Check> checks = Checks(run.last());
  ASSERT_EQ(checks.size(), 8u) << run.report;
  for (const Check& c : checks) {
    SCOPED_TRACE(c.name);
    if (c.name == "pile-uplift") {
      EXPECT_TRUE(c.filled());
      EXPECT_FLOAT_EQ(c.demand, (-2.0e7f + 7.5f * 7.5f * 3.0f * 0.15f) / 4);  // (P + WF) / NP
      EXPECT_EQ(c.verdict, CheckVerdict::kFail);
      EXPECT_FALSE(c.ratio);
      continue;
    }
    EXPECT_FALSE(c.filled());
    EXPECT_EQ(c.demand, 0.0f);
    EXPECT_FALSE(c.ratio);
    EXPECT_EQ(c.verdict, CheckVerdict::kNone);
  }
  const Judgement j = Judge(run.last());
  EXPECT_FALSE(j.passed);
  ASSERT_EQ(j.failing.size(), 1u);
  EXPECT_EQ(j.failing[0].name, "pile-uplift");
}

// The column as long as the footing (DC = D = 8 ft) leaves no cantilever
// along D: no moment, no beam shear and no punching there, so the TRAN
// layer has no bars and its report line zero capacities. Its moment check,
// nothing on nothing, has no verdict; its shears are held to its concrete
// section, which lies on the lower (LONG) bars: at DBAR - DIA(lower) - 0.375
// in, where the lower layer's own capacities stand at DS = DBAR - DIA/2.
TEST(Checks, ALayerWithoutBarsKeepsItsShearCapacities) {
  TestRun run = RunDeckText(
      "*K72   3\n"
      "1IS     3.0  40.0      20.00.12  4.0  3.0\n"
      "2S 1 10.0  8.0  2.0  2.0  8.0  3.0\n"
      "31DL    200.0               100.0\n");
  const Result& r = run.last();
  const DirectionResult& lower = r.reinforcement.lower;
  const DirectionResult& upper = r.reinforcement.upper;
  ASSERT_EQ(lower.direction, kLong);
  ASSERT_EQ(upper.NSIZE, 0);
  EXPECT_EQ(upper.VBCAP, 0.0f);  // as the report prints it
  const float DBAR = 12 * 2.0f - 3.0f;
  const float section = DBAR - DIA[lower.NSIZE] - HD0;
  EXPECT_FLOAT_EQ(upper.VBSEC / lower.VBCAP, section / lower.DS);
  EXPECT_FLOAT_EQ(upper.VPSEC / lower.VPCAP, section / lower.DS);
  const std::vector<Check> checks = Checks(r);
  ASSERT_EQ(checks.size(), 7u);
  EXPECT_EQ(checks[1].name, "moment");
  EXPECT_EQ(checks[1].direction, "T");
  EXPECT_EQ(checks[1].verdict, CheckVerdict::kNone);
  EXPECT_FALSE(checks[1].ratio);
  for (int i : {2, 3}) {
    EXPECT_EQ(checks[i].demand, 0.0f) << checks[i].name;
    EXPECT_EQ(checks[i].capacity, i == 2 ? upper.VBSEC : upper.VPSEC);
    EXPECT_EQ(checks[i].verdict, CheckVerdict::kPass);
    EXPECT_EQ(*checks[i].ratio, 0.0f);
  }
  EXPECT_TRUE(Judge(r).passed);
}

}  // namespace
}  // namespace footing
