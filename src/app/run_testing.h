// Test support: runs a deck held in a string through the problem loop and
// returns the report, with a fixed run date and time (05-MAR-08 14:07:59),
// and the Result of every problem.

#ifndef FOOTING_APP_RUN_TESTING_H_
#define FOOTING_APP_RUN_TESTING_H_

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/run.h"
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

#endif  // FOOTING_APP_RUN_TESTING_H_
