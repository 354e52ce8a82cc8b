// One problem of the HTML report: the markup of its section of the page and
// of its line in the run's index, from its Result alone.
//
// The section, which starts a new printed page: the title and number; a
// summary card (the outcome, B x D x T, P1/PA with an OK or OVER mark, the
// bars of both layers, the piles); every message the report carries for
// the problem, flagged; the checks (demand, capacity, ratio, governing
// case, ratios above 1 marked); the drawings (draw/drawings.h); the results
// table and the design-loads table with units in the headings; and the
// input as read, in tables named and explained from the deck field
// catalogue, defaulted values marked. A problem whose driver failed shows
// its messages and the loads of the case being processed instead of the
// results; one that was not read to its end shows what was read.
//
// OK and OVER are always a word and a colour, never a colour alone, so that
// a black-and-white print says the same.

#ifndef FOOTING_HTML_PROBLEM_PAGE_H_
#define FOOTING_HTML_PROBLEM_PAGE_H_

#include <string>
#include <string_view>

#include "solve/result.h"
#include "markup/markup.h"

namespace footing {

// The section of the problem, the `index`-th of the run (1-based: its
// element id is "p<index>").
void AppendProblemSection(const Result& r, int index, Markup* out);

// The drawings of the problem (draw/drawings.h), with their heading, or a
// line saying there are none.
void AppendDrawings(const Result& r, Markup* out);

// Its row in the index of the run header.
void AppendIndexRow(const Result& r, int index, Markup* out);

// The deck's fields, from the field catalogue: for the run header, once.
void AppendFieldGuide(Markup* out);

// A line where a header was due that is not one, as the report says it.
void AppendDeckMessage(const DeckMessage& m, Markup* out);

// How a problem ended, in a few words ("designed", "data error", ...), and
// the class that colours it.
Html OutcomeWords(Outcome o);
Html OutcomeClass(Outcome o);

// The style sheet of the page: screen and print.
extern const Html kPageStyle;

}  // namespace footing

#endif  // FOOTING_HTML_PROBLEM_PAGE_H_
