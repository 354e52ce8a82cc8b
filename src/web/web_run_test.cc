#include "web/web_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "deck/json_problem.h"
#include "export/results_json.h"
#include "solve/run.h"
#include "testing/run_testing.h"

namespace footing {
namespace {

// The page-header date and time that a clock gives.
std::string HeaderClock(const std::tm &t) {
  const RunClock clock = RunClockOf(t);
  std::string shown(clock.RUNDATE.data(), clock.RUNDATE.size());
  shown += ' ';
  shown.append(clock.RUNTIME.data(), clock.RUNTIME.size());
  return shown;
}

TEST(ClockAtEpoch, NamesTheUtcMoment) {
  // Worked by hand from days since 1970-01-01: 2008-03-05 is day
  // 38 * 365 + 9 leap days + 31 + 29 + 4 = 13943, and 13943 * 86400 +
  // 14 * 3600 + 7 * 60 + 59 = 1204726079; 2000-02-29 is day 11016.
  const struct {
    double epoch;
    const char *shown;
  } kCases[] = {
      {0, "01-JAN-70 00:00:00"},
      {1204726079, "05-MAR-08 14:07:59"},
      {951782400, "29-FEB-00 00:00:00"},
      {951782399, "28-FEB-00 23:59:59"},
      {-1, "31-DEC-69 23:59:59"},   // before the epoch
      {1.9, "01-JAN-70 00:00:01"},  // a fraction of a second is dropped
      {-0.5, "31-DEC-69 23:59:59"}, // towards the past
      {kEarliestEpochSeconds, "01-JAN-01 00:00:00"},
      {kLatestEpochSeconds, "31-DEC-99 23:59:59"}, // 9999-12-31
      {kLatestEpochSeconds + 0.5, "31-DEC-99 23:59:59"},
  };
  for (const auto &c : kCases) {
    std::string error;
    std::optional<std::tm> t = ClockAtEpoch(c.epoch, &error);
    ASSERT_TRUE(t) << c.epoch << ": " << error;
    EXPECT_EQ(HeaderClock(*t), c.shown) << c.epoch;
  }
}

TEST(ClockAtEpoch, RefusesWhatNamesNoMoment) {
  const double kRefused[] = {
      std::nan(""),
      std::numeric_limits<double>::infinity(),
      -std::numeric_limits<double>::infinity(),
      kEarliestEpochSeconds - 1,
      kLatestEpochSeconds + 1,
      1e300,
  };
  for (double epoch : kRefused) {
    std::string error;
    EXPECT_FALSE(ClockAtEpoch(epoch, &error)) << epoch;
    EXPECT_EQ(error, BadClockMessage()) << epoch;
  }
  EXPECT_NE(BadClockMessage().find("\"now\""), std::string::npos);
}

// The web run is the batch program's problem loop: for the same deck and
// clock (RunDeckText's is 05-MAR-08 14:07:59, the epoch 1204726079) it gives
// the same report, the same exit status and the same diagnostic.
TEST(RunDeck, IsTheProblemLoop) {
  const std::string kProblem =
      "1IS     3.0  40.0      20.00.12  4.0  3.0\n"
      "2S 1 10.0  8.0  2.0  2.0  2.0  3.0\n"
      "31DL    200.0               100.0        300.0               150.0\n";
  const char kOddBytes[] = "*K72   1BYTES\x80\xff\t\0 IN THE TITLE\n";
  const std::string kDecks[] = {
      "",
      "*K72   1SPREAD FOOTING\n" + kProblem,
      "*K72   1CR LF LINE ENDS\r\n" + kProblem + "*K72   2SECOND\n" + kProblem,
      "*K72   1A FIELD THAT IS NO NUMBER\n1IS     3.0  4X.0\n",
      std::string(kOddBytes, sizeof kOddBytes - 1) + kProblem,
  };
  std::string error;
  std::optional<std::tm> clock = ClockAtEpoch(1204726079, &error);
  ASSERT_TRUE(clock);
  for (const std::string &deck : kDecks) {
    WebRun web = RunDeck(deck, "test.dat", *clock);
    TestRun batch = RunDeckText(deck);
    EXPECT_EQ(web.report, batch.report) << deck;
    EXPECT_EQ(web.status, batch.failure ? batch.failure->status : kExitOk)
        << deck;
    EXPECT_EQ(web.message, batch.failure ? batch.failure->message : "") << deck;
  }
}

// Text that begins with '[' or '{' is a JSON problem file, in the page as
// in the batch program: the problems of a deck written as JSON report as
// the deck does, and a deck line that happens to begin with '[' is JSON
// that does not parse.
TEST(RunDeck, TellsAJsonProblemFileByItsContent) {
  const std::string kDeck =
      "*K72   1SPREAD FOOTING\n"
      "1IS     3.0  40.0      20.00.12  4.0  3.0\n"
      "2S 1 10.0  8.0  2.0  2.0  2.0  3.0\n"
      "31DL    200.0               100.0        300.0               150.0\n";
  const TestRun batch = RunDeckText(kDeck);
  ASSERT_EQ(batch.results.size(), 1u);
  const std::string json = "[" + ProblemToJson(batch.last().problem) + "]";
  std::string error;
  const std::tm clock = *ClockAtEpoch(1204726079, &error); // the tests' clock
  WebRun web = RunDeck(json, "problems.json", clock);
  EXPECT_EQ(web.status, kExitOk) << web.message;
  EXPECT_EQ(web.report, batch.report);

  // A problem that cannot be read is left out, the others run; the message
  // says which and why, then how many, as the batch program's standard
  // error does.
  const std::string with_bad =
      "[" + ProblemToJson(batch.last().problem) + ",\n{\"NLC\": \"1\"}]";
  web = RunDeck(with_bad, "problems.json", clock);
  EXPECT_EQ(web.status, kExitDeck);
  EXPECT_EQ(web.left_out, 1);
  EXPECT_EQ(web.report, batch.report);
  EXPECT_EQ(
      web.message.rfind(
          "problems.json:2: problem 2 is left out:\n  \"kind\" is missing", 0),
      0u)
      << web.message;
  EXPECT_TRUE(web.message.ends_with("\n1 problem of problems.json left out"))
      << web.message;

  web = RunDeck("[K72   1\n", "deck.dat", clock);
  EXPECT_EQ(web.status, kExitDeck);
  EXPECT_EQ(web.message.rfind("deck.dat:1:2: problem 1 is not valid JSON", 0),
            0u)
      << web.message;
}

TEST(RunDeck, NamesTheDeckInADiagnostic) {
  std::string error;
  WebRun run = RunDeck("*K72   1\n1IS     3.0  4X.0\n", "piers.dat",
                       *ClockAtEpoch(0, &error));
  EXPECT_EQ(run.status, kExitDeck);
  EXPECT_EQ(run.message.rfind("piers.dat:2: columns 12-17", 0), 0u)
      << run.message;
  EXPECT_NE(run.report.find("01-JAN-70"),
            std::string::npos); // lines before the fault stay
}

// With the results asked for, each problem comes with its JSON record and
// its HTML section, and the run with the JSON results file (a header line,
// then a line per problem or line out of order) and the HTML page.
TEST(RunDeck, TheResultsOfEachProblem) {
  const std::string kProblem =
      "1IS     3.0  40.0      20.00.12  4.0  3.0\n"
      "2S 1 10.0  8.0  2.0  2.0  2.0  3.0\n"
      "31DL    200.0               100.0        300.0               150.0\n";
  const std::string deck = "A STRAY LINE\n*K72   1FIRST\n" + kProblem +
                           "*K72   2SECOND\n1IS\n2S 1 10.0\n";
  std::string error;
  const std::tm clock = *ClockAtEpoch(0, &error);
  const WebRun bare = RunDeck(deck, "piers.dat", clock);
  EXPECT_TRUE(bare.problems.empty());
  EXPECT_EQ(bare.json, "");
  EXPECT_EQ(bare.html, "");
  const WebRun run =
      RunDeck(deck, "piers.dat", clock, kWebProblems | kWebJson | kWebHtml);
  EXPECT_EQ(run.report, bare.report);
  ASSERT_EQ(run.problems.size(), 2u);
  EXPECT_EQ(run.problems[0].line, 2);
  EXPECT_EQ(run.problems[0].outcome, "investigated");
  // No footing thickness: a check of the footing data fails.
  EXPECT_EQ(run.problems[1].line, 6);
  EXPECT_EQ(run.problems[1].outcome, "data error");
  // An investigation keeps its plan, 10 ft x 8 ft x 2 ft; a data error has
  // no results.
  EXPECT_TRUE(run.problems[0].has_results);
  EXPECT_EQ(run.problems[0].B, 10.0f);
  EXPECT_EQ(run.problems[0].D, 8.0f);
  EXPECT_EQ(run.problems[0].T, 2.0f);
  EXPECT_GT(run.problems[0].ratio, 0.0f);
  EXPECT_NE(run.problems[0].json.find("\"P1/PA\":"), std::string::npos);
  EXPECT_FALSE(run.problems[1].has_results);
  std::vector<std::string> lines;
  for (size_t at = 0, end; (end = run.json.find('\n', at)) != std::string::npos;
       at = end + 1) {
    lines.push_back(run.json.substr(at, end - at));
  }
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], ResultsJsonHeader());
  EXPECT_NE(lines[1].find("\"out-of-order\""), std::string::npos);
  EXPECT_EQ(lines[2], run.problems[0].json);
  EXPECT_EQ(lines[3], run.problems[1].json);
  EXPECT_NE(run.problems[1].section.find("id=\"p2\""), std::string::npos);
  EXPECT_NE(run.html.find(run.problems[1].section), std::string::npos);
  EXPECT_NE(run.html.find("piers.dat"), std::string::npos);
  // The page's focus: the second problem's record and section alone.
  const WebRun focused = RunDeck(deck, "piers.dat", clock, kWebProblems, 2);
  ASSERT_EQ(focused.problems.size(), 2u);
  EXPECT_EQ(focused.problems[0].outcome, "investigated");
  EXPECT_EQ(focused.problems[0].section, "");
  EXPECT_EQ(focused.problems[0].json, "");
  EXPECT_EQ(focused.problems[1].section, run.problems[1].section);
  EXPECT_EQ(focused.problems[1].json, run.problems[1].json);
}

} // namespace
} // namespace footing
