/*
 * Checks the data rules against footings built by hand, one change per case. Spread, Piles and
 * Design build problems that keep every rule. Each case of the first test changes a field or two.
 * The test then compares the set bits of CheckData, in enum order, with the rules the case
 * expects, and checks that FirstBroken reports the lowest of them. Further tests pin each rule's
 * line and field, work OutermostRow by hand for a few patterns, and check which type letters are
 * analysed.
 */
#include "deck/data_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace footing {
namespace {

// A spread investigation, a spread design and a pile investigation that keep
// every rule, each changed in one place per case.
FootingData Spread() {
  // B 10 by D 8 with positive steps and ratios summing to 3, so both the investigation rules and
  // the design rules hold.
  FootingData f;
  f.SPTYPE = kWordS;
  f.NLC = 1;
  f.B = 10;
  f.D = 8;
  f.T = 2;
  f.BC = 2;
  f.DC = 2;
  f.DB = 0.5f;
  f.DD = 0.5f;
  f.DT = 0.25f;
  f.RBD = 1.5f;
  f.RDB = 1.5f;
  return f;
}

// With NP 4, NB1 = ND1 = 1, so the outer rows stand at 2.5 ft, inside edges at 5 ft (B/2) and 4 ft
// (D/2).
FootingData Piles() {
  FootingData f = Spread();
  f.SPTYPE = kWordP;
  f.NP = 4;
  f.BP = 2.5f;
  f.DP = 2.5f;
  return f;
}

// ASP and P1MAX both positive, so the line-1 rules hold whichever footing type is paired with it.
DesignData Design(bool designing) {
  DesignData d;
  d.IDMODE = designing ? kWordD : kWordI;
  d.ASP = 4;
  d.P1MAX = 150;
  return d;
}

// A round column (BC 0) becomes a square of side sqrt(pi/4 DC^2), positive whatever DC's sign. A
// pile design skips the row and side rules. NP 0 is raised to 4, whose row at 2.5 ft passes B/2 =
// 2 ft.
TEST(DataRules, TheFirstRuleBrokenInTheRunsOrder) {
  const struct {
    const char* what;
    bool designing;
    FootingData footing;
    std::vector<DataRule> broken;  // every rule broken, in order
  } kCases[] = {
      {"a spread investigation that keeps every rule", false, Spread(), {}},
      {"T zero", false, [] { auto f = Spread(); f.T = 0; return f; }(), {DataRule::kThickness}},
      {"NLC 26", false, [] { auto f = Spread(); f.NLC = 26; return f; }(), {DataRule::kLoadCases}},
      {"NLC 25", false, [] { auto f = Spread(); f.NLC = 25; return f; }(), {}},
      // B x D = 36 > 0, the method's test alone, lets these through.
      {"both sides negative", false, [] { auto f = Spread(); f.B = f.D = -6; return f; }(),
       {DataRule::kWidth, DataRule::kLength}},
      // Both sides positive, their product no area (it underflows).
      {"a product of no area", false, [] { auto f = Spread(); f.B = f.D = 1e-30f; return f; }(),
       {DataRule::kPlanArea}},
      {"no plan step in a design", true,
       [] { auto f = Spread(); f.DB = 0; f.DD = -1; return f; }(), {DataRule::kPlanStep}},
      {"one plan step suffices", true, [] { auto f = Spread(); f.DB = 0; return f; }(), {}},
      {"side ratios summing below 2", true,
       [] { auto f = Spread(); f.RBD = 1.0f; f.RDB = 0.9f; return f; }(), {DataRule::kRatioSum}},
      {"side ratios summing to 2", true,
       [] { auto f = Spread(); f.RBD = 1.5f; f.RDB = 0.5f; return f; }(), {}},
      {"a column of negative sides", false,
       [] { auto f = Spread(); f.BC = f.DC = -2; return f; }(),
       {DataRule::kColumnBC, DataRule::kColumnDC}},
      {"a round column of negative diameter", false,
       [] { auto f = Spread(); f.BC = 0; f.DC = -2; return f; }(), {}},
      {"no column", false, [] { auto f = Spread(); f.BC = f.DC = 0; return f; }(),
       {DataRule::kColumnBC, DataRule::kColumnDC, DataRule::kColumnArea}},
      {"a pile investigation that keeps every rule", false, Piles(), {}},
      {"26 piles", false, [] { auto f = Piles(); f.NP = 26; return f; }(), {DataRule::kPileCount}},
      {"pile distances negative", false,
       [] { auto f = Piles(); f.BP = f.DP = -2; return f; }(),
       {DataRule::kUnitBP, DataRule::kUnitDP}},
      // 16 piles: the outer rows at 3 BP = 10.5 ft, the edges at 7 ft.
      {"16 piles outside a 14-ft footing", false,
       [] { auto f = Piles(); f.NP = 16; f.B = f.D = 14; f.BP = f.DP = 3.5f; return f; }(),
       {DataRule::kPilesAlongB, DataRule::kPilesAlongD}},
      {"rows exactly at the edges", false,
       [] { auto f = Piles(); f.B = f.D = 5; return f; }(), {}},
      {"rows of a design sized around them", true,
       [] { auto f = Piles(); f.B = f.D = 1; return f; }(), {}},
      {"fewer than 4 piles taken as 4", false,
       [] { auto f = Piles(); f.NP = 0; f.B = 4; return f; }(), {DataRule::kPilesAlongB}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const BrokenRules broken = CheckData(Design(c.designing), c.footing);
    std::vector<DataRule> found;
    // Scanning indices upward yields the broken rules in enum order, the same order each case
    // lists them in.
    for (int i = 0; i < kDataRules; ++i) {
      if (Breaks(broken, static_cast<DataRule>(i))) found.push_back(static_cast<DataRule>(i));
    }
    EXPECT_EQ(found, c.broken);
    // FirstBroken takes the lowest set bit, so it must equal the first rule listed.
    const std::optional<DataRule> first = FirstBroken(broken);
    EXPECT_EQ(first.has_value(), !c.broken.empty());
    if (first) {
      EXPECT_EQ(*first, c.broken.front());
    }
  }
}

// The design data's rules come last, named as line 1.
TEST(DataRules, TheDesignDataAreLineOne) {
  DesignData d = Design(false);
  d.ASP = 0;
  EXPECT_EQ(FirstBroken(CheckData(d, Spread())), DataRule::kSoilPressure);
  // ASP is still 0 here, but the soil-pressure rule applies only to type S, so a pile footing
  // reports P1 MAX alone.
  d.P1MAX = 0;
  EXPECT_EQ(FirstBroken(CheckData(d, Piles())), DataRule::kPileLoad);
  FootingData f = Spread();
  f.T = 0;
  // T's rule is bit 0, so it comes first even though both line-1 rules are broken too.
  EXPECT_EQ(FirstBroken(CheckData(d, f)), DataRule::kThickness);  // line 2 before line 1
  for (int i = 0; i < kDataRules; ++i) {
    const DataRule rule = static_cast<DataRule>(i);
    const bool design_data = rule == DataRule::kSoilPressure || rule == DataRule::kPileLoad;
    // Every rule from kBarsInDesign onward belongs to the bars line; this depends on the enum
    // keeping them last.
    const bool bars = rule >= DataRule::kBarsInDesign;
    EXPECT_EQ(RuleLine(rule), design_data ? '1' : bars ? '4' : '2') << i;
    EXPECT_FALSE(RuleField(rule).empty()) << i;
  }
}

// The outermost rows of patterns worked by hand from their tables.
TEST(DataRules, OutermostRows) {
  // row is NB1 BP or ND1 DP and edge is half the side. For example NP 10: 3 x 1.5 = 4.5 and 11.5 /
  // 2 = 5.75.
  const struct {
    int NP;
    float BP, DP, B, D;
    float row_b, edge_b, row_d, edge_d;
  } kCases[] = {
      {4, 2.5f, 2.5f, 7.5f, 7.5f, 2.5f, 3.75f, 2.5f, 3.75f},  // NB1 = ND1 = 1
      {10, 1.5f, 3.0f, 11.5f, 8.5f, 4.5f, 5.75f, 3.0f, 4.25f},  // NB1 3, ND1 1
      {16, 3.5f, 3.5f, 14.0f, 14.0f, 10.5f, 7.0f, 10.5f, 7.0f},  // NB1 = ND1 = 3
      {2, 2.5f, 2.5f, 7.5f, 7.5f, 2.5f, 3.75f, 2.5f, 3.75f},    // raised to 4
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.NP);
    FootingData f = Piles();
    f.NP = c.NP;
    f.BP = c.BP;
    f.DP = c.DP;
    f.B = c.B;
    f.D = c.D;
    const OuterPileRow b = OutermostRow(f, 'B');
    const OuterPileRow d = OutermostRow(f, 'D');
    // Exact float equality holds because every product and half here is exactly representable.
    EXPECT_EQ(b.row, c.row_b);
    EXPECT_EQ(b.edge, c.edge_b);
    EXPECT_EQ(d.row, c.row_d);
    EXPECT_EQ(d.edge, c.edge_d);
    // margin is edge minus row; for 16 piles it is 7 - 10.5 = -3.5, a row outside the footing.
    EXPECT_EQ(b.margin(), c.edge_b - c.row_b);
  }
}

TEST(DataRules, OnlySAndPAreAnalysed) {
  for (const char* type : {"S", "P"}) {
    FootingData f;
    f.SPTYPE = Word::Of(type);
    EXPECT_TRUE(Analysed(f)) << type;
  }
  // Only uppercase S and P are analysed; a lowercase letter, a blank, another letter or an empty
  // word is not.
  for (const char* type : {"s", "p", " ", "X", ""}) {
    FootingData f;
    f.SPTYPE = Word::Of(type);
    EXPECT_FALSE(Analysed(f)) << type;
  }
}

}  // namespace
}  // namespace footing
