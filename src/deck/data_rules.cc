#include "deck/data_rules.h"

#include <bit>
#include <cmath>

#include "piles/patterns.h"
#include "problem/constants.h"
#include "section/reinf.h"

namespace footing {
namespace {

// Least sum of the two side-ratio limits: a square footing must be allowed.
constexpr float kMinRatioSum = 2.0f;
// The edge of a footing from its centre line: half its side.
constexpr float kHalf = 0.5f;

constexpr BrokenRules Bit(DataRule rule) { return BrokenRules{1} << static_cast<int>(rule); }

// Sets the rule's bit when the rule fails.
void Test(bool fails, DataRule rule, BrokenRules* broken) {
  if (fails) *broken |= Bit(rule);
}

// Both sides positive, and their product: the method's own test.
void Sides(float a, float b, DataRule first, DataRule second, DataRule area,
           BrokenRules* broken) {
  Test(a <= 0, first, broken);
  Test(b <= 0, second, broken);
  Test(a * b <= 0, area, broken);
}

void SpreadRules(bool designing, const FootingData& in, BrokenRules* broken) {
  Sides(in.B, in.D, DataRule::kWidth, DataRule::kLength, DataRule::kPlanArea, broken);
  if (!designing) return;
  Test(in.DB <= 0 && in.DD <= 0, DataRule::kPlanStep, broken);
  Test(in.DT <= 0, DataRule::kThicknessStep, broken);
  Test(in.RBD <= 0, DataRule::kRatioBD, broken);
  Test(in.RDB <= 0, DataRule::kRatioDB, broken);
  Test(in.RBD + in.RDB < kMinRatioSum, DataRule::kRatioSum, broken);
}

void PileRules(bool designing, const FootingData& in, BrokenRules* broken) {
  Test(in.NP > NPMAX, DataRule::kPileCount, broken);  // no pattern has more piles
  if (designing) return Test(in.DT <= 0, DataRule::kThicknessStep, broken);
  Sides(in.BP, in.DP, DataRule::kUnitBP, DataRule::kUnitDP, DataRule::kUnitArea, broken);
  Sides(in.B, in.D, DataRule::kWidth, DataRule::kLength, DataRule::kPlanArea, broken);
}

// The column, a round one (BC zero) as the square of equal area.
void ColumnRules(const FootingData& in, BrokenRules* broken) {
  float BC = in.BC, DC = in.DC;
  if (BC == 0) {
    BC = std::sqrt(kPiOver4 * DC * DC);
    DC = BC;
  }
  Sides(BC, DC, DataRule::kColumnBC, DataRule::kColumnDC, DataRule::kColumnArea, broken);
}

// The piles of an investigation stand within the footing it gives.
void PileRowRules(const FootingData& in, BrokenRules* broken) {
  if (in.NP > NPMAX) return;  // no pattern to place
  Test(OutermostRow(in, 'B').row > OutermostRow(in, 'B').edge, DataRule::kPilesAlongB, broken);
  Test(OutermostRow(in, 'D').row > OutermostRow(in, 'D').edge, DataRule::kPilesAlongD, broken);
}

// One direction of the bars line: a size of the table, a number or a
// spacing (not both) that gives at least one bar, and bars that fit side by
// side across the footing side L (ft).
void DirectionRules(const BarsData& bars, Word direction, float L, DataRule size,
                    DataRule amount, DataRule fit, BrokenRules* broken) {
  const GivenBars g = GivenOf(bars, direction, L);
  if (!g.given) return;
  const bool is_long = direction == kLong;
  const int32_t count = is_long ? bars.LNBAR : bars.TNBAR;
  const float spacing = is_long ? bars.LSPAC : bars.TSPAC;
  Test(!InTable(g.NSIZE), size, broken);
  Test((count != 0) == (spacing != 0) || count < 0 || spacing < 0 || g.NBAR < 1, amount,
       broken);
  if (Breaks(*broken, size) || Breaks(*broken, amount)) return;
  Test(static_cast<float>(g.NBAR) * DIA[g.NSIZE] > SpacedWidth(L), fit, broken);
}

struct RuleInfo {
  char line;
  std::string_view field;
};
constexpr RuleInfo kRules[kDataRules] = {
    {'2', "T"},   {'2', "NLC"}, {'2', "B"},  {'2', "D"},  {'2', "B"},   {'2', "DB"},
    {'2', "DT"},  {'2', "RBD"}, {'2', "RDB"}, {'2', "RBD"}, {'2', "NP"},  {'2', "BP"},
    {'2', "DP"},  {'2', "BP"},  {'2', "BC"}, {'2', "DC"}, {'2', "BC"},  {'2', "BP"},
    {'2', "DP"},  {'1', "ASP"}, {'1', "P1MAX"},
    {'4', "BOT"}, {'4', "BOT"}, {'4', "BOT"}, {'4', "LSIZE"}, {'4', "LNBAR"}, {'4', "LNBAR"},
    {'4', "TSIZE"}, {'4', "TNBAR"}, {'4', "TNBAR"},
};

}  // namespace

BrokenRules CheckData(const DesignData& design, const FootingData& in) {
  BrokenRules broken = 0;
  const bool designing = design.IDMODE == kWordD;
  const bool pile = in.SPTYPE == kWordP;
  Test(in.T <= 0, DataRule::kThickness, &broken);
  Test(in.NLC <= 0 || in.NLC > kMaxLoadCases, DataRule::kLoadCases, &broken);
  if (pile) {
    PileRules(designing, in, &broken);
  } else {
    SpreadRules(designing, in, &broken);
  }
  ColumnRules(in, &broken);
  if (pile && !designing) PileRowRules(in, &broken);
  Test(in.SPTYPE == kWordS && design.ASP <= 0, DataRule::kSoilPressure, &broken);
  Test(pile && design.P1MAX <= 0, DataRule::kPileLoad, &broken);
  return broken;
}

BrokenRules CheckBars(const DesignData& design, const FootingData& in, const BarsData& bars) {
  BrokenRules broken = 0;
  Test(design.IDMODE == kWordD, DataRule::kBarsInDesign, &broken);
  Test(!(bars.BOT == kLong) && !(bars.BOT == kTran), DataRule::kBarsPlacement, &broken);
  const bool long_given = GivenOf(bars, kLong, in.D).given;
  const bool tran_given = GivenOf(bars, kTran, in.B).given;
  Test(!long_given && !tran_given, DataRule::kNoBarsGiven, &broken);
  DirectionRules(bars, kLong, in.D, DataRule::kLongSize, DataRule::kLongAmount,
                 DataRule::kLongFit, &broken);
  DirectionRules(bars, kTran, in.B, DataRule::kTranSize, DataRule::kTranAmount,
                 DataRule::kTranFit, &broken);
  return broken;
}

std::optional<DataRule> FirstBroken(BrokenRules broken) {
  if (broken == 0) return std::nullopt;
  return static_cast<DataRule>(std::countr_zero(broken));
}

bool Breaks(BrokenRules broken, DataRule rule) { return (broken & Bit(rule)) != 0; }

char RuleLine(DataRule rule) { return kRules[static_cast<int>(rule)].line; }

std::string_view RuleField(DataRule rule) { return kRules[static_cast<int>(rule)].field; }

OuterPileRow OutermostRow(const FootingData& in, char axis) {
  const int np = in.NP < kMinPiles ? kMinPiles : in.NP;
  const Pattern& pattern = kPatterns[np <= NPMAX ? np : kMinPiles];
  OuterPileRow r;
  r.axis = axis;
  if (axis == 'B') {
    r.row = pattern.NB1 * in.BP;
    r.edge = kHalf * in.B;
  } else {
    r.row = pattern.ND1 * in.DP;
    r.edge = kHalf * in.D;
  }
  return r;
}

bool Analysed(const FootingData& footing) { return TypeOf(footing.SPTYPE) != FootingType::kOther; }

}  // namespace footing
