// `footing check` and the checks of a run through the real binary: each
// finding shown by a one-problem deck that has it (and a clean deck that has
// none), the exit statuses of check and of --strict, the warnings on
// standard error before a run and -q, the empty deck, and --summary.

#include <gtest/gtest.h>

#include <cctype>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "session.h"

namespace footing_test {
namespace {

const std::string kExamples = std::string(FOOTING_SOURCE_DIR) + "/examples/";

// A spread-footing investigation by the service-load method with every field
// it uses given and in range: no finding, not even a note.
const std::vector<std::string> kClean = {
    "*K72 101CLEAN SPREAD INVESTIGATION",
    "1IS9.0  3.0  40.0 1.2020.000.12  4.0  3.0",
    "2S 2 10.0  8.0  2.0  2.0  2.0  3.0",
    "31DL    200.0               100.0        300.0               150.0",
    "32WIND  200.0  377.0        502.7        280.0               600.0",
};

// Text written over a line of the clean deck from a column on (both from 1).
struct Patch {
  int line;
  int column;
  std::string text;
};

std::string DeckOf(const std::vector<Patch>& patches, int lines = 5, const std::string& after = "") {
  std::vector<std::string> deck = kClean;
  for (const Patch& p : patches) {
    std::string& line = deck[p.line - 1];
    if (line.size() < p.column - 1 + p.text.size()) line.resize(p.column - 1 + p.text.size(), ' ');
    line.replace(p.column - 1, p.text.size(), p.text);
  }
  std::string text;
  for (int i = 0; i < lines; ++i) text += deck[i] + "\n";
  return text + after;
}

// The second problem of a deck, clean.
std::string Second() {
  std::string deck = DeckOf({{1, 5, " 102"}});
  return deck;
}

class Check : public ::testing::Test {
 protected:
  Outcome Run(std::vector<std::string> args, const std::string& input = "") {
    return RunWithoutTerminal({std::move(args), dir_.path(), ""}, input);
  }
  void Write(const std::string& name, const std::string& text) { WriteFile(dir_.File(name), text); }
  ScratchDir dir_;
};

// The warnings among the findings in `text` (the output of check, or the
// standard error of a run), each with the lines shown under it, and the
// line number it names.
struct Warning {
  int line;
  std::string text;
};
std::vector<Warning> WarningsIn(const std::string& text, const std::string& deck) {
  std::vector<Warning> warnings;
  bool in_warning = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string line = text.substr(start, end - start);
    start = end;
    if (line.rfind("  ", 0) == 0) {
      if (in_warning) warnings.back().text += line;
      continue;
    }
    in_warning = line.rfind(deck + ":", 0) == 0 && line.find(": warning: ") != std::string::npos;
    if (in_warning) warnings.push_back({std::atoi(line.c_str() + deck.size() + 1), line});
  }
  return warnings;
}

// The run prints the warnings check finds, in the same words, each with its
// line: those of the lines it read before a field that stopped it, the
// first kRunWarningLimit of them, and a count of the rest.
void ExpectRunWarnsAsCheck(const std::string& check_output, const std::string& run_stderr,
                           const std::string& what) {
  constexpr size_t kLimit = 50;
  std::vector<Warning> expected = WarningsIn(check_output, "deck.dat");
  // The diagnostic of a field that stopped the run names its line
  // ("footing: deck.dat:12: ..."); the lines about checks beyond their
  // capacity name a problem ("footing: deck.dat: problem 1: ...").
  const std::string stop = "footing: deck.dat:";
  for (size_t at = run_stderr.find(stop); at != std::string::npos;
       at = run_stderr.find(stop, at + 1)) {
    if (!std::isdigit(static_cast<unsigned char>(run_stderr[at + stop.size()]))) continue;
    const int last = std::atoi(run_stderr.c_str() + at + stop.size());
    std::erase_if(expected, [&](const Warning& w) { return w.line > last; });
    break;
  }
  const std::vector<Warning> printed = WarningsIn(run_stderr, "deck.dat");
  ASSERT_EQ(printed.size(), std::min(expected.size(), kLimit)) << what << "\n" << run_stderr;
  for (size_t i = 0; i < printed.size(); ++i) {
    ASSERT_EQ(printed[i].text, expected[i].text) << what;
  }
  const std::string more = "footing: " + std::to_string(expected.size() - printed.size()) +
                           " more warnings in deck.dat; footing check lists them all\n";
  EXPECT_EQ(run_stderr.find(more) != std::string::npos, expected.size() > kLimit) << what;
}

// True when some line of `text` begins with `start`.
bool HasLine(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0 || text.find("\n" + start) != std::string::npos;
}

TEST_F(Check, EachFindingOnADeckThatHasIt) {
  const struct {
    const char* what;
    std::string deck;
    bool verbose;
    int status;
    std::vector<std::string> lines;  // each begins a line of the output
  } cases[] = {
      // ---- errors ----
      {"fields that are not numbers, all of them",
       DeckOf({{2, 7, "  3,0"}, {2, 12, "  6O.0"}}), false, 3,
       {"deck.dat:2: columns 7-11 (FPC): error: \"  3,0\" is not a number: the run stops here",
        "deck.dat:2: columns 12-17 (FY): error: \"  6O.0\" is not a number: the run stops here"}},
      {"a TAB in a number", DeckOf({{4, 7, "  200\t0"}}), false, 3,
       {"deck.dat:4: columns 7-13 (PS): error: \"  200\\t0\" is not a number (a TAB is not a "
        "blank): the run stops here"}},
      {"a data line out of order", DeckOf({{2, 1, "2"}}), true, 3,
       {"deck.dat:2: column 1: error: line out of order: the design-data line (1) of problem 101 "
        "was due; this is a footing-data line (2); the run reports DATA OUT OF ORDER and skips to "
        "the next header line",
        "deck.dat:3: note: lines 3 to 5 are skipped, up to the next header line"}},
      {"a load line more than NLC", DeckOf({{3, 3, " 1"}}), false, 3,
       {"deck.dat:5: column 1: error: line out of order: the header line of a problem (*K72 in "
        "columns 1-4) was due; this is a load line (3): problem 101 has more load lines than its "
        "NLC of 1; the run reports DATA OUT OF ORDER and skips to the next header line"}},
      {"fewer load lines than NLC, the next header too early", DeckOf({{3, 3, " 3"}}, 5, Second()),
       false, 3,
       {"deck.dat:6: columns 1-4 (CODE): error: problem 101 has fewer load lines than its NLC of "
        "3: load line 3 was due, and this header line came too early; the run reads it as the "
        "load line (3) and stops: columns 7-13 (PS) \"02CLEAN\" are not a number"}},
      {"the deck ends inside a problem", DeckOf({}, 4), false, 3,
       {"deck.dat:1: columns 5-8 (PROB. NO.): error: the deck ends inside problem 101: load line "
        "2 of its NLC of 2 is missing"}},
      {"NLC out of range", DeckOf({{3, 3, "26"}}), false, 3,
       {"deck.dat:3: columns 3-4 (NLC): error: NLC 26: a problem has 1 to 25 load cases (a data "
        "error: the run skips the problem)"}},
      {"NP out of range", DeckOf({{2, 58, " 150.0"}, {3, 2, "P"}, {3, 35, "30 2.50 2.50"}}), false,
       3,
       {"deck.dat:3: columns 35-36 (NP): error: NP 30: no pattern has more than 25 piles (a data "
        "error: the run skips the problem)"}},
      {"a footing type neither S nor P", DeckOf({{3, 2, "X"}}), false, 3,
       {"deck.dat:3: column 2 (S/P): error: footing type 'X' is neither S nor P: the problem is "
        "read and echoed but not analysed"}},
      {"the other footing checks", DeckOf({{2, 32, "     "}, {3, 15, "     "}}), false, 3,
       {"deck.dat:2: columns 32-36 (ASP): error: ASP is blank: a spread footing needs an "
        "allowable soil pressure (a data error: the run skips the problem)",
        "deck.dat:3: columns 15-19 (T): error: T is blank: the footing needs a thickness (a data "
        "error: the run skips the problem)"}},

      // ---- warnings ----
      {"implied decimals, the other numbers with points", DeckOf({{2, 7, "    3"}}), false, 6,
       {"deck.dat:2: columns 7-11 (FPC): warning: \"    3\" has no decimal point: it is read as "
        "0.003 ksi, its last 3 digits taken as decimals (F5.3); with a point it would be 3 ksi. "
        "The other numbers of this line carry decimal points: is the line typed out of its "
        "columns?"}},
      {"implied decimals in a line without points",
       DeckOf({{4, 7, "    200                                                           "}}),
       false, 6,
       {"deck.dat:4: columns 7-13 (PS): warning: \"    200\" has no decimal point: it is read as "
        "0.2 kips, its last 3 digits taken as decimals (F7.3); with a point it would be 200 kips\n"}},
      {"a blank inside a number", DeckOf({{2, 7, " 3 5."}}), false, 6,
       {"deck.dat:2: columns 7-11 (FPC): warning: the blanks inside \" 3 5.\" are ignored: it is "
        "read as 35 ksi"}},
      {"a point right after a digit", DeckOf({{4, 7, "    200.0    "}}), false, 6,
       {"deck.dat:4: columns 14-20 (MTS): warning: begins with a decimal point right after PS "
        "ends in a digit (\"    200\" then \".0     \"): is the line typed out of its columns? PS "
        "is read as 0.2 kips, MTS as 0 kip-ft"}},
      {"lower-case d", DeckOf({{2, 2, "d"}}), false, 6,
       {"deck.dat:2: column 2 (I/D): warning: lower-case 'd' is read as an investigation: only an "
        "upper-case D designs"}},
      {"lower-case s as the method", DeckOf({{2, 3, "s"}}), false, 6,
       {"deck.dat:2: column 3 (S/L): warning: lower-case 's' is read as the load-factor method"}},
      {"lower-case s as the footing type", DeckOf({{3, 2, "s"}}), false, 3,
       {"deck.dat:3: column 2 (S/P): error: lower-case 's' is no footing type: the problem is "
        "read and echoed but not analysed"}},
      {"a load group outside 1-5 and A", DeckOf({{4, 2, "7"}}), false, 6,
       {"deck.dat:4: column 2 (GR.): warning: load group '7' is not 1 to 5 or A: the group factor "
        "1.0 is used"}},
      {"an option digit that is no option", DeckOf({{3, 37, "9"}}), false, 6,
       {"deck.dat:3: column 37 (S): warning: option 9 is no option (1 or 2, or a blank for none): "
        "it has no effect"}},
      {"a TAB in a load identifier", DeckOf({{4, 4, "\t"}}), false, 6,
       {"deck.dat:4: column 4 (LDID): warning: non-printing character (a TAB) in LDID: the report "
        "prints it as a blank"}},
      {"an escape sequence in the title", DeckOf({{1, 12, "\x1b[2J"}}), false, 6,
       {"deck.dat:1: column 12 (TITLE): warning: non-printing character (\\x1B) in TITLE: the "
        "report prints it as a blank"}},
      {"values outside the usual ranges", DeckOf({{2, 7, " 15.0"}, {4, 7, "200000."}}), false, 6,
       {"deck.dat:2: columns 7-11 (FPC): warning: FPC 15 ksi is outside 2 to 12 ksi, the range an "
        "engineer would use",
        "deck.dat:4: columns 7-13 (PS): warning: PS 200000 kips is outside -100000 to 100000 kips, "
        "the range an engineer would use"}},
      // The ninth of the ten loads: the loads are held to their range four
      // at a time, the last four overlapping the middle ones.
      {"a factored load outside its range", DeckOf({{2, 3, "L"}, {4, 60, "200000."}}), false, 6,
       {"deck.dat:4: columns 60-66 (MLF): warning: MLF 200000 kip-ft is outside -100000 to "
        "100000 kip-ft, the range an engineer would use"}},
      {"NP below 4 in a pile investigation",
       DeckOf({{2, 58, " 150.0"}, {3, 2, "P"}, {3, 35, " 2 2.50 2.50"}}), false, 6,
       {"deck.dat:3: columns 35-36 (NP): warning: NP 2, below 4: the investigation takes 4 piles"}},
      {"a load line of a problem the run skips for a data error",
       DeckOf({{3, 15, "     "}, {5, 2, "7"}}), false, 3,
       {"deck.dat:3: columns 15-19 (T): error: T is blank: the footing needs a thickness",
        "deck.dat:5: column 2 (GR.): warning: load group '7' is not 1 to 5 or A"}},
      {"a negative design step",
       DeckOf({{2, 2, "D"}, {3, 48, "-5.0 0.5 0.5 1.5 1.5"}}), false, 6,
       {"deck.dat:3: columns 48-51 (DB): warning: DB -5 ft is negative: a design step must be "
        "positive (a blank leaves B as it is)"}},

      // ---- notes, with -v only ----
      {"a default taken", DeckOf({{2, 7, "     "}, {2, 18, "     "}}), true, 0,
       {"deck.dat:2: columns 7-11 (FPC): note: FPC is blank: the default 3 ksi is used",
        "deck.dat:2: columns 18-22 (FC): note: FC is blank: the default 0.4 x FPC = 1.2 ksi is "
        "used"}},
      {"a negative entry that takes its default", DeckOf({{2, 7, " -4.0"}}), true, 0,
       {"deck.dat:2: columns 7-11 (FPC): note: FPC -4 ksi is negative: the default 3 ksi is "
        "used"}},
      {"a round column", DeckOf({{3, 20, "     "}}), true, 0,
       {"deck.dat:3: columns 20-24 (BC): note: BC is blank: the column is round, of diameter DC 2 "
        "ft, taken as the square of equal area, 1.7724539 ft a side"}},
      {"NP raised to 4 in a design",
       DeckOf({{2, 2, "D"}, {2, 58, " 150.0"}, {3, 2, "P"}, {3, 35, " 2"}, {3, 56, "0.25"}}), true,
       0, {"deck.dat:3: columns 35-36 (NP): note: NP 2, below 4: the design starts from 4 piles"}},
  };
  for (const auto& c : cases) {
    Write("deck.dat", c.deck);
    std::vector<std::string> args = {"check", "deck.dat"};
    if (c.verbose) args.insert(args.begin() + 1, "-v");
    Outcome o = Run(args);
    EXPECT_EQ(o.exit_status, c.status) << c.what << "\n" << o.console;
    for (const std::string& line : c.lines) {
      EXPECT_TRUE(HasLine(o.console, line)) << c.what << ": no line\n" << line << "\nin\n"
                                            << o.console;
    }
    EXPECT_EQ(o.stderr_text, "") << c.what;
    Outcome run = Run({"-f", "deck.dat", "out.rpt"});
    ExpectRunWarnsAsCheck(o.console, run.stderr_text, c.what);
  }
}

// Footings that cannot exist are refused by the run and named by the check,
// by the same rules: sides that are not positive where the method tests
// only their product, and the piles of an investigation outside its
// footing (the report names the row and the edge). A pile row within the
// footing but closer to its edge than CP is a warning of both.
TEST_F(Check, FootingsThatCannotExist) {
  const std::string kPileI = "1IS9.0  3.0  40.0 1.2020.000.12       3.0                 150.0";
  auto deck = [&](const std::string& design, const std::string& footing) {
    return kClean[0] + "\n" + design + "\n" + footing + "\n" + kClean[3] + "\n";
  };
  const struct {
    const char* what;
    std::string deck;
    std::vector<std::string> report;  // lines the report has after the FOOTING DATA echo
    std::vector<std::string> check;   // lines of check's output
  } cases[] = {
      {"a spread footing of negative sides", deck(kClean[1], "2S 1 -6.0 -6.0  2.0  2.0  2.0  3.0"),
       {"0DATA ERROR IN LINE 2 PROBLEM  101"},
       {"deck.dat:3: columns 5-9 (B): error: B -6 ft: a spread footing needs its plan",
        "deck.dat:3: columns 10-14 (D): error: D -6 ft: a spread footing needs its plan"}},
      {"a pile pattern of negative unit distances",
       deck(kPileI, "2P 1 10.0  8.0  3.0  2.0  2.0  3.0 4  -2.0 -2.0"),
       {"0DATA ERROR IN LINE 2 PROBLEM  101"},
       {"deck.dat:3: columns 38-42 (BP): error: BP -2 ft: a pile investigation needs the "
        "pattern's unit distances",
        "deck.dat:3: columns 43-47 (DP): error: DP -2 ft"}},
      {"a column of negative sides", deck(kClean[1], "2S 1 10.0  8.0  2.0 -2.0 -2.0  3.0"),
       {"0DATA ERROR IN LINE 2 PROBLEM  101"},
       {"deck.dat:3: columns 20-24 (BC): error: BC -2 ft: the column needs its sides",
        "deck.dat:3: columns 25-29 (DC): error: DC -2 ft: the column needs its sides"}},
      {"16 piles 3.5 ft apart under a 14-ft footing",
       deck(kPileI, "2P 1 14.0 14.0  3.0  2.0  2.0  3.016   3.5  3.5"),
       {"0DATA ERROR IN LINE 2 PROBLEM  101",
        " OUTER PILE ROW AT  10.500 FT ALONG B LIES BEYOND THE FOOTING EDGE AT   7.000 FT"},
       {"deck.dat:3: columns 38-42 (BP): error: the outermost pile row along B stands 10.5 ft "
        "from the centre line, beyond the footing's edge at 7 ft: the piles lie outside the "
        "footing (a data error: the run skips the problem)",
        "deck.dat:3: columns 43-47 (DP): error: the outermost pile row along D stands 10.5 ft"}},
      {"a pile row outside along D alone",
       deck(kPileI, "2P 1 14.0  6.0  3.0  2.0  2.0  3.0 4   2.5  3.5"),
       {"0DATA ERROR IN LINE 2 PROBLEM  101",
        " OUTER PILE ROW AT   3.500 FT ALONG D LIES BEYOND THE FOOTING EDGE AT   3.000 FT"},
       {"deck.dat:3: columns 43-47 (DP): error: the outermost pile row along D stands 3.5 ft"}},
      {"pile rows at the edge exactly", deck(kPileI, "2P 1  5.0  5.0  3.0  2.0  2.0  3.0 4   2.5  2.5"),
       {"0   B       D       T    P1/PA"},
       {"deck.dat:3: columns 38-42 (BP): warning: the outermost pile row along B stands 0 ft from "
        "the footing's edge, closer than CP 1.25 ft (the row 2.5 ft from the centre line, the "
        "edge 2.5 ft)"}},
      {"pile rows closer to the edge than CP",
       deck(kPileI, "2P 1  7.0  7.0  3.0  2.0  2.0  3.0 4   2.5  2.5"),
       {"0   B       D       T    P1/PA"},
       {"deck.dat:3: columns 38-42 (BP): warning: the outermost pile row along B stands 1 ft from "
        "the footing's edge, closer than CP 1.25 ft",
        "deck.dat:3: columns 43-47 (DP): warning: the outermost pile row along D stands 1 ft"}},
  };
  for (const auto& c : cases) {
    Write("deck.dat", c.deck);
    Outcome check = Run({"check", "deck.dat"});
    for (const std::string& line : c.check) {
      EXPECT_TRUE(HasLine(check.console, line)) << c.what << ": no line\n" << line << "\nin\n"
                                                << check.console;
    }
    Outcome run = Run({"-f", "deck.dat", "out.rpt"});
    EXPECT_EQ(run.exit_status, 0) << c.what;
    const std::string report = ReadFile(dir_.File("out.rpt"));
    for (const std::string& line : c.report) {
      EXPECT_TRUE(HasLine(report, line)) << c.what << ": no line\n" << line << "\nin\n" << report;
    }
    ExpectRunWarnsAsCheck(check.console, run.stderr_text, c.what);
  }
}

// The same over the examples and generated decks: hand-written mistakes,
// problems at the limits of the method, and decks that run clean.
TEST_F(Check, ARunWarnsAsCheckDoes) {
  std::vector<std::pair<std::string, std::string>> decks;  // what, deck
  for (const char* name : {"spread_design", "spread_investigation", "spread_rotated",
                           "spread_failures", "pile_design", "pile_design_option1",
                           "pile_investigation", "pile_rotated", "pile_failures", "deck_faults",
                           "thin_footing"}) {
    decks.emplace_back(name, ReadFile(kExamples + name + ".dat"));
  }
  for (const char* profile : {"hostile", "edge", "default"}) {
    for (int seed : {1, 2, 3}) {
      const std::string file = dir_.File("generated.dat");
      const std::string command = std::string(GENDECK_BINARY) + " --profile " + profile +
                                  " 150 " + std::to_string(seed) + " > " + file;
      ASSERT_EQ(std::system(command.c_str()), 0) << command;
      decks.emplace_back(std::string(profile) + " " + std::to_string(seed), ReadFile(file));
    }
  }
  for (const auto& [what, deck] : decks) {
    Write("deck.dat", deck);
    Outcome check = Run({"check", "deck.dat"});
    Outcome run = Run({"-f", "deck.dat", "out.rpt"});
    ExpectRunWarnsAsCheck(check.console, run.stderr_text, what);
  }
}

// The carets go under the field as shown, an escaped byte taking its width.
TEST_F(Check, TheLineAndTheCaretsUnderTheField) {
  Write("deck.dat", DeckOf({{2, 7, "    3"}, {4, 3, "\tL"}}));
  Outcome o = Run({"check", "deck.dat"});
  EXPECT_NE(o.console.find("\n  1IS9.0    3  40.0 1.2020.000.12  4.0  3.0\n"
                           "        ^^^^^\n"),
            std::string::npos)
      << o.console;
  EXPECT_NE(o.console.find("\n  31\\tL    200.0               100.0        300.0               "
                           "150.0\n    ^^\n"),
            std::string::npos)
      << o.console;
}

TEST_F(Check, CleanDecksAndTheClosingLine) {
  Write("clean.dat", DeckOf({}));
  Write("two.dat", DeckOf({}) + Second());
  Write("empty.dat", "");
  Write("warned.dat", DeckOf({{2, 2, "d"}}));
  const struct {
    std::vector<std::string> args;
    int status;
    std::string output;  // all of it, or its last line when it ends in "\n" alone
  } cases[] = {
      {{"check", "-v", "clean.dat"}, 0, "1 problem, 0 errors, 0 warnings\n"},
      {{"check", "clean.dat", "two.dat"}, 0, "3 problems, 0 errors, 0 warnings\n"},
      {{"check", "empty.dat"},
       6,
       "empty.dat: warning: the deck holds no problems (no line begins with *K72)\n"
       "0 problems, 0 errors, 1 warning\n"},
      {{"check", "clean.dat", "missing.dat"},
       2,
       "missing.dat: error: cannot read the deck: No such file or directory\n"
       "1 problem, 1 error, 0 warnings\n"},
  };
  for (const auto& c : cases) {
    Outcome o = Run(c.args);
    std::string what = ::testing::PrintToString(c.args);
    EXPECT_EQ(o.exit_status, c.status) << what;
    EXPECT_EQ(o.console, c.output) << what;
  }
  // A deck on standard input.
  Outcome o = Run({"check", "-"}, DeckOf({{2, 2, "d"}}));
  EXPECT_EQ(o.exit_status, 6);
  EXPECT_TRUE(HasLine(o.console, "(standard input):2: column 2 (I/D): warning:")) << o.console;
}

// The run prints check's warnings, and only those, on standard error as it
// reads the deck; -q leaves them out; the dialogue stays as it was. The
// report is the one the deck always gave.
TEST_F(Check, WarningsInARun) {
  const std::string deck = DeckOf({{2, 2, "d"}, {3, 15, "     "}});  // a warning and an error
  Write("deck.dat", deck);
  const std::string warning =
      "deck.dat:2: column 2 (I/D): warning: lower-case 'd' is read as an investigation: only an "
      "upper-case D designs\n"
      "  1dS9.0  3.0  40.0 1.2020.000.12  4.0  3.0\n"
      "   ^\n";
  Outcome o = Run({"deck.dat", "out.rpt"});
  EXPECT_EQ(o.exit_status, 0);
  EXPECT_EQ(o.stderr_text, warning);
  const std::string report = MaskClock(ReadFile(dir_.File("out.rpt")));
  EXPECT_NE(report.find("DATA ERROR IN LINE 2 PROBLEM  101"), std::string::npos);

  o = Run({"-q", "-f", "deck.dat", "out.rpt"});
  EXPECT_EQ(o.exit_status, 0);
  EXPECT_EQ(o.stderr_text, "");
  EXPECT_EQ(MaskClock(ReadFile(dir_.File("out.rpt"))), report);

  // Standard input, read once, warned of as it is read.
  o = Run({"-", "-"}, deck);
  EXPECT_EQ(o.exit_status, 0);
  EXPECT_EQ(o.stderr_text.substr(0, 18), "(standard input):2");
  EXPECT_EQ(MaskClock(o.console), report);

  o = RunOnTerminal({{}, dir_.path(), ""}, {{"ENTER NAME OF INPUT FILE:", "deck.dat"},
                                            {"ENTER NAME OF OUTPUT FILE:", "dialogue.rpt"}});
  EXPECT_EQ(o.exit_status, 0);
  EXPECT_EQ(o.stderr_text, "");
  EXPECT_EQ(MaskClock(ReadFile(dir_.File("dialogue.rpt"))), report);
}

TEST_F(Check, AnEmptyDeck) {
  Write("empty.dat", "");
  const std::string line = "footing: input deck 'empty.dat' holds no problems (no line begins "
                           "with *K72)\n";
  const struct {
    std::vector<std::string> args;
    int status;
    std::string stderr_text;
  } cases[] = {
      {{"-f", "empty.dat", "out.rpt"}, 0, line},
      {{"-f", "-q", "empty.dat", "out.rpt"}, 0, ""},
      {{"-f", "--strict", "empty.dat", "out.rpt"}, 6, line},
  };
  for (const auto& c : cases) {
    Outcome o = Run(c.args);
    std::string what = ::testing::PrintToString(c.args);
    EXPECT_EQ(o.exit_status, c.status) << what;
    EXPECT_EQ(o.stderr_text, c.stderr_text) << what;
    EXPECT_EQ(ReadFile(dir_.File("out.rpt")), "") << what;
  }
}

// --strict: status 6 for a problem that did not pass, and the problems named;
// without it the statuses are today's.
TEST_F(Check, Strict) {
  const struct {
    const char* deck;
    int status;
    const char* named;  // on standard error, or "" for nothing there
  } cases[] = {
      {"spread_design", 0, ""},
      {"pile_investigation", 6, "  problem 502: P1/PA 1.107"},
      {"spread_failures", 6,
       "  problem 401: UNSTABLE LOAD CONDITION ON FOOTING; HAVING TROUBLE WITH FOOTING DESIGN\n"},
      {"deck_faults", 6, "  problem 3: DATA ERROR IN LINE 2 PROBLEM    3\n"},
      {"thin_footing", 6,
       "  problem 1001: the thickness leaves no effective depth below the cover: no bars\n"},
  };
  for (const auto& c : cases) {
    Write("deck.dat", ReadFile(kExamples + c.deck + ".dat"));
    Outcome o = Run({"-f", "-q", "--strict", "deck.dat", "out.rpt"});
    EXPECT_EQ(o.exit_status, c.status) << c.deck << o.stderr_text;
    if (*c.named) {
      EXPECT_EQ(o.stderr_text.rfind("footing: --strict: ", 0), 0u) << c.deck << o.stderr_text;
      EXPECT_NE(o.stderr_text.find(c.named), std::string::npos) << c.deck << o.stderr_text;
    } else {
      EXPECT_EQ(o.stderr_text, "") << c.deck;
    }
    o = Run({"-f", "-q", "deck.dat", "out.rpt"});
    EXPECT_EQ(o.exit_status, 0) << c.deck;
  }
}

// One line per problem, the values those of the checked reports.
TEST_F(Check, Summary) {
  const struct {
    const char* deck;
    const char* line;
  } cases[] = {
      {"spread_design",
       " 201  spread  D  L  designed  14.500 x 10.000 x 2.250 ft  P1/PA 0.995 OK  "
       "TOP 37 #4 @ 4.625 TRAN  BOT. 15 #8 @ 8.000 LONG\n"},
      // P1/PA over, and the shears of the report's results table against
      // its design loads: FVP 45.808 on VP 34.276 (TRAN) and 35.922 (LONG),
      // FVL 38.945 on VB 18.959 (LONG).
      {"pile_investigation",
       " 502  pile  I  S  investigated  11.500 x 8.500 x 3.500 ft  P1/PA 1.108 OVER: "
       "punching shear along D 1.336, beam shear along B 2.054, punching shear along B 1.275  "
       "NP 10  BP 1.500  DP 3.000  TOP 17 #8 @ 8.000 TRAN  BOT. 14 #11 @ 7.250 LONG\n"},
      {"spread_failures",
       " 401  spread  I  S  UNSTABLE LOAD CONDITION ON FOOTING; HAVING TROUBLE WITH FOOTING "
       "DESIGN  10.000 x 8.000 x 2.000 ft\n"},
      {"deck_faults", "   5  pile  D  S  DATA ERROR IN LINE 2 PROBLEM    5\n"},
  };
  for (const auto& c : cases) {
    Write("deck.dat", ReadFile(kExamples + std::string(c.deck) + ".dat"));
    Outcome o = Run({"-f", "-q", "--summary", "deck.dat", "out.rpt"});
    EXPECT_EQ(o.exit_status, 0) << c.deck;
    EXPECT_NE(o.console.find(c.line), std::string::npos) << c.deck << "\n" << o.console;
  }
  // Not with the report on standard output.
  Outcome o = Run({"--summary", "deck.dat", "-"});
  EXPECT_EQ(o.exit_status, 1);
  EXPECT_EQ(o.console, "");
}

}  // namespace
}  // namespace footing_test
