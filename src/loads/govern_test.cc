/*
 * Tests the group-factor lookup, including codes outside the table, and UPDGOV on the P1 and P3
 * rows: comparison by factor-scaled value, the earlier case kept on ties, NaN replacing, and
 * sentinel values never entering.
 */
#include "loads/govern.h"

#include <gtest/gtest.h>

#include <cmath>

namespace footing {
namespace {

TEST(GRPFAC, GroupTable) {
  const std::pair<const char*, float> cases[] = {
      {"1", 1.0f}, {"2", 1.25f}, {"3", 1.25f}, {"4", 1.25f}, {"5", 1.4f},
      {"A", 1.0f}, {" ", 1.0f},  {"6", 1.0f},  {"a", 1.0f},
  };
  for (const auto& [code, factor] : cases) EXPECT_EQ(GRPFAC(Word::Of(code)), factor) << code;
}

// Offers one case to both plan rows; the other cells stay zero.
void Offer(GoverningTable& TBL, int lc, float P1, float P3, float GF) {
  Row ROW;
  ROW[Cell::P1] = P1;
  ROW[Cell::P3] = P3;
  ROW[Cell::GF] = GF;
  UPDGOV(TBL, GovRow::kMaxP1, ROW, lc);
  UPDGOV(TBL, GovRow::kMaxP3, ROW, lc);
}

TEST(UPDGOV, ScaledByGroupFactors) {
  GoverningTable TBL = CLRGOV();
  EXPECT_FALSE(TBL.filled(GovRow::kMaxP1));
  EXPECT_EQ(TBL[GovRow::kMaxP1][Cell::P1], -99999.9f);
  EXPECT_EQ(TBL[GovRow::kMaxP3][Cell::P3], 99999.9f);

  Offer(TBL, 1, 5.0f, -1.1f, 1.0f);
  EXPECT_EQ(TBL.case_of(GovRow::kMaxP1), 1);
  EXPECT_EQ(TBL.case_of(GovRow::kMaxP3), 1);
  // 7.0 / 1.4 = 5.0 ties with 5.0: the earlier case stays. -1.25 / 1.25 =
  // -1.0 is not below -1.1.
  Offer(TBL, 2, 7.0f, -1.25f, 1.4f);
  // 5.0 / 1.25 = 4.0 for P1 and -1.25 / 1.25 = -1.0 for P3: neither is more severe, so case 1
  // stays.
  Offer(TBL, 3, 5.0f, -1.25f, 1.25f);
  EXPECT_EQ(TBL.case_of(GovRow::kMaxP1), 1);
  EXPECT_EQ(TBL.case_of(GovRow::kMaxP3), 1);
  // 7.1 / 1.4 ≈ 5.07 beats 5.0, and -1.6 / 1.4 ≈ -1.14 falls below -1.1, so case 4 takes both
  // rows.
  Offer(TBL, 4, 7.1f, -1.6f, 1.4f);
  EXPECT_EQ(TBL.case_of(GovRow::kMaxP1), 4);
  EXPECT_EQ(TBL.case_of(GovRow::kMaxP3), 4);
  EXPECT_EQ(TBL[GovRow::kMaxP1][Cell::GF], 1.4f);
}

TEST(UPDGOV, NotANumberReplaces) {
  GoverningTable TBL = CLRGOV();
  Offer(TBL, 1, 5.0f, 1.0f, 1.0f);
  Offer(TBL, 2, NAN, NAN, 1.0f);
  EXPECT_EQ(TBL.case_of(GovRow::kMaxP1), 2);
  EXPECT_EQ(TBL.case_of(GovRow::kMaxP3), 2);
}

TEST(UPDGOV, ValuesBeyondTheInitialOnesNeverEnter) {
  GoverningTable TBL = CLRGOV();
  // Equal to the sentinels, neither value is strictly more severe, so case_of stays 0.
  Offer(TBL, 1, -99999.9f, 99999.9f, 1.0f);
  EXPECT_FALSE(TBL.filled(GovRow::kMaxP1));
  EXPECT_FALSE(TBL.filled(GovRow::kMaxP3));
}

}  // namespace
}  // namespace footing
