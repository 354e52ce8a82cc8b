// The outputs of a run, opened on the destinations settled for them
// (app/destinations.h) and fed the same Results as the problem loop makes
// them, in deck order.
//
// Nothing existing is truncated while the run may still be refused or
// fail: an output that replaces a file is written into a new file of its
// own beside it (os/files.h, Replacement), and every new file is put in
// the place of the old one together when the run has ended, whether at
// the end of the deck or at a field that stops it (the report keeps every
// line written before). When an output could not be written, none
// replaces its old file. Standard output, devices and pipes are written
// as they go.

#ifndef FOOTING_APP_OUTPUTS_H_
#define FOOTING_APP_OUTPUTS_H_

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "app/destinations.h"
#include "base/failure.h"
#include "os/files.h"
#include "solve/writer.h"

namespace footing {

class Outputs {
 public:
  // Opens every destination and makes its writer; a Failure (kExitFile)
  // when one cannot be created, every file then left as it was.
  std::optional<Failure> Open(std::vector<Destination> destinations, const RunIdentity& run);

  std::span<ResultWriter* const> writers() const { return writers_; }

  // Finishes every output, in the order of the output table, and puts the
  // new files in place when every output was written; the first failure of
  // an output (kExitReport when one could not be written).
  std::optional<Failure> Close(const RunSummary& summary);

 private:
  struct Output {
    Destination destination;
    Descriptor direct;         // a device or a pipe
    Replacement replacement;   // a new file
    std::unique_ptr<OutputWriter> writer;
  };
  std::optional<Failure> OpenOne(Output* output, const RunIdentity& run);
  std::optional<Failure> PutInPlace(Output* output);

  std::vector<Output> outputs_;
  std::vector<ResultWriter*> writers_;
};

}  // namespace footing

#endif  // FOOTING_APP_OUTPUTS_H_
