// The command-line form through the real binary, as a script or a user at a
// shell runs it: the options, '-' for standard input and output, the report
// beside a deck named alone, the question on standard error and --force, the
// refusal when the deck is standard input, SOURCE_DATE_EPOCH, and the
// installation.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "base/version.h"
#include "session.h"

namespace footing_test {
namespace {

const std::string kExamples = std::string(FOOTING_SOURCE_DIR) + "/examples/";

const char kUsageLine[] = "usage: footing [OPTIONS] [DECK [REPORT]]\n";
const char kOverwrite[] =
    " OUTPUT FILE ALREADY EXISTS.  DO YOU WISH TO DELETE IT [DEFAULT IS N]? (Y/N) \n";
const char kOldReport[] = "OLD REPORT\n";

// Sets an environment variable for the runs of one test (the child inherits
// it) and puts back what was there.

// The report of examples/spread_design.dat as checked, run date and time masked.
std::string Golden() { return MaskClock(ReadFile(kExamples + "spread_design.rpt")); }
std::string Deck() { return ReadFile(kExamples + "spread_design.dat"); }

class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override { WriteFile(dir_.File("deck.dat"), Deck()); }
  Outcome Run(std::vector<std::string> args, const std::string& input = "") {
    return RunWithoutTerminal({std::move(args), dir_.path(), ""}, input);
  }
  Outcome RunWithStdinFrom(std::vector<std::string> args, const std::string& file) {
    return RunWithoutTerminal({std::move(args), dir_.path(), dir_.File(file)}, "");
  }
  std::string Report(const std::string& name) const { return ReadFile(dir_.File(name)); }
  ScratchDir dir_;
  ScopedEnv no_fixed_clock_{"SOURCE_DATE_EPOCH", std::nullopt};
};

TEST_F(CommandLine, Version) {
  Outcome o = Run({"--version"});
  EXPECT_EQ(o.exit_status, 0);
  EXPECT_EQ(o.console, std::string("footing ") + FOOTING_VERSION + "\n");
  EXPECT_EQ(o.stderr_text, "");
}

TEST_F(CommandLine, HelpNamesEveryOptionTheStatusesAndTheDocuments) {
  Outcome o = Run({"--help"});
  EXPECT_EQ(o.exit_status, 0);
  EXPECT_EQ(o.console.rfind(kUsageLine, 0), 0u) << o.console;
  for (const char* text : {"-f, --force", "-h, --help", "--version", "\n  --  ",
                           "\n  0  ", "\n  1  ", "\n  2  ", "\n  3  ", "\n  4  ", "\n  5  ",
                           "SOURCE_DATE_EPOCH", "docs/deck.md", "docs/report.md", "man footing"}) {
    EXPECT_NE(o.console.find(text), std::string::npos) << text;
  }
}

TEST_F(CommandLine, CommandLinesThatMakeNoSense) {
  const struct {
    std::vector<std::string> args;
    const char* first_line;
  } cases[] = {
      {{"-x"}, "footing: unknown option '-x'\n"},
      {{"deck.dat", "--frobnicate"}, "footing: unknown option '--frobnicate'\n"},
      {{"--forc", "deck.dat"}, "footing: unknown option '--forc'\n"},
      {{"-5", "deck.dat"}, "footing: unknown option '-5'\n"},
      {{"-x", "-y", "deck.dat"}, "footing: unknown option '-x'\n"},
      {{"a", "b", "c"}, "footing: expected the deck and at most the report, got 3 names\n"},
      {{"-f", "a", "b", "c", "d"},
       "footing: expected the deck and at most the report, got 4 names\n"},
      {{"--", "a", "-b", "-c"}, "footing: expected the deck and at most the report, got 3 names\n"},
      {{""}, "footing: the deck name is empty\n"},
  };
  for (const auto& c : cases) {
    Outcome o = Run(c.args);
    std::string what = ::testing::PrintToString(c.args);
    EXPECT_EQ(o.exit_status, 1) << what;
    EXPECT_EQ(o.stderr_text.substr(0, o.stderr_text.find('\n') + 1), c.first_line) << what;
    EXPECT_NE(o.stderr_text.find(kUsageLine), std::string::npos) << what;
    EXPECT_EQ(o.console, "") << what;
  }
  EXPECT_FALSE(Exists(dir_.File("deck.rpt")));
}

TEST_F(CommandLine, DoubleDashEndsTheOptions) {
  WriteFile(dir_.File("-f.dat"), Deck());
  Outcome o = Run({"--", "-f.dat"});
  EXPECT_EQ(o.exit_status, 0) << o.stderr_text;
  EXPECT_EQ(MaskClock(Report("-f.rpt")), Golden());
  o = Run({"--", "-x"});
  EXPECT_EQ(o.exit_status, 2);
  EXPECT_EQ(o.stderr_text, "footing: cannot open input deck '-x': No such file or directory\n");
}

// '-' as the deck reads standard input, '-' as the report writes standard
// output; a deck that is standard input or a pipe, named alone, has its
// report on standard output. Standard output then carries the report alone.
TEST_F(CommandLine, StandardInputAndOutput) {
  const struct {
    std::vector<std::string> args;
    bool deck_on_stdin;
    const char* report_file;  // nullptr: the report is standard output
  } cases[] = {
      {{"-", "-"}, true, nullptr},
      {{"-"}, true, nullptr},
      {{"/dev/stdin"}, true, nullptr},
      {{"-", "out.rpt"}, true, "out.rpt"},
      {{"deck.dat", "-"}, false, nullptr},
  };
  for (const auto& c : cases) {
    std::string what = ::testing::PrintToString(c.args);
    Outcome o = Run(c.args, c.deck_on_stdin ? Deck() : "");
    EXPECT_EQ(o.exit_status, 0) << what << o.stderr_text;
    EXPECT_EQ(o.stderr_text, "") << what;
    if (c.report_file) {
      EXPECT_EQ(o.console, "") << what;
      EXPECT_EQ(MaskClock(Report(c.report_file)), Golden()) << what;
    } else {
      EXPECT_EQ(MaskClock(o.console), Golden()) << what;
    }
  }
  EXPECT_FALSE(Exists(dir_.File("-")));
  EXPECT_FALSE(Exists(dir_.File("deck.rpt")));
}

TEST_F(CommandLine, DeckFromStandardInputNamedInDiagnostics) {
  std::string deck = Deck();
  deck.replace(deck.find("\n3") + 14, 1, "x");  // a letter in the second field of a load line
  Outcome o = Run({"-", "out.rpt"}, deck);
  EXPECT_EQ(o.exit_status, 3);
  EXPECT_EQ(o.stderr_text.rfind("footing: (standard input):", 0), 0u) << o.stderr_text;
}

TEST_F(CommandLine, DeckAloneHasItsReportBesideIt) {
  const struct {
    const char* deck;
    const char* report;
  } cases[] = {
      {"piers.dat", "piers.rpt"},
      {"abutment", "abutment.rpt"},
      {"abutment.v2.dat", "abutment.v2.rpt"},
      {"sub.d/piers", "sub.d/piers.rpt"},
      {".dat", ".dat.rpt"},  // a dot file has no extension
  };
  mkdir(dir_.File("sub.d").c_str(), 0777);
  for (const auto& c : cases) {
    WriteFile(dir_.File(c.deck), Deck());
    Outcome o = Run({c.deck});
    EXPECT_EQ(o.exit_status, 0) << c.deck << ": " << o.stderr_text;
    EXPECT_EQ(o.console, "") << c.deck;
    EXPECT_EQ(MaskClock(Report(c.report)), Golden()) << c.deck;
  }
  // A deck whose name ends in .rpt would be its own report.
  WriteFile(dir_.File("odd.rpt"), Deck());
  Outcome o = Run({"odd.rpt"});
  EXPECT_EQ(o.exit_status, 2);
  EXPECT_EQ(o.stderr_text,
            "footing: the report file 'odd.rpt' is the input deck; it would be destroyed\n");
  EXPECT_EQ(Report("odd.rpt"), Deck());
}

// The question whether to replace an existing report goes to standard error
// and its answer comes from standard input; --force skips it.
TEST_F(CommandLine, ReplacingAnExistingReport) {
  const struct {
    bool force;
    std::string input;
    int status;
    bool replaced;
    std::string stderr_text;
  } cases[] = {
      {false, "Y\n", 0, true, kOverwrite},
      {false, "yes\n", 0, true, kOverwrite},
      {false, "N\n", 0, false, std::string(kOverwrite) + " EXITING PROGRAM\n"},
      {false, "\n", 0, false, std::string(kOverwrite) + " EXITING PROGRAM\n"},
      {false, "", 5, false,
       std::string(kOverwrite) + "footing: end of input at the question whether to replace "
                                 "'out.rpt'\n"},
      {true, "", 0, true, ""},
      {true, "N\n", 0, true, ""},
  };
  for (const auto& c : cases) {
    WriteFile(dir_.File("out.rpt"), kOldReport);
    std::vector<std::string> args = {"deck.dat", "out.rpt"};
    if (c.force) args.insert(args.begin(), "--force");
    Outcome o = Run(args, c.input);
    std::string what = ::testing::PrintToString(args) + " answer " + ::testing::PrintToString(c.input);
    EXPECT_EQ(o.exit_status, c.status) << what;
    EXPECT_EQ(o.stderr_text, c.stderr_text) << what;
    EXPECT_EQ(o.console, "") << what;
    EXPECT_EQ(MaskClock(Report("out.rpt")), c.replaced ? Golden() : kOldReport) << what;
  }
}

// A deck read through standard input leaves nowhere to read the answer
// from: without --force the run stops before the report is touched.
TEST_F(CommandLine, NoQuestionWhenTheDeckIsStandardInput) {
  const std::vector<std::vector<std::string>> deck_names = {
      {"-"}, {"/dev/stdin"}, {"/dev/fd/0"}};
  const std::string refusal =
      "footing: cannot ask whether to replace report file 'old.rpt': standard input is the deck "
      "(--force replaces it without asking)\n";
  for (const auto& deck : deck_names) {
    WriteFile(dir_.File("old.rpt"), kOldReport);
    Outcome o = Run({deck[0], "old.rpt"}, "Y\n" + Deck());
    EXPECT_EQ(o.exit_status, 2) << deck[0];
    EXPECT_EQ(o.stderr_text, refusal) << deck[0];
    EXPECT_EQ(Report("old.rpt"), kOldReport) << deck[0];

    o = Run({"--force", deck[0], "old.rpt"}, Deck());
    EXPECT_EQ(o.exit_status, 0) << deck[0] << o.stderr_text;
    EXPECT_EQ(MaskClock(Report("old.rpt")), Golden()) << deck[0];
  }
  // Any name of the file standard input comes from.
  WriteFile(dir_.File("old.rpt"), kOldReport);
  Outcome o = RunWithStdinFrom({"deck.dat", "old.rpt"}, "deck.dat");
  EXPECT_EQ(o.exit_status, 2);
  EXPECT_EQ(o.stderr_text, refusal);
  EXPECT_EQ(Report("old.rpt"), kOldReport);
}

// The page headers of 1970-01-01 00:00:00 UTC plus `epoch` seconds, shown in
// UTC whatever the time zone.
TEST_F(CommandLine, SourceDateEpochFixesTheRunClock) {
  ScopedEnv tz("TZ", "JST-9");  // nine hours east of UTC: the local clock would show 09:00:00
  const struct {
    const char* epoch;
    const char* date;
    const char* time;
  } cases[] = {
      {"0", "01-JAN-70", "00:00:00"},
      {"951782400", "29-FEB-00", "00:00:00"},  // 30 years of days, the leap day of 2000
      {"1234567890", "13-FEB-09", "23:31:30"},
      {"253402300799", "31-DEC-99", "23:59:59"},  // the last second of 9999
  };
  for (const auto& c : cases) {
    ScopedEnv epoch("SOURCE_DATE_EPOCH", c.epoch);
    Outcome first = Run({"-f", "deck.dat", "first.rpt"});
    Outcome second = Run({"-f", "deck.dat", "second.rpt"});
    ASSERT_EQ(first.exit_status, 0) << c.epoch << first.stderr_text;
    ASSERT_EQ(second.exit_status, 0) << c.epoch;
    std::string report = Report("first.rpt");
    EXPECT_EQ(report, Report("second.rpt")) << c.epoch;
    EXPECT_EQ(MaskClock(report), Golden()) << c.epoch;
    std::string header = std::string("0") + c.date + std::string(33, ' ') +
                         "KESTLAN DEPARTMENT OF TRANSPORTATION";
    EXPECT_EQ(report.substr(0, header.size()), header) << c.epoch;
    EXPECT_EQ(report.substr(report.find('\n') + 1, 9), std::string(" ") + c.time) << c.epoch;
  }
}

TEST_F(CommandLine, SourceDateEpochThatMakesNoSense) {
  for (const char* epoch : {"", "abc", "-1", "+5", " 1", "1 ", "1.5", "1e9", "0x10",
                            "253402300800", "99999999999999999999999"}) {
    ScopedEnv fixed("SOURCE_DATE_EPOCH", epoch);
    Outcome o = Run({"deck.dat", "out.rpt"});
    EXPECT_EQ(o.exit_status, 1) << "'" << epoch << "'";
    EXPECT_EQ(o.stderr_text.rfind(std::string("footing: SOURCE_DATE_EPOCH '") + epoch + "' is not a "
                                  "number of seconds since 1970-01-01 00:00:00 UTC", 0),
              0u)
        << o.stderr_text;
    EXPECT_FALSE(Exists(dir_.File("out.rpt"))) << "'" << epoch << "'";
  }
}

// Every option --help lists has a paragraph of its own in the manual page,
// and each without a short form stands in its synopsis.
TEST_F(CommandLine, TheManualPageHasEveryOption) {
  const std::string help = Run({"--help"}).console;
  const std::string man = ReadFile(std::string(FOOTING_SOURCE_DIR) + "/docs/footing.1");
  const std::string synopsis = man.substr(0, man.find(".SH DESCRIPTION"));
  // The lines of --help's options: "  -q, --quiet  ...", "      --json FILE  ...".
  const std::regex option("^  (-[a-z], |    )--([a-z-]+)");
  std::istringstream lines(help.substr(help.find("\nOptions:\n") + 10));
  int checked = 0;
  for (std::string line; std::getline(lines, line) && !line.empty();) {
    std::smatch m;
    if (!std::regex_search(line, m, option)) continue;
    const std::string name = m[2];
    if (name == "help" || name == "version") continue;
    const std::string roff = "\\-\\-" + name;  // \-\-name
    const bool short_form = m[1].str()[0] == '-';
    if (!short_form) {
      EXPECT_NE(synopsis.find(roff), std::string::npos) << name;
    }
    const bool paragraph = man.find(".TP\n.B " + roff) != std::string::npos ||
                           man.find(".TP\n.BI " + roff) != std::string::npos ||
                           man.find(", \" " + roff + "\n") != std::string::npos;
    EXPECT_TRUE(paragraph) << name;
    ++checked;
  }
  EXPECT_GE(checked, 7);
}

TEST_F(CommandLine, InstallPutsTheProgramAndItsManualPage) {
  std::string prefix = dir_.File("prefix");
  std::string command = std::string("'") + CMAKE_COMMAND + "' --install '" + FOOTING_BUILD_DIR +
                        "' --prefix '" + prefix + "' >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  struct stat st;
  ASSERT_EQ(stat((prefix + "/bin/footing").c_str(), &st), 0);
  EXPECT_TRUE(st.st_mode & S_IXUSR);
  EXPECT_EQ(ReadFile(prefix + "/share/man/man1/footing.1"),
            ReadFile(std::string(FOOTING_SOURCE_DIR) + "/docs/footing.1"));
  EXPECT_EQ(ReadFile(prefix + "/bin/footing"), ReadFile(FOOTING_BINARY));
}

}  // namespace
}  // namespace footing_test
