// Bottom reinforcement of the footing in both directions.
//
// The direction whose governing moment, divided by its group factor, is the
// larger (the longitudinal one on a tie) is designed first and lies in the
// lower layer; the other lies on it, its depth less the diameter of the
// lower bars. For each direction the steel area per foot is found (service
// load: cracked elastic section with the steel at FSD, neutral axis by
// Newton's method; load factor: rectangular stress block with the minimum
// steel rule), then the smallest bar size from 4 to 11 whose spacing, cut to
// eighths of an inch, is at least its size number in inches; a spacing over
// 18 in is replaced by about 18 in. Since the depth depends on the bar, the
// design starts from a half-diameter of HD0 and is repeated until the bar
// keeps the half-diameter assumed.
//
// A direction with no bending demand (a design moment of zero or below) gets
// a cleared result row. So does one that cannot be designed: the section has
// no effective depth below the cover, or (load-factor method) no amount of
// steel carries the moment; its row notes why.
//
// Result row 1 holds the direction designed last (TOP line), row 2 the one
// designed first (BOT. line).

#ifndef FOOTING_SECTION_REINF_H_
#define FOOTING_SECTION_REINF_H_

#include "state/state.h"

namespace footing {

// Bar table by size number 2 to 11: diameter (in) and area (in2).
constexpr float DIA[12] = {0.0f, 0.0f, 0.25f, 0.375f, 0.5f, 0.625f,
                           0.75f, 0.875f, 1.0f, 1.128f, 1.27f, 1.41f};
constexpr float AREA[12] = {0.0f, 0.0f, 0.05f, 0.11f, 0.2f, 0.31f,
                            0.44f, 0.6f, 0.79f, 1.0f, 1.27f, 1.56f};

constexpr Word kLong = Word::Of("LONG");  // bars across D, moment ML
constexpr Word kTran = Word::Of("TRAN");  // bars across B, moment MT

// Designs both directions from the governing-load table.
void REINF(State& s);

// Designs one direction into result row 1: M the design moment (kip-ft per
// ft), L the footing dimension (ft) across which its bars are spread.
void DESDIR(State& s, float M, float L);

// Copies result row 1 into row 2.
void SAVDIR(State& s);

// The bar choice of one pass: NSIZE, NBAR and SPAC of result row 1 for a
// total steel area ASTOT (in2) spread over W inches.
void ChooseBars(State& s, float ASTOT, float W);

}  // namespace footing

#endif  // FOOTING_SECTION_REINF_H_
