// The warnings `footing DECK REPORT` prints on standard error as it runs:
// those `footing check` gives for the deck, found by the same checker
// (check/deck_check.h) watching the run's own reader as it reads, so that
// the deck is read once. The reader shows the checker every line and
// problem the check would see, up to where the run stops: the lines of a
// problem the run loses at a header that came too early and the load lines
// it passes over after a data error included.
//
// The warnings of a problem are printed once the run has read past it: when
// it meets the next header line, or the end of the deck. A run that stops at
// a field it cannot convert has checked the lines up to that one. Errors are
// left to the run, which reports them its own way.

#ifndef FOOTING_CHECK_RUN_WARNINGS_H_
#define FOOTING_CHECK_RUN_WARNINGS_H_

#include <cstdio>
#include <string>

#include "check/deck_check.h"
#include "deck/problem_reader.h"

namespace footing {

// The most warnings a run prints before it says how many more there are.
inline constexpr int kRunWarningLimit = 50;

class RunWarnings final : public ReadingWatch {
 public:
  // Warnings name the deck `name` and go to `out`.
  RunWarnings(std::string name, std::FILE* out);

  void Line(const TappedLine& line) override { checker_.Line(line); }
  void ProblemRead(const Problem& problem) override { checker_.ProblemRead(problem); }
  // The deck has been read as far as the run goes: the last problem's
  // warnings, and how many more there were than were printed.
  void Finish();

  int warnings() const { return warnings_; }

 private:
  void Print(const Finding& f);

  std::string name_;
  std::FILE* out_;
  int warnings_ = 0;
  DeckChecker checker_;
};

}  // namespace footing

#endif  // FOOTING_CHECK_RUN_WARNINGS_H_
