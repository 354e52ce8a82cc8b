// The pile-footing driver on small decks.

#include "solve/pildrv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "testing/run_testing.h"

namespace footing {
namespace {

TEST(PILDRV, InvestigationKeepsTheFootingAsRead) {
  TestRun run = RunDeckText(
      "*K72   1INV\n"
      "1IS                                                         1.0\n"
      "2P 1  7.5  7.5  3.0  2.0  2.0      3   2.5  2.5\n"
      "31DL    400.0               100.0\n");
  const DriverOutcome& s = run.last().driver;
  EXPECT_EQ(s.end, DriverEnd::kDone);  // no failure, however overloaded the piles
  EXPECT_EQ(s.footing.NP, 4);
  EXPECT_EQ(s.footing.B, 7.5f);
  EXPECT_EQ(s.footing.BP, 2.5f);
  EXPECT_EQ(s.footing.T, 3.0f);
  EXPECT_NE(run.report.find("0NUMBER OF PILES =  4  BP = 2.500  DP = 2.500\n"), std::string::npos);
}

TEST(PILDRV, DesignThatFitsAtTheSmallestDistances) {
  TestRun run = RunDeckText(
      "*K72   2FITS\n"
      "1DS                                                       200.0\n"
      "2P 1            3.0  2.0  2.0      6                    0.5\n"
      "31DL    400.0               100.0\n");
  const DriverOutcome& s = run.last().driver;
  EXPECT_EQ(s.end, DriverEnd::kDone);
  EXPECT_EQ(s.footing.NP, 6);
  EXPECT_EQ(s.footing.BP, 1.0f * 2.5f);
  EXPECT_EQ(s.footing.DP, 0.5f * 2.5f);
  EXPECT_EQ(s.footing.B, 2.0f * (1.0f * 2.5f + 1.25f));
  EXPECT_EQ(s.footing.D, 2.0f * (1.0f * 1.25f + 1.25f));
}

TEST(PILDRV, TheDominantDistanceGrowsFirst) {
  // ML alone on four piles: BP grows in steps of 0.125 ft from 1.25 until
  // the largest pile load is within 100 kips, DP stays at its least.
  TestRun run = RunDeckText(
      "*K72   3ML\n"
      "1DS                                                       100.0\n"
      "2P 1            3.0  2.0  2.0      4                    0.5\n"
      "31DL    250.0               300.0\n");
  const DriverOutcome& s = run.last().driver;
  ASSERT_EQ(s.end, DriverEnd::kDone);
  EXPECT_EQ(s.footing.NP, 4);
  EXPECT_EQ(s.footing.DP, 1.25f);
  EXPECT_GT(s.footing.BP, 1.25f);
  EXPECT_LE(s.table[GovRow::kMaxP1][Cell::P1], 100.0f);
  EXPECT_EQ(std::fmod(s.footing.BP - 1.25f, 0.125f), 0.0f);  // whole steps
}

TEST(PILDRV, BothDistancesGrowTogetherWithOptionOne) {
  TestRun run = RunDeckText(
      "*K72   4S1\n"
      "1DS                                                       100.0\n"
      "2P 1            3.0  2.0  2.0      41                   0.5\n"
      "31DL    250.0               300.0\n");
  const DriverOutcome& s = run.last().driver;
  ASSERT_EQ(s.end, DriverEnd::kDone);
  EXPECT_EQ(s.footing.BP - 1.25f, s.footing.DP - 1.25f);
  EXPECT_GT(s.footing.DP, 1.25f);
}

TEST(PILDRV, NextPatternAfterTheWidest) {
  // Too much for four piles at their widest (2.5 ft): five piles at their
  // least distances, 0.7 x 2.5 ft.
  TestRun run = RunDeckText(
      "*K72   5NEXT\n"
      "1DS                                                        70.0\n"
      "2P 1            3.0  2.0  2.0      4                    0.5\n"
      "31DL    250.0               100.0\n");
  const DriverOutcome& s = run.last().driver;
  ASSERT_EQ(s.end, DriverEnd::kDone);
  EXPECT_EQ(s.footing.NP, 5);
  EXPECT_EQ(s.footing.BP, 0.7f * 2.5f);
  EXPECT_EQ(s.footing.DP, 0.7f * 2.5f);
}

TEST(PILDRV, Failures) {
  TestRun run = RunDeckText(
      "*K72   6UPLIFT\n"
      "1DS                                                       100.0   0.0\n"
      "2P 1            3.0  2.0  2.0      4                    0.5\n"
      "31OT     50.0  400.0         400.0\n");
  EXPECT_EQ(run.last().driver.end, DriverEnd::kUplift);
  EXPECT_NE(run.report.find("0FOOTING IS BEING GOVERNED BY UPLIFT OF-61.172KIPS WITH  4 PILES\n"),
            std::string::npos)
      << run.report;
  run = RunDeckText(
      "*K72   7COUNT\n"
      "1DS                                                        10.0\n"
      "2P 1            3.0  2.0  2.0     20                    0.5\n"
      "31DL    900.0\n");
  EXPECT_EQ(run.last().driver.end, DriverEnd::kPileCount);
  EXPECT_EQ(run.last().driver.footing.NP, 26);
  EXPECT_NE(run.report.find("0MAXIMUM NUMBER OF PILES EXCEEDED IN FOOTING\n0LOADS ARE:"),
            std::string::npos);
}

}  // namespace
}  // namespace footing
