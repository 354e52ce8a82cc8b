#include "deck_gen.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "reader_model.h"

namespace footing::bench {
namespace {

constexpr int kCorpusProblems = 500;  // as scripts/compare_reports.sh writes them
constexpr uint32_t kCorpusSeeds[] = {1, 2, 3, 4, 5, 6, 7, 8};

std::vector<std::string> SplitLines(const std::string& deck) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < deck.size()) {
    size_t end = deck.find('\n', start);
    std::string line = deck.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::string_view Columns(std::string_view line, int first, int last) {
  if (static_cast<size_t>(first) > line.size()) return {};
  return line.substr(static_cast<size_t>(first - 1), static_cast<size_t>(last - first + 1));
}

// A field written with an explicit point (or blank), in thousandths.
int64_t Thousandths(std::string_view field) {
  int64_t value = 0;
  int decimals = -1;
  bool negative = false;
  for (char c : field) {
    if (c == '-') negative = true;
    if (c == '.') decimals = 0;
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      if (decimals >= 0) ++decimals;
    }
  }
  for (int d = decimals < 0 ? 0 : decimals; d < 3; ++d) value *= 10;
  return negative ? -value : value;
}

int64_t Field(std::string_view line, const FieldSpot& spot) {
  return Thousandths(Columns(line, spot.first, spot.last));
}

// The problems of a deck: each a header and the lines up to the next one.
std::vector<std::vector<std::string>> Problems(const std::string& deck) {
  std::vector<std::vector<std::string>> problems;
  for (const std::string& line : SplitLines(deck)) {
    if (line.compare(0, 4, "*K72") == 0) problems.emplace_back();
    if (!problems.empty()) problems.back().push_back(line);
  }
  return problems;
}

// The edge decks of the corpus, made once for all the tests.
const std::vector<std::string>& EdgeCorpus() {
  static const std::vector<std::string> decks = [] {
    std::vector<std::string> d;
    for (uint32_t seed : kCorpusSeeds) {
      d.push_back(GenerateDeck(kCorpusProblems, seed, Profile::kEdge));
    }
    return d;
  }();
  return decks;
}

std::string Title(const std::vector<std::string>& problem) {
  return problem[0].size() > 8 ? problem[0].substr(8) : "";
}

TEST(Profiles, TheDefaultFirstAndEachByItsName) {
  ASSERT_STREQ(kProfiles[0].name, "default");
  for (const ProfileName& p : kProfiles) {
    Profile named = Profile::kHostile;
    ASSERT_TRUE(ProfileNamed(p.name, &named)) << p.name;
    EXPECT_EQ(named, p.profile);
  }
  Profile unchanged = Profile::kEdge;
  EXPECT_FALSE(ProfileNamed("Default", &unchanged));
  EXPECT_FALSE(ProfileNamed("", &unchanged));
  EXPECT_EQ(unchanged, Profile::kEdge);
}

TEST(Profiles, TheSameSeedTheSameDeckAnotherSeedAnother) {
  for (const ProfileName& p : kProfiles) {
    std::string deck = GenerateDeck(100, 5, p.profile);
    EXPECT_EQ(deck, GenerateDeck(100, 5, p.profile)) << p.name;
    EXPECT_NE(deck, GenerateDeck(100, 6, p.profile)) << p.name;
  }
}

// A longer deck begins with the shorter one; a hostile deck differs from a
// longer one only in its last twentieth, where it puts its stopping text.
TEST(Profiles, ALongerDeckBeginsWithTheShorterOne) {
  constexpr int kShort = 200, kLong = 400;
  for (const ProfileName& p : kProfiles) {
    int same = p.profile == Profile::kHostile ? kShort - kShort / 20 : kShort;
    DeckGenerator shorter(9, p.profile, kShort), longer(9, p.profile, kLong);
    std::string a, b;
    for (int i = 0; i < same; ++i) {
      shorter.AppendProblem(&a);
      longer.AppendProblem(&b);
    }
    EXPECT_EQ(a, b) << p.name;
  }
}

TEST(EdgeProfile, EveryLineReadableWithinItsColumns) {
  for (const std::string& deck : EdgeCorpus()) {
    std::vector<std::string> lines = SplitLines(deck);
    ReaderModel model;
    size_t at = 0;
    EXPECT_FALSE(model.MayStop(lines, &at)) << lines[at];
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), 80u) << line;
      for (char c : line) EXPECT_TRUE(c >= ' ' && c <= '~') << line;
    }
  }
}

