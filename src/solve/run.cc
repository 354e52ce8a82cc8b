/*
 * Runs problems from a source through Solve and hands each Result, or a message for an
 * out-of-order line, to every writer. It stops at the source's end, at a fatal read, or once any
 * writer can no longer write. It also formats the run's clock and builds the failure for a JSON
 * input with problems left out.
 */
#include "solve/run.h"

#include <cstdio>
#include <cstring>

#include "solve/solve.h"
#include "deck/problem_reader.h"

namespace footing {

RunClock RunClockOf(const std::tm& t) {
  static const char* const kMonths[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  char date[16];
  char time[16];
  // The modulo on each field keeps it to the two digits the 16-byte buffers allow; for example,
  // tm_year 108 prints as "08".
  std::snprintf(date, sizeof date, "%02d-%s-%02d", t.tm_mday % 100, kMonths[t.tm_mon % 12],
                (t.tm_year + 1900) % 100);
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", t.tm_hour % 100, t.tm_min % 100,
                t.tm_sec % 100);
  RunClock clock;
  std::memcpy(clock.RUNDATE.data(), date, clock.RUNDATE.size());
  std::memcpy(clock.RUNTIME.data(), time, clock.RUNTIME.size());
  return clock;
}

std::optional<Failure> RunProblems(Deck& deck, std::span<ResultWriter* const> writers,
                                   RunSummary* summary) {
  ProblemReader reader(&deck);
  return RunProblems(reader, writers, summary);
}

std::optional<Failure> RunProblems(ProblemSource& reader, std::span<ResultWriter* const> writers,
                                   RunSummary* summary) {
  Problem problem;
  DeckMessage message;
  // The history of each design, kept for the writers that show it.
  DesignHistory kept;
  DesignHistory* history = nullptr;
  // Any writer that wants history turns it on, and a later writer that does not want it leaves it
  // on; with none, Solve gets null.
  for (const ResultWriter* w : writers) history = w->WantsHistory() ? &kept : history;
  auto writing = [&] {
    for (const ResultWriter* w : writers) {
      if (!w->ok()) return false;
    }
    return true;
  };
  // What the source tells of the run as a whole, once it has ended.
  bool in_problem = false;  // the last event was a problem that stopped the reading
  // The number left out is recorded on every end. The stop diagnostic is recorded only on a
  // failing end that did not come right after a problem whose reading ended fatally.
  auto ended = [&](bool failed) {
    if (!summary) return;
    summary->left_out = reader.left_out();
    if (failed && !in_problem) summary->stopped = reader.error();
  };
  for (;;) {
    // One Problem and one DeckMessage are reused; Next refills them on each event.
    switch (reader.Next(&problem, &message)) {
      case ProblemSource::Event::kEnd:
        ended(false);
        return std::nullopt;
      case ProblemSource::Event::kFatal:
        ended(true);
        return Failure{kExitDeck, reader.error()};
      case ProblemSource::Event::kOutOfOrder:
        in_problem = false;
        for (ResultWriter* w : writers) w->OutOfOrder(message);
        break;
      case ProblemSource::Event::kProblem: {
        in_problem = problem.end == ReadEnd::kFatal;
        const Result result = Solve(problem, history);
        if (summary) {
          ++summary->problems;
          ++summary->outcomes[static_cast<int>(result.outcome())];
        }
        for (ResultWriter* w : writers) w->Write(result);
        break;
      }
    }
    // Checked after every event, so nothing more is read once a writer fails.
    if (!writing()) return std::nullopt;  // the caller asks the writer why
  }
}

// With left_out 1 and input "a.json", the message is "1 problem of a.json left out".
std::optional<Failure> LeftOutFailure(const RunSummary& summary, const std::string& input_name) {
  if (summary.left_out == 0) return std::nullopt;
  return Failure{kExitDeck, std::to_string(summary.left_out) +
                                (summary.left_out == 1 ? " problem" : " problems") + " of " +
                                input_name + " left out"};
}

}  // namespace footing
