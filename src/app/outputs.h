// The other forms of the results that a run writes beside the report, as
// the command line asks for them. Each is a ResultWriter fed the same
// Results as the report, in deck order, and finished once the run has
// ended.

#ifndef FOOTING_APP_OUTPUTS_H_
#define FOOTING_APP_OUTPUTS_H_

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/options.h"
#include "problem/result.h"

namespace footing {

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
// diagnostics name it, the run date and time of the report, and the
// descriptors of the deck and the report, which no output may overwrite
// (-1 when not known).
struct RunIdentity {
  std::string deck;
  RunClock clock;
  int deck_fd = -1;
  int report_fd = -1;
};

class Outputs {
 public:
  // Opens every output the options name; a Failure when one cannot be
  // created (kExitFile) or makes no sense beside the others (kExitUsage).
  std::optional<Failure> Open(const Options& options, const RunIdentity& run = {});
  std::span<ResultWriter* const> writers() const { return writers_; }
  // Finishes every output; the first failure of one that could not be
  // written.
  std::optional<Failure> Close(const RunSummary& summary);

 private:
  std::vector<std::unique_ptr<OutputWriter>> outputs_;
  std::vector<ResultWriter*> writers_;
};

}  // namespace footing

#endif  // FOOTING_APP_OUTPUTS_H_