// Each deck of the corpus goes through every kind of edge, every pile
// count from 0 to 30, every pattern and every option digit.
TEST(EdgeProfile, EachCorpusDeckReachesEveryEdge) {
  std::set<std::string> wanted = {
      "SIDE RATIO LIMITS SUM TO 2", "SIDE RATIO MET EXACTLY ON A STEP", "A DESIGN STEP OF ZERO",
      "A NEGATIVE DESIGN STEP", "RESULTANT ON THE EDGE", "RESULTANT AT THE KERN LIMIT",
      "NET UPLIFT", "ZERO LOADS", "EXTREME LOADS", "THINNER THAN THE COVER", "ROUND COLUMN",
      "EVERY LOAD GROUP CODE", "MOST LOAD CASES", "DEFAULTS FROM BLANK FIELDS",
      "ZERO OR NEGATIVE FIELDS", "NUMBERS WITH EXPONENTS", "FIELDS FILLED TO THE LAST COLUMN"};
  for (int np = 0; np <= 30; ++np) wanted.insert("PILE COUNT: NP " + std::to_string(np));
  for (int np = 4; np <= 25; ++np) wanted.insert("PILE PATTERN: NP " + std::to_string(np));
  for (int s = 0; s <= 9; ++s) wanted.insert("OPTION DIGIT: S " + std::to_string(s));
  for (size_t seed = 0; seed < EdgeCorpus().size(); ++seed) {
    std::set<std::string> missing = wanted;
    for (const auto& problem : Problems(EdgeCorpus()[seed])) {
      std::string title = Title(problem);
      missing.erase(title);
      missing.erase(title.substr(0, title.find(':')));
    }
    EXPECT_TRUE(missing.empty()) << "seed " << kCorpusSeeds[seed] << ": " << *missing.begin();
  }
}

// The resultants are where the titles say, by the closed forms of the
// method worked from the deck text: PT = P + 0.15 B D T (no soil on the
// footing), and M = PT B/2 on the edge (or a tenth of a kip-ft off), PT B/6
// at the kern limit, PT B/12 and PT D/12 together at the corner.
TEST(EdgeProfile, ResultantsExactlyWhereTheTitlesSay) {
  constexpr int64_t kMillion = 1000000;
  int checked = 0;
  for (const std::string& deck : EdgeCorpus()) {
    for (const auto& problem : Problems(deck)) {
      std::string title = Title(problem);
      bool on_edge = title.rfind("RESULTANT ON THE EDGE", 0) == 0;
      bool kern = title.rfind("RESULTANT AT THE KERN LIMIT", 0) == 0;
      if (!on_edge && !kern) continue;
      const std::string& footing = problem[2];
      int64_t b = Field(footing, kFootingFields[1]), d = Field(footing, kFootingFields[2]);
      int64_t t = Field(footing, kFootingFields[3]);
      ASSERT_EQ(Field(footing, kFootingFields[6]), 0) << "soil on the footing: " << footing;
      // Thousandths of a foot cubed times 0.15: thousandths of a kip.
      ASSERT_EQ(15 * b * d * t % (100 * kMillion), 0) << footing;
      int64_t wf = 15 * b * d * t / (100 * kMillion);
      for (size_t i = 3; i < problem.size(); ++i) {
        for (int half = 0; half < 2; ++half) {
          const FieldSpot* f = kLoadFields + half * kServiceValues;
          int64_t pt = Field(problem[i], f[0]) + wf;
          // Moments in thousandths of a kip-ft, times 1000: like PT times a side.
          int64_t mt = std::abs(Field(problem[i], f[1])) * 1000;
          int64_t ml = std::abs(Field(problem[i], f[3])) * 1000;
          if (on_edge) {
            int64_t m = ml > 0 ? ml : mt, side = ml > 0 ? b : d;
            int64_t off = 2 * m - pt * side;  // a tenth of a kip-ft is 200000
            EXPECT_TRUE(off == 0 || off == 200000 || off == -200000) << problem[i];
          } else if (title.find("B/12") != std::string::npos) {
            EXPECT_EQ(12 * ml, pt * b) << problem[i];
            EXPECT_EQ(12 * mt, pt * d) << problem[i];
          } else {
            EXPECT_EQ(6 * (ml + mt), pt * (ml > 0 ? b : d)) << problem[i];
          }
          ++checked;
        }
      }
    }
  }
  EXPECT_GT(checked, 100);
}

