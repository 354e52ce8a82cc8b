// The pile-footing driver on small decks.

#include "solve/pildrv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "testing/design_property.h"
#include "testing/run_testing.h"

namespace footing {
namespace {

TEST(PILDRV, InvestigationKeepsTheFootingAsRead) {
  TestRun run = RunDeckText(
      "*K72   1INV\n"
      "1IS                                                         1.0\n"
      "2P 1  7.5  7.5  3.0  2.0  2.0      3   2.5  2.5\n"
      "31DL    400.0               100.0\n");
  const DriverOutcome &s = run.last().driver;
  EXPECT_EQ(s.end,
            DriverEnd::kDone); // no failure, however overloaded the piles
  EXPECT_EQ(s.footing.NP, 4);
  EXPECT_EQ(s.footing.B, 7.5f);
  EXPECT_EQ(s.footing.BP, 2.5f);
  EXPECT_EQ(s.footing.T, 3.0f);
  EXPECT_NE(run.report.find("0NUMBER OF PILES =  4  BP = 2.500  DP = 2.500\n"),
            std::string::npos);
}

TEST(PILDRV, DesignThatFitsAtTheSmallestDistances) {
  TestRun run = RunDeckText(
      "*K72   2FITS\n"
      "1DS                                                       200.0\n"
      "2P 1            3.0  2.0  2.0      6                    0.5\n"
      "31DL    400.0               100.0\n");
  const DriverOutcome &s = run.last().driver;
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
  const DriverOutcome &s = run.last().driver;
  ASSERT_EQ(s.end, DriverEnd::kDone);
  EXPECT_EQ(s.footing.NP, 4);
  EXPECT_EQ(s.footing.DP, 1.25f);
  EXPECT_GT(s.footing.BP, 1.25f);
  EXPECT_LE(s.table[GovRow::kMaxP1][Cell::P1], 100.0f);
  EXPECT_EQ(std::fmod(s.footing.BP - 1.25f, 0.125f), 0.0f); // whole steps
}

TEST(PILDRV, BothDistancesGrowTogetherWithOptionOne) {
  TestRun run = RunDeckText(
      "*K72   4S1\n"
      "1DS                                                       100.0\n"
      "2P 1            3.0  2.0  2.0      41                   0.5\n"
      "31DL    250.0               300.0\n");
  const DriverOutcome &s = run.last().driver;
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
  const DriverOutcome &s = run.last().driver;
  ASSERT_EQ(s.end, DriverEnd::kDone);
  EXPECT_EQ(s.footing.NP, 5);
  EXPECT_EQ(s.footing.BP, 0.7f * 2.5f);
  EXPECT_EQ(s.footing.DP, 0.7f * 2.5f);
}

// A case recorded before the footing last changed is held to the pile-load
// limits on the final footing. DL (group 1) was the first case of MAX.P1,
// displaced by WIND (group 3, whose pile load counts 1/1.25); later cases
// thickened the footing to 6 ft, and on the 12 piles at 2.5 x 5.0 ft it
// used to end with, DL loads a pile with 178.0 kips against P1 MAX = 175,
// while WIND's 217.5 kips stay within 175 x 1.25. The pattern widens for DL
// and the cases are taken up again: every case then stands within the
// limits on the footing the design ends on.
TEST(PILDRV, AnEarlierCaseOverOnTheFinalFootingWidensThePattern) {
  const std::string deck =
      "*K72 114\n"
      "1DS     3.5                .105       3.0     2.5    0.75 175.0 -30.0\n"
      "2P 6           3.00 1.00 2.25 2.50 51                  0.75\n"
      "31DL   1690.0 -659.1  30.9 -152.1  60.3 2670.2-1041.3  48.8 -240.3  "
      "95.2\n"
      "31DL+L 1030.9  -92.7  41.6 -938.1  13.6 1381.4 -124.2  55.7-1257.0  "
      "18.2\n"
      "32LL1   963.3  240.8  15.3 -192.6 -21.0 1570.1  392.5  24.9 -313.9 "
      "-34.2\n"
      "35LL2  1047.8  104.7  80.6 -712.5 -39.6 1624.0  162.2 124.9-1104.3 "
      "-61.3\n"
      "33WIND 1639.3-1393.4  37.3  983.5  90.2 2344.1-1992.5  53.3 1406.4 "
      "128.9\n"
      "31W+LL 1352.0  310.9 -75.8  662.4 -29.3 1757.6  404.1 -98.5  861.1 "
      "-38.0\n";
  TestRun run = RunDeckText(deck);
  const Result &r = run.last();
  ASSERT_EQ(r.outcome(), Outcome::kDesigned) << run.report;
  EXPECT_FALSE(BrokenDesign(r));
  const Footing &f = r.driver.footing;
  EXPECT_TRUE(f.NP > 12 || (f.NP == 12 && (f.BP > 2.5f || f.DP > 5.0f)))
      << f.NP << " piles at " << f.BP << " x " << f.DP;
  // The footing it used to end on, investigated: DL governs, over its limit.
  std::string old = deck;
  old[old.find("\n1DS") + 2] = 'I';
  old.replace(old.find("\n2P 6") + 1, 47,
              "2P 617.5012.50 6.00 1.00 2.25 2.50121  2.50 5.00");
  TestRun before = RunDeckText(old);
  const Result &b = before.last();
  ASSERT_EQ(b.outcome(), Outcome::kInvestigated) << before.report;
  EXPECT_EQ(b.driver.table.case_of(GovRow::kMaxP1), 1);
  EXPECT_GT(b.driver.table[GovRow::kMaxP1][Cell::P1], 175.0f);
}

// Pile designs at the limits of their rules, worked by hand (4 piles, a 2 ft
// column, DPL 0.25 ft, no soil cover).
TEST(PILDRV, PatternsAtTheirLimits) {
  // 380.8 kips on 8 x 8 ft (the least plan read), 2 ft thick: WF = 64 x 2 x
  // 0.15 = 19.2, and (380.8 + 19.2) / 4 = 100 kips a pile, exactly P1 MAX
  // 80 x 1.25 of group 2: within the limit, the pattern stays at its
  // smallest distances, 0.5 x 2.5 ft.
  TestRun run = RunDeckText(
      "*K72   1AT P1 MAX\n"
      "1DS     4.0                                          0.25  80.0\n"
      "2P 1  8.0  8.0  2.0  2.0  2.0      4                    0.5\n"
      "32AX    380.8\n");
  const DriverOutcome &at = run.last().driver;
  ASSERT_EQ(at.end, DriverEnd::kDone) << run.report;
  EXPECT_EQ(at.table[GovRow::kMaxP1][Cell::P1], 100.0f);
  EXPECT_EQ(at.footing.NP, 4);
  EXPECT_EQ(at.footing.BP, 1.25f);
  EXPECT_EQ(at.footing.DP, 1.25f);
  EXPECT_EQ(run.last().ratio, 1.0f);

  // ML dominant (300 kip-ft against MT 100): BP grows in steps of 0.125 ft
  // from 1.25 to exactly its largest, 0.5 x PSMAX 5.0 = 2.5 ft, where the
  // pile load is still (192 + 7.5 x 5 x 2 x 0.15) / 4 + 300 / 10 + 100 / 5
  // = 100.81 kips; then DP grows, one step to 1.375 ft: the MT share falls
  // to 100 / 5.5 (the section then thickens the footing, and the case is
  // taken up again on it).
  run = RunDeckText(
      "*K72   2BP AT ITS LARGEST\n"
      "1DS     4.0                                          0.25 100.0\n"
      "2P 1            2.0  2.0  2.0      4                    0.5\n"
      "31ML    192.0  100.0        300.0\n");
  const DriverOutcome &grown = run.last().driver;
  ASSERT_EQ(grown.end, DriverEnd::kDone) << run.report;
  const Footing &f = grown.footing;
  EXPECT_EQ(f.NP, 4);
  EXPECT_EQ(f.BP, 2.5f);
  EXPECT_EQ(f.DP, 1.375f);
  EXPECT_FLOAT_EQ(grown.table[GovRow::kMaxP1][Cell::P1],
                  (192.0f + f.B * f.D * f.T * 0.15f) / 4.0f + 300.0f / 10.0f +
                      100.0f / 5.5f);
  EXPECT_LE(grown.table[GovRow::kMaxP1][Cell::P1], 100.0f);
}

// By the load-factor method the pile-load rows hold the service loads with
// the case's group factor, the five section rows the factored loads with
// the factor 1.
TEST(PILDRV, LoadFactorRowsCarryTheirFactors) {
  TestRun run = RunDeckText(
      "*K72   1\n"
      "1IL                                                       200.0\n"
      "2P 1  9.0  9.0  3.0  2.0  2.0      9   3.0  3.0\n"
      "32DL    450.0               250.0        630.0               350.0\n");
  const DriverOutcome &s = run.last().driver;
  for (GovRow k : kPlanRows) {
    EXPECT_EQ(s.table[k][Cell::GF], 1.25f);
    EXPECT_EQ(s.table[k][Cell::P], 450.0f);
  }
  for (GovRow k : kSectionRows) {
    EXPECT_EQ(s.table[k][Cell::GF], 1.0f);
    EXPECT_EQ(s.table[k][Cell::P], 630.0f);
  }
}

// The search over the patterns ends at the last one the tables hold, 25
// piles. With no moment every pile carries (P + WF) / NP, and a wider
// pattern only adds weight; with 25 piles at their least distances, 2.5 ft
// both ways, the cap is 12.5 x 12.5 x 3 ft, WF = 70.3125 kips. P = 175 kips:
// 245.3125 / 25 = 9.8125 kips within P1 MAX = 10, so 25 piles stand. P = 180
// kips: 10.0125 kips a pile, and no pattern is left.
TEST(PILDRV, TheLastPatternIsTheSearchsBound) {
  const struct {
    const char *load;
    DriverEnd end;
    int NP;
  } kCases[] = {
      {"31DL    175.0\n", DriverEnd::kDone, 25},
      {"31DL    180.0\n", DriverEnd::kPileCount, 26},
  };
  for (const auto &c : kCases) {
    TestRun run = RunDeckText(
        std::string(
            "*K72   7LAST PATTERN\n"
            "1DS                                                        10.0\n"
            "2P 1            3.0  2.0  2.0     20                    0.5\n") +
        c.load);
    const DriverOutcome &s = run.last().driver;
    EXPECT_EQ(s.end, c.end) << c.load;
    EXPECT_EQ(s.footing.NP, c.NP) << c.load;
    if (c.end != DriverEnd::kDone)
      continue;
    EXPECT_EQ(s.footing.B, 12.5f);
    EXPECT_EQ(s.footing.D, 12.5f);
    EXPECT_EQ(s.footing.T, 3.0f);
    EXPECT_FLOAT_EQ(s.table[GovRow::kMaxP1][Cell::P1],
                    (175.0f + 70.3125f) / 25.0f);
  }
}

TEST(PILDRV, Failures) {
  TestRun run = RunDeckText(
      "*K72   6UPLIFT\n"
      "1DS                                                       100.0   0.0\n"
      "2P 1            3.0  2.0  2.0      4                    0.5\n"
      "31OT     50.0  400.0         400.0\n");
  EXPECT_EQ(run.last().driver.end, DriverEnd::kUplift);
  EXPECT_NE(
      run.report.find(
          "0FOOTING IS BEING GOVERNED BY UPLIFT OF-61.172KIPS WITH  4 PILES\n"),
      std::string::npos)
      << run.report;
  run = RunDeckText(
      "*K72   7COUNT\n"
      "1DS                                                        10.0\n"
      "2P 1            3.0  2.0  2.0     20                    0.5\n"
      "31DL    900.0\n");
  EXPECT_EQ(run.last().driver.end, DriverEnd::kPileCount);
  EXPECT_EQ(run.last().driver.footing.NP, 26);
  EXPECT_NE(run.report.find(
                "0MAXIMUM NUMBER OF PILES EXCEEDED IN FOOTING\n0LOADS ARE:"),
            std::string::npos);
}

} // namespace
} // namespace footing
