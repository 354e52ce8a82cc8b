// The warnings of a command-line run about the checks of its problems:
// for each check of a problem beyond its capacity, a line on standard
// error (report/check_words.h says the words), as the problem is written:
//
//   footing: abut.dat: problem 2: beam shear along B 20.536 over its capacity 16.419 kips/ft (1.251), load case 1 "DL"
//
// The report itself states no verdict beyond P1/PA, and an investigation
// keeps its footing and its pages whatever its checks say: these lines are
// where a run says what fails. -q leaves them out, as it does the deck's
// warnings; the dialogue prints none.

#ifndef FOOTING_APP_CHECK_WARNINGS_H_
#define FOOTING_APP_CHECK_WARNINGS_H_

#include <cstdio>
#include <string>
#include <vector>

#include "solve/checks.h"
#include "solve/writer.h"

namespace footing {

// "problem 201", or "the problem at line 12" for one without a number.
std::string ProblemName(const Problem& p);

class CheckWarnings final : public OutputWriter {
 public:
  // Warnings name the deck `deck` and go to `out`.
  CheckWarnings(std::string deck, std::FILE* out) : deck_(std::move(deck)), out_(out) {}

  void OutOfOrder(const DeckMessage&) override {}
  void Write(const Result& r) override;
  void Finish(const RunSummary&) override {}
  // Standard error is where failures are said: one it cannot take is not
  // another failure of the run.
  std::optional<Failure> Close() override { return std::nullopt; }

 private:
  std::string deck_;
  std::FILE* out_;
  // A problem's checks and lines, their memory kept for the next.
  std::vector<Check> checks_;
  std::string lines_;
};

}  // namespace footing

#endif  // FOOTING_APP_CHECK_WARNINGS_H_
