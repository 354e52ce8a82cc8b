#include "check/deck_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "deck/problem_reader.h"
#include "deck_gen.h"
#include "testing/check_agrees.h"

namespace footing {
namespace {

std::vector<Finding> FindingsOf(const std::string& deck) {
  MemorySource source(deck);
  std::vector<Finding> findings;
  CheckDeck(&source, [&](const Finding& f) { findings.push_back(f); });
  return findings;
}

// How the run's own reader ends the first problem of the deck.
ReadEnd RunReading(const std::string& deck) {
  MemorySource source(deck);
  Deck lines(&source, "deck");
  ProblemReader reader(&lines);
  Problem p;
  DeckMessage m;
  EXPECT_EQ(reader.Next(&p, &m), ProblemSource::Event::kProblem);
  return p.end;
}

std::string Problem(const char* design, const char* footing) {
  return std::string("*K72   1\n") + design + "\n" + footing + "\n" +
         "31DL    200.0               100.0        300.0               150.0\n";
}

// Every footing check of the run is named by the check at its field, and
// the check names none the run does not make: each deck of the table, read
// by the run's reader, ends in a data error exactly when the check finds
// one, and the check puts it on the field given.
TEST(CheckDeck, DataErrorsAreTheRunsFootingChecks) {
  const char* const kSpreadI = "1IS9.0  3.0  40.0 1.2020.000.12  4.0  3.0";
  const char* const kSpreadD = "1DS9.0  3.0  40.0 1.2020.000.12  4.0  3.0";
  const char* const kPileI = "1IS9.0  3.0  40.0 1.2020.000.12       3.0                 150.0";
  const char* const kPileD = "1DS9.0  3.0  40.0 1.2020.000.12       3.0                 150.0";
  const struct {
    const char* design;
    const char* footing;
    const char* field;  // the field of the data error; "" for none
  } cases[] = {
      {kSpreadI, "2S 1 10.0  8.0  2.0  2.0  2.0  3.0", ""},
      {kSpreadI, "2S 1 10.0  8.0       2.0  2.0  3.0", "T"},
      {kSpreadI, "2S 1 10.0  8.0 -2.0  2.0  2.0  3.0", "T"},
      {kSpreadI, "2S 0 10.0  8.0  2.0  2.0  2.0  3.0", "NLC"},
      {kSpreadI, "2S26 10.0  8.0  2.0  2.0  2.0  3.0", "NLC"},
      {kSpreadI, "2S25 10.0  8.0  2.0  2.0  2.0  3.0", ""},
      {kSpreadI, "2S 1       8.0  2.0  2.0  2.0  3.0", "B"},
      {kSpreadI, "2S 1 10.0 -8.0  2.0  2.0  2.0  3.0", "D"},
      {kSpreadI, "2S 1 10.0  8.0  2.0       2.0  3.0", ""},  // a round column
      {kSpreadI, "2S 1 10.0  8.0  2.0            3.0", "DC"},
      {kSpreadI, "2S 1 10.0  8.0  2.0 -2.0  2.0  3.0", "BC"},
      {kSpreadI, "2S 1 10.0  8.0  2.0  2.0 -2.0  3.0", "DC"},
      {"1IS9.0  3.0  40.0 1.2020.000.12       3.0", "2S 1 10.0  8.0  2.0  2.0  2.0  3.0", "ASP"},
      {kSpreadD, "2S 1 10.0  8.0  2.0  2.0  2.0  3.0              0.5 0.50.25 1.5 1.5", ""},
      {kSpreadD, "2S 1 10.0  8.0  2.0  2.0  2.0  3.0              -.5-0.50.25 1.5 1.5", "DB"},
      {kSpreadD, "2S 1 10.0  8.0  2.0  2.0  2.0  3.0                  0.50.25 1.5 1.5", ""},
      {kSpreadD, "2S 1 10.0  8.0  2.0  2.0  2.0  3.0              0.5 0.5     1.5 1.5", "DT"},
      {kSpreadD, "2S 1 10.0  8.0  2.0  2.0  2.0  3.0              0.5 0.50.25     1.5", "R B/D"},
      {kSpreadD, "2S 1 10.0  8.0  2.0  2.0  2.0  3.0              0.5 0.50.25 1.5    ", "R D/B"},
      {kSpreadD, "2S 1 10.0  8.0  2.0  2.0  2.0  3.0              0.5 0.50.25 1.0 0.9", "R B/D"},
      {kSpreadD, "2S 1 10.0  8.0  2.0  2.0  2.0  3.0              0.5 0.50.25 1.0 1.0", ""},
      {kPileI, "2P 1 10.0  8.0  3.0  2.0  2.0  3.0 4   2.5  2.5", ""},
      {kPileI, "2P 1 10.0  8.0  3.0  2.0  2.0  3.026   2.5  2.5", "NP"},
      {kPileI, "2P 1 10.0 12.0  3.0  2.0  2.0  3.025   2.5  2.5", ""},  // rows at 5 ft
      {kPileI, "2P 1 10.0  8.0  3.0  2.0  2.0  3.0 4        2.5", "BP"},
      {kPileI, "2P 1 10.0  8.0  3.0  2.0  2.0  3.0 4   2.5", "DP"},
      {kPileI, "2P 1       8.0  3.0  2.0  2.0  3.0 4   2.5  2.5", "B"},
      {kPileD, "2P 1            3.0  2.0  2.0  3.0 4                   0.25", ""},
      {kPileD, "2P 1            3.0  2.0  2.0  3.0 4", "DT"},
      {kSpreadI, "2P 1 10.0  8.0  3.0  2.0  2.0  3.0 4   2.5  2.5", "P1 MAX"},
      // Any type but P is checked as a spread footing.
      {kPileI, "2p 1 10.0  8.0  3.0  2.0  2.0  3.0 4   2.5  2.5", ""},
      {kPileD, "2p 1            3.0  2.0  2.0  3.0 4                   0.25", "B"},
      {kSpreadI, "2X 1 10.0  8.0  2.0  2.0  2.0  3.0", ""},
      // Each side positive, where the method tests their product.
      {kSpreadI, "2S 1 -6.0 -6.0  2.0  2.0  2.0  3.0", "B"},
      {kPileI, "2P 1 10.0  8.0  3.0  2.0  2.0  3.0 4  -2.0 -2.0", "BP"},
      {kPileI, "2P 1-10.0 -8.0  3.0  2.0  2.0  3.0 4   2.5  2.5", "D"},
      {kSpreadI, "2S 1 10.0  8.0  2.0 -2.0 -2.0  3.0", "DC"},
      {kSpreadI, "2S 1 10.0  8.0  2.0      -2.0  3.0", ""},  // a round column of diameter 2
      // The piles of an investigation within its footing, to its edge.
      {kPileI, "2P 1 14.0 14.0  3.0  2.0  2.0  3.016   3.5  3.5", "BP"},
      {kPileI, "2P 1 14.0  6.0  3.0  2.0  2.0  3.0 4   2.5  3.5", "DP"},
      {kPileI, "2P 1  5.0  5.0  3.0  2.0  2.0  3.0 4   2.5  2.5", ""},
      {kPileD, "2P 1  5.0  5.0  3.0  2.0  2.0  3.016   3.5  3.5        0.25", ""},  // designed
  };
  for (const auto& c : cases) {
    const std::string deck = Problem(c.design, c.footing);
    std::vector<std::string> fields;
    for (const Finding& f : FindingsOf(deck)) {
      if (f.message.ends_with("(a data error: the run skips the problem)")) fields.push_back(f.field);
    }
    const bool run_fails = RunReading(deck) == ReadEnd::kDataError;
    EXPECT_EQ(!fields.empty(), run_fails) << c.footing;
    if (*c.field) {
      EXPECT_NE(std::find(fields.begin(), fields.end(), c.field), fields.end())
          << c.footing << ": not on " << c.field;
    } else {
      EXPECT_TRUE(fields.empty()) << c.footing << ": on " << fields.front();
    }
  }
}

// The bars line of existing bars: each rule the run skips a problem for is
// an error of the check at its field, and only those; bars closer than a
// design places them are a warning. A spread footing 10 ft (B) by 8 ft (D):
// 120 in across B, 96 in across D.
TEST(CheckDeck, TheBarsLine) {
  const char* const kInvestigation = "1IS9.0  3.0  40.0 1.2020.000.12  4.0  3.0";
  const char* const kDesign = "1DS9.0  3.0  40.0 1.2020.000.12  4.0  3.0";
  const char* const kSpread = "2S 1 10.0  8.0  2.0  2.0  2.0  3.0";
  const char* const kSpreadDesign =
      "2S 1 10.0  8.0  2.0  2.0  2.0  3.0              0.5 0.50.25 1.5 1.5";
  const struct {
    const char* design;
    const char* footing;
    const char* bars;
    const char* error;    // the field of the data error; "" for none
    const char* warning;  // the field of a warning; "" for none
  } cases[] = {
      {kInvestigation, kSpread, "4LONG 8 12      8 12", "", ""},
      {kInvestigation, kSpread, "4TRAN 6     6.0 5     5.0", "", ""},
      {kDesign, kSpreadDesign, "4LONG 8 12      8 12", "BOT", ""},
      {kInvestigation, kSpread, "4LONG", "BOT", ""},
      {kInvestigation, kSpread, "4LONG12 12", "LSIZE", ""},
      {kInvestigation, kSpread, "4LONG           1 12", "TSIZE", ""},  // #1
      {kInvestigation, kSpread, "4TRAN      10.0", "LSIZE", ""},  // no size
      {kInvestigation, kSpread, "4LONG 8 12  6.0", "LNBAR", ""},  // both
      {kInvestigation, kSpread, "4LONG 8    100.", "LNBAR", "LSPAC"},  // none in 96 in
      {kInvestigation, kSpread, "4LONG11 69", "LNBAR", ""},          // 97.3 in of 96
      {kInvestigation, kSpread, "4LONG11 68", "", "LNBAR"},          // fits, at 1.375 in
      {kInvestigation, kSpread, "4TRAN           8121", "TNBAR", ""},  // 121 in of 120
      {kInvestigation, kSpread, "4LONG 8 13", "", "LNBAR"},          // 96/13 = 7.375 < 8
      {kInvestigation, kSpread, "4LONG 8 12", "", ""},               // at 8 in: as a design
      {kInvestigation, kSpread, "4LONG 8     7.5", "", "LSPAC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bars);
    const std::string deck = Problem(c.design, c.footing) + c.bars + "\n";
    std::vector<std::string> errors, warnings;
    for (const Finding& f : FindingsOf(deck)) {
      if (f.line != 5) continue;
      (f.severity == Severity::kError ? errors : warnings).push_back(f.field);
    }
    const bool run_fails = RunReading(deck) == ReadEnd::kDataError;
    EXPECT_EQ(!errors.empty(), run_fails);
    EXPECT_EQ(CheckDisagreement(deck), "");
    if (*c.error) {
      EXPECT_NE(std::find(errors.begin(), errors.end(), c.error), errors.end());
    }
    if (*c.warning) {
      EXPECT_EQ(warnings, std::vector<std::string>{c.warning});
    } else {
      EXPECT_TRUE(warnings.empty()) << warnings.front();
    }
  }
  // A line beginning with 4 that is not a bars line is read as a header
  // line, as before: out of order, and the check says what a bars line is.
  const std::vector<Finding> stray = FindingsOf(Problem(kInvestigation, kSpread) + "4 LONG 8\n");
  ASSERT_FALSE(stray.empty());
  EXPECT_NE(stray.back().message.find("a bars line has LONG or TRAN in columns 2-5"),
            std::string::npos)
      << stray.back().message;
}

// The findings of a problem come in line and column order, whatever order
// they were found in (the design data are judged once the footing type is
// known), and the line numbers are the deck's.
TEST(CheckDeck, FindingsInLineAndColumnOrder) {
  const std::string deck =
      "*K72   1\n"
      "1IS9.0 15.0  40.0 1.2020.000.12       3.0\n"  // FPC out of range, ASP blank
      "2S 1 10.0  8.0  2.0  2.0  2.0  3.0\n"
      "37DL    200.0               100.0        300.0               150.0\n";  // group 7
  std::vector<std::pair<int, int>> places;
  for (const Finding& f : FindingsOf(deck)) places.push_back({f.line, f.first_column});
  const std::vector<std::pair<int, int>> expected = {{2, 7}, {2, 32}, {4, 2}};
  EXPECT_EQ(places, expected);
}

// The check and the run agree on which problems are faulty (a data message
// in the run exactly when the check reports an error), over every deck of
// the tests and the examples, and generated decks of every profile.
TEST(CheckDeck, AnErrorExactlyWhenTheRunHasADataMessage) {
  namespace fs = std::filesystem;
  std::vector<std::pair<std::string, std::string>> decks;  // name, text
  const fs::path root = FOOTING_SOURCE_DIR;
  for (const char* dir : {"examples", "tests"}) {
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root / dir)) {
      const fs::path& path = e.path();
      const bool fuzz_input = path.parent_path().filename() == "corpus" ||
                              path.parent_path().filename() == "regressions";
      if (!e.is_regular_file() || (path.extension() != ".dat" && !fuzz_input)) continue;
      std::ifstream in(path, std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      decks.emplace_back(path.string(), text.str());
    }
  }
  for (const bench::ProfileName& profile : bench::kProfiles) {
    for (uint32_t seed : {1u, 2u, 3u}) {
      decks.emplace_back(std::string(profile.name) + " " + std::to_string(seed),
                         bench::GenerateDeck(300, seed, profile.profile));
    }
  }
  for (const auto& [name, deck] : decks) {
    EXPECT_EQ(CheckDisagreement(deck), "") << name;
  }
}

}  // namespace
}  // namespace footing
