// Constants and limits of the method, each written once with its unit.
// Fixed tables live beside the routines that own them: the group table in
// loads/govern.h, the bar table in section/reinf.h, the pile patterns in
// piles/patterns.h.

#ifndef FOOTING_PROBLEM_CONSTANTS_H_
#define FOOTING_PROBLEM_CONSTANTS_H_

#include <algorithm>

#include "fields/word.h"

namespace footing {

// Units and conversions.
constexpr float kInPerFt = 12.0f;    // inches per foot; kip-inches per kip-foot
// Twice kInPerFt: a triangular stress block carries half its depth times
// its width, and its moment is taken in kip-feet.
constexpr float kTriangleInPerFt = 24.0f;

// Materials and sections.
constexpr float WCONC = 0.15f;  // unit weight of concrete, kips per cubic foot
constexpr float HD0 = 0.375f;   // half bar diameter assumed before a bar is chosen, in
constexpr float SMAX = 18.0f;   // largest bar spacing, in
constexpr float BW = 12.0f;     // width of the design strip (one foot), in
constexpr float TOL = 0.01f;    // convergence of the neutral-axis iteration, in
constexpr float PHIF = 0.9f;    // strength factor for flexure (load-factor method)
constexpr float PHIV = 0.85f;   // strength factor for shear (load-factor method)
constexpr float SIDECL = 0.0f;  // allowance off the footing side before bars are spaced, ft
constexpr float kSteelModulus = 29000.0f;  // Es, ksi
// 33 * 145^1.5 held in single precision: Ec = 57619.03 sqrt(f'c psi) / 1000 ksi.
constexpr float kEcFactor = 57619.03f;
// The stress block of the load-factor method: 0.85 f'c over the block, and
// the constants of the quadratic in the steel area it leads to,
// 0.85^2 and 2 * 0.85.
constexpr float kBlockFactor = 0.85f;
constexpr float kBlockFactorSquared = 0.7225f;
constexpr float kTwiceBlockFactor = 1.7f;
// Minimum steel of the load-factor method: at most this multiple of the
// steel the moment needs (the factor is 1.333333, not 4/3 exactly).
constexpr float kMinSteelFactor = 1.333333f;
constexpr float kCrackingFactor = 1.2f;   // times the cracking moment of the strip
constexpr float kRuptureFactor = 7.5f;    // modulus of rupture, times sqrt(f'c) (psi units)
constexpr float kSectionModulusDivisor = 6.0f;  // b h^2 / 6
// Balanced steel: 0.003 Es = 87 ksi; 0.75 of balanced with beta1 = 0.85,
// the product 0.75 * 0.85 held as a float (0.63750005).
constexpr float kBalancedStrainStress = 87.0f;
constexpr float kMaxSteelRatioFactor = 0.75f * 0.85f;
constexpr float kBeta1 = 0.85f;
// Service-load allowables: beam shear 0.95 sqrt(f'c); the trial steel of a
// thickness search 2.25 FC / FS per inch of depth.
constexpr float kServiceShearFactor = 0.95f;
constexpr float kServiceTrialSteelFactor = 2.25f;
// The neutral-axis iteration starts at this fraction of the depth.
constexpr float kNeutralAxisStart = 0.375f;
constexpr float kPiOver4 = 0.7853982f;  // a round column becomes the square of equal area

// Punching-shear stress coefficients, times sqrt(f'c): 0.8 + 2/beta, at
// most 1.8, in the service-load method; 2 + 4/beta, at most 4, in the
// load-factor method; beta the ratio of the footing's longer side to its
// shorter one. A ratio of zero (a side of no length beside a negative one,
// or the quotient of two sides so unlike that it underflows) gives the
// largest coefficient, the value each approaches as beta falls to zero.
constexpr float kServicePunchingMax = 1.8f;
constexpr float kFactoredPunchingMax = 4.0f;
inline float ServicePunchingCoefficient(float BETA) {
  if (BETA == 0) return kServicePunchingMax;
  return std::min(0.8f + 2.0f / BETA, kServicePunchingMax);
}
inline float FactoredPunchingCoefficient(float BETA) {
  if (BETA == 0) return kFactoredPunchingMax;
  return std::min(2.0f + 4.0f / BETA, kFactoredPunchingMax);
}

// Soil-pressure solver.
constexpr int ITSOIL = 50;      // passes of the partial-contact iteration
constexpr float TOLP = 0.001f;  // convergence of every corner pressure, ksf

// Spread-footing design.
constexpr int ITSIZE = 100;        // steps in one enlargement cycle
constexpr int kThickenLimit = 50;  // thickness increases in one thickness search

// Pile footings.
constexpr int NPMAX = 25;     // largest number of piles: rows of the pattern tables
constexpr int kMinPiles = 4;  // smallest pattern

// Bars.
constexpr int NBMIN = 4;   // smallest bar size tried
constexpr int NBMAX = 11;  // largest bar size tried, and the size taken when none passes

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
constexpr Word kWord4 = Word::Of("4");

}  // namespace footing

#endif  // FOOTING_PROBLEM_CONSTANTS_H_
