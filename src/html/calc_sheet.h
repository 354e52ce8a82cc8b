// The calculation (--calc FILE): a printable page that a checking engineer
// can follow and sign, one part per problem with results, each starting a
// new printed page:
//
//   the title block   program and version, deck, run date and time, the
//                     problem and its title, and project, job number,
//                     designed by and checked by (from --project, --job,
//                     --designer, --checker, or lines to sign)
//   the drawings      those of the HTML report (draw/drawings.h)
//   the history       of a design: each footing tried and why the next
//   the derivation    of the final footing (derive/derivation.h): each step
//                     a formula as a calculation sheet writes it, the same
//                     with the program's values put in, the result and its
//                     unit, and the section of docs/method.md that states it
//
// Printed, every page carries the program, the deck, the run date, the
// project and job in its head and "Page n of m" at its foot (CSS paged
// media). Inline CSS and SVG, no script, nothing fetched. A problem without
// results has a line saying how it ended. Written as the problems come:
// memory stays that of one problem.

#ifndef FOOTING_HTML_CALC_SHEET_H_
#define FOOTING_HTML_CALC_SHEET_H_

#include <memory>
#include <string>
#include <variant>

#include "markup/markup.h"
#include "os/files.h"
#include "solve/writer.h"

namespace footing {

// The page written into `page` (its descriptor stays open).
std::variant<std::unique_ptr<OutputWriter>, Failure> OpenCalcSheet(const OpenedOutput& page,
                                                                   const RunIdentity& run);

// The part of one problem, the `index`-th of the run, into `out` (for the
// web page, which shows it under the drawings).
void AppendCalculation(const Result& r, const RunIdentity& run, int index, Markup* out);

// The history of a design and the derivation of the final footing alone,
// as the calculation shows them (nothing for a problem without results).
void AppendDerivation(const Result& r, Markup* out);

// The style sheet of the calculation's page, screen and print; that of its
// history and derivation tables alone.
extern const Html kCalcStyle;
extern const Html kSheetStyle;

}  // namespace footing

#endif  // FOOTING_HTML_CALC_SHEET_H_
