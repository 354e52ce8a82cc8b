#include "app/outputs.h"

#include "app/check_warnings.h"
#include "app/summary.h"
#include "deck/deck_reader.h"
#include "app/result_files.h"
#include "html/html_report.h"

namespace footing {

std::optional<Failure> Outputs::Open(const Options& options, const RunIdentity& run) {
  // Names that clash are refused before any output is created.
  for (const auto& [other, what] : {std::pair{&options.json, "the JSON results file"},
                                    std::pair{&options.csv, "the CSV results file"}}) {
    if (!options.html.empty() && !other->empty() && *other != kStandardStream &&
        NamesOneFile(options.html, *other)) {
      return Failure{kExitFile, "the HTML report '" + Printable(options.html) + "' is " + what +
                                    "; it would be destroyed"};
    }
  }
  if (std::optional<Failure> f = OpenResultFiles(options, &outputs_)) return f;
  if (!options.html.empty()) {
    auto html = OpenHtmlReport(options.html, run);
    if (Failure* f = std::get_if<Failure>(&html)) return *f;
    outputs_.push_back(std::move(std::get<std::unique_ptr<OutputWriter>>(html)));
  }
  // The checks beyond their capacity, on standard error, where the deck's
  // warnings go: in the command-line form only, as they are.
  if (options.named && !options.quiet) {
    outputs_.push_back(std::make_unique<CheckWarnings>(run.deck, stderr));
  }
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
