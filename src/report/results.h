// The report pages that close a problem: the FOOTING DESIGN LOADS page (the
// governing load case of each checked quantity with its working values),
// the FOOTING ANALYSIS/DESIGN RESULTS table (footing size, the ratio of the
// largest corner value to its allowable, the two bar layers and the section
// capacities), the drivers' closing lines, and, for a failed design, the
// failure messages with the loads of the case being processed.
//
// Everything here is formatting: the values come from the problem state as
// the drivers and the reinforcement design left them.

#ifndef FOOTING_REPORT_RESULTS_H_
#define FOOTING_REPORT_RESULTS_H_

#include "state/state.h"

namespace footing {

class Report;

// The design-loads page. Rows MAX.ML and MAX.VL show the L-direction moment
// and beam shear under the headings MTF and VBF.
void PRLOAD(const State& s, Report& out);

// The results table; PA is the allowable value of the P1/PA ratio (ASP for
// a spread footing, P1 MAX for a pile footing). Followed by a line for each
// direction whose reinforcement could not be designed.
void PRRES(const State& s, float PA, Report& out);

// Everything a driver leaves to report, by how it ended: the failure lines
// with the load dump, or the pages and the closing lines.
void WriteDriverReport(const State& s, Report& out);

}  // namespace footing

#endif  // FOOTING_REPORT_RESULTS_H_
