#include "draw/section_view.h"

#include <gtest/gtest.h>

#include "testing/run_testing.h"
#include "problem/constants.h"

namespace footing {
namespace {

TEST(SectionView, BarsSeenEndOnAreCentredAtTheirSpacing) {
  struct Case {
    int count;
    float spacing;  // in
    std::vector<float> at;  // ft from the centre line
  };
  const Case kCases[] = {
      {5, 6.0f, {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}},
      {4, 12.0f, {-1.5f, -0.5f, 0.5f, 1.5f}},
      {1, 0.0f, {0.0f}},
  };
  for (const Case& c : kCases) {
    LayerView l;
    l.count = c.count;
    l.spacing = c.spacing;
    for (int i = 0; i < c.count; ++i) EXPECT_FLOAT_EQ(BarPosition(l, i), c.at[i]) << c.count;
  }
}

// The 10 x 8 ft footing, 2 ft thick, 3 in of cover: the lower bars lie on
// the cover, the upper bars on the lower ones, each at its effective depth.
const char kSpreadDeck[] =
    "*K72   1\n"
    "1IS     3.0  40.0      20.00.12  4.0  3.0\n"
    "2S 1 10.0  8.0  2.0  2.0  3.0  3.0\n"
    "32DL    200.0               100.0        300.0               150.0\n";

// Four piles at 2.5 ft each way, 3 ft thick on piles reaching 1 ft in.
const char kPileDeck[] =
    "*K72   2\n"
    "1IS     3.0  40.0      20.00.12       3.0                 140.0   0.0\n"
    "2P 1  7.5  7.5  3.0  2.0  2.0  2.0 4   2.5  2.5\n"
    "31DL    400.0   50.0  10.0  100.0  20.0  560.0   70.0  14.0  140.0  28.0\n";

void ExpectLayersOnTheCover(const SectionView& s, float cover_base_ft, float CL) {
  const LayerView& lower = s.layers[0];
  const LayerView& upper = s.layers[1];
  ASSERT_TRUE(lower.present);
  ASSERT_TRUE(upper.present);
  EXPECT_TRUE(lower.lower);
  EXPECT_FALSE(upper.lower);
  // The underside of the lower bars stands the cover above the base, or
  // above the pile tops.
  const float underside = s.T - lower.depth - lower.diameter / kInPerFt / 2;
  EXPECT_NEAR(underside, cover_base_ft + CL / kInPerFt, 1e-4f);
  // The upper bars lie on the lower ones.
  EXPECT_NEAR(upper.depth, lower.depth - (lower.diameter + upper.diameter) / 2 / kInPerFt, 1e-4f);
  // One layer runs along the cut, the other is seen end-on.
  EXPECT_NE(lower.lengthwise, upper.lengthwise);
}

TEST(SectionView, SpreadFootingLayersAtTheirEffectiveDepths) {
  TestRun run = RunDeckText(kSpreadDeck);
  const Result& r = run.last();
  ASSERT_TRUE(r.has_pages());
  const SectionView b = SectionOf(r, Cut::kAlongB);
  const SectionView d = SectionOf(r, Cut::kAlongD);
  EXPECT_FLOAT_EQ(b.length, 10.0f);
  EXPECT_FLOAT_EQ(d.length, 8.0f);
  EXPECT_FLOAT_EQ(b.column, 2.0f);  // BC along B
  EXPECT_FLOAT_EQ(d.column, 3.0f);  // DC along D
  EXPECT_FLOAT_EQ(b.HS, 3.0f);
  EXPECT_FALSE(b.piles);
  EXPECT_EQ(b.pile_top, 0.0f);
  ExpectLayersOnTheCover(b, 0.0f, 3.0f);
  // LONG bars carry the L-direction moment, along B.
  for (const LayerView& l : b.layers) EXPECT_EQ(l.lengthwise, l.direction == Word::Of("LONG"));
  for (const LayerView& l : d.layers) EXPECT_EQ(l.lengthwise, l.direction == Word::Of("TRAN"));
}

TEST(SectionView, PileFootingBarsStandOnTheCoverAboveThePileTops) {
  TestRun run = RunDeckText(kPileDeck);
  const Result& r = run.last();
  ASSERT_TRUE(r.has_pages());
  const SectionView b = SectionOf(r, Cut::kAlongB);
  EXPECT_TRUE(b.piles);
  EXPECT_FLOAT_EQ(b.pile_top, 1.0f);  // DPL
  ExpectLayersOnTheCover(b, 1.0f, 3.0f);
  ASSERT_EQ(b.pile_rows.count, 1);
  EXPECT_FLOAT_EQ(b.pile_rows.rows[0].offset, 2.5f);
  EXPECT_EQ(b.pile_rows.rows[0].piles, 2);
}

TEST(SectionView, ARoundColumnKeepsItsDiameter) {
  std::string deck = kSpreadDeck;
  deck.replace(deck.find("2.0  3.0  3.0"), 13, "     3.0  3.0");  // BC blank, DC 3 ft round
  TestRun run = RunDeckText(deck);
  const Result& r = run.last();
  ASSERT_TRUE(r.has_pages());
  ASSERT_TRUE(r.values.round_column);
  for (Cut cut : {Cut::kAlongB, Cut::kAlongD}) {
    const SectionView s = SectionOf(r, cut);
    EXPECT_TRUE(s.round);
    EXPECT_FLOAT_EQ(s.column, 3.0f);
  }
}

}  // namespace
}  // namespace footing
