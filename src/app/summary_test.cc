/*
 * Checks SummaryLine and StrictFault on a hand-built investigated spread Result: the pass/fail
 * boundary of P1/PA, and a bar layer missing because its section cannot carry the moment.
 */
#include "app/summary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace footing {
namespace {

// An investigated spread footing with both layers of bars.
Result Investigated(float ratio) {
  Result r;
  r.problem.PROBNO = Word::Of(" 101");
  r.problem.has_design = r.problem.has_footing = true;
  r.problem.footing.SPTYPE = kWordS;
  r.ran = true;
  r.values.type = FootingType::kSpread;
  // B, D and T of 10, 8 and 2 give "10.000 x 8.000 x 2.000 ft" in the expected line.
  r.driver.footing = {10.0f, 8.0f, 2.0f, 0, 0, 0};
  r.ratio = ratio;
  // Without a load case for the kMaxP1 row, the ratio would print as asterisks instead of its
  // value.
  r.driver.table.case_of(GovRow::kMaxP1) = 1;  // the ratio's load case
  r.reinforcement.upper = {0.5f, 6.625f, 0, 0, 0, 0, 0, 18, 4, kTran, SectionNote::kNone};
  r.reinforcement.lower = {0.8f, 6.75f, 0, 0, 0, 0, 0, 14, 6, kLong, SectionNote::kNone};
  return r;
}

// P1/PA at its limit passes; the next float above it does not.
TEST(Summary, RatioAtAndAboveItsLimit) {
  const char* const kLine =
      " 101  spread  I  L  investigated  10.000 x 8.000 x 2.000 ft  P1/PA 1.000 %s  "
      "TOP 18 #4 @ 6.625 TRAN  BOT. 14 #6 @ 6.750 LONG";
  const struct {
    float ratio;
    const char* verdict;
    const char* fault;  // "" when it passes
  } cases[] = {
      {1.0f, "OK", ""},
      {std::nextafter(1.0f, 2.0f), "OVER", "P1/PA 1.0000001 is above 1.000"},
  };
  for (const auto& c : cases) {
    Result r = Investigated(c.ratio);
    char expected[256];
    std::snprintf(expected, sizeof expected, kLine, c.verdict);
    EXPECT_EQ(SummaryLine(r), expected);
    // value_or("") lets a passing problem, which has no fault, be compared with the empty string.
    EXPECT_EQ(StrictFault(r).value_or(""), c.fault);
  }
}

TEST(Summary, ASectionWithoutBarsDoesNotPass) {
  Result r = Investigated(0.9f);
  // Clearing the layer sets NSIZE to 0, which is what makes the summary print "no bars".
  r.reinforcement.lower = {};
  r.reinforcement.lower.direction = kLong;
  r.reinforcement.lower.note = SectionNote::kCannotCarry;
  EXPECT_EQ(StrictFault(r).value_or(""),
            "the longitudinal section cannot carry its design moment with any amount of steel");
  // The summary keeps the no-bars layer and follows it with the report's note, two blanks apart.
  EXPECT_NE(SummaryLine(r).find("BOT. no bars LONG  **** LONGITUDINAL SECTION CANNOT CARRY"),
            std::string::npos)
      << SummaryLine(r);
}

}  // namespace
}  // namespace footing
