// Test support: runs a deck held in a string through the problem loop and
// returns the report, with a fixed run date and time.

#ifndef FOOTING_APP_RUN_TESTING_H_
#define FOOTING_APP_RUN_TESTING_H_

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/run.h"
#include "deck/deck_reader.h"
#include "fields/line_reader.h"
#include "fields/report.h"
#include "state/state.h"

namespace footing {

struct TestRun {
  std::string report;
  std::optional<Failure> failure;
  std::unique_ptr<State> state;  // as the run left it
};

inline TestRun RunDeckText(std::string_view deck) {
  TestRun run;
  run.state = std::make_unique<State>();
  State& s = *run.state;
  std::tm t{};
  t.tm_mday = 5;
  t.tm_mon = 2;
  t.tm_year = 108;
  t.tm_hour = 14;
  t.tm_min = 7;
  t.tm_sec = 59;
  SetRunClock(s, t);
  MemorySource source(deck);
  Deck d(&source, "test.dat");
  StringSink sink;
  {
    Report report(&sink);
    s.INUNIT = &d;
    s.OUTUNIT = &report;
    run.failure = RunProblems(s);
  }
  s.INUNIT = nullptr;
  s.OUTUNIT = nullptr;
  run.report = sink.text;
  return run;
}

}  // namespace footing

#endif  // FOOTING_APP_RUN_TESTING_H_
