#include "edge_problems.h"

#include <algorithm>
#include <string>

#include "realistic_problems.h"

namespace footing::bench {
namespace {

constexpr int kEvenChance = 500;         // a sign, a side, a choice of two
constexpr int kTitleColumns = 72;

// Side ratios and design steps.
constexpr int64_t kRatioSum = 200;                      // R B/D + R D/B at its least, hundredths
constexpr int64_t kRatioMin = 50, kRatioMax = 150;      // one limit of a pair summing to 2
constexpr int kJustBelowSumPerMille = 250;              // pairs summing to 1.99 instead
constexpr int kSquareOnlyPerMille = 250;                // 1.00 and 1.00
// Sides held in a ratio design, in feet: every whole number of feet over
// them is a ratio of at most two decimals.
constexpr int64_t kHeldSidesFt[] = {4, 5, 10, 20};
constexpr int64_t kLeastSideFt = 4;
constexpr int64_t kColumnClearFt = 2;                   // the footing 2 ft wider than the column
constexpr int64_t kStartSpreadFt = 4;                   // scatter of the start above the least side
constexpr int64_t kMaxStepsToLimit = 3;                 // steps before the ratio meets its limit
constexpr int64_t kOverloadPct = 110;          // load against the plan one step past the limit
constexpr int64_t kLargestTenths = 999999;     // 99999.9, the most a seven-column field holds
constexpr int64_t kMostMomentTenths = 99999;   // 9999.9 kip-ft: a negative moment still fits
constexpr int64_t kStepMinQ = 1, kStepMaxQ = 4;         // design steps 0.25 to 1 ft
constexpr int64_t kWideRatio = 999;                     // 9.99: side ratios that hardly limit

// Exactly known totals: whole-foot plans, PT a multiple of 1.2 kips so that
// half, a sixth and a twelfth of PT times a side are whole tenths.
constexpr int64_t kPtUnit = 12;                         // tenths of a kip
constexpr int64_t kHalfSidesMin = 3, kHalfSidesMax = 8;  // B even: 6 to 16 ft
constexpr int64_t kExactSideMaxFt = 16;
constexpr int64_t kExactThickMinFt = 1, kExactThickMaxFt = 3;
constexpr int64_t kLeastNetTenths = 500;                // P at least 50 kips
constexpr int64_t kWeightTenthsPerCubicFoot2 = 3;  // 0.15 kcf: 3/2 tenths of a kip per cubic foot
constexpr int64_t kLoadFactorMinPct = 130, kLoadFactorMaxPct = 170;
constexpr int64_t kOffsets[] = {-1, 0, 0, 1};           // tenths of a kip-ft: inside, on, outside
constexpr int kMaxEdgeCases = 2;

// Loads.
constexpr int64_t kUpliftMaxKips = 2000;
constexpr int64_t kUpliftFactorPct = 140;
constexpr int64_t kExtremeKips = 99999;
constexpr int64_t kExtremeShearKips = 9999;             // "-9999." still fits six columns

// Thin footings, in hundredths of a foot: below, at and just above a 3 in
// cover (0.25 ft), and below a pile embedment of 1 ft.
constexpr int64_t kThinHundredths[] = {1, 10, 20, 25, 30, 50, 75};

// Round columns: a hundredth of a foot, ordinary ones, one wider than the
// footing, or no diameter at all.
constexpr int64_t kTinyDiameter = 1;
constexpr int64_t kDiameterMinQ = 4, kDiameterMaxQ = 16;
constexpr int64_t kWiderThanFooting = 100;              // hundredths beyond the larger side
constexpr int64_t kNoPlanSide = 2000;                   // a pile design's plan before sizing

// Piles. The kinds that take NP in turn come up more often than the others,
// so that a deck of a few hundred problems goes through every value.
constexpr int kMostPilesInTurn = 30;
constexpr int kPileCountWeight = 3;
constexpr int kPatternWeight = 2;
constexpr int64_t kSpacingMinQ = 12, kSpacingMaxQ = 18;  // pile spacing 3 to 4.5 ft

// Option digits, load groups, numbers of cases.
constexpr int kOptionDigits = 10;
constexpr char kGroupCodes[] = "12345A a6B*0";
constexpr int kGroupCodeCount = sizeof kGroupCodes - 1;
constexpr int kBeyondMostPerMille = 200;                // 26 load cases instead of 25
constexpr int kExponentPerMille = 333;                  // fields written with an exponent
constexpr int kMostZeroFields = 3;

// A design-data line with every field given: the program's defaults, an
// explicit modular ratio, and both allowable loads.
constexpr int64_t kModularRatioTenths = 92;

int64_t CeilDiv(int64_t a, int64_t b) { return (a + b - 1) / b; }

int64_t ColumnSide(const Problem& p) {
  return std::max(p.bc.given ? p.bc.units : 0, p.dc.given ? p.dc.units : 0);
}

std::string Tenths(int64_t tenths) {
  std::string sign = tenths < 0 ? "-" : "";
  int64_t m = tenths < 0 ? -tenths : tenths;
  return sign + std::to_string(m / 10) + "." + std::to_string(m % 10);
}

// A load case of an axial load and moments alone (tenths of kips and
// kip-ft), service and factored, shears written as zero.
LoadCase AxialAndMoments(int i, int64_t ps, int64_t mts, int64_t mls, int64_t pf, int64_t mtf,
                         int64_t mlf) {
  LoadCase c;
  c.id = LoadName(i);
  const int64_t values[kLoadFieldCount] = {ps, mts, 0, mls, 0, pf, mtf, 0, mlf, 0};
  for (int k = 0; k < kLoadFieldCount; ++k) c.value[k] = Given(values[k], kTenths);
  return c;
}

void SetCases(Problem& p, std::vector<LoadCase> cases) {
  p.cases = std::move(cases);
  p.nlc = Given(static_cast<int64_t>(p.cases.size()), kWhole);
}

}  // namespace

const EdgeProblems::Kind EdgeProblems::kKinds[] = {
    {"SIDE RATIO LIMITS SUM TO 2", Need::kNo, Need::kYes, 0, 1, &EdgeProblems::SideRatiosSumToTwo},
    {"SIDE RATIO MET EXACTLY ON A STEP", Need::kNo, Need::kYes, 0, 1,
     &EdgeProblems::SideRatioReachedOnAStep},
    {"A DESIGN STEP OF ZERO", Need::kNo, Need::kYes, 0, 1, &EdgeProblems::ZeroDesignStep},
    {"A NEGATIVE DESIGN STEP", Need::kNo, Need::kYes, 0, 1, &EdgeProblems::NegativeDesignStep},
    {"RESULTANT ON THE EDGE", Need::kNo, Need::kAny, 0, 1, &EdgeProblems::ResultantOnTheEdge},
    {"RESULTANT AT THE KERN LIMIT", Need::kNo, Need::kAny, 0, 1,
     &EdgeProblems::ResultantAtTheKernLimit},
    {"NET UPLIFT", Need::kAny, Need::kAny, 0, 1, &EdgeProblems::NetUplift},
    {"ZERO LOADS", Need::kAny, Need::kAny, 0, 1, &EdgeProblems::ZeroLoads},
    {"EXTREME LOADS", Need::kAny, Need::kAny, 0, 1, &EdgeProblems::ExtremeLoads},
    {"THINNER THAN THE COVER", Need::kAny, Need::kAny, 0, 1, &EdgeProblems::ThinFooting},
    {"ROUND COLUMN", Need::kAny, Need::kAny, 0, 1, &EdgeProblems::RoundColumn},
    {"PILE COUNT", Need::kYes, Need::kAny, 0, kPileCountWeight, &EdgeProblems::PileCountInTurn},
    {"PILE PATTERN", Need::kYes, Need::kNo, 0, kPatternWeight, &EdgeProblems::EveryPilePattern},
    {"OPTION DIGIT", Need::kAny, Need::kAny, 0, 1, &EdgeProblems::OptionDigitInTurn},
    {"EVERY LOAD GROUP CODE", Need::kAny, Need::kAny, kGroupCodeCount, 1,
     &EdgeProblems::EveryGroupCode},
    {"MOST LOAD CASES", Need::kAny, Need::kAny, kMaxLoadCases, 1, &EdgeProblems::MostLoadCases},
    {"DEFAULTS FROM BLANK FIELDS", Need::kAny, Need::kAny, 0, 1, &EdgeProblems::BlankDefaults},
    {"ZERO OR NEGATIVE FIELDS", Need::kAny, Need::kAny, 0, 1, &EdgeProblems::ZeroOrNegativeFields},
    {"NUMBERS WITH EXPONENTS", Need::kAny, Need::kAny, 0, 1, &EdgeProblems::NumbersWithExponents},
    {"FIELDS FILLED TO THE LAST COLUMN", Need::kAny, Need::kAny, 0, 1,
     &EdgeProblems::FieldsFilledToTheLastColumn},
};

const EdgeProblems::Kind& EdgeProblems::PickKind() {
  int total = 0;
  for (const Kind& k : kKinds) total += k.weight;
  int64_t draw = g_.Between(0, total - 1);
  for (const Kind& k : kKinds) {
    if (draw < k.weight) return k;
    draw -= k.weight;
  }
  return kKinds[0];
}

Problem EdgeProblems::Next() {
  const Kind& kind = PickKind();
  int turn = count_++;
  DrawOptions options;
  options.faults = false;
  options.design = turn % 2 == 1;
  options.service = turn / 2 % 2 == 1;
  if (kind.pile != Need::kAny) options.pile = kind.pile == Need::kYes;
  if (kind.design != Need::kAny) options.design = kind.design == Need::kYes;
  if (kind.load_cases > 0) options.load_cases = kind.load_cases;
  Problem p = DrawRealisticProblem(g_, options);
  detail_.clear();
  (this->*kind.make)(p);
  p.title = std::string(kind.title) + (detail_.empty() ? "" : ": " + detail_);
  p.title.resize(std::min<size_t>(p.title.size(), kTitleColumns));
  return p;
}

void EdgeProblems::SideRatiosSumToTwo(Problem& p) {
  // Only 1.00 and 1.00 leave a plan that meets both limits (a square one).
  int64_t rbd = g_.Chance(kSquareOnlyPerMille) ? kRatioSum / 2 : g_.Between(kRatioMin, kRatioMax);
  int64_t rdb = kRatioSum - rbd;
  if (g_.Chance(kJustBelowSumPerMille)) --rdb;
  p.rbd = Given(rbd, kHundredths);
  p.rdb = Given(rdb, kHundredths);
  detail_ = "R B/D " + std::to_string(rbd) + " R D/B " + std::to_string(rdb) + " HUNDREDTHS";
}

// A design that steps one side towards a ratio limit it meets exactly, and
// is loaded so that it must step once more: then the other side grows, or
// with no step for it the side ratios stop the design.
void EdgeProblems::SideRatioReachedOnAStep(Problem& p) {
  bool along_d = g_.Chance(kEvenChance);
  int64_t least = std::max(kLeastSideFt, CeilDiv(ColumnSide(p), kFoot) + kColumnClearFt);
  int64_t held = g_.Pick(kHeldSidesFt);
  if (held < least) held = kHeldSidesFt[2];  // 10 ft clears any column of the mix
  int64_t step = g_.Between(1, 2);
  // The growing side starts at no less than half the held one, so that the
  // other ratio, up to 2, holds from the start.
  int64_t start_least = std::max(least, CeilDiv(held, 2));
  int64_t start = g_.Between(start_least, start_least + kStartSpreadFt);
  int64_t reached = start + step * g_.Between(1, kMaxStepsToLimit);
  int64_t limit = reached * kPercent / held;  // exact: held divides 100 times a whole number
  int64_t other_least = std::max({kRatioSum - limit, kRatioMin, CeilDiv(held * kPercent, start)});
  int64_t other_limit = g_.Between(other_least, std::max(other_least, kRatioSum));
  int64_t other_step = g_.Chance(kEvenChance) ? 0 : 1;
  (along_d ? p.d : p.b) = Given(start * kFoot, kHundredths);
  (along_d ? p.b : p.d) = Given(held * kFoot, kHundredths);
  (along_d ? p.dd : p.db) = Given(step * kFoot, kHundredths);
  (along_d ? p.db : p.dd) = Given(other_step * kFoot, kHundredths);
  (along_d ? p.rdb : p.rbd) = Given(limit, kHundredths);
  (along_d ? p.rbd : p.rdb) = Given(other_limit, kHundredths);
  p.s = Fixed{};
  // Tenths of a ksf times square feet: tenths of a kip.
  int64_t axial = std::min(kLargestTenths,
                           p.asp.units * (reached + step) * held * kOverloadPct / kPercent);
  // A small moment along the growing side makes the pressure vary along it.
  int64_t moment = std::min(kMostMomentTenths, axial / kKip);
  int64_t factored = std::min(kLargestTenths, axial * kLoadFactorMinPct / kPercent);
  int64_t factored_moment = std::min(kMostMomentTenths, factored / kKip);
  SetCases(p, {along_d ? AxialAndMoments(1, axial, moment, 0, factored, factored_moment, 0)
                       : AxialAndMoments(1, axial, 0, moment, factored, 0, factored_moment)});
  detail_ = std::string(along_d ? "D/B" : "B/D") + " MEETS " + std::to_string(limit) +
            " HUNDREDTHS";
}

void EdgeProblems::ZeroDesignStep(Problem& p) {
  constexpr int64_t kVariants = 5;  // DB zero twice, DD zero twice, both once
  int64_t variant = g_.Between(0, kVariants - 1);
  if (variant != 2 && variant != 3) p.db = Given(0, kHundredths);
  if (variant >= 2) p.dd = Given(0, kHundredths);
  detail_ = variant == 4 ? "DB AND DD" : variant >= 2 ? "DD" : "DB";
  WideRatiosOrNot(p);
}

// Half of the designs that grow one side only get side-ratio limits wide
// enough to let them finish; the others meet the mix's limits.
void EdgeProblems::WideRatiosOrNot(Problem& p) {
  if (!g_.Chance(kEvenChance)) return;
  p.rbd = p.rdb = Given(kWideRatio, kHundredths);
  detail_ += ", WIDE RATIOS";
}

void EdgeProblems::NegativeDesignStep(Problem& p) {
  int64_t step = kQuarterFoot * g_.Between(kStepMinQ, kStepMaxQ);
  switch (g_.Between(0, 3)) {
    case 0:
      p.db = Shortest(-step, kHundredths);
      detail_ = "DB";
      break;
    case 1:
      p.dd = Shortest(-step, kHundredths);
      detail_ = "DD";
      break;
    case 2:
      p.db = Shortest(-step, kHundredths);
      p.dd = Shortest(-step, kHundredths);
      detail_ = "DB AND DD";
      break;
    default:
      p.dt = Shortest(-step, kHundredths);
      detail_ = "DT";
      break;
  }
  WideRatiosOrNot(p);
}

// A spread footing with no soil on it, whole-foot sides (B even) and
// thickness: its weight WF = 0.15 B D T is a whole number of tenths of a
// kip. Returns it.
int64_t EdgeProblems::ExactWeightPlan(Problem& p) {
  int64_t least = std::max(kLeastSideFt, CeilDiv(ColumnSide(p), kFoot) + kColumnClearFt);
  int64_t b = 2 * g_.Between(std::max(kHalfSidesMin, CeilDiv(least, 2)), kHalfSidesMax);
  int64_t d = g_.Between(least, kExactSideMaxFt);
  int64_t t = g_.Between(kExactThickMinFt, kExactThickMaxFt);
  p.b = Given(b * kFoot, kHundredths);
  p.d = Given(d * kFoot, kHundredths);
  p.t = Given(t * kFoot, kHundredths);
  p.hs = Fixed{};
  p.s = Fixed{};
  return kWeightTenthsPerCubicFoot2 * b * d * t / 2;
}

// Cases whose resultant lies at ML/PT = B/2 (or MT/PT = D/2), or a tenth of
// a kip-ft inside or outside it; the factored loads likewise.
void EdgeProblems::ResultantOnTheEdge(Problem& p) {
  int64_t wf = ExactWeightPlan(p);
  bool along_b = g_.Chance(kEvenChance);
  int64_t side = (along_b ? p.b : p.d).units / kFoot;
  int64_t most_pt = (kMostMomentTenths - 1) * 2 / side;  // room for the tenth outside
  int nlc = static_cast<int>(g_.Between(1, kMaxEdgeCases));
  std::vector<LoadCase> cases;
  for (int i = 1; i <= nlc; ++i) {
    int64_t pt = kPtUnit * g_.Between(CeilDiv(wf + kLeastNetTenths, kPtUnit), most_pt / kPtUnit);
    int64_t ptf = std::min(kPtUnit * CeilDiv(pt * g_.Between(kLoadFactorMinPct, kLoadFactorMaxPct),
                                              kPercent * kPtUnit),
                           kPtUnit * (most_pt / kPtUnit));
    int64_t offset = g_.Pick(kOffsets);
    int64_t sign = g_.Chance(kEvenChance) ? 1 : -1;
    int64_t m = sign * (pt * side / 2 + offset);
    int64_t mf = sign * (ptf * side / 2 + offset);
    cases.push_back(along_b ? AxialAndMoments(i, pt - wf, 0, m, ptf - wf, 0, mf)
                            : AxialAndMoments(i, pt - wf, m, 0, ptf - wf, mf, 0));
    if (i == 1) {
      detail_ = std::string(along_b ? "ML/PT = B/2" : "MT/PT = D/2") +
                (offset < 0 ? " LESS 0.1/PT" : offset > 0 ? " PLUS 0.1/PT" : " EXACTLY");
    }
  }
  SetCases(p, cases);
}

// Cases whose pressure at the far corner is exactly zero at full contact:
// e = B/6 (or D/6), or B/12 and D/12 together.
void EdgeProblems::ResultantAtTheKernLimit(Problem& p) {
  int64_t wf = ExactWeightPlan(p);
  int64_t b = p.b.units / kFoot, d = p.d.units / kFoot;
  int64_t variant = g_.Between(0, 2);  // about B, about D, about both
  int64_t most_pt = kMostMomentTenths * 6 / std::max(b, d);
  int64_t pt = kPtUnit * g_.Between(CeilDiv(wf + kLeastNetTenths, kPtUnit), most_pt / kPtUnit);
  int64_t ptf = std::min(kPtUnit * CeilDiv(pt * kLoadFactorMinPct, kPercent * kPtUnit),
                         kPtUnit * (most_pt / kPtUnit));
  int64_t ml = variant == 0 ? pt * b / 6 : variant == 2 ? pt * b / 12 : 0;
  int64_t mt = variant == 1 ? pt * d / 6 : variant == 2 ? pt * d / 12 : 0;
  int64_t mlf = variant == 0 ? ptf * b / 6 : variant == 2 ? ptf * b / 12 : 0;
  int64_t mtf = variant == 1 ? ptf * d / 6 : variant == 2 ? ptf * d / 12 : 0;
  SetCases(p, {AxialAndMoments(1, pt - wf, mt, ml, ptf - wf, mtf, mlf)});
  detail_ = variant == 0 ? "E = B/6" : variant == 1 ? "E = D/6" : "E = B/12 AND D/12";
}

void EdgeProblems::NetUplift(Problem& p) {
  size_t first = static_cast<size_t>(g_.Between(0, static_cast<int64_t>(p.cases.size()) - 1));
  for (size_t i = 0; i < p.cases.size(); ++i) {
    if (i != first && g_.Chance(kEvenChance)) continue;
    int64_t uplift = -kKip * g_.Between(1, kUpliftMaxKips);
    p.cases[i].value[0] = Given(uplift, kTenths);
    if (p.cases[i].value[kServiceValues].given) {
      p.cases[i].value[kServiceValues] = Given(uplift * kUpliftFactorPct / kPercent, kTenths);
    }
  }
  detail_ = "PS " + Tenths(p.cases[first].value[0].units) + " IN CASE " + std::to_string(first + 1);
}

void EdgeProblems::ZeroLoads(Problem& p) {
  int64_t variant = g_.Between(0, 2);  // every case zero, some cases zero, every field blank
  for (LoadCase& c : p.cases) {
    if (variant == 1 && g_.Chance(kEvenChance)) continue;
    for (Fixed& v : c.value) v = variant == 2 ? Fixed{} : Given(0, kTenths);
  }
  detail_ = variant == 0 ? "EVERY CASE" : variant == 1 ? "SOME CASES" : "BLANK FIELDS";
}

void EdgeProblems::ExtremeLoads(Problem& p) {
  int64_t variant = g_.Between(0, 2);  // axial loads, moments and shears, everything
  size_t which = static_cast<size_t>(g_.Between(0, static_cast<int64_t>(p.cases.size()) - 1));
  LoadCase& c = p.cases[which];
  for (int half = 0; half < 2; ++half) {
    Fixed* v = c.value + half * kServiceValues;
    if (variant != 1) v[0] = Given(kKip * kExtremeKips, kTenths);  // 99999.0
    if (variant != 0) {
      bool negative = g_.Chance(kEvenChance);
      // 99999.0 or -99999. in seven columns; 99999. or -9999. in six.
      v[1] = negative ? Given(-kExtremeKips, kWhole) : Given(kKip * kExtremeKips, kTenths);
      v[3] = v[1];
      v[2] = negative ? Given(-kExtremeShearKips, kWhole) : Given(kExtremeKips, kWhole);
      v[4] = v[2];
    }
  }
  detail_ = std::string(variant == 0 ? "AXIAL" : variant == 1 ? "MOMENTS AND SHEARS" : "ALL") +
            " IN CASE " + std::to_string(which + 1);
}

void EdgeProblems::ThinFooting(Problem& p) {
  int64_t t = g_.Pick(kThinHundredths);
  p.t = Given(t, kHundredths);
  detail_ = "T " + std::to_string(t) + " HUNDREDTHS OF A FOOT";
}

void EdgeProblems::RoundColumn(Problem& p) {
  p.bc = Fixed{};
  int64_t larger_side = std::max(p.b.given ? p.b.units : kNoPlanSide, p.d.given ? p.d.units : 0);
  switch (g_.Between(0, 3)) {
    case 0:
      p.dc = Given(kTinyDiameter, kHundredths);
      detail_ = "DIAMETER 0.01";
      break;
    case 1:
      p.dc = Given(kQuarterFoot * g_.Between(kDiameterMinQ, kDiameterMaxQ), kHundredths);
      detail_ = "ORDINARY DIAMETER";
      break;
    case 2:
      p.dc = Given(larger_side + kWiderThanFooting, kHundredths);
      detail_ = "WIDER THAN THE FOOTING";
      break;
    default:
      p.dc = Fixed{};
      detail_ = "NO DIAMETER";
      break;
  }
}

void EdgeProblems::PileCountInTurn(Problem& p) {
  int piles = piles_turn_++ % (kMostPilesInTurn + 1);
  if (!p.design) {
    LayOutPiles(p, std::clamp(piles, kMinPiles, kMaxPiles),
                kQuarterFoot * g_.Between(kSpacingMinQ, kSpacingMaxQ));
  }
  p.np = Given(piles, kWhole);
  detail_ = "NP " + std::to_string(piles);
}

void EdgeProblems::EveryPilePattern(Problem& p) {
  int piles = kMinPiles + pattern_turn_++ % (kMaxPiles - kMinPiles + 1);
  LayOutPiles(p, piles, kQuarterFoot * g_.Between(kSpacingMinQ, kSpacingMaxQ));
  detail_ = "NP " + std::to_string(piles);
}

void EdgeProblems::OptionDigitInTurn(Problem& p) {
  int digit = option_turn_++ % kOptionDigits;
  p.s = Given(digit, kWhole);
  detail_ = "S " + std::to_string(digit);
}

void EdgeProblems::EveryGroupCode(Problem& p) {
  int64_t first = g_.Between(0, kGroupCodeCount - 1);
  for (size_t i = 0; i < p.cases.size(); ++i) {
    p.cases[i].group = kGroupCodes[(first + static_cast<int64_t>(i)) % kGroupCodeCount];
  }
}

void EdgeProblems::MostLoadCases(Problem& p) {
  if (g_.Chance(kBeyondMostPerMille)) {
    LoadCase extra = p.cases.back();
    extra.id = LoadName(kMaxLoadCases + 1);
    p.cases.push_back(extra);
    p.nlc = Given(kMaxLoadCases + 1, kWhole);
  }
  detail_ = "NLC " + std::to_string(p.cases.size());
}

void EdgeProblems::BlankDefaults(Problem& p) {
  for (Fixed* f : {&p.n, &p.fpc, &p.fy, &p.fc, &p.fs, &p.wts, &p.cl, &p.cp, &p.psmin, &p.psmax,
                   &p.dpl, &p.hs, &p.s}) {
    *f = Fixed{};
  }
  if (p.pile && p.design) {  // the plan and the pile count from the pattern
    p.b = p.d = p.np = Fixed{};
  }
  if (p.pile && g_.Chance(kEvenChance)) p.p3min = Fixed{};
}

void EdgeProblems::ZeroOrNegativeFields(Problem& p) {
  int fields = static_cast<int>(g_.Between(1, kMostZeroFields));
  for (int i = 0; i < fields; ++i) {
    int64_t which = g_.Between(0, kDesignFieldCount + kFootingFieldCount - 1);
    bool design = which < kDesignFieldCount;
    const FieldSpot& spot =
        design ? kDesignFields[which] : kFootingFields[which - kDesignFieldCount];
    Fixed& f = design ? p.*kDesignMembers[which] : p.*kFootingMembers[which - kDesignFieldCount];
    bool negative = g_.Chance(kEvenChance) && spot.last > spot.first;
    if (!negative) {
      f = Given(0, f.given ? f.decimals : kWhole);
    } else {
      Fixed minus = f.given ? Given(-f.units, f.decimals) : Given(-1, kWhole);
      f = Fits(minus, spot) ? minus : Given(-1, kWhole);
    }
    if (!detail_.empty()) detail_ += ' ';
    detail_ += spot.name;
    detail_ += negative ? "<0" : "=0";
  }
}

void EdgeProblems::NumbersWithExponents(Problem& p) {
  auto maybe = [this](Fixed& f) {
    if (f.given && g_.Chance(kExponentPerMille)) {
      f.form = g_.Chance(kEvenChance) ? Form::kExponent : Form::kExponentD;
    }
  };
  for (Fixed Problem::* member : kDesignMembers) maybe(p.*member);
  for (Fixed Problem::* member : kFootingMembers) maybe(p.*member);
  for (LoadCase& c : p.cases) {
    for (Fixed& v : c.value) maybe(v);
  }
}

// Every field of the chosen lines given and filled with leading zeros to
// its first column, so that the line has no blank from column 1 to its end.
void EdgeProblems::FieldsFilledToTheLastColumn(Problem& p) {
  auto fill = [](Fixed& f) {
    if (!f.given) f = Given(0, kWhole);
    f.form = Form::kZeroFilled;
  };
  int64_t lines = g_.Between(0, 3);  // design, footing, loads, all three
  if (lines == 0 || lines == 3) {
    const Fixed defaults[kDesignFieldCount] = {
        Given(kModularRatioTenths, kTenths), Given(30, kTenths), Given(400, kTenths),
        Given(120, kHundredths), Given(200, kTenths), Given(110, kThousandths),
        Given(40, kTenths), Given(30, kTenths), Given(125, kHundredths), Given(25, kTenths),
        Given(50, kTenths), Given(100, kHundredths), Given(1000, kTenths), Given(0, kTenths)};
    for (int i = 0; i < kDesignFieldCount; ++i) {
      Fixed& f = p.*kDesignMembers[i];
      if (!f.given) f = defaults[i];
      fill(f);
    }
    detail_ = "DESIGN";
  }
  if (lines == 1 || lines == 3) {
    for (Fixed Problem::* member : kFootingMembers) fill(p.*member);
    detail_ += detail_.empty() ? "FOOTING" : " FOOTING";
  }
  if (lines >= 2) {
    for (LoadCase& c : p.cases) {
      for (Fixed& v : c.value) fill(v);
    }
    detail_ += detail_.empty() ? "LOADS" : " LOADS";
  }
}

}  // namespace footing::bench
