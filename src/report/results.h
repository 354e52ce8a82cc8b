// The report pages that close a problem: the FOOTING DESIGN LOADS page (the
// governing load case of each checked quantity with its working values),
// the FOOTING ANALYSIS/DESIGN RESULTS table (footing size, the ratio of the
// largest corner value to its allowable, the two bar layers and the section
// capacities), the drivers' closing lines, and, for a failed design, the
// failure messages with the loads of the case being processed.

#ifndef FOOTING_REPORT_RESULTS_H_
#define FOOTING_REPORT_RESULTS_H_

#include <cstdint>
#include <string>
#include <vector>

#include "fields/line.h"
#include "solve/result.h"

namespace footing {

// The design-loads page. Rows MAX.ML and MAX.VL show the L-direction moment
// and beam shear under the headings MTF and VBF; a row that no load case
// filled shows its label only.
void PRLOAD(const GoverningTable& TBL, const MethodValues& v, TextOut* out);

// The results table, followed by a line for each direction whose
// reinforcement could not be designed.
void PRRES(const Footing& f, float ratio, const Reinforcement& r, TextOut* out);

// P1/PA as the results table prints it (F7.3): none when no load case
// filled the governing row MAX.P1 (its P1 is the table's reset value), or
// when the ratio does not fit the field and prints as asterisks.
enum class RatioPrint : uint8_t { kPrinted, kNoCase, kAsterisks };
RatioPrint HowRatioPrints(const Result& r);

// Everything a driver leaves to report, by how it ended: the failure lines
// with the load dump, or the pages and the closing lines.
void WriteDriverReport(const Result& r, TextOut* out);

// The message lines the report carries for a problem, in its own words and
// without their carriage control: the deck's message, the failure lines of
// its driver, the notes of sections that could not be designed and the
// rotation note.
std::vector<std::string> MessageLines(const Result& r);

}  // namespace footing

#endif  // FOOTING_REPORT_RESULTS_H_
