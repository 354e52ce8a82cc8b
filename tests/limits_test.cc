// Decks that drive a divisor of the method to zero, through the real binary:
// each quotient takes the value of its limit (tests/fuzz/regressions holds
// the decks; the fuzz build, which traps on any division by zero, runs them
// too).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session.h"

namespace footing_test {
namespace {

const std::string kRegressions = std::string(FOOTING_SOURCE_DIR) + "/tests/fuzz/regressions/";

// The report of a regression deck, as the program writes it. The decks
// carry values no engineer would type, which the run warns about: quiet,
// so that anything else on the standard error shows.
std::string ReportOf(const std::string& deck) {
  ScratchDir dir;
  WriteFile(dir.File("deck.dat"), ReadFile(kRegressions + deck));
  Outcome o = RunWithoutTerminal({{"--quiet", "deck.dat", "out.rpt"}, dir.path(), ""}, "");
  EXPECT_EQ(o.exit_status, 0) << deck << ": " << o.stderr_text;
  EXPECT_EQ(o.stderr_text, "") << deck;
  return ReadFile(dir.File("out.rpt"));
}

// The lines of a report.
std::vector<std::string> Lines(const std::string& report) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < report.size()) {
    size_t end = report.find('\n', start);
    if (end == std::string::npos) end = report.size();
    lines.push_back(report.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The punching shear VPF (print positions 102-109 of a design-loads row) of
// the MAX.VP row of each problem, in deck order.
std::vector<std::string> PunchingShears(const std::string& report) {
  constexpr size_t kVpfColumn = 102, kVpfWidth = 8, kLabelColumn = 112;
  std::vector<std::string> shears;
  for (const std::string& line : Lines(report)) {
    if (line.size() >= kLabelColumn + 6 && line.compare(kLabelColumn, 6, "MAX.VP") == 0) {
      shears.push_back(line.substr(kVpfColumn, kVpfWidth));
    }
  }
  return shears;
}

// A perimeter whose sides cancel: a finite load through it is an unbounded
// shear (too wide for F8.3), no load through it no shear at all.
TEST(ZeroDivisors, PunchingPerimeterOfNoLength) {
  const struct {
    const char* deck;
    std::vector<std::string> shears;
  } cases[] = {
      // Problem 1: DF = (12 - 17.625 - 0.375) / 12 = -0.5 ft beside a 0.5 ft
      // column, with 100 kips on it; problem 2 the same with no column load.
      {"spread_punching_perimeter_of_no_length.dat", {"********", "   0.000"}},
      // Problem 1: DHALF = (0 - 3 / 12) / 2 = -0.125 ft beside a 0.25 ft
      // column, the piles 1.5 ft out beyond it; problem 2: DHALF = -1.5 ft
      // beside a 3 ft column that covers the piles at 1.5 ft, none beyond.
      {"pile_punching_perimeter_of_no_length.dat", {"********", "   0.000"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PunchingShears(ReportOf(c.deck)), c.shears) << c.deck;
  }
}

TEST(ZeroDivisors, MessagesAtTheLimits) {
  const struct {
    const char* deck;
    const char* line;  // a whole line of the report
    int times;         // in how many problems of the deck
  } cases[] = {
      // f'c of 1E-45 ksi (load factor) and FS of 1E-45 ksi (service load)
      // over DS = 12 x 0.5 - 5.5 - 0.375 = 0.125 in: the section strength
      // and the steel couple underflow to nothing.
      {"section_strength_underflows.dat",
       "0**** LONGITUDINAL SECTION CANNOT CARRY ITS DESIGN MOMENT WITH ANY AMOUNT OF STEEL ****", 2},
      {"section_strength_underflows.dat",
       "0**** TRANSVERSE SECTION CANNOT CARRY ITS DESIGN MOMENT WITH ANY AMOUNT OF STEEL ****", 2},
      // D = 4 stepped back by DD = 4 (B/D may reach 3E38): a plan of no
      // area carries no load, and the design cannot leave it.
      {"spread_design_side_stepped_back_to_nothing.dat", "0UNSTABLE LOAD CONDITION ON FOOTING", 1},
      {"spread_design_side_stepped_back_to_nothing.dat", "0HAVING TROUBLE WITH FOOTING DESIGN", 1},
  };
  for (const auto& c : cases) {
    int times = 0;
    for (const std::string& line : Lines(ReportOf(c.deck))) times += line == c.line;
    EXPECT_EQ(times, c.times) << c.deck << ": " << c.line;
  }
}

}  // namespace
}  // namespace footing_test
