// The verdict of a problem's checks (solve/checks.h) in words, for the
// outputs that say it beside the report, whose pages state no verdict
// beyond P1/PA: the warnings of a command-line run, --summary and --strict,
// the summary card of the HTML report and of the page.
//
// A check is named by what it limits and, for the sections, the direction
// its bars run: "soil pressure", "pile load", "pile uplift", "moment along
// D", "beam shear along B", "punching shear along B". (Direction T is the
// section along D, its bars across B; L the section along B.) A failing
// check is said in full as
//
//   beam shear along B 20.536 over its capacity 16.419 kips/ft (1.251), load case 1 "DL"
//   pile uplift -20.000 below its capacity -12.500 kips, load case 2 "EQ"
//   moment along D 12.000 over its capacity 0.000 kip-ft/ft, load case 1 "DL"
//
// the demand and the capacity with the report's three decimals, and the
// ratio too, but in full where three decimals would show 1.000 (a failing
// ratio never reads as 1.000); a lower bound, and a demand on no capacity,
// have no ratio. The load case is its number and its identifier.

#ifndef FOOTING_REPORT_CHECK_WORDS_H_
#define FOOTING_REPORT_CHECK_WORDS_H_

#include <string>

#include "solve/checks.h"
#include "solve/result.h"

namespace footing {

// "beam shear along B"; appended to `out`.
std::string CheckWords(const Check& c);
void AppendCheckWords(const Check& c, std::string* out);

// The ratio of a failing check as the words above give it: "1.251",
// "1.000264".
std::string FailingRatio(float ratio);

// "beam shear along B 1.251", "pile uplift below its capacity", "moment
// along D on no capacity": a failing check in brief.
std::string CheckInBrief(const Check& c);

// "beam shear along B 20.536 over its capacity 16.419 kips/ft (1.251),
// load case 1 "DL"": a failing check in full; appended to `out`.
std::string CheckInFull(const Result& r, const Check& c);
void AppendCheckInFull(const Result& r, const Check& c, std::string* out);

}  // namespace footing

#endif  // FOOTING_REPORT_CHECK_WORDS_H_
