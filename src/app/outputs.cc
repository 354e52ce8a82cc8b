#include "app/outputs.h"

#include "export/result_files.h"
#include "app/summary.h"

namespace footing {

std::optional<Failure> Outputs::Open(const Options& options) {
  if (std::optional<Failure> f = OpenResultFiles(options, &outputs_)) return f;
  if (options.summary) outputs_.push_back(std::make_unique<SummaryOutput>());
  // Last: a write failure of another output is reported before it.
  if (options.strict) outputs_.push_back(std::make_unique<StrictOutput>());
  for (const std::unique_ptr<OutputWriter>& o : outputs_) writers_.push_back(o.get());
  return std::nullopt;
}

std::optional<Failure> Outputs::Close(const RunSummary& summary) {
  std::optional<Failure> failure;
  for (const std::unique_ptr<OutputWriter>& o : outputs_) {
    o->Finish(summary);
    std::optional<Failure> f = o->Close();
    if (f && !failure) failure = f;
  }
  return failure;
}

}  // namespace footing
