// The drawings of the HTML report, each an inline SVG in a <figure> with
// its caption, drawn to scale from the program's own values for a problem
// whose driver succeeded (Result::has_pages):
//
//   plan          the footing B x D, the column, the centre lines, the
//                 corner numbers, and the critical sections where the
//                 program placed them: the moment sections at the column
//                 faces, the beam-shear sections one effective depth beyond
//                 them (both on the side of corner 1, where the method's
//                 cantilever strips lie), the punching perimeter
//   soil pressure (spread footings) the corner pressures of the MAX.P1 case,
//                 the zero-pressure line and the area in contact, against
//                 the allowable pressure; and the pressure along each side
//   piles         (pile footings) the pile rows of the pattern with the
//                 piles in each, the corner piles with their loads under
//                 the MAX.P1 case, uplift marked
//   sections      along B and along D: T, HS, the cover, the pile tops, and
//                 the two bar layers at their effective depths with size,
//                 count and spacing
//
// A rotated footing (S = 2) is drawn as the program analysed it, its plan
// saying so. Each drawing checks the values it draws first; one it cannot
// draw (a length that is not finite and positive) is replaced by a line
// saying why.

#ifndef FOOTING_DRAW_DRAWINGS_H_
#define FOOTING_DRAW_DRAWINGS_H_

#include <string>

#include "draw/section_view.h"
#include "markup/markup.h"
#include "solve/result.h"

namespace footing {

void DrawPlan(const Result& r, Markup* out);
void DrawSoilPressure(const Result& r, Markup* out);
void DrawSidePressures(const Result& r, Markup* out);
void DrawPiles(const Result& r, Markup* out);
void DrawSection(const Result& r, Cut cut, Markup* out);

// The style sheet of the drawings' classes, for the page (and, in part,
// for the pictures of the patterns).
extern const Html kDrawingStyle;

// A picture of the rows of pattern NP (4 to 25) in unit distances, as a
// standalone SVG file: what BP and DP mean. Empty for any other NP.
std::string PatternPicture(int NP);

}  // namespace footing

#endif  // FOOTING_DRAW_DRAWINGS_H_