// R B/D + R D/B is 2.00 or 1.99; a ratio design meets its limit exactly
// after one to three whole steps of the growing side.
TEST(EdgeProfile, SideRatiosAtTheirLimits) {
  int sums = 0, steps = 0;
  for (const std::string& deck : EdgeCorpus()) {
    for (const auto& problem : Problems(deck)) {
      std::string title = Title(problem);
      const std::string& footing = problem[2];
      int64_t b = Field(footing, kFootingFields[1]), d = Field(footing, kFootingFields[2]);
      int64_t db = Field(footing, kFootingFields[11]), dd = Field(footing, kFootingFields[12]);
      int64_t rbd = Field(footing, kFootingFields[14]), rdb = Field(footing, kFootingFields[15]);
      if (title.rfind("SIDE RATIO LIMITS SUM TO 2", 0) == 0) {
        EXPECT_TRUE(rbd + rdb == 2000 || rbd + rdb == 1990) << footing;
        ++sums;
      }
      if (title.rfind("SIDE RATIO MET EXACTLY ON A STEP", 0) == 0) {
        bool along_d = title.find("D/B") != std::string::npos;
        int64_t grown = along_d ? rdb * b / 1000 - d : rbd * d / 1000 - b;  // thousandths of a foot
        int64_t step = along_d ? dd : db;
        ASSERT_GT(step, 0) << footing;
        EXPECT_EQ(grown % step, 0) << footing;
        EXPECT_GE(grown / step, 1) << footing;
        EXPECT_LE(grown / step, 3) << footing;
        ++steps;
      }
    }
  }
  EXPECT_GT(sums, 50);
  EXPECT_GT(steps, 50);
}

// The deck stops only where the generator says: at text it put into the
// design line of a problem in the last twentieth, on a line the reading
// surely takes as a design line; before it nothing may stop the run.
TEST(HostileProfile, StopsOnlyInTheLastTwentieth) {
  int stopped = 0;
  for (uint32_t seed : kCorpusSeeds) {
    DeckGenerator g(seed, Profile::kHostile, kCorpusProblems);
    std::string deck;
    for (int i = 0; i < kCorpusProblems; ++i) g.AppendProblem(&deck);
    std::vector<std::string> lines = SplitLines(deck);
    ASSERT_EQ(static_cast<int>(lines.size()), g.lines());
    ReaderModel model;
    size_t at = 0;
    bool may_stop = model.MayStop(lines, &at);
    EXPECT_EQ(may_stop, g.stop_line() > 0) << "seed " << seed;
    if (!may_stop) continue;
    ++stopped;
    EXPECT_EQ(static_cast<int>(at) + 1, g.stop_line()) << "seed " << seed;
    EXPECT_EQ(lines[at][0], '1') << lines[at];
    int problems_before = 0;
    for (size_t i = 0; i < at; ++i) problems_before += lines[i].compare(0, 4, "*K72") == 0;
    EXPECT_GE(problems_before, kCorpusProblems - kCorpusProblems / 20) << "seed " << seed;
  }
  EXPECT_GE(stopped, 6);  // most 500-problem decks stop
}

TEST(HostileProfile, MostProblemsCarryAMistake) {
  DeckGenerator g(3, Profile::kHostile, 0);
  std::string deck;
  for (int i = 0; i < 2000; ++i) g.AppendProblem(&deck);
  EXPECT_GT(g.faulty(), 2000 * 5 / 10);
  EXPECT_LT(g.faulty(), 2000 * 7 / 10);
  EXPECT_EQ(g.stop_line(), 0);  // no planned size: nothing stops the run
}

}  // namespace
}  // namespace footing::bench
