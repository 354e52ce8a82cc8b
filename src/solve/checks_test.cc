#include "solve/checks.h"

#include <gtest/gtest.h>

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
  EXPECT_TRUE(soil.ok);
  for (size_t i = 1; i < checks.size(); ++i) {
    EXPECT_EQ(*checks[i].ratio, checks[i].demand / checks[i].capacity) << checks[i].name;
    EXPECT_EQ(checks[i].ok, checks[i].demand <= checks[i].capacity);
  }
  EXPECT_EQ(checks[1].name, "moment");
  EXPECT_EQ(checks[1].direction, "T");
  EXPECT_EQ(checks[4].direction, "L");
}

TEST(Checks, NoneWithoutPages) {
  std::string deck = kDeck;
  deck.replace(deck.find("2S 1 10.0"), 9, "2S 0 10.0");  // NLC 0: a data error
  TestRun run = RunDeckText(deck);
  EXPECT_TRUE(Checks(run.last()).empty());
  EXPECT_EQ(run.last().outcome(), Outcome::kDataError);
  EXPECT_NE(run.report.find("DATA ERROR IN LINE 2 PROBLEM    1"), std::string::npos);
}

}  // namespace
}  // namespace footing
