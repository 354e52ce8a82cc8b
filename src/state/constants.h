// Constants and limits of the program, each written once with its unit.
// Fixed tables live beside the routines that own them: the group table in
// loads/govern.h, the bar table in section/reinf.h, the pile patterns in
// piles/patterns.h.

#ifndef FOOTING_STATE_CONSTANTS_H_
#define FOOTING_STATE_CONSTANTS_H_

#include "fields/word.h"

namespace footing {

// Materials and sections.
constexpr float WCONC = 0.15f;  // unit weight of concrete, kips per cubic foot
constexpr float HD0 = 0.375f;   // half bar diameter assumed before a bar is chosen, in
constexpr float SMAX = 18.0f;   // largest bar spacing, in
constexpr float BW = 12.0f;     // width of the design strip (one foot), in
constexpr float TOL = 0.01f;    // convergence of the neutral-axis iteration, in
constexpr float PHIF = 0.9f;    // strength factor for flexure (load-factor method)
constexpr float PHIV = 0.85f;   // strength factor for shear (load-factor method)
constexpr float SIDECL = 0.0f;  // allowance off the footing side before bars are spaced, ft

// Soil-pressure solver.
constexpr int ITSOIL = 50;      // passes of the partial-contact iteration
constexpr float TOLP = 0.001f;  // convergence of every corner pressure, ksf

// Spread-footing design.
constexpr int ITSIZE = 100;     // steps in one enlargement cycle
constexpr int kThickenLimit = 50;  // thickness increases in one thickness search

// Pile footings.
constexpr int NPMAX = 25;       // largest number of piles: rows of the pattern tables
constexpr int kMinPiles = 4;    // smallest pattern

// Bars.
constexpr int NBMIN = 4;        // smallest bar size tried
constexpr int NBMAX = 11;       // largest bar size tried, and the size taken when none passes

// Deck.
constexpr int kMaxLoadCases = 25;
constexpr Word kDeckCode = Word::Of("*K72");  // marks a problem header line

// One-letter codes, compared as whole words.
constexpr Word kWordD = Word::Of("D");
constexpr Word kWordI = Word::Of("I");
constexpr Word kWordS = Word::Of("S");
constexpr Word kWordL = Word::Of("L");
constexpr Word kWordP = Word::Of("P");
constexpr Word kWord1 = Word::Of("1");
constexpr Word kWord2 = Word::Of("2");
constexpr Word kWord3 = Word::Of("3");

}  // namespace footing

#endif  // FOOTING_STATE_CONSTANTS_H_
