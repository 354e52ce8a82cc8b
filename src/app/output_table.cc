/*
 * Builds the table of outputs and the makers that create each writer on the place the run opened
 * for it. The report row comes first. The --strict row comes last, so a write failure of another
 * output is reported before its verdict. ReportOutput adapts ReportWriter to OutputWriter: results
 * go straight to the writer, Finish does nothing, and Close flushes the Report and turns a failed
 * flush into kExitReport. The JSON and CSV writers wrap the opened descriptor in an OutputFile,
 * while the warnings, summary and strict makers take no descriptor at all.
 */
#include "app/output_table.h"

#include "app/check_warnings.h"
#include "app/summary.h"
#include "export/output_file.h"
#include "export/results_csv.h"
#include "export/results_json.h"
#include "fields/report.h"
#include "html/calc_sheet.h"
#include "html/html_report.h"
#include "os/names.h"
#include "report/report_writer.h"

namespace footing {
namespace {

// The 132-column report, written as the problems are solved.
class ReportOutput final : public OutputWriter {
 public:
  // Members are initialized in declaration order. sink_ is built from the descriptor before
  // report_ takes its address, and report_ is built before writer_ takes its address, so
  // reordering the fields would hand out pointers to unbuilt members.
  ReportOutput(const OpenedOutput& place, const RunClock& clock)
      : label_(place.label), sink_(place.fd), report_(&sink_), writer_(&report_, clock) {}

  void OutOfOrder(const DeckMessage& m) override { writer_.OutOfOrder(m); }
  void Write(const Result& r) override { writer_.Write(r); }
  bool ok() const override { return writer_.ok(); }
  // The report has nothing to add at the end of a run, so the summary is ignored.
  void Finish(const RunSummary&) override {}
  // The label names the destination as messages show it, for example "cannot write piers.rpt: "
  // followed by the error the Report kept.
  std::optional<Failure> Close() override {
    if (report_.Flush()) return std::nullopt;
    return Failure{kExitReport, "cannot write " + label_ + ": " + report_.error()};
  }

 private:
  std::string label_;
  FdSink sink_;
  Report report_;
  ReportWriter writer_;
};

std::variant<std::unique_ptr<OutputWriter>, Failure> MakeReport(const OpenedOutput& place,
                                                                const RunIdentity& run) {
  // From the run identity only the clock is used, for the page headers.
  return std::make_unique<ReportOutput>(place, run.clock);
}

std::variant<std::unique_ptr<OutputWriter>, Failure> MakeJson(const OpenedOutput& place,
                                                              const RunIdentity& run) {
  // json_derivation decides whether each record carries its derivation.
  return std::make_unique<JsonResultsWriter>(std::make_unique<OutputFile>(place.fd, place.label),
                                             run.json_derivation);
}

std::variant<std::unique_ptr<OutputWriter>, Failure> MakeCsv(const OpenedOutput& place,
                                                             const RunIdentity&) {
  return std::make_unique<CsvResultsWriter>(std::make_unique<OutputFile>(place.fd, place.label));
}

// This maker takes no descriptor. It writes to standard error and names the deck as ShownName
// shows it.
std::variant<std::unique_ptr<OutputWriter>, Failure> MakeCheckWarnings(const OpenedOutput&,
                                                                      const RunIdentity& run) {
  return std::make_unique<CheckWarnings>(ShownName(run.deck), stderr);
}

std::variant<std::unique_ptr<OutputWriter>, Failure> MakeSummary(const OpenedOutput&,
                                                                 const RunIdentity&) {
  return std::make_unique<SummaryOutput>();
}

std::variant<std::unique_ptr<OutputWriter>, Failure> MakeStrict(const OpenedOutput&,
                                                                const RunIdentity&) {
  return std::make_unique<StrictOutput>();
}

// Each row lists the option, help line, Where, dash, the name member (for kNamed) or the flag
// member (otherwise), three forms of its name for messages, and the maker. The report row has no
// option because the second name on the command line names it. --html and --calc set dash to
// false, so "-" does not mean standard output for them.
const OutputKind kOutputKinds[] = {
    {"", "", Where::kNamed, true, &Options::report, nullptr, "report", "report file",
     "the report", MakeReport},
    {"--json",
     "also write the results as JSON Lines, one object per\n"
     "problem (docs/results.md); FILE '-': standard output",
     Where::kNamed, true, &Options::json, nullptr, "JSON results", "JSON results file",
     "the JSON results file", MakeJson},
    {"--csv",
     "also write a summary table, one row per problem, as\n"
     "CSV (docs/results.md); FILE '-': standard output",
     Where::kNamed, true, &Options::csv, nullptr, "CSV results", "CSV results file",
     "the CSV results file", MakeCsv},
    // The page is made to be kept: it takes a file (or a device) by name.
    {"--html", "also write the run as one HTML page with drawings to FILE", Where::kNamed, false,
     &Options::html, nullptr, "HTML report", "HTML report", "the HTML report", OpenHtmlReport},
    // The calculation to print and sign (docs/running.md): a file by name.
    {"--calc",
     "also write the calculation of each problem, step by step,\n"
     "as a printable HTML page to FILE",
     Where::kNamed, false, &Options::calc, nullptr, "calculation", "calculation file",
     "the calculation file", OpenCalcSheet},
    // The checks beyond their capacity, on standard error beside the deck's
    // warnings: asked for by no option of its own (-q leaves it out).
    {"", "", Where::kNowhere, false, nullptr, &Options::check_warnings, "warnings", "warnings",
     "the warnings", MakeCheckWarnings},
    {"--summary", "one line per problem on standard output", Where::kStandardOutput, false,
     nullptr, &Options::summary, "summary", "summary", "the summary", MakeSummary},
    // Last: a write failure of another output is reported before its verdict.
    {"--strict", "status 6 when a problem did not pass (below)", Where::kNowhere, false, nullptr,
     &Options::strict, "--strict", "--strict", "--strict", MakeStrict},
};

}  // namespace

// A view of the static array, valid for the whole run.
std::span<const OutputKind> OutputKinds() { return kOutputKinds; }

}  // namespace footing
