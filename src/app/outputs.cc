#include "app/outputs.h"

#include "export/result_files.h"

namespace footing {

std::optional<Failure> Outputs::Open(const Options& options) {
  if (std::optional<Failure> f = OpenResultFiles(options, &outputs_)) return f;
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
