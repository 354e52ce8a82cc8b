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
  for (const auto& [code, factor] : cases) {
    State s;
    s.GRC = Word::Of(code);
    GRPFAC(s);
    EXPECT_EQ(s.ROW[Cell::GF], factor) << code;
  }
}

State Offer(State s, int lc, float P1, float P3, float GF) {
  s.ROW[Cell::P1] = P1;
  s.ROW[Cell::P3] = P3;
  s.ROW[Cell::GF] = GF;
  s.LCNO = lc;
  UPDGOV(s, Cell::P1, 1);
  UPDGOV(s, Cell::P3, 7);
  return s;
}

TEST(UPDGOV, ScaledByGroupFactors) {
  State s;
  s.IDX[1] = 9;  // left by an earlier problem
  CLRGOV(s);
  EXPECT_EQ(s.IDX[1], 0);
  EXPECT_EQ(s.TBL[1][Cell::P1], -99999.9f);
  EXPECT_EQ(s.TBL[7][Cell::P3], 99999.9f);

  s = Offer(s, 1, 5.0f, -1.1f, 1.0f);
  EXPECT_EQ(s.IDX[1], 1);
  EXPECT_EQ(s.IDX[7], 1);
  // 7.0 / 1.4 = 5.0 ties with 5.0: the earlier case stays. -1.25 / 1.25 =
  // -1.0 is not below -1.1.
  s = Offer(s, 2, 7.0f, -1.25f, 1.4f);
  s = Offer(s, 3, 5.0f, -1.25f, 1.25f);
  EXPECT_EQ(s.IDX[1], 1);
  EXPECT_EQ(s.IDX[7], 1);
  s = Offer(s, 4, 7.1f, -1.6f, 1.4f);
  EXPECT_EQ(s.IDX[1], 4);
  EXPECT_EQ(s.IDX[7], 4);
  EXPECT_EQ(s.TBL[1][Cell::GF], 1.4f);
}

TEST(UPDGOV, NotANumberReplaces) {
  State s;
  CLRGOV(s);
  s = Offer(s, 1, 5.0f, 1.0f, 1.0f);
  s = Offer(s, 2, NAN, NAN, 1.0f);
  EXPECT_EQ(s.IDX[1], 2);
  EXPECT_EQ(s.IDX[7], 2);
}

TEST(UPDGOV, ValuesBeyondTheInitialOnesNeverEnter) {
  State s;
  CLRGOV(s);
  s = Offer(s, 1, -99999.9f, 99999.9f, 1.0f);
  EXPECT_EQ(s.IDX[1], 0);
  EXPECT_EQ(s.IDX[7], 0);
}

}  // namespace
}  // namespace footing
