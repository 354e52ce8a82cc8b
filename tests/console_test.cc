// The console dialogue, the files and the exit statuses, through the real
// binary.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "session.h"

namespace footing_test {
namespace {

// The prompt is written with no line end, so the typed name follows it on the same line, as the
// echo in DialogueAndReport shows.
const char kInputPrompt[] = " ENTER NAME OF INPUT FILE:";
const char kOutputPrompt[] = " ENTER NAME OF OUTPUT FILE:";
// This ends in a blank with no line end, so one find matches it on the terminal, on standard
// output and on standard error alike.
const char kOverwrite[] =
    " OUTPUT FILE ALREADY EXISTS.  DO YOU WISH TO DELETE IT [DEFAULT IS N]? (Y/N) ";

const char kDeck[] =
    "*K72   1SMALL SPREAD FOOTING\n"
    "1IS     3.0  40.0      20.00.12  4.0  3.0\n"
    "2S 1 10.0  8.0  2.0  2.0  2.0  3.0\n"
    "31DL    200.0               100.0        300.0               150.0\n";

// Each test gets a fresh scratch directory with deck.dat already written into it by SetUp.
class Console : public ::testing::Test {
 protected:
  void SetUp() override { WriteFile(dir_.File("deck.dat"), kDeck); }
  // With no arguments the binary asks for both names itself. The scratch directory is its working
  // directory, so the typed relative names resolve there.
  Options In() const { return Options{{}, dir_.path(), ""}; }
  std::string Report() const { return ReadFile(dir_.File("out.rpt")); }
  ScratchDir dir_;
};

TEST_F(Console, DialogueAndReport) {
  Outcome o = RunOnTerminal(In(), {{kInputPrompt, "deck.dat"}, {kOutputPrompt, "out.rpt"}});
  EXPECT_EQ(o.exit_status, 0) << o.stderr_text;
  EXPECT_EQ(o.stderr_text, "");
  // The terminal echoes the typed name, and its line discipline turns the typed line end into CR
  // LF before the next prompt.
  EXPECT_NE(o.console.find(" ENTER NAME OF INPUT FILE:deck.dat\r\n ENTER NAME OF OUTPUT FILE:"),
            std::string::npos)
      << o.console;
  std::string report = Report();
  EXPECT_NE(report.find("FOOTING ANALYSIS/DESIGN RESULTS"), std::string::npos);
  EXPECT_EQ(report.back(), '\n');
}

TEST_F(Console, OverwriteQuestion) {
  // A leading blank makes " Y" no yes. End of input at the question is the one case with a status
  // of its own, 5, and it keeps the old file.
  const struct {
    std::string answer;
    bool replaced;
    int status;
  } cases[] = {
      {"Y", true, 0}, {"yes", true, 0}, {"n", false, 0}, {"", false, 0}, {" Y", false, 0},
      {kEndOfInput, false, 5},
  };
  for (const auto& c : cases) {
    // Each case rewrites the old report, so a replacement in one case cannot hide a refusal in the
    // next.
    WriteFile(dir_.File("out.rpt"), "KEEP ME\n");
    Outcome o = RunOnTerminal(
        In(), {{kInputPrompt, "deck.dat"}, {kOutputPrompt, "out.rpt"}, {kOverwrite, c.answer}});
    EXPECT_EQ(o.exit_status, c.status) << "answer \"" << c.answer << "\" " << o.stderr_text;
    if (c.replaced) {
      EXPECT_NE(Report().find("FOOTING DESIGN LOADS"), std::string::npos);
    } else {
      EXPECT_EQ(Report(), "KEEP ME\n") << "answer \"" << c.answer << "\"";
    }
    // A plain no, or an empty answer, stops the run with status 0 and says so on the console.
    if (c.status == 0 && !c.replaced) {
      EXPECT_NE(o.console.find(" EXITING PROGRAM\r\n"), std::string::npos);
    }
    if (c.status == 5) {
      EXPECT_NE(o.stderr_text.find("end of input"), std::string::npos);
    }
  }
}

TEST_F(Console, EndOfInputAtThePrompts) {
  // End of input at either prompt ends the run quietly with status 0. At the second prompt nothing
  // has been created yet.
  Outcome o = RunOnTerminal(In(), {{kInputPrompt, kEndOfInput}});
  EXPECT_EQ(o.exit_status, 0);
  EXPECT_EQ(o.stderr_text, "");
  o = RunOnTerminal(In(), {{kInputPrompt, "deck.dat"}, {kOutputPrompt, kEndOfInput}});
  EXPECT_EQ(o.exit_status, 0);
  EXPECT_FALSE(Exists(dir_.File("out.rpt")));
}

TEST_F(Console, TypedNamesKeepTwentyFourCharacters) {
  std::string name = "abcdefghijklmnopqrstuvwx";  // 24 characters
  // Only the first 24 typed characters name the file, so "yz" is dropped. NamesOnTheCommandLine
  // shows that names given as arguments are not cut.
  Outcome o = RunOnTerminal(In(), {{kInputPrompt, "deck.dat"}, {kOutputPrompt, name + "yz"}});
  EXPECT_EQ(o.exit_status, 0);
  EXPECT_TRUE(Exists(dir_.File(name)));
  EXPECT_FALSE(Exists(dir_.File(name + "yz")));
}

TEST_F(Console, DialogueStaysOnTheTerminalWhenInputIsRedirected) {
  // The names are typed on the terminal; the overwrite answer comes from
  // standard input, here a file.
  WriteFile(dir_.File("out.rpt"), "OLD\n");
  WriteFile(dir_.File("answer.txt"), "Y\n");
  Options o = In();
  // Standard input becomes the file while the prompts still use the terminal. The answer Y is
  // therefore read from answer.txt.
  o.stdin_file = dir_.File("answer.txt");
  Outcome r = RunOnTerminal(o, {{kInputPrompt, "deck.dat"}, {kOutputPrompt, "out.rpt"}});
  EXPECT_EQ(r.exit_status, 0) << r.stderr_text;
  EXPECT_NE(Report().find("FOOTING DESIGN LOADS"), std::string::npos);
}

TEST_F(Console, WithoutATerminal) {
  Outcome o = RunWithoutTerminal(In(), "deck.dat\nout.rpt\n");
  EXPECT_EQ(o.exit_status, 0) << o.stderr_text;
  // Without a terminal there is no echo and no CR, so the two prompts follow each other with
  // nothing between them.
  EXPECT_EQ(o.console, " ENTER NAME OF INPUT FILE: ENTER NAME OF OUTPUT FILE:");
  EXPECT_NE(Report().find("FOOTING DESIGN LOADS"), std::string::npos);
  // The report now exists, so the question is asked. Its answer meets end of input, which gives
  // status 5.
  o = RunWithoutTerminal(In(), "deck.dat\nout.rpt\n");  // now it exists; no answer left
  EXPECT_EQ(o.exit_status, 5);
  o = RunWithoutTerminal(In(), "deck.dat\nout.rpt\nN\n");
  EXPECT_EQ(o.exit_status, 0);
  EXPECT_NE(o.console.find(kOverwrite), std::string::npos);
  // With no terminal line discipline, the line ends here as plain LF rather than CR LF.
  EXPECT_NE(o.console.find(" EXITING PROGRAM\n"), std::string::npos);
}

// Names and answers typed on a system that ends its lines with CR LF: the
// carriage return belongs to the line end, not to the name.
TEST_F(Console, CarriageReturnLineEndsAtThePrompts) {
  Outcome o = RunWithoutTerminal(In(), "deck.dat\r\nout.rpt\r\n");
  EXPECT_EQ(o.exit_status, 0) << o.stderr_text;
  EXPECT_NE(Report().find("FOOTING DESIGN LOADS"), std::string::npos);
  // Y followed by CR LF still counts as yes, so the run replaces the report instead of exiting.
  o = RunWithoutTerminal(In(), "deck.dat\r\nout.rpt\r\nY\r\n");
  EXPECT_EQ(o.exit_status, 0) << o.stderr_text;
  EXPECT_EQ(o.console.find(" EXITING PROGRAM"), std::string::npos);
}

// A report into a pipe that the reader has closed (a pager quit early): the
// run fails with the reason, not a signal and not success.
TEST_F(Console, ReportIntoAClosedPipe) {
  int fds[2];
  // The read end is closed before the fork, so the child's first write of the report to standard
  // output finds a pipe with no reader.
  ASSERT_EQ(::pipe(fds), 0);
  ::close(fds[0]);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  // The child routes standard output into the pipe and standard error into a file, then runs the
  // binary with '-' as the report. Status 127 marks an exec that did not start.
  if (pid == 0) {
    ::dup2(fds[1], STDOUT_FILENO);
    int err = ::open((dir_.path() + "/stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(err, STDERR_FILENO);
    ::chdir(dir_.path().c_str());
    ::execl(FOOTING_BINARY, FOOTING_BINARY, "deck.dat", "-", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  // Death by signal would fail here. The binary must turn the closed pipe into write failure
  // status 4.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal";
  EXPECT_EQ(WEXITSTATUS(status), 4);
  EXPECT_NE(ReadFile(dir_.File("stderr.txt")).find("cannot write report (standard output): Broken pipe"),
            std::string::npos)
      << ReadFile(dir_.File("stderr.txt"));
}

TEST_F(Console, NamesOnTheCommandLine) {
  std::string long_name = "a-report-name-longer-than-twenty-four.rpt";
  Options o = In();
  o.args = {"deck.dat", long_name};
  Outcome r = RunWithoutTerminal(o, "");
  EXPECT_EQ(r.exit_status, 0) << r.stderr_text;
  EXPECT_EQ(r.console, "");
  EXPECT_TRUE(Exists(dir_.File(long_name)));
  // The report left by the first run exists, so the question goes to standard error and its answer
  // comes from standard input.
  r = RunWithoutTerminal(o, "y\n");  // the overwrite question is still asked, on standard error
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_NE(r.stderr_text.find(kOverwrite), std::string::npos);

  o.args = {"--help"};
  r = RunWithoutTerminal(o, "");
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_NE(r.console.find("usage: footing"), std::string::npos);
  // Three names are a usage error: status 1 with the usage line on standard error.
  o.args = {"one", "two", "three"};
  r = RunWithoutTerminal(o, "");
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_NE(r.stderr_text.find("usage: footing"), std::string::npos);
}

TEST_F(Console, FilesThatCannotBeUsed) {
  Options o = In();
  o.args = {"missing.dat", "out.rpt"};
  Outcome r = RunWithoutTerminal(o, "");
  // Files that cannot be opened or created give status 2. When the deck fails, the report is never
  // created.
  EXPECT_EQ(r.exit_status, 2);
  EXPECT_NE(r.stderr_text.find("cannot open input deck 'missing.dat': No such file"),
            std::string::npos)
      << r.stderr_text;
  EXPECT_FALSE(Exists(dir_.File("out.rpt")));

  o.args = {".", "out.rpt"};  // a directory as the deck
  r = RunWithoutTerminal(o, "");
  EXPECT_EQ(r.exit_status, 2);
  EXPECT_NE(r.stderr_text.find("Is a directory"), std::string::npos) << r.stderr_text;
  EXPECT_FALSE(Exists(dir_.File("out.rpt")));

  o.args = {"deck.dat", "no-such-dir/out.rpt"};
  r = RunWithoutTerminal(o, "");
  EXPECT_EQ(r.exit_status, 2);
  EXPECT_NE(r.stderr_text.find("cannot create report file 'no-such-dir/out.rpt'"),
            std::string::npos);

  // Even a yes does not let the report replace its own deck: the run refuses with status 2 and the
  // deck is unchanged.
  o.args = {"deck.dat", "deck.dat"};  // the report would destroy the deck
  r = RunWithoutTerminal(o, "Y\n");
  EXPECT_EQ(r.exit_status, 2);
  EXPECT_EQ(ReadFile(dir_.File("deck.dat")), kDeck);
}

TEST_F(Console, FullDisk) {
  Options o = In();
  // /dev/full exists, so the question is asked and answered Y. Opening it succeeds, and the
  // failure comes at the write with status 4.
  o.args = {"deck.dat", "/dev/full"};
  Outcome r = RunWithoutTerminal(o, "Y\n");
  EXPECT_EQ(r.exit_status, 4);
  EXPECT_NE(r.stderr_text.find("cannot write report file '/dev/full': No space left on device"),
            std::string::npos)
      << r.stderr_text;
}

TEST_F(Console, ConversionErrorKeepsTheEarlierProblems) {
  std::string deck = std::string(kDeck) + kDeck +
                     "*K72   3THIRD\n"
                     "1IS     3.0  40.0      20.00.12  4.0  3.0\n"
                     "2S 1 10.0  8.0  2.0  2.0  2.0  3.0\n"
                     "31DL    200.0     1O               100.0\n";
  WriteFile(dir_.File("three.dat"), deck);
  Options o = In();
  o.args = {"three.dat", "out.rpt"};
  Outcome r = RunWithoutTerminal(o, "");
  EXPECT_EQ(r.exit_status, 3);
  EXPECT_NE(r.stderr_text.find("three.dat:12: columns 14-20 (MTS): \"     1O\" is not a number"),
            std::string::npos)
      << r.stderr_text;
  std::string report = Report();
  // Each earlier problem's results hold "BOT.", so two finds prove both were written before the
  // error stopped the run.
  size_t results = report.find("BOT.");
  ASSERT_NE(results, std::string::npos);
  EXPECT_NE(report.find("BOT.", results + 1), std::string::npos);  // both earlier problems whole
  EXPECT_NE(report.find("PROB. NO.    3"), std::string::npos);
  EXPECT_EQ(report.back(), '\n');
}

}  // namespace
}  // namespace footing_test
