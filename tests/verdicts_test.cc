// The verdicts of the checks through the real binary: a command-line run
// warns on standard error of every check beyond its capacity, -q silences
// it, --strict counts the problem, --summary names the failing checks and
// says OVER; the report stays as it is, an investigation keeping its pages.
//
// The deck is the pile investigation example. Its problem 501 carries FVP
// 26.891 kips/ft against VP 22.591 (TRAN) and 24.093 (LONG); problem 502
// has P1 186.114 kips against P1 MAX 120 x 1.40 (group 5) = 168.000, FVP
// 45.808 against 34.276 and 35.922, and FVL 38.945 against VB 18.959
// (LONG), all read from its report's design loads and results table.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "session.h"

namespace footing_test {
namespace {

const std::string kExamples = std::string(FOOTING_SOURCE_DIR) + "/examples/";

const char *const kOver[] = {
    "footing: deck.dat: problem 501: punching shear along D 26.891 over its "
    "capacity 22.591 "
    "kips/ft (1.190), load case 1 \"DL\"\n",
    "footing: deck.dat: problem 501: punching shear along B 26.891 over its "
    "capacity 24.093 "
    "kips/ft (1.116), load case 1 \"DL\"\n",
    "footing: deck.dat: problem 502: pile load 186.114 over its capacity "
    "168.000 kips (1.108), "
    "load case 2 \"EQ\"\n",
    "footing: deck.dat: problem 502: punching shear along D 45.808 over its "
    "capacity 34.276 "
    "kips/ft (1.336), load case 1 \"DL\"\n",
    "footing: deck.dat: problem 502: beam shear along B 38.945 over its "
    "capacity 18.959 "
    "kips/ft (2.054), load case 1 \"DL\"\n",
    "footing: deck.dat: problem 502: punching shear along B 45.808 over its "
    "capacity 35.922 "
    "kips/ft (1.275), load case 1 \"DL\"\n",
};

class Verdicts : public ::testing::Test {
protected:
  Outcome Run(const std::string &example, std::vector<std::string> args) {
    WriteFile(dir_.File("deck.dat"), ReadFile(kExamples + example + ".dat"));
    return RunWithoutTerminal({std::move(args), dir_.path(), ""}, "");
  }
  ScratchDir dir_;
};

std::string AllOver() {
  std::string lines;
  for (const char *line : kOver)
    lines += line;
  return lines;
}

TEST_F(Verdicts, EachCheckOverItsCapacityIsSaid) {
  const struct {
    std::vector<std::string> args;
    int status;
    std::string stderr_text; // all of it, or (ending in "...") how it begins
    std::string summary;     // in standard output
  } kCases[] = {
      {{"-f", "deck.dat", "out.rpt"}, 0, AllOver(), ""},
      {{"-f", "-q", "deck.dat", "out.rpt"}, 0, "", ""},
      {{"-f", "--summary", "deck.dat", "out.rpt"},
       0,
       AllOver(),
       " 501  pile  I  S  investigated  7.500 x 7.500 x 3.000 ft  P1/PA 0.953 "
       "OVER: punching "
       "shear along D 1.190, punching shear along B 1.116  NP 4"},
      {{"-f", "-q", "--strict", "deck.dat", "out.rpt"},
       6,
       "footing: --strict: 2 of 2 problems did not pass:\n"
       "  problem 501: punching shear along D 26.891 over its capacity 22.591 "
       "kips/ft (1.190), "
       "load case 1 \"DL\"; punching shear along B 26.891 over its capacity "
       "24.093 kips/ft "
       "(1.116), load case 1 \"DL\"\n"
       "  problem 502: P1/PA 1.10782...", // 186.114 / 168.000, in full
       ""},
  };
  const std::string report = ReadFile(kExamples + "pile_investigation.rpt");
  for (const auto &c : kCases) {
    const std::string what = ::testing::PrintToString(c.args);
    Outcome o = Run("pile_investigation", c.args);
    EXPECT_EQ(o.exit_status, c.status) << what;
    if (c.stderr_text.ends_with("...")) {
      const std::string start =
          c.stderr_text.substr(0, c.stderr_text.size() - 3);
      EXPECT_EQ(o.stderr_text.substr(0, start.size()), start) << what;
    } else {
      EXPECT_EQ(o.stderr_text, c.stderr_text) << what;
    }
    EXPECT_NE(o.console.find(c.summary), std::string::npos) << what << "\n"
                                                            << o.console;
    // The report says no more than it did: an investigation keeps its pages.
    EXPECT_EQ(MaskClock(ReadFile(dir_.File("out.rpt"))), MaskClock(report))
        << what;
  }
}

// A footing whose checks all pass draws no warning, counts for --strict,
// and its summary says OK.
TEST_F(Verdicts, AFootingThatPassesIsNotWarnedOf) {
  Outcome o = Run("spread_design",
                  {"-f", "--strict", "--summary", "deck.dat", "out.rpt"});
  EXPECT_EQ(o.exit_status, 0);
  EXPECT_EQ(o.stderr_text, "");
  EXPECT_NE(o.console.find("P1/PA 0.995 OK"), std::string::npos) << o.console;
}

// The dialogue stays as it always was: no warnings of the checks.
TEST_F(Verdicts, TheDialoguePrintsNone) {
  WriteFile(dir_.File("deck.dat"),
            ReadFile(kExamples + "pile_investigation.dat"));
  Outcome o = RunWithoutTerminal({{}, dir_.path(), ""}, "deck.dat\nout.rpt\n");
  EXPECT_EQ(o.exit_status, 0);
  EXPECT_EQ(o.stderr_text.find("over its capacity"), std::string::npos)
      << o.stderr_text;
  EXPECT_TRUE(Exists(dir_.File("out.rpt")));
}

// Footings whose numbers overflow or whose capacities are nil: every
// verdict still reads as words and printable numbers, never as "nan" or
// "inf" (the report's own asterisks stand for a value it cannot print), and
// such a problem is counted as failing.
TEST_F(Verdicts, ValuesBeyondAnyFloatReadAsAsterisks) {
  for (const char *deck : {"values_huge_p_i.dat", "odd_field_values_2.dat"}) {
    WriteFile(dir_.File("deck.dat"), ReadFile(std::string(FOOTING_SOURCE_DIR) +
                                              "/tests/fuzz/corpus/" + deck));
    Outcome o = RunWithoutTerminal({{"-f", "--strict", "--summary", "--html",
                                     "out.html", "deck.dat", "out.rpt"},
                                    dir_.path(),
                                    ""},
                                   "");
    EXPECT_EQ(o.exit_status, 6) << deck << o.stderr_text;
    const std::string html = ReadFile(dir_.File("out.html"));
    for (const std::string &text : {o.stderr_text, o.console, html}) {
      for (const char *word : {"nan", "NaN", "inf", "Inf"}) {
        // Words of the page may hold these letters; a number is never
        // part of a word.
        for (size_t at = text.find(word); at != std::string::npos;
             at = text.find(word, at + 1)) {
          const char before = at > 0 ? text[at - 1] : ' ';
          const char after = at + 3 < text.size() ? text[at + 3] : ' ';
          EXPECT_FALSE(std::isalpha(static_cast<unsigned char>(before)) == 0 &&
                       std::isalpha(static_cast<unsigned char>(after)) == 0)
              << deck << ": \"" << word << "\" as a number in: "
              << text.substr(at > 40 ? at - 40 : 0, 80);
        }
      }
    }
  }
  // Problem 30: an allowable soil pressure of nothing, a ratio too large to
  // print.
  Outcome o = RunWithoutTerminal(
      {{"-f", "-q", "--summary", "deck.dat", "out.rpt"}, dir_.path(), ""}, "");
  EXPECT_NE(o.console.find("  30  spread  I  S  investigated  10.000 x 12.000 "
                           "x 2.500 ft  P1/PA **** OVER"),
            std::string::npos)
      << o.console;
}

// The index of the HTML report gives the whole problem's verdict: P1/PA
// within its limit but a shear over its capacity is OVER there too.
TEST_F(Verdicts, TheIndexRowSaysOverWhenAnyCheckFails) {
  Outcome o = Run("pile_investigation",
                  {"-f", "-q", "--html", "out.html", "deck.dat", "out.rpt"});
  EXPECT_EQ(o.exit_status, 0);
  const std::string html = ReadFile(dir_.File("out.html"));
  EXPECT_NE(
      html.find(
          "<td>investigated<td>0.953 <strong class=\"over\">OVER</strong>"),
      std::string::npos);
}

} // namespace
} // namespace footing_test
