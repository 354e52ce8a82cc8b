// The HTML report (--html FILE): one self-contained page for the whole run,
// beside the 132-column report. Inline CSS and SVG, no script, nothing
// fetched, so that it opens from a mail attachment or an archive years
// later; printed, each problem starts a new page.
//
// The page, in order: the run header (program, version, deck, run date and
// time, the number of problems and how they ended); a section for each
// problem (html/problem_page.h), and the lines where a header was due that
// is not one, in deck order; the index of the problems. The problems are
// written as they come and nothing of a problem is kept once it is written,
// so memory stays that of one problem whatever the deck's size.
//
// The header needs the counts of the whole run. A page that is a file of
// the run's own (the new file that replaces the old page when the run
// ends) gets it first with zero counts, each in a field of fixed width (an
// outcome no problem had is a hidden row of the same length), and again,
// written over it, when the run ends. A page that cannot be written over (a
// pipe, a device, standard output) has its problems kept meanwhile in an
// unnamed temporary file and copied after the header at the end. The index
// rows wait in an unnamed temporary file either way. The temporary files
// stand where the command line says (beside a new page, so that the copy
// stays on one file system; in $TMPDIR for any other) and are removed by
// the system whatever happens to the run.

#ifndef FOOTING_HTML_HTML_REPORT_H_
#define FOOTING_HTML_HTML_REPORT_H_

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "os/files.h"
#include "solve/writer.h"

namespace footing {

// The page written into `page` (its descriptor stays open), and its
// temporary files. A Failure (kExitFile) when they cannot be created.
std::variant<std::unique_ptr<OutputWriter>, Failure> OpenHtmlReport(const OpenedOutput& page,
                                                                    const RunIdentity& run);

// The same page made in memory, for a caller without files (the web page):
// `*page` holds it, byte for byte the page OpenHtmlReport writes for the
// same run, once the writer is finished.
std::unique_ptr<OutputWriter> HtmlReportInMemory(const RunIdentity& run, std::string* page);

}  // namespace footing

#endif  // FOOTING_HTML_HTML_REPORT_H_
