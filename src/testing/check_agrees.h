// Test support: the property that `footing check` and the run agree on
// which problems of a deck are faulty. The deck is read as the run reads it
// (deck/problem_reader.h) and checked (check/deck_check.h); each error of
// the check is given to the problem of the run whose lines it is on, or to
// the line out of order it is on:
//
//   - a problem of the run has a data message (DATA ERROR, DATA OUT OF
//     ORDER, the deck ending inside it), stops the run at a field, or is not
//     analysed for its type letter exactly when the check reports an error
//     on one of its lines;
//   - a line where a header line was due that is not one is an error of the
//     check.
//
// Lines the run passes over (after a faulty problem, up to the next header
// line) belong to no problem of the run: the check may judge them as it
// likes. Nothing after a field that stops the run is looked at.

#ifndef FOOTING_TESTING_CHECK_AGREES_H_
#define FOOTING_TESTING_CHECK_AGREES_H_

#include <string>
#include <string_view>
#include <vector>

#include "check/deck_check.h"
#include "deck/data_rules.h"
#include "deck/deck_reader.h"
#include "deck/problem_reader.h"
#include "fields/line_reader.h"

namespace footing {

// What disagrees, in words; empty when the check and the run agree.
inline std::string CheckDisagreement(std::string_view deck) {
  // The run's problems and lines out of order: their lines, and whether
  // the run says the problem is faulty.
  struct Event {
    int first;
    int last;
    bool faulty;
    bool problem;
  };
  std::vector<Event> events;
  {
    MemorySource source(deck);
    Deck lines(&source, "deck");
    ProblemReader reader(&lines);
    Problem p;
    DeckMessage m;
    for (bool more = true; more;) {
      switch (reader.Next(&p, &m)) {
        case ProblemSource::Event::kProblem:
          events.push_back({p.header_line, reader.line_number(),
                            p.end != ReadEnd::kReady || !Analysed(p.footing), true});
          more = p.end != ReadEnd::kFatal;
          break;
        case ProblemSource::Event::kOutOfOrder:
          events.push_back({reader.line_number(), reader.line_number(), true, false});
          break;
        case ProblemSource::Event::kEnd:
        case ProblemSource::Event::kFatal:
          more = false;
          break;
      }
    }
  }
  std::vector<int> errors(events.size(), 0);
  MemorySource source(deck);
  CheckDeck(&source, [&](const Finding& f) {
    if (f.severity != Severity::kError) return;
    for (size_t i = 0; i < events.size(); ++i) {
      if (f.line >= events[i].first && f.line <= events[i].last) ++errors[i];
    }
  });
  for (size_t i = 0; i < events.size(); ++i) {
    const Event& e = events[i];
    if (e.faulty == (errors[i] > 0)) continue;
    const std::string what = (e.problem ? "the problem of lines " : "the line out of order ") +
                             std::to_string(e.first) + "-" + std::to_string(e.last);
    return what + (e.faulty ? " is faulty in the run, but the check finds no error in it"
                            : " runs, but the check finds an error in it");
  }
  return "";
}

}  // namespace footing

#endif  // FOOTING_TESTING_CHECK_AGREES_H_
