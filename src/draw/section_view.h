// A section through the footing as the drawings show it: the concrete of
// thickness T, the soil of height HS on it, the column, the pile rows that
// reach DPL into a pile footing, and the two layers of bottom bars at their
// effective depths, all from the program's own values: the final footing,
// the problem's method values and the reinforcement it chose.
//
// A section along B is cut parallel to B through the centre of the column:
// the LONG bars (which carry the L-direction moment and run along B) are
// seen lengthwise, the TRAN bars end-on, spread across B; a section along D
// the other way round. Depths are measured down from the top face of the
// footing, as the effective depths DS are.

#ifndef FOOTING_DRAW_SECTION_VIEW_H_
#define FOOTING_DRAW_SECTION_VIEW_H_

#include <cstdint>

#include "draw/pile_rows.h"
#include "solve/result.h"

namespace footing {

enum class Cut : uint8_t { kAlongB, kAlongD };

// One layer of bars in the section.
struct LayerView {
  bool present = false;     // bars were chosen (size number above 0)
  bool lengthwise = false;  // the bars run along the cut
  bool lower = false;       // the layer designed first, under the other
  Word direction;           // LONG or TRAN
  float depth = 0;          // ft from the top face to the centre of the bars (DS / 12)
  float diameter = 0;       // in
  int32_t count = 0;        // bars across the footing
  int32_t size = 0;         // bar size number
  float spacing = 0;        // in
};

struct SectionView {
  Cut cut = Cut::kAlongB;
  float length = 0;      // B or D, ft
  float T = 0, HS = 0;   // ft
  float column = 0;      // width of the column in the cut, ft (a round column: its diameter)
  bool round = false;
  bool piles = false;
  float pile_top = 0;    // height of the pile tops above the base, ft (DPL; 0 on soil)
  float cover = 0;       // CL, in, below the lower bars from the base or the pile tops
  LayerView layers[2];   // [0] the lower layer, [1] the upper
  RowSet pile_rows;      // the pile rows at distances along the cut
};

// The section of a problem whose driver succeeded (Result::has_pages).
SectionView SectionOf(const Result& r, Cut cut);

// Where bar `i` (0-based) of a layer seen end-on lies, ft from the centre
// line: the bars evenly at their spacing, centred on the footing.
float BarPosition(const LayerView& layer, int i);

}  // namespace footing

#endif  // FOOTING_DRAW_SECTION_VIEW_H_
