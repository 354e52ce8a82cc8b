// The rules a problem's data must keep before the method can take it up,
// each stated once. The run words the first rule a problem breaks as the
// method's message, "DATA ERROR IN LINE 2 PROBLEM  201", and skips the
// problem; `footing check` names every rule broken, at its field.
//
// In the order the run tests them, on the design data and the footing data
// as read (the round column already its square):
//
//   line 2   T > 0
//            NLC from 1 to 25
//            a footing of any type but P (spread):  B > 0, D > 0, B D > 0;
//              in a design a positive DB or DD, DT > 0, R B/D > 0,
//              R D/B > 0, R B/D + R D/B >= 2
//            a pile footing:  NP at most 25 (fewer than 4 are raised to 4,
//              without a message); in a design DT > 0; in an investigation
//              BP > 0, DP > 0, BP DP > 0, B > 0, D > 0, B D > 0
//            BC > 0, DC > 0, BC DC > 0
//            a pile investigation: the outermost pile row within the
//              footing, along B (NB1 BP <= B / 2) and along D (ND1 DP <=
//              D / 2)
//   line 1   a spread footing (S) needs ASP > 0, a pile footing P1 MAX > 0
//   line 4   (the bars line, after the load lines) only in an
//              investigation: a design chooses its own bars; the lower
//              layer LONG or TRAN (a deck's bars line always names one,
//              being recognised by it); at least one
//              direction given; for each direction given, a size of the
//              bar table (2 to 11) and either the number of bars (positive)
//              or their spacing (positive, in), not both; and the bars fit
//              side by side across the footing: NBAR x DIA <= 12 L, L the
//              side across which they are spread (D for LONG, B for TRAN)
//
// The method tests the products B D, BP DP and BC DC; each side must be
// positive as well, or two negative sides would pass as a footing. The
// pile rule keeps an investigation from placing piles outside its
// footing. Then there is the type letter: a footing-data line whose type
// is neither S nor P is read and echoed, but not analysed; that is no data
// error of the method, and the run says so in its outcome.

#ifndef FOOTING_DECK_DATA_RULES_H_
#define FOOTING_DECK_DATA_RULES_H_

#include <cstdint>
#include <optional>
#include <string_view>

#include "problem/prepare.h"
#include "problem/problem.h"

namespace footing {

// The rules, in the order the run tests them.
enum class DataRule : uint8_t {
  kThickness,      // T > 0
  kLoadCases,      // NLC from 1 to 25
  kWidth,          // B > 0
  kLength,         // D > 0
  kPlanArea,       // B D > 0
  kPlanStep,       // DB > 0 or DD > 0
  kThicknessStep,  // DT > 0
  kRatioBD,        // R B/D > 0
  kRatioDB,        // R D/B > 0
  kRatioSum,       // R B/D + R D/B >= 2
  kPileCount,      // NP <= 25
  kUnitBP,         // BP > 0
  kUnitDP,         // DP > 0
  kUnitArea,       // BP DP > 0
  kColumnBC,       // BC > 0
  kColumnDC,       // DC > 0
  kColumnArea,     // BC DC > 0
  kPilesAlongB,    // the outermost row along B within the footing
  kPilesAlongD,    // the outermost row along D within the footing
  kSoilPressure,   // ASP > 0 (line 1)
  kPileLoad,       // P1 MAX > 0 (line 1)
  kBarsInDesign,   // no bars line in a design (line 4)
  kBarsPlacement,  // BOT is LONG or TRAN
  kNoBarsGiven,    // the bars line gives one direction at least
  kLongSize,       // LSIZE in the bar table
  kLongAmount,     // LNBAR or LSPAC, positive, not both
  kLongFit,        // the LONG bars fit across D
  kTranSize,       // TSIZE in the bar table
  kTranAmount,     // TNBAR or TSPAC, positive, not both
  kTranFit,        // the TRAN bars fit across B
};
inline constexpr int kDataRules = static_cast<int>(DataRule::kTranFit) + 1;

// The rules a problem breaks: one bit per rule, by its place in DataRule.
using BrokenRules = uint32_t;

BrokenRules CheckData(const DesignData& design, const FootingData& footing);

// The rules of the bars line, for a problem whose other lines keep theirs.
BrokenRules CheckBars(const DesignData& design, const FootingData& footing,
                      const BarsData& bars);

// The first rule broken, the one the run reports; nullopt when none is.
std::optional<DataRule> FirstBroken(BrokenRules broken);

bool Breaks(BrokenRules broken, DataRule rule);

// The line whose identifier the data error names: '2', or '1' for ASP and
// P1 MAX, which are values of the design-data line, or '4' for the bars.
char RuleLine(DataRule rule);

// The catalogue name of the field the rule is about (the first of two).
std::string_view RuleField(DataRule rule);

// Where the outermost pile row of a pile footing stands along B or D, and
// the footing's edge: distances from the centre line, ft.
struct OuterPileRow {
  char axis = 'B';  // 'B' or 'D'
  float row = 0;    // NB1 BP or ND1 DP
  float edge = 0;   // B / 2 or D / 2
  float margin() const { return edge - row; }
};

// The outermost row along B and along D of the pile pattern of NP piles
// (raised to 4), for a footing the rules let through as far as the pile
// rule (NP at most 25).
OuterPileRow OutermostRow(const FootingData& footing, char axis);

// The type letter: S or P, or a footing that is read but not analysed.
bool Analysed(const FootingData& footing);

}  // namespace footing

#endif  // FOOTING_DECK_DATA_RULES_H_
