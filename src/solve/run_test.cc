#include "solve/run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/run_testing.h"

namespace footing {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return lines;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) ++n;
  return n;
}

// A complete spread-footing investigation with one load case.
const char kProblem[] =
    "1IS     3.0  40.0      20.00.12  4.0  3.0\n"
    "2S 1 10.0  8.0  2.0  2.0  2.0  3.0\n"
    "31DL    200.0               100.0        300.0               150.0\n";

TEST(RunProblems, EmptyDeck) {
  TestRun empty = RunDeckText("");
  EXPECT_FALSE(empty.failure);
  EXPECT_EQ(empty.report, "");
  // Blank lines where a header is due: one message, then silent skipping.
  TestRun run = RunDeckText("\n\n\n");
  EXPECT_EQ(run.report, "0DATA OUT OF ORDER LINE   PROBLEM     \n");
}

TEST(RunProblems, PageHeader) {
  TestRun run = RunDeckText(std::string("*K72  7AA\n") + kProblem);
  std::vector<std::string> lines = Lines(run.report);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0],
            "005-MAR-08                                 KESTLAN DEPARTMENT OF TRANSPORTATION"
            "                         PROB. NO.   7A");
  EXPECT_EQ(lines[1], " 14:07:59                     HOLBRECK");
  EXPECT_EQ(lines[2], "                                           THE ANALYSIS AND DESIGN OF FOOTINGS");
  EXPECT_EQ(lines[3], "                                                 REVISED:  JUNE 26, 2008");
  EXPECT_EQ(lines[4], std::string(58, ' ') + "A");  // a one-character title at position 58
}

TEST(RunProblems, TitleCentring) {
  TestRun run = RunDeckText(std::string("*K72   1\n") + kProblem);
  EXPECT_EQ(Lines(run.report)[4], std::string(95, ' '));  // a blank title
  run = RunDeckText(std::string("*K72   1ABC   \t\n") + kProblem);
  // A tab ends the trimming (the title is seven characters long, centred
  // from position 55) and prints as a blank.
  EXPECT_EQ(Lines(run.report)[4], std::string(55, ' ') + "ABC    ");
  std::string title(72, 'T');
  run = RunDeckText("*K72   1" + title + "IGNORED\n" + kProblem);
  EXPECT_EQ(Lines(run.report)[4], std::string(23, ' ') + title);
}

TEST(RunProblems, BlankLineAfterAProblem) {
  TestRun run = RunDeckText(std::string("*K72   1ONE\n") + kProblem + "\n*K72   2TWO\n" +
                            kProblem + "\n");
  EXPECT_FALSE(run.failure);
  EXPECT_EQ(Count(run.report, "0DATA OUT OF ORDER LINE 3 PROBLEM     \n"), 2);
  EXPECT_EQ(Count(run.report, "FOOTING ANALYSIS/DESIGN RESULTS"), 2);
  EXPECT_EQ(Count(run.report, "005-MAR-08"), 2);  // one clock for the run
}

TEST(RunProblems, ExtraLoadLineIsAHeaderOutOfOrder) {
  TestRun run = RunDeckText(std::string("*K72   1ONE\n") + kProblem +
                            "32XTRA  10.0\n*K72   2TWO\n" + kProblem);
  EXPECT_EQ(Count(run.report, "0DATA OUT OF ORDER LINE 3 PROBLEM RA  \n"), 1);
  EXPECT_EQ(Count(run.report, "FOOTING ANALYSIS/DESIGN RESULTS"), 2);
}

