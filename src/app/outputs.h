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
#include "base/failure.h"
#include "solve/writer.h"

namespace footing {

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
