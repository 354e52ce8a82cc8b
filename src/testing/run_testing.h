// Test support: runs a deck held in a string through the problem loop and
// returns the report, with a fixed run date and time (05-MAR-08 14:07:59),
// and the Result of every problem.

#ifndef FOOTING_TESTING_RUN_TESTING_H_
#define FOOTING_TESTING_RUN_TESTING_H_

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solve/run.h"
#include "deck/deck_reader.h"
#include "fields/line_reader.h"
#include "fields/report.h"
#include "report/report_writer.h"

namespace footing {

struct TestRun {
  std::string report;
  std::optional<Failure> failure;
  std::vector<Result> results;  // one per accepted header line
  RunSummary summary;
  // The last problem's result.
  const Result& last() const { return results.back(); }
};

// Keeps every Result.
class KeepResults final : public ResultWriter {
 public:
  explicit KeepResults(std::vector<Result>* results) : results_(results) {}
  void OutOfOrder(const DeckMessage&) override {}
  void Write(const Result& r) override { results_->push_back(r); }

 private:
  std::vector<Result>* results_;
};

// A spread footing designed by load factors, with two load cases, and a
// pile cap investigated under service loads, with one.
inline constexpr std::string_view kTwoCaseSpreadDesign =
    "*K72 201ABUTMENT\n"
    "1DL     3.5  60.0          0.12  5.0  3.0\n"
    "2S 2  6.0  6.0  1.5  2.0  3.0  3.0              0.5 0.50.25 1.5 1.5\n"
    "31DL    300.0               100.0        420.0               140.0\n"
    "32W     350.0  200.0  10.0  300.0  15.0  450.0  260.0  13.0  390.0  20.0\n";
inline constexpr std::string_view kOneCasePileInvestigation =
    "*K72 501PILE CAP\n"
    "1IS     3.0  40.0      20.00.12       3.0                 140.0   0.0\n"
    "2P 1  7.5  7.5  3.0  2.0  2.0  2.0 4   2.5  2.5\n"
    "31DL    400.0   50.0  10.0  100.0  20.0  560.0   70.0  14.0  140.0  28.0\n";

inline RunClock TestClock() {
  std::tm t{};
  t.tm_mday = 5;
  t.tm_mon = 2;
  t.tm_year = 108;
  t.tm_hour = 14;
  t.tm_min = 7;
  t.tm_sec = 59;
  return RunClockOf(t);
}

inline TestRun RunDeckText(std::string_view deck) {
  TestRun run;
  MemorySource source(deck);
  Deck d(&source, "test.dat");
  StringSink sink;
  {
    Report report(&sink);
    ReportWriter writer(&report, TestClock());
    KeepResults keep(&run.results);
    ResultWriter* const writers[] = {&writer, &keep};
    run.failure = RunProblems(d, writers, &run.summary);
  }
  run.report = sink.text;
  return run;
}

}  // namespace footing

#endif  // FOOTING_TESTING_RUN_TESTING_H_
