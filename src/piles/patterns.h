// The 25 standard pile patterns, by number of piles NP (rows 1 to 3 are
// never used: a pile footing has at least four piles).
//
// Piles stand in rows parallel to the footing sides, symmetric about both
// centre lines; along B every pile lies at a whole multiple of BP from the
// centre line, along D at a whole multiple of DP. Per direction:
//
//   FBP, FDP      factor of the pile spacing that gives BP, DP (the design
//                 bounds are FBP PSMIN to FBP PSMAX)
//   BPSTEP, DPSTEP  step by which the design enlarges BP, DP, ft
//   NB1, NB2      distance of the outermost and the second B row from the
//                 centre line, in units of BP (NB2 0: no second row)
//   ND1, ND2      the same along D, in units of DP
//   ZB1, ZB2      section modulus of the group at those rows: sum of x^2
//                 over all piles / row distance, in units of BP (ZB2 1: no
//                 second row); ZD1, ZD2 along D
//   KB1, KB2      piles in the outermost and the second B row, one side;
//                 KD1, KD2 along D
//   NPB1..NPD2[k] for punching shear, the piles of one half of the group
//                 weighted with each row's partial-pile factor, in the
//                 column k = 1, 2, 3 chosen by the pile loads

#ifndef FOOTING_PILES_PATTERNS_H_
#define FOOTING_PILES_PATTERNS_H_

#include "problem/constants.h"

