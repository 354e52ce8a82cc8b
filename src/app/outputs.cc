#include "app/outputs.h"

#include "html/html_report.h"

namespace footing {

std::optional<Failure> Outputs::Open(const Options& options, const RunIdentity& run) {
  if (!options.html.empty()) {
    auto html = OpenHtmlReport(options.html, run);
    if (Failure* f = std::get_if<Failure>(&html)) return *f;
    outputs_.push_back(std::move(std::get<std::unique_ptr<OutputWriter>>(html)));
  }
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