TEST(RunProblems, MissingLoadLineSwallowsTheNextHeader) {
  // The next header is read as a load line: with blanks and digits in its
  // numeric columns it is out of order, and skipping loses that problem.
  std::string two_cases =
      "1IS     3.0  40.0      20.00.12  4.0  3.0\n"
      "2S 2 10.0  8.0  2.0  2.0  2.0  3.0\n"
      "31DL    200.0               100.0        300.0               150.0\n";
  TestRun run = RunDeckText("*K72   1ONE\n" + two_cases + "*K72   2\n" + kProblem +
                            "*K72   3THREE\n" + kProblem);
  EXPECT_FALSE(run.failure);
  EXPECT_EQ(Count(run.report, "0DATA OUT OF ORDER LINE * PROBLEM    1\n"), 1);
  EXPECT_EQ(Count(run.report, "PROB. NO.    2"), 0);
  EXPECT_EQ(Count(run.report, "PROB. NO.    3"), 1);
  // With a title in the numeric columns, the run stops on the field.
  run = RunDeckText("*K72   1ONE\n" + two_cases + "*K72   2SECOND PROBLEM\n" + kProblem);
  ASSERT_TRUE(run.failure);
  EXPECT_EQ(run.failure->status, kExitDeck);
  EXPECT_EQ(Count(run.report, "LOAD DATA"), 1);
}

TEST(RunProblems, SkippingAfterAFault) {
  TestRun run = RunDeckText(std::string("*K72   1ONE\n") +
                            "1IS\n2S 0\n31DL\n\n*k72   2LOWER CASE IS NOT A HEADER\n\n"
                            "*K72   3THREE\n" + kProblem);
  EXPECT_EQ(Count(run.report, "0DATA ERROR IN LINE 2 PROBLEM    1\n"), 1);
  EXPECT_EQ(Count(run.report, "OUT OF ORDER"), 0);
  EXPECT_EQ(Count(run.report, "PROB. NO.    3"), 1);
  EXPECT_EQ(Count(run.report, "FOOTING ANALYSIS/DESIGN RESULTS"), 1);
}

TEST(RunProblems, FirstLineNotAHeader) {
  TestRun run = RunDeckText(std::string("1IS\n*K72   1ONE\n") + kProblem);
  std::vector<std::string> lines = Lines(run.report);
  EXPECT_EQ(lines[0], "0DATA OUT OF ORDER LINE   PROBLEM     ");
  EXPECT_EQ(Count(run.report, "FOOTING ANALYSIS/DESIGN RESULTS"), 1);
}

TEST(RunProblems, UnknownFootingTypeIsOnlyEchoed) {
  std::string problem = kProblem;
  problem[42 + 1] = 'X';  // column 2 of the footing line
  TestRun run = RunDeckText("*K72   1ONE\n" + problem + "*K72   2TWO\n" + kProblem);
  EXPECT_EQ(Count(run.report, "LOAD DATA"), 2);
  EXPECT_EQ(Count(run.report, "FOOTING ANALYSIS/DESIGN RESULTS"), 1);
}

// A governing row that no load case of the problem fills (a pile load of
// 125,000 kips is beyond the initial smallest P3 of 99,999.9) prints its
// label and nothing else: never the numbers of the problem before. Each
// problem's part of the report is the report of that problem run alone.
TEST(RunProblems, UnfilledRowIsBlankAndProblemsAreIndependent) {
  const std::string first = std::string("*K72   1ONE\n") + kProblem;
  const std::string second =
      "*K72   2HUGE PILE LOAD\n"
      "1IS     3.0  40.0      20.00.12       3.0                 140.0   0.0\n"
      "2P 1  7.5  7.5  3.0  2.0  2.0  2.0 4   2.5  2.5\n"
      "31DL  500000.\n";
  TestRun both = RunDeckText(first + second);
  TestRun alone = RunDeckText(second);
  ASSERT_FALSE(both.failure);
  const std::string blank_row = "\n0" + std::string(111, ' ') + "MAX.P3\n";
  EXPECT_EQ(Count(both.report, blank_row), 1);
  EXPECT_EQ(Count(both.report, "MAX.P3"), 2);
  EXPECT_EQ(both.report.substr(both.report.size() - alone.report.size()), alone.report);
}

}  // namespace
}  // namespace footing
