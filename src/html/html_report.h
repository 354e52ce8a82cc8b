// The HTML report (--html FILE): one self-contained page for the whole run,
// beside the 132-column report. Inline CSS and SVG, no script, nothing
// fetched, so that it opens from a mail attachment or an archive years
// later; printed, each problem starts a new page.
//
// The page opens with the run header (program, version, deck, run date and
// time, the number of problems and how they ended, and an index of the
// problems), which is known only when the run has ended, while the problems
// are written as they come, one at a time, and nothing of a problem is
// kept once it is written. So the problems' sections and the index rows are
// streamed into two unnamed temporary files beside the page (on the same
// file system, removed by the system whatever happens to the run); when the
// run ends, the header is written into the page and the two files are
// copied after it. Memory stays that of one problem, whatever the deck's
// size.

#ifndef FOOTING_HTML_HTML_REPORT_H_
#define FOOTING_HTML_HTML_REPORT_H_

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "app/outputs.h"

namespace footing {

// Creates the page `path` (replacing a file of that name) and its
// temporary files. A Failure (kExitFile) when it cannot be created, or
// when it is the deck or the report of the run.
std::variant<std::unique_ptr<OutputWriter>, Failure> OpenHtmlReport(const std::string& path,
                                                                    const RunIdentity& run);

}  // namespace footing

#endif  // FOOTING_HTML_HTML_REPORT_H_
