// The machine-readable results a run writes beside the report, as the
// command line asks for them: `--json FILE` (export/results_json.h) and
// `--csv FILE` (export/results_csv.h). FILE "-" is standard output, which
// only one of them may take, and only when the report is not there. An
// existing FILE is replaced; a FILE that is the deck, the report or the
// other output is refused before anything is written to it.

#ifndef FOOTING_APP_RESULT_FILES_H_
#define FOOTING_APP_RESULT_FILES_H_

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/outputs.h"

namespace footing {

// True when the two names are one file: the same file when both exist, the
// same path when one does not exist yet.
bool NamesOneFile(const std::string& a, const std::string& b);

// Opens the files the options name and adds their writers to *outputs.
// `options` holds the deck and report names as the run uses them (the
// report beside the deck resolved, "-" for standard output). A Failure:
// kExitUsage when two outputs claim standard output, kExitFile when a file
// is the deck or another output, or cannot be created.
std::optional<Failure> OpenResultFiles(const Options& options,
                                       std::vector<std::unique_ptr<OutputWriter>>* outputs);

}  // namespace footing

#endif  // FOOTING_APP_RESULT_FILES_H_
