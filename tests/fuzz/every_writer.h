// An input run through every writer of the results at once, the way a run
// with --json, --csv and --html writes them: the report, the JSON Lines,
// the CSV table, and the HTML page both as the batch program streams it
// into a file and as the web page makes it in memory. And what each of
// them must be, whatever the input: a finding is described and stops the
// process (fuzz_runs.h, Finding).
//
// A JSON problem file is also taken through its other forms: its problems
// as the deck `footing deck` writes (D1), that deck's problems as JSON
// again (`footing deck --json`), and those as a deck once more (D2). The
// input, D1 and D2 give one report.

#ifndef FOOTING_TESTS_FUZZ_EVERY_WRITER_H_
#define FOOTING_TESTS_FUZZ_EVERY_WRITER_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/failure.h"

namespace footing_fuzz {

struct EveryWriter {
  std::string report;
  std::string json;
  std::string csv;
  std::string html;            // streamed into a file
  std::string html_in_memory;  // made in memory, as the web page makes it
  std::optional<footing::Failure> failure;         // of the run
  std::optional<footing::Failure> output_failure;  // of a writer
  int records = 0;  // problems and lines where a header was due, as the writers got them
  bool json_form = false;  // the input read as a JSON problem file (a deck otherwise)
  bool stopped = false;    // the input could not be read on: the JSON results record the stop
};

EveryWriter RunThroughEveryWriter(std::string_view input, const std::string& name);

// The outputs well formed: the report as every report (report_checks.h);
// the JSON Lines a header and one JSON object per record; the CSV a header
// and one row per record; the two pages one and the same, whole, and no
// tag or attribute of theirs named as one of `foreign` (the names of the
// markup an input carries: none of them may come through as markup).
void CheckEveryWriter(const EveryWriter& run, std::span<const std::string_view> foreign);

// For an input read as a JSON problem file: the input, D1 and D2 give the
// same report.
void CheckDeckRoundTrip(std::string_view json, const EveryWriter& run);

}  // namespace footing_fuzz

#endif  // FOOTING_TESTS_FUZZ_EVERY_WRITER_H_
