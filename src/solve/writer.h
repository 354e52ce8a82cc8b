// The writers' side of the run: what every form of the results (the report,
// the JSON and CSV results, the HTML report, the summary lines) receives
// from the problem loop, and what it is told of the run as a whole. The
// loop (solve/run.h) feeds each writer the same Results in deck order; the
// writers live above this layer and the command line opens them.

#ifndef FOOTING_SOLVE_WRITER_H_
#define FOOTING_SOLVE_WRITER_H_

#include <array>
#include <optional>
#include <string>

#include "base/failure.h"
#include "problem/problem.h"
#include "solve/result.h"

namespace footing {

// A writer of the run's output: the report, and the other forms of it. It
// receives, in deck order, every problem's Result and every line where a
// header was due that is not one.
class ResultWriter {
 public:
  virtual ~ResultWriter() = default;
  virtual void OutOfOrder(const DeckMessage& m) = 0;
  virtual void Write(const Result& r) = 0;
  // False once the writer can no longer write (a full disk): the run stops.
  virtual bool ok() const { return true; }
  // True when the writer shows the history of a design (Result::history),
  // which the run then has the drivers record.
  virtual bool WantsHistory() const { return false; }
};

// How many problems a run took up, by how they ended.
struct RunSummary {
  int problems = 0;  // accepted header lines (problems of other input)
  int outcomes[static_cast<int>(Outcome::kPileCount) + 1] = {};
  int count(Outcome o) const { return outcomes[static_cast<int>(o)]; }
  int left_out = 0;  // problems of a JSON problem file left out, with no Result
  // Where the input could not be read on, when no problem was being read
  // (a JSON problem file that is no JSON from some point on): its diagnostic.
  std::string stopped;
};

// The run date and time, as every page header prints them.
struct RunClock {
  std::array<char, 9> RUNDATE{};  // dd-MON-yy
  std::array<char, 8> RUNTIME{};  // hh:mm:ss
};

// A writer of one output file: besides the results, it learns how the run
// ended, and says whether everything reached its file.
class OutputWriter : public ResultWriter {
 public:
  // The run has ended (summary: every problem taken up).
  virtual void Finish(const RunSummary& summary) = 0;
  // The failure of the output, if it could not be written.
  virtual std::optional<Failure> Close() = 0;
};

// What the outputs say of the run besides its results: the deck as the
// user named it, and the run date and time of the report; and what the
// options ask of the outputs beyond their names.
struct RunIdentity {
  std::string deck;
  RunClock clock;
  bool json_derivation = false;  // JSON records carry their derivation
  // The title block of the calculation (--calc): --project, --job,
  // --designer, --checker; empty, a line to fill in by hand.
  std::string project = {}, job = {}, designer = {}, checker = {};
};

}  // namespace footing

#endif  // FOOTING_SOLVE_WRITER_H_
