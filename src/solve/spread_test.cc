// The spread-footing driver on small decks.

#include "solve/spread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "testing/run_testing.h"

namespace footing {
namespace {

TEST(SPREAD, EnlargementWithinTheSideRatios) {
  // A concentric load on a 6 x 6 ft footing: 7 x 6 still presses too hard,
  // 8 x 6 breaks the ratio limit 1.2, so B steps back to 7 and D grows.
  TestRun run = RunDeckText(
      "*K72   1ENLARGE\n"
      "1DS                        0.12 4.45\n"
      "2S 1  6.0  6.0  3.0  2.0  2.0                   1.0 1.0 0.5 1.2 1.2\n"
      "31AX    180.0                            250.0\n");
  const DriverOutcome &s = run.last().driver;
  EXPECT_EQ(s.end, DriverEnd::kDone);
  EXPECT_EQ(s.footing.B, 7.0f);
  EXPECT_EQ(s.footing.D, 7.0f);
  EXPECT_EQ(s.footing.T, 3.0f);
  EXPECT_LE(s.table[GovRow::kMaxP1][Cell::P1], 4.45f);
}

TEST(SPREAD, EarlierCasesStayWithinTheirAllowable) {
  // The group-5 case thickens the footing for its factored load; the extra
  // weight would put the group-1 case above its allowable pressure, so the
  // plan grows although the current case alone would not need it.
  TestRun run = RunDeckText(
      "*K72   2MEND\n"
      "1DL                              3.0\n"
      "2S 2  8.0  8.0  1.0  2.0  2.0                   0.5 0.5 0.5 1.5 1.5\n"
      "31A     170.0                            200.0\n"
      "35B     170.0                           1500.0\n");
  const DriverOutcome &s = run.last().driver;
  ASSERT_EQ(s.end, DriverEnd::kDone);
  EXPECT_GT(s.footing.T, 2.5f);
  EXPECT_GT(s.footing.B * s.footing.D, 64.0f);
  for (GovRow k : {GovRow::kMaxP1, GovRow::kMaxP3}) {
    EXPECT_LE(s.table[k][Cell::P1], 3.0f * s.table[k][Cell::GF]);
  }
  EXPECT_EQ(s.table.case_of(GovRow::kMaxP1), 1);
}

// A case taken up before the footing last changed is held to its allowable
// on the final footing, and the plan grows for it. On the 10 x 10 x 1.5 ft
// start case A (group 1, 364.5 kips concentric, no soil on the footing)
// presses 3.645 + 0.15 x 1.5 = 3.87 ksf, within ASP = 4; B (group 5, 520.7
// kips: 5.432 ksf, 3.88 once divided by 1.4) keeps the pressure row, C the
// smallest. C's factored load thickens the footing; B, brought up to it,
// stays within 4 x 1.4 = 5.6 ksf, but A (in no row) presses 3.645 + 0.15 T,
// above 4 once T passes 2.37 ft. The plan grows a step of B (the pressure
// varies alike both ways) and the cases are taken up again; A then governs
// the pressure, within its allowable. (The design used to end in trouble
// with A's loads.)
TEST(SPREAD, AnEarlierCaseOverOnTheFinalFootingGrowsThePlan) {
  TestRun run = RunDeckText(
      "*K72   1EARLIER CASE OVER ON THE FINAL FOOTING\n"
      "1DL     4.0  60.0                4.0\n"
      "2S 3 10.0 10.0  1.5  2.0  2.0                   0.5 0.5 0.5 1.5 1.5\n"
      "35B     520.7                            520.7\n"
      "31A     364.5                            364.5\n"
      "31C      10.0                            900.0\n");
  const DriverOutcome &s = run.last().driver;
  ASSERT_EQ(s.end, DriverEnd::kDone) << run.report;
  const Footing &f = s.footing;
  EXPECT_GT(f.T, 2.37f);
  EXPECT_EQ(f.B, 10.5f);
  EXPECT_EQ(f.D, 10.0f);
  EXPECT_EQ(s.table.case_of(GovRow::kMaxP1), 2);
  EXPECT_FLOAT_EQ(s.table[GovRow::kMaxP1][Cell::P1],
                  364.5f / (f.B * f.D) + 0.15f * f.T);
  EXPECT_LE(s.table[GovRow::kMaxP1][Cell::P1], 4.0f);
}

// The same with case A exactly at its allowable on the final footing: on 8
// x 8 ft, 2 ft thick (after C's factored load has thickened it from 1.5),
// (236.8 + 64 x 2 x 0.15) / 64 = 4 ksf, exactly ASP: within it, so the plan
// stays. (B, in the pressure row, 5.51 + 0.075 = 5.585 within 5.6.)
TEST(SPREAD, AnEarlierCaseAtItsAllowableOnTheFinalFootingStands) {
  TestRun run = RunDeckText(
      "*K72   1EARLIER CASE AT ITS ALLOWABLE\n"
      "1DL     4.0  60.0                4.0\n"
      "2S 3  8.0  8.0  1.5  2.0  2.0                   0.5 0.5 0.5 1.5 1.5\n"
      "35B    338.24\n"
      "31A     236.8\n"
      "31C      10.0                            600.0\n");
  const DriverOutcome &s = run.last().driver;
  ASSERT_EQ(s.end, DriverEnd::kDone) << run.report;
  EXPECT_EQ(s.footing.B, 8.0f);
  EXPECT_EQ(s.footing.D, 8.0f);
  EXPECT_EQ(s.footing.T, 2.0f);
  const Footing &f = s.footing;
  EXPECT_EQ((236.8f + f.B * f.D * f.T * 0.15f) / (f.B * f.D), 4.0f);
}

// Case A is a horizontal shear on a light column: its moment at the base,
// VL x T = 200 T, grows with the thickness faster than its resultant's lever
// (100 + 15 T kips on the 10 x 10 ft plan read), and lies beyond the edge,
// 200 T / (100 + 15 T) > 5 ft, once T passes 4 ft. Case C, later, thickens
// the footing past that for its punching. A then tips the footing it
// governed before: the plan grows in steps of DB (the moment is along B)
// until A's resultant is inside and its edge pressure, in partial contact
// along B, 2 PT / (3 a D) with a = B / 2 - e, is within ASP = 20 ksf.
TEST(SPREAD, AnEarlierCaseThatTipsTheThickenedFootingGrowsThePlan) {
  TestRun run = RunDeckText(
      "*K72   1EARLIER CASE TIPS THE THICKENED FOOTING\n"
      "1DL     4.0  60.0               20.0\n"
      "2S 2 10.0 10.0  1.5  2.0  2.0                   0.5 0.5 0.5 1.5 1.5\n"
      "31A     100.0                     200.0  100.0                     "
      "200.0\n"
      "31C      10.0                           2000.0\n");
  const DriverOutcome &s = run.last().driver;
  ASSERT_EQ(s.end, DriverEnd::kDone) << run.report;
  const Footing &f = s.footing;
  ASSERT_GT(f.T, 4.0f);
  EXPECT_GT(200.0f * f.T / (100.0f + 10.0f * 10.0f * f.T * 0.15f),
            5.0f); // tips the plan read
  EXPECT_EQ(f.D, 10.0f);
  // The least B, in steps of 0.5 ft from 10, that carries A at this T.
  auto edge_pressure = [&](float B) {
    const float PT = 100.0f + B * 10.0f * f.T * 0.15f;
    const float a = B / 2.0f - 200.0f * f.T / PT;
    return a > 0.0f ? 2.0f * PT / (3.0f * a * 10.0f) : INFINITY;
  };
  float B = 10.0f;
  while (edge_pressure(B) > 20.0f)
    B += 0.5f;
  EXPECT_EQ(f.B, B);
  EXPECT_EQ(s.table.case_of(GovRow::kMaxP1), 1);
  EXPECT_NEAR(s.table[GovRow::kMaxP1][Cell::P1], edge_pressure(f.B), 1e-3f);
}

TEST(SPREAD, InvestigationKeepsTheFootingAndReportsTheRatio) {
  TestRun run = RunDeckText("*K72   3\n"
                            "1IS                             1.0\n"
                            "2S 1  6.0  6.0  3.0  2.0  2.0\n"
                            "31AX    180.0                            250.0\n");
  const DriverOutcome &s = run.last().driver;
  EXPECT_EQ(s.end, DriverEnd::kDone);
  EXPECT_EQ(s.footing.B, 6.0f);
  EXPECT_GT(s.table[GovRow::kMaxP1][Cell::P1], 1.0f);
  EXPECT_NE(run.report.find(" 6.000   6.000   3.000  5.450"), std::string::npos)
      << run.report;
}

TEST(SPREAD, LoadFactorRowsCarryTheirFactors) {
  TestRun run = RunDeckText(
      "*K72   4\n"
      "1IL                             4.0\n"
      "2S 1 10.0  8.0  2.0  2.0  2.0  3.0\n"
      "32DL    200.0               100.0        300.0               150.0\n");
  const DriverOutcome &s = run.last().driver;
  EXPECT_EQ(s.table[GovRow::kMaxP1][Cell::GF], 1.25f);
  EXPECT_EQ(s.table[GovRow::kMaxP1][Cell::P], 200.0f);
  EXPECT_EQ(s.table[GovRow::kMaxP3][Cell::GF], 1.25f);
  for (GovRow k : {GovRow::kMaxMT, GovRow::kMaxVT, GovRow::kMaxVP,
                   GovRow::kMaxML, GovRow::kMaxVL}) {
    EXPECT_EQ(s.table[k][Cell::GF], 1.0f);
    EXPECT_EQ(s.table[k][Cell::P], 300.0f);
  }
  EXPECT_EQ(run.last().reinforcement.upper.FCACT, 0.0f);
  EXPECT_EQ(run.last().reinforcement.lower.FCACT, 0.0f);
}

TEST(SPREAD, DesignsEndWhateverTheLoads) {
  // Overflowing and degenerate loads must end the problem, one way or the
  // other, and never leave a ratio above 1 in a finished design.
  const char *loads[] = {
      "31X    9.0E30 9.0E30 1.E30 9.0E30 1.E30 9.0E30 9.0E30 1.E30 9.0E30 "
      "1.E30\n",
      "31X   -9.0E30                          -9.0E30\n",
      "31X       0.0                              0.0\n",
      "31X    1000.0 5000.0                    1000.0 5000.0\n",
  };
  for (const char *load : loads) {
    TestRun run =
        RunDeckText(std::string("*K72   5\n"
                                "1DL                              3.0\n"
                                "2S 1  8.0  8.0  1.0  2.0  2.0                 "
                                "  .01 0.5 0.5 1.5 1.5\n") +
                    load);
    const DriverOutcome &s = run.last().driver;
    ASSERT_FALSE(run.failure) << run.failure->message;
    EXPECT_TRUE(run.last().ran) << load;
    if (s.end == DriverEnd::kDone) {
      EXPECT_LE(s.table[GovRow::kMaxP1][Cell::P1],
                3.0f * s.table[GovRow::kMaxP1][Cell::GF])
          << load;
    }
  }
}

// A design never ends on a footing that one of its load cases tips, nor
// above its allowable pressure; it grows the plan for a load that tips it,
// service or factored, and an investigation of the footing it ends with
// finds every case stable.
TEST(SPREAD, DesignGrowsThePlanForAnUnstableLoad) {
  const struct {
    const char *what;
    std::string design;  // the design-data line
    std::string footing; // the footing-data line, after its sizes
    std::string loads;
  } cases[] = {
      // The net uplift case (80 kips up, 150 kip-ft) tips every plan until
      // the footing's own weight holds it down.
      {"a service load", "1DS     3.0  40.0      20.00.12  4.0  3.0\n",
       "  2.0  2.0  3.0             0.5 0.50.25 2.0 2.0\n",
       "31DL    300.0\n"
       "32UP    -80.0               150.0\n"},
      // The factored moment 520 kip-ft over PT = 150 + 16.92 kips puts the
      // resultant 3.12 ft from the centre of the 6 ft length D: beyond its
      // edge. The service loads stand well within the plan.
      {"a factored load", "1DL     3.0  40.0           .12  4.0  3.0\n",
       "  2.0  2.0  3.0             0.5 0.50.25 1.5 1.5\n",
       "31FTIP  100.0   50.0                     150.0  520.0\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const int NLC =
        static_cast<int>(std::count(c.loads.begin(), c.loads.end(), '\n'));
    char line[80];
    std::snprintf(line, sizeof line, "2S%2d  6.0  6.0  1.0", NLC);
    TestRun design = RunDeckText("*K72   1UNSTABLE\n" + c.design + line +
                                 c.footing + c.loads);
    const DriverOutcome &s = design.last().driver;
    ASSERT_EQ(s.end, DriverEnd::kDone) << design.report;
    EXPECT_GT(s.footing.B * s.footing.D, 36.0f);
    std::string investigation = c.design;
    investigation[1] = 'I';
    std::snprintf(line, sizeof line, "2S%2d%5.2f%5.2f%5.2f", NLC, s.footing.B,
                  s.footing.D, s.footing.T);
    TestRun check = RunDeckText("*K72   2THE FOOTING DESIGNED\n" +
                                investigation + line + c.footing + c.loads);
    EXPECT_EQ(check.last().driver.end, DriverEnd::kDone) << check.report;
    EXPECT_EQ(check.report.find("UNSTABLE"), std::string::npos);
  }
}

TEST(SPREAD, FailuresThatEndAProblem) {
  const struct {
    const char *what;
    std::string deck;
    std::vector<std::string> lines; // the report's last lines
  } cases[] = {
      // DB + DD < 0: the plan cannot grow, and the pressure stays above the
      // allowable 3 ksf (200 kips and 50 kip-ft on 6 x 6 ft).
      {"negative design step",
       "*K72   1\n1DS     3.0  40.0      20.00.12  3.0  3.0\n"
       "2S 1  6.0  6.0  1.5  2.0  2.0  3.0             -5.0 1.00.25 1.5 1.5\n"
       "31DL    200.0               50.0\n",
       {"0HAVING TROUBLE WITH FOOTING DESIGN",
        "0LOADS ARE:     PS        MTS       VTS       MLS       VLS       PF  "
        "      MTF"
        "       VTF       MLF       VLF",
        "0             200.000     0.000     0.000    50.000     0.000     "
        "0.000     0.000"
        "     0.000     0.000     0.000"}},
      // A load lifting the footing that no plan within the side ratios (1.0
      // each: a square footing growing 0.5 ft a side per step) can hold down
      // within the step limit: the load tips the footing.
      {"load that no plan holds down",
       "*K72   2\n1DS     3.0  40.0      20.00.12  4.0  3.0\n"
       "2S 1  6.0  6.0  1.0  2.0  2.0  3.0             0.5 0.50.25 1.0 1.0\n"
       "31UP   -9.0E9               150.0\n",
       {"0UNSTABLE LOAD CONDITION ON FOOTING",
        "0HAVING TROUBLE WITH FOOTING DESIGN",
        "0LOADS ARE:     PS        MTS       VTS       MLS       VLS       PF  "
        "      MTF"
        "       VTF       MLF       VLF",
        "0          **********     0.000     0.000   150.000     0.000     "
        "0.000     0.000"
        "     0.000     0.000     0.000"}},
      // An investigation of a resultant 0.0018 ft inside edge 3-4 (MT / PT
      // = 1005 / 251.36 = 3.9982 ft on an 8 ft length), with ML / PT = 4.4995
      // ft: the contact area collapses to a negative one on the way (it
      // used to "converge" on pressures of nothing and print P1/PA 0.000).
      {"investigation of a contact that collapses",
       "*K72   4\n1IS     3.0  40.0      20.0 .12  4.0  3.0\n"
       "2S 1 10.0  8.0  2.0  2.0  2.0  3.0\n"
       "31A     200.0 1005.0       1131.0\n",
       {"0UNSTABLE LOAD CONDITION ON FOOTING",
        "0HAVING TROUBLE WITH FOOTING DESIGN",
        "0LOADS ARE:     PS        MTS       VTS       MLS       VLS       PF  "
        "      MTF"
        "       VTF       MLF       VLF",
        "0             200.000  1005.000     0.000  1131.000     0.000     "
        "0.000     0.000"
        "     0.000     0.000     0.000"}},
      // A moment that tips the footing along D (600 kip-ft over PT = 100 +
      // 19.62 kips: 5.0 ft from the centre of a 6 ft length), and no step
      // for D: growing B alone breaks R B/D = 1 at once. The growth for a
      // load that tips the footing ends as an investigation of it would,
      // whichever limit stopped it (it used to end with the side-ratio
      // message alone).
      {"growth for a load that tips, stopped by the side ratios",
       "*K72   3\n1DS     3.0  40.0      20.0 .12  4.0  3.0\n"
       "2S 1  6.0  6.0  1.5  2.0  2.0  3.0              0.5    0.25 1.0 1.0\n"
       "31TIP   100.0  600.0\n",
       {"0UNSTABLE LOAD CONDITION ON FOOTING",
        "0HAVING TROUBLE WITH FOOTING DESIGN",
        "0LOADS ARE:     PS        MTS       VTS       MLS       VLS       PF  "
        "      MTF"
        "       VTF       MLF       VLF",
        "0             100.000   600.000     0.000     0.000     0.000     "
        "0.000     0.000"
        "     0.000     0.000     0.000"}},
  };
  for (const auto &c : cases) {
    TestRun run = RunDeckText(c.deck);
    std::vector<std::string> lines;
    for (size_t pos = 0, end; pos < run.report.size(); pos = end + 1) {
      end = run.report.find('\n', pos);
      lines.push_back(run.report.substr(pos, end - pos));
    }
    ASSERT_GE(lines.size(), c.lines.size()) << c.what;
    std::vector<std::string> last(lines.end() - c.lines.size(), lines.end());
    EXPECT_EQ(last, c.lines) << c.what << "\n" << run.report;
  }
}

} // namespace
} // namespace footing
