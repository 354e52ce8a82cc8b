// Existing footings with their own bars, through the real binary: an
// investigation whose deck gives the bars line prints those bars and their
// capacities in the results table, says that they were given, and holds
// the governing moments and shears to them, as the warnings, --strict and
// --summary say; bars a footing cannot have are a data error of line 4.
// And the strongest test that the two paths agree: over generated
// investigations, the bars each design chose, given back, give the same
// results table and the same verdicts.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "session.h"

namespace footing_test {
namespace {

struct Ran {
  int status = -1;
  std::string out;
  std::string err;
};

Ran Footing(const std::string& dir, const std::vector<std::string>& args) {
  Outcome o = RunWithoutTerminal({args, dir, ""}, "");
  EXPECT_FALSE(o.timed_out);
  return {o.exit_status, o.console, o.stderr_text};
}

// An existing abutment on 16 piles (rows at 1 and 3 BP either side), 12 ft
// square and 4.5 ft thick: a design of its bars would choose 17 #8 each way.
const std::string kAbutment =
    "*K72 801ABUTMENT 2 ON 16 PILES - AS BUILT\n"
    "1IS     4.0  60.0      24.00.12       3.0                 120.0 -20.0\n"
    "2P 2 12.0 12.0  4.5  3.0  3.0  3.016   1.5  1.5\n"
    "31DL   1100.0  300.0  20.0  200.0  10.0 1500.0  420.0  28.0  280.0  14.0\n"
    "32WIND 1000.0  900.0  45.0  400.0  20.0 1300.0 1100.0  55.0  500.0  25.0\n";

// A spread pier footing 9 ft square, 2.5 ft thick, under a round column,
// within its soil pressure; designed bars would be 20 #5 and 19 #5.
const std::string kPier =
    "*K72 102ROUND COLUMN ON A SQUARE FOOTING\n"
    "1IS     4.0  60.0      24.00.12 12.0  3.0\n"
    "2S 2  9.0  9.0  2.5       3.0  4.0\n"
    "31DL+L  450.0  120.0  10.0   90.0   8.0  650.0  170.0  14.0  130.0  11.0\n"
    "3ATEMP  380.0   40.0        250.0  12.0  500.0               320.0  16.0\n";

// The pier designed: its design-data line with D in column 2 and steps.
const std::string kPierDesign =
    "*K72 102ROUND COLUMN ON A SQUARE FOOTING\n"
    "1DS     4.0  60.0      24.00.12 12.0  3.0\n"
    "2S 2  9.0  9.0  2.5       3.0  4.0              0.5 0.50.25 1.5 1.5\n"
    "31DL+L  450.0  120.0  10.0   90.0   8.0  650.0  170.0  14.0  130.0  11.0\n"
    "3ATEMP  380.0   40.0        250.0  12.0  500.0               320.0  16.0\n";

// A bars line: the lower layer, then size, number and spacing of the LONG
// and of the TRAN bars, each in its columns ("" for a blank field).
std::string Bars(const char* lower, const char* lsize, const char* lnbar, const char* lspac,
                 const char* tsize, const char* tnbar, const char* tspac) {
  char line[40];
  std::snprintf(line, sizeof line, "4%-4s%2s%3s%5s%2s%3s%5s\n", lower, lsize, lnbar, lspac,
                tsize, tnbar, tspac);
  return line;
}

const std::string kBothGiven = "0**** NOTE: LONG AND TRAN BARS AS GIVEN, NOT DESIGNED ****";

TEST(AsBuilt, TheCases) {
  const struct {
    std::string name;
    std::string deck;
    std::vector<std::string> args;  // after the deck and report names
    int status;
    // Lines of the report that must be there: a result line's columns from
    // the bars on (NO. to PLACEMENT), or whole lines.
    std::vector<std::string> report;
    std::string stderr_part;   // in standard error; empty: standard error empty
    std::string summary_part;  // in standard output, with --summary
  } kCases[] = {
      {"the abutment with its actual bars, #9 at 9 in both ways, TRAN lower",
       kAbutment + Bars("TRAN", "9", "16", "", "9", "16", ""),
       {},
       0,
       {"  16 # 9 @ 9.000  TOP LONG", "  16 # 9 @ 9.000  BOT.TRAN", kBothGiven},
       "",
       ""},
      {"the pier with bars that pass",
       kPier + Bars("LONG", "8", "12", "", "8", "12", ""),
       {"--summary"},
       0,
       {"  12 # 8 @ 9.000  TOP TRAN", "  12 # 8 @ 9.000  BOT.LONG", kBothGiven},
       "",
       "investigated  9.000 x 9.000 x 2.500 ft  P1/PA"},
      {"the pier with bars too light for its moments: said, and counted by --strict",
       kPier + Bars("LONG", "4", "4", "", "4", "4", ""),
       {"--summary", "--strict"},
       6,
       {"   4 # 4 @27.000  TOP TRAN", "   4 # 4 @27.000  BOT.LONG", kBothGiven},
       "footing: deck.dat: problem 102: moment along D",
       "OVER: moment along D"},
      {"the pier with its TRAN bars left out: designed on the given LONG bars",
       kPier + Bars("LONG", "8", "12", "", "", "", ""),
       {},
       0,
       {"  12 # 8 @ 9.000  BOT.LONG", "0**** NOTE: LONG BARS AS GIVEN, NOT DESIGNED ****"},
       "",
       ""},
      {"the pier with its LONG bars at a spacing: 108 in / 6 in, 18 bars",
       kPier + Bars("TRAN", "6", "", "6.", "8", "12", ""),
       {},
       0,
       {"  18 # 6 @ 6.000  TOP LONG", "  12 # 8 @ 9.000  BOT.TRAN", kBothGiven},
       "",
       ""},
      {"bars that do not fit: 80 #11 take 112.8 in of the 108 across D",
       kPier + Bars("LONG", "11", "80", "", "8", "12", ""),
       {},
       0,
       {"0DATA ERROR IN LINE 4 PROBLEM  102"},
       "",
       ""},
      {"a design given bars: a design chooses its own",
       kPierDesign + Bars("LONG", "8", "12", "", "8", "12", ""),
       {},
       0,
       {"0DATA ERROR IN LINE 4 PROBLEM  102"},
       "",
       ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    WriteFile(dir.File("deck.dat"), c.deck);
    std::vector<std::string> args = {"-f"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"deck.dat", "deck.rpt"});
    const Ran ran = Footing(dir.path(), args);
    EXPECT_EQ(ran.status, c.status) << ran.err;
    const std::string report = ReadFile(dir.File("deck.rpt"));
    for (const std::string& line : c.report) {
      EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
    }
    if (c.stderr_part.empty()) {
      EXPECT_EQ(ran.err, "");
    } else {
      EXPECT_NE(ran.err.find(c.stderr_part), std::string::npos) << ran.err;
    }
    EXPECT_NE(ran.out.find(c.summary_part), std::string::npos) << ran.out;
  }
}

// deck -> JSON problem file -> deck: the bars line goes through both, and
// the deck written back runs to the same report.
TEST(AsBuilt, TheBarsLineThroughAJsonProblemFile) {
  ScratchDir dir;
  const std::string deck = kAbutment + Bars("TRAN", "9", "16", "", "9", "", "9.") + kPier +
                           Bars("LONG", "8", "12", "", "", "", "");
  WriteFile(dir.File("deck.dat"), deck);
  Ran ran = Footing(dir.path(), {"deck", "--json", "deck.dat"});
  ASSERT_EQ(ran.status, 0) << ran.err;
  EXPECT_NE(ran.out.find(R"("lower_layer": "TRAN", )"), std::string::npos) << ran.out;
  EXPECT_NE(ran.out.find(R"("LSIZE": 9, "LNBAR": 16, "TSIZE": 9, "TSPAC": 9, )"),
            std::string::npos)
      << ran.out;
  WriteFile(dir.File("deck.json"), ran.out);
  ran = Footing(dir.path(), {"deck", "deck.json"});
  ASSERT_EQ(ran.status, 0) << ran.err;
  WriteFile(dir.File("back.dat"), ran.out);
  ASSERT_EQ(Footing(dir.path(), {"-q", "-f", "deck.dat", "deck.rpt"}).status, 0);
  ASSERT_EQ(Footing(dir.path(), {"-q", "-f", "back.dat", "back.rpt"}).status, 0);
  ASSERT_EQ(Footing(dir.path(), {"-q", "-f", "deck.json", "json.rpt"}).status, 0);
  const std::string report = MaskClock(ReadFile(dir.File("deck.rpt")));
  EXPECT_NE(report.find(kBothGiven), std::string::npos);
  EXPECT_EQ(MaskClock(ReadFile(dir.File("back.rpt"))), report);
  EXPECT_EQ(MaskClock(ReadFile(dir.File("json.rpt"))), report);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The results of a run with --json, one object per problem or message.
std::vector<nlohmann::json> Results(const std::string& jsonl) {
  std::vector<nlohmann::json> results;
  for (const std::string& line : Lines(jsonl)) {
    nlohmann::json j = nlohmann::json::parse(line);
    if (j.contains("problem") && j.contains("outcome")) results.push_back(std::move(j));
  }
  return results;
}

// Bar diameters (in) by size, to leave out bars that a design crowded
// beyond the footing (the bars line refuses them).
constexpr double kDiameter[12] = {0, 0, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1.0, 1.128, 1.27,
                                  1.41};

// The bars line that gives back the bars of an investigation's layers; empty
// when it has none to give (both layers without bars) or cannot hold them.
std::string BarsLineOf(const nlohmann::json& result) {
  const nlohmann::json& table = result["result"];
  char line[32];
  std::string fields[2];  // LONG, TRAN: size, number, blank spacing
  bool any = false;
  for (const char* layer : {"lower", "upper"}) {
    const nlohmann::json& l = table[layer];
    const int size = l["size"].get<int>();
    const int count = l["count"].get<int>();
    if (size == 0) continue;  // designed again: nothing to give
    const bool is_long = l["direction"] == "LONG";
    const double side = 12.0 * table[is_long ? "D" : "B"].get<double>();
    if (count > 999 || count * kDiameter[size] > side) return "";
    std::snprintf(line, sizeof line, "%2d%3d     ", size, count);
    fields[is_long ? 0 : 1] = line;
    any = true;
  }
  if (!any) return "";
  for (std::string& f : fields) {
    if (f.empty()) f = std::string(10, ' ');
  }
  return "4" + table["lower"]["direction"].get<std::string>() + fields[0] + fields[1];
}

// Over generated decks of investigations and designs: each investigation
// given back the bars it designed runs to the same results table (the
// bars_given members aside) and the same verdicts.
TEST(AsBuilt, TheDesignedBarsGivenBackGiveTheSameResults) {
  ScratchDir dir;
  int compared = 0;
  for (const char* seed : {"11", "12"}) {
    SCOPED_TRACE(seed);
    const std::string command = std::string(GENDECK_BINARY) + " --profile default 300 " + seed +
                                " > " + dir.File("designed.dat");
    ASSERT_EQ(std::system(command.c_str()), 0);
    ASSERT_EQ(Footing(dir.path(), {"-q", "-f", "--json", "designed.json", "designed.dat",
                                   "designed.rpt"})
                  .status,
              0);
    const std::vector<nlohmann::json> designed = Results(ReadFile(dir.File("designed.json")));
    std::vector<std::string> deck = Lines(ReadFile(dir.File("designed.dat")));
    // From the last problem back, so that the lines before stay in place.
    std::vector<size_t> given;
    for (size_t i = designed.size(); i-- > 0;) {
      const nlohmann::json& r = designed[i];
      if (r["outcome"] != "investigated") continue;
      const std::string bars = BarsLineOf(r);
      if (bars.empty()) continue;
      const size_t after_loads = r["line"].get<size_t>() + 2 + r["input"]["loads"].size();
      deck.insert(deck.begin() + static_cast<std::ptrdiff_t>(after_loads), bars);
      given.push_back(i);
    }
    std::string text;
    for (const std::string& line : deck) text += line + "\n";
    WriteFile(dir.File("given.dat"), text);
    ASSERT_EQ(Footing(dir.path(), {"-q", "-f", "--json", "given.json", "given.dat", "given.rpt"})
                  .status,
              0);
    const std::vector<nlohmann::json> again = Results(ReadFile(dir.File("given.json")));
    ASSERT_EQ(again.size(), designed.size());
    for (size_t i : given) {
      SCOPED_TRACE(designed[i]["problem"].dump());
      nlohmann::json table = again[i]["result"];
      ASSERT_TRUE(table.is_object()) << again[i].dump();
      int bars_given = 0;
      for (const char* layer : {"lower", "upper"}) {
        bars_given += table[layer].value("bars_given", false) ? 1 : 0;
        table[layer].erase("bars_given");
        // A count given prints its spacing cut to eighths, as most designs
        // do: the light ones, whose spacing is not cut, may differ.
        table[layer].erase("spacing");
      }
      EXPECT_GE(bars_given, 1);
      nlohmann::json expected = designed[i]["result"];
      for (const char* layer : {"lower", "upper"}) {
        EXPECT_FALSE(expected[layer]["bars_given"].get<bool>());
        expected[layer].erase("bars_given");
        expected[layer].erase("spacing");
      }
      EXPECT_EQ(table, expected);
      EXPECT_EQ(again[i]["checks"], designed[i]["checks"]);
      EXPECT_EQ(again[i]["passed"], designed[i]["passed"]);
      ++compared;
    }
  }
  EXPECT_GT(compared, 100);
}

}  // namespace
}  // namespace footing_test