namespace footing {

struct Pattern {
  float FBP, BPSTEP, FDP, DPSTEP;
  float NB1, NB2, ND1, ND2;
  float ZB1, ZB2, ZD1, ZD2;
  int KB1, KB2, KD1, KD2;
  int NPB1[3], NPB2[3], NPD1[3], NPD2[3];
};

// The five values with decimals are stored as these seven-digit decimals.
constexpr Pattern kPatterns[NPMAX + 1] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},  // 0
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},  // 1
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},  // 2
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},  // 3
    {0.5f, 0.125f, 0.5f, 0.125f, 1, 0, 1, 0, 4, 1, 4, 1, 2, 0, 2, 0, {2, 1, 0}, {0, 0, 0}, {0, 1, 2}, {0, 0, 0}},  // 4
    {0.7f, 0.125f, 0.7f, 0.125f, 1, 0, 1, 0, 4, 1, 4, 1, 2, 0, 2, 0, {2, 1, 0}, {0, 0, 0}, {0, 1, 2}, {0, 0, 0}},  // 5
    {1.0f, 0.25f, 0.5f, 0.125f, 1, 0, 1, 0, 4, 1, 6, 1, 2, 0, 3, 0, {2, 1, 0}, {0, 0, 0}, {1, 2, 3}, {0, 0, 0}},  // 6
    {1.0f, 0.25f, 1.0f, 0.25f, 1, 0, 1, 0, 6, 1, 4, 1, 3, 0, 2, 0, {3, 2, 1}, {0, 0, 0}, {0, 1, 2}, {0, 0, 0}},  // 7
    {1.0f, 0.25f, 1.0f, 0.25f, 1, 0, 1, 0, 6, 1, 6, 1, 3, 0, 3, 0, {3, 2, 1}, {0, 0, 0}, {1, 2, 3}, {0, 0, 0}},  // 8
    {1.0f, 0.25f, 1.0f, 0.25f, 1, 0, 1, 0, 6, 1, 6, 1, 3, 0, 3, 0, {3, 2, 1}, {0, 0, 0}, {1, 2, 3}, {0, 0, 0}},  // 9
    {0.5f, 0.125f, 1.0f, 0.25f, 3, 1, 1, 0, 19.33333f, 58, 8, 1, 3, 2, 4, 0, {3, 2, 1}, {0, 0, 0}, {2, 3, 4}, {0, 0, 0}},  // 10
    {0.5f, 0.125f, 1.0f, 0.25f, 3, 1, 1, 0, 19.33333f, 58, 8, 1, 3, 2, 4, 0, {3, 2, 1}, {0, 0, 0}, {2, 3, 4}, {0, 0, 0}},  // 11
    {0.5f, 0.125f, 1.0f, 0.25f, 3, 1, 1, 0, 20, 60, 8, 1, 3, 3, 4, 0, {3, 2, 1}, {1, 1, 1}, {2, 3, 4}, {0, 0, 0}},  // 12
    {0.7f, 0.125f, 0.7f, 0.125f, 2, 1, 2, 1, 14, 28, 14, 28, 3, 2, 3, 2, {3, 2, 1}, {2, 1, 0}, {1, 2, 3}, {0, 1, 2}},  // 13
    {0.5f, 0.125f, 0.5f, 0.125f, 3, 1, 3, 1, 26, 78, 25.33333f, 76, 4, 3, 4, 2, {4, 3, 2}, {1, 1, 1}, {2, 3, 4}, {0, 0, 0}},  // 14
    {1.0f, 0.25f, 1.0f, 0.25f, 2, 1, 1, 0, 15, 30, 10, 1, 3, 3, 5, 0, {3, 3, 1}, {3, 2, 1}, {1, 2, 5}, {0, 0, 0}},  // 15
    {0.5f, 0.125f, 0.5f, 0.125f, 3, 1, 3, 1, 26.66667f, 80, 26.66667f, 80, 4, 4, 4, 4, {4, 3, 2}, {2, 1, 0}, {2, 3, 4}, {0, 1, 2}},  // 16
    {0.7f, 0.125f, 0.7f, 0.125f, 3, 1, 3, 1, 26.66667f, 80, 26.66667f, 80, 4, 4, 4, 4, {4, 3, 2}, {2, 1, 0}, {2, 3, 4}, {0, 1, 2}},  // 17
    {0.5f, 0.125f, 1.0f, 0.25f, 3, 1, 2, 1, 32.66667f, 98, 20, 40, 5, 4, 4, 4, {5, 4, 3}, {2, 1, 0}, {2, 3, 4}, {0, 1, 2}},  // 18
    {0.5f, 0.125f, 1.0f, 0.25f, 3, 1, 2, 1, 32.66667f, 98, 20, 40, 5, 4, 4, 4, {5, 4, 3}, {2, 1, 0}, {2, 3, 4}, {0, 1, 2}},  // 19
    {0.5f, 0.125f, 1.0f, 0.25f, 3, 1, 2, 1, 33.33333f, 100, 20, 40, 5, 5, 4, 4, {5, 4, 3}, {3, 2, 1}, {2, 3, 4}, {0, 1, 2}},  // 20
    {1.0f, 0.125f, 1.0f, 0.25f, 2, 1, 2, 1, 25, 50, 20, 40, 5, 5, 4, 4, {5, 4, 3}, {3, 2, 1}, {2, 3, 4}, {0, 1, 2}},  // 21
    {1.0f, 0.25f, 1.0f, 0.25f, 2, 1, 2, 1, 25, 50, 24, 48, 5, 5, 5, 4, {5, 4, 3}, {3, 2, 1}, {3, 4, 5}, {0, 1, 2}},  // 22
    {1.0f, 0.25f, 1.0f, 0.25f, 2, 1, 2, 1, 25, 50, 24, 48, 5, 5, 5, 4, {5, 4, 3}, {3, 2, 1}, {3, 4, 5}, {0, 1, 2}},  // 23
    {1.0f, 0.25f, 1.0f, 0.25f, 2, 1, 2, 1, 25, 50, 25, 50, 5, 5, 5, 5, {5, 4, 3}, {3, 2, 1}, {3, 4, 5}, {1, 2, 3}},  // 24
    {1.0f, 0.25f, 1.0f, 0.25f, 2, 1, 2, 1, 25, 50, 25, 50, 5, 5, 5, 5, {5, 4, 3}, {3, 2, 1}, {3, 4, 5}, {1, 2, 3}},  // 25
};

}  // namespace footing

#endif  // FOOTING_PILES_PATTERNS_H_
