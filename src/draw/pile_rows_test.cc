#include "draw/pile_rows.h"

#include <gtest/gtest.h>

#include "piles/patterns.h"

namespace footing {
namespace {

struct RowsCase {
  int NP;
  float BP, DP;
  // Along B: outer rows at b1 ft with kb1 piles, second rows at b2 ft with
  // kb2 (b2 = 0: none), piles on the centre line; the same along D.
  float b1;
  int kb1;
  float b2;
  int kb2, b_centre;
  float d1;
  int kd1;
  float d2;
  int kd2, d_centre;
};

TEST(PileRows, RowsStandWhereThePatternTablesPutThem) {
  const RowsCase kCases[] = {
      {4, 2.5f, 2.5f, 2.5f, 2, 0, 0, 0, 2.5f, 2, 0, 0, 0},
      {5, 2.0f, 2.0f, 2.0f, 2, 0, 0, 1, 2.0f, 2, 0, 0, 1},
      {10, 1.5f, 3.0f, 4.5f, 3, 1.5f, 2, 0, 3.0f, 4, 0, 0, 2},
      {15, 2.5f, 2.5f, 5.0f, 3, 2.5f, 3, 3, 2.5f, 5, 0, 0, 5},
      {25, 3.0f, 2.0f, 6.0f, 5, 3.0f, 5, 5, 4.0f, 5, 2.0f, 5, 5},
  };
  for (const RowsCase& c : kCases) {
    const PileLayout l = PileRows(c.NP, c.BP, c.DP);
    ASSERT_TRUE(l.valid) << c.NP;
    auto check = [&](const RowSet& s, float r1, int k1, float r2, int k2, int centre) {
      ASSERT_EQ(s.count, r2 == 0 ? 1 : 2) << c.NP;
      EXPECT_FLOAT_EQ(s.rows[0].offset, r1) << c.NP;
      EXPECT_EQ(s.rows[0].piles, k1) << c.NP;
      EXPECT_TRUE(s.rows[0].outer);
      if (r2 != 0) {
        EXPECT_FLOAT_EQ(s.rows[1].offset, r2) << c.NP;
        EXPECT_EQ(s.rows[1].piles, k2) << c.NP;
        EXPECT_FALSE(s.rows[1].outer);
      }
      EXPECT_EQ(s.on_centre_line, centre) << c.NP;
    };
    check(l.along_B, c.b1, c.kb1, c.b2, c.kb2, c.b_centre);
    check(l.along_D, c.d1, c.kd1, c.d2, c.kd2, c.d_centre);
    // The corner piles stand where the outermost rows cross.
    EXPECT_FLOAT_EQ(l.corner_u, c.b1);
    EXPECT_FLOAT_EQ(l.corner_v, c.d1);
  }
}

// Every pattern: the rows drawn hold every pile with a lever arm, so that
// their second moment is the whole group's, Z1 x N1 in units of the unit
// distance squared (to the seven digits the tables keep), and no more piles
// than the pattern has.
TEST(PileRows, TheRowsOfEveryPatternAccountForTheWholeGroup) {
  for (int NP = kMinPiles; NP <= NPMAX; ++NP) {
    const PileLayout l = PileRows(NP, 1.0f, 1.0f);
    ASSERT_TRUE(l.valid);
    const Pattern& p = kPatterns[NP];
    auto second_moment = [](const RowSet& s) {
      float sum = 0;
      for (int i = 0; i < s.count; ++i) sum += 2 * s.rows[i].piles * s.rows[i].units * s.rows[i].units;
      return sum;
    };
    EXPECT_NEAR(second_moment(l.along_B), p.ZB1 * p.NB1, 1e-4f) << NP;
    EXPECT_NEAR(second_moment(l.along_D), p.ZD1 * p.ND1, 1e-4f) << NP;
    EXPECT_GE(l.along_B.on_centre_line, 0) << NP;
    EXPECT_GE(l.along_D.on_centre_line, 0) << NP;
  }
}

TEST(PileRows, NoLayoutOutsideTheTables) {
  for (int NP : {-1, 0, 3, 26, 1000}) EXPECT_FALSE(PileRows(NP, 2.5f, 2.5f).valid) << NP;
}

}  // namespace
}  // namespace footing
