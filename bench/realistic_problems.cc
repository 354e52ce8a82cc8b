#include "realistic_problems.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace footing::bench {
namespace {

// ---- The mix of problems, in problems (or load cases) per thousand ----------
constexpr int kPilePerMille = 400;          // pile footings; the rest spread footings
constexpr int kDesignPerMille = 500;        // designs; the rest investigations
constexpr int kServicePerMille = 500;       // service-load method; the rest load factor
constexpr int kFaultPerMille = 20;          // problems with a data fault
constexpr int kFewCasesPerMille = 700;      // 1 to kFewCases load cases; the rest more
constexpr int kRoundColumnPerMille = 100;   // round columns (BC blank, DC the diameter)
constexpr int kTurnedPerMille = 50;         // S = 2: the footing turned by 90 degrees
constexpr int kBlankPerMille = 400;         // optional design-data fields left to their default
constexpr int kOneStepPerMille = 50;        // spread designs enlarging only one side
constexpr int kPileOptionPerMille = 200;    // pile designs widening both distances (S = 1)
constexpr int kPartialContactPerMille = 250;  // spread problems whose loads may leave the kern
constexpr int kGroupOnePerMille = 500;      // load cases after the first in group 1
constexpr int kNoFactoredPerMille = 500;    // service-load problems without factored loads
constexpr int kNoUpliftPerMille = 500;      // pile problems with P3 MIN 0
constexpr int kGrade60PerMille = 600;       // grade 60 reinforcement; the rest grade 40
constexpr int kFcGivenPerMille = 200;       // the allowable concrete stress written out
constexpr int kThreeInchCoverPerMille = 700;  // CL 3 in; the rest 4 in
constexpr int kSquareColumnPerMille = 500;  // rectangular columns with DC = BC
constexpr int kEvenChance = 500;            // a sign, a side, a choice of two

// ---- Magnitudes ---------------------------------------------------------------
constexpr int kFewCases = 8;
constexpr int64_t kColumnMinQ = 4, kColumnMaxQ = 16;      // column sides 1 to 4 ft, in quarter feet
constexpr int64_t kColumnClearQ = 8;                      // footing at least 2 ft wider than the column
constexpr int64_t kFootingMinQ = 16, kFootingMaxQ = 80;   // footings 4 to 20 ft, in quarter feet
constexpr int64_t kStartMaxQ = 32;                        // designs start from 4 to 8 ft
constexpr int64_t kHeldSideMinQ = 40;                     // a side held in design: 10 to 20 ft
constexpr int64_t kThickMinQ = 6, kThickMaxQ = 20;        // T 1.5 to 5 ft, in quarter feet
constexpr int64_t kThickSpreadQ = 2;                      // scatter of T about its usual value
constexpr int64_t kStartThickMaxQ = 10;                   // spread designs start at 1.5 to 2.5 ft
constexpr int64_t kPileThickMinQ = 8, kPileThickMaxQ = 18;  // pile caps 2 to 4.5 ft
constexpr int64_t kStartPileThickMaxQ = 12;               // pile designs start at 2 to 3 ft
constexpr int64_t kStepMinQ = 1, kStepMaxQ = 4;           // DB, DD, DT 0.25 to 1 ft
constexpr int64_t kRatioMinQ = 4, kRatioMaxQ = 8;         // R B/D, R D/B 1 to 2, in quarters
constexpr int64_t kSoilHeightMaxHalves = 12;              // HS up to 6 ft, in half feet
constexpr int64_t kProportionMinPct = 100, kProportionMaxPct = 150;  // D / B of an investigated plan
constexpr int64_t kAxialMin = 100, kAxialMax = 2000;      // column load, kips
constexpr int64_t kCaseMinPct = 55;                       // lightest case against the heaviest
constexpr int64_t kMomentMax = 3500;                      // kip-ft
constexpr int64_t kShearMax = 100;                        // kips
constexpr int64_t kShearOfAxialPct = 10;                  // shear at most this share of the axial load
constexpr int64_t kAspMinHalves = 6, kAspMaxHalves = 20;  // ASP 3 to 10 ksf, in half ksf
constexpr int64_t kHalfKsfTenths = 5;                     // half a ksf in tenths of a ksf
constexpr int64_t kUsedAspMinPct = 50, kUsedAspMaxPct = 90;  // investigated plans: load against capacity
constexpr int64_t kPileLoadMinFives = 8, kPileLoadMaxFives = 40;  // P1 MAX 40 to 200 kips, in 5 kips
constexpr int64_t kUpliftMaxFives = 8;                    // P3 MIN down to -40 kips
constexpr int64_t kPileLoadStep = 5;                      // kips
constexpr int64_t kPileUsePct = 70;                       // investigated groups: mean pile load against P1 MAX
constexpr int64_t kExtraPilesMax = 2;                     // piles beyond the least number
constexpr int64_t kSpacingMinQ = 12, kSpacingMaxQ = 18;   // pile spacing 3 to 4.5 ft, in quarter feet
constexpr int64_t kLoadFactorMinPct = 130, kLoadFactorMaxPct = 170;
constexpr int64_t kKernDivisor = 6;       // e <= side / 6 about each axis
constexpr int64_t kPartialDivisor = 4;    // e <= side / 4: the base may lift off
constexpr int64_t kPileEccDivisor = 8;    // pile groups: e <= extent / 8
constexpr int64_t kPileDesignEcc = kFoot;  // pile designs: e up to 1 ft
constexpr size_t kTitleColumns = 72;

// Materials, in the resolution they are written with.
constexpr int64_t kFpcTenths[] = {30, 35, 40, 45, 50};  // f'c 3 to 5 ksi
constexpr int kFpcChoices = sizeof kFpcTenths / sizeof kFpcTenths[0];
constexpr int64_t kFyGrade40 = 400, kFyGrade60 = 600;   // tenths of a ksi
constexpr int64_t kFsGrade40 = 200, kFsGrade60 = 240;   // allowable steel stress, tenths of a ksi
constexpr int64_t kWtsStep = 5;                         // thousandths of a kcf
constexpr int64_t kWtsMinSteps = 20, kWtsMaxSteps = 26; // soil 0.100 to 0.130 kcf
constexpr int64_t kCoverThree = 30, kCoverFour = 40;    // CL, tenths of an inch

// Pile data.
constexpr int64_t kCpMinQ = 4, kCpMaxQ = 6;             // CP 1 to 1.5 ft, in quarter feet
constexpr int64_t kPsminLow = 25, kPsminHigh = 30;      // PSMIN 2.5 or 3 ft, in tenths
constexpr int64_t kHalfFootTenths = 5;                   // half a foot in tenths of a foot
constexpr int64_t kPsmaxMinHalves = 10, kPsmaxMaxHalves = 15;  // PSMAX 5 to 7.5 ft
constexpr int64_t kDplMinQ = 2, kDplMaxQ = 4;           // DPL 0.5 to 1 ft
constexpr int64_t kPileDesignUsePct = 50;               // designs: mean pile load against P1 MAX at 25 piles
constexpr int kStartPilesMax = 6;                       // designs start from 4 to 6 piles

// Defaults the program applies, needed where a blank field enters a size.
constexpr int64_t kDefaultCP = 125;        // hundredths of a foot
constexpr int64_t kDefaultFpc = 30;        // tenths of a ksi

constexpr char kGroups[] = "2345A";  // groups of cases after the first, besides 1
constexpr int kOtherGroups = sizeof kGroups - 1;
constexpr const char* kLoadNames[] = {"DL  ", "DL+L", "LL1 ", "LL2 ", "WIND", "W+LL",
                                      "TEMP", "SHRK", "BRAK", "ICE ", "STRM", "SEIS"};
constexpr int kLoadNameCount = sizeof kLoadNames / sizeof kLoadNames[0];

enum class Fault { kNone, kNoLoadCases, kNoThickness, kNoAllowable, kBadLineId, kExtraLoadLine };
constexpr int kFaultKinds = 5;

int64_t CeilDiv(int64_t a, int64_t b) { return (a + b - 1) / b; }

int64_t Isqrt(int64_t n) {
  int64_t r = 0;
  while ((r + 1) * (r + 1) <= n) ++r;
  return r;
}

class ProblemDrawer {
 public:
  explicit ProblemDrawer(Draws& g) : g_(g) {}

  Problem Draw(const DrawOptions& options) {
    Problem p;
    p.pile = options.pile ? *options.pile : g_.Chance(kPilePerMille);
    p.design = options.design ? *options.design : g_.Chance(kDesignPerMille);
    p.service = options.service ? *options.service : g_.Chance(kServicePerMille);
    p.partial = !p.pile && g_.Chance(kPartialContactPerMille);
    Materials(p);
    int nlc = options.load_cases ? *options.load_cases
              : static_cast<int>(g_.Chance(kFewCasesPerMille)
                                     ? g_.Between(1, kFewCases)
                                     : g_.Between(kFewCases + 1, kMaxLoadCases));
    p.nlc = Given(nlc, kWhole);
    Column(p);
    int64_t hs_halves = g_.Between(0, kSoilHeightMaxHalves);
    if (hs_halves > 0) p.hs = Given(hs_halves * kHalfFoot, kHundredths);
    if (g_.Chance(kTurnedPerMille)) p.s = Given(2, kWhole);

    int64_t axial = 0;            // heaviest column load, tenths of a kip
    int64_t extent_b = 0, extent_d = 0;  // sides the eccentricities are measured against, hundredths
    if (p.pile) {
      Piles(p, &axial, &extent_b, &extent_d);
    } else {
      Spread(p, &axial, &extent_b, &extent_d);
    }
    for (int i = 1; i <= nlc; ++i) p.cases.push_back(Case(p, i, axial, extent_b, extent_d));
    if (options.faults && g_.Chance(kFaultPerMille)) Spoil(p);
    return p;
  }

 private:
  // A design-data field that may be left to its default.
  Fixed Optional(int64_t units, int decimals) {
    return g_.Chance(kBlankPerMille) ? Fixed{} : Given(units, decimals);
  }
  int64_t Quarters(int64_t lo, int64_t hi) { return kQuarterFoot * g_.Between(lo, hi); }

  void Materials(Problem& p) {
    int64_t fpc = kFpcTenths[g_.Between(0, kFpcChoices - 1)];
    p.fpc = Optional(fpc, kTenths);
    bool grade60 = g_.Chance(kGrade60PerMille);
    p.fy = Optional(grade60 ? kFyGrade60 : kFyGrade40, kTenths);
    // The allowable concrete stress 0.4 f'c, in tenths times 4: hundredths.
    if (g_.Chance(kFcGivenPerMille)) {
      p.fc = Given(4 * (p.fpc.given ? fpc : kDefaultFpc), kHundredths);
    }
    p.fs = Optional(grade60 ? kFsGrade60 : kFsGrade40, kTenths);
    p.wts = Optional(kWtsStep * g_.Between(kWtsMinSteps, kWtsMaxSteps), kThousandths);
    p.cl = Optional(g_.Chance(kThreeInchCoverPerMille) ? kCoverThree : kCoverFour, kTenths);
  }

  void Column(Problem& p) {
    int64_t bc = Quarters(kColumnMinQ, kColumnMaxQ);
    if (g_.Chance(kRoundColumnPerMille)) {
      p.dc = Given(bc, kHundredths);  // the diameter; BC stays blank
      return;
    }
    p.bc = Given(bc, kHundredths);
    p.dc = Given(g_.Chance(kSquareColumnPerMille) ? bc : Quarters(kColumnMinQ, kColumnMaxQ), kHundredths);
  }

  int64_t ColumnSide(const Problem& p) const {
    return std::max(p.bc.given ? p.bc.units : 0, p.dc.units);
  }

  void Spread(Problem& p, int64_t* axial, int64_t* extent_b, int64_t* extent_d) {
    int64_t asp_halves = g_.Between(kAspMinHalves, kAspMaxHalves);
    p.asp = Given(kHalfKsfTenths * asp_halves, kTenths);
    int64_t least_q = std::max(kFootingMinQ, ColumnSide(p) / kQuarterFoot + kColumnClearQ);
    if (p.design) {
      int64_t b_q = g_.Between(least_q, std::max(least_q, kStartMaxQ));
      int64_t d_q = g_.Between(least_q, std::max(least_q, kStartMaxQ));
      p.b = Given(b_q * kQuarterFoot, kHundredths);
      p.d = Given(d_q * kQuarterFoot, kHundredths);
      p.t = Given(Quarters(kThickMinQ, kStartThickMaxQ), kHundredths);
      p.db = Given(Quarters(kStepMinQ, kStepMaxQ), kHundredths);
      p.dd = Given(Quarters(kStepMinQ, kStepMaxQ), kHundredths);
      if (g_.Chance(kOneStepPerMille)) {
        // Only one side grows; the other is held at a size set by the site.
        bool grow_b = g_.Chance(kEvenChance);
        (grow_b ? p.dd : p.db) = Fixed{};
        (grow_b ? p.d : p.b) = Given(Quarters(kHeldSideMinQ, kFootingMaxQ), kHundredths);
      }
      p.dt = Given(Quarters(kStepMinQ, kStepMaxQ), kHundredths);
      p.rbd = Given(Quarters(kRatioMinQ, kRatioMaxQ), kHundredths);
      p.rdb = Given(Quarters(kRatioMinQ, kRatioMaxQ), kHundredths);
      *axial = kKip * g_.Between(kAxialMin, kAxialMax);
      // The plan the design will reach, roughly: load over allowable pressure.
      int64_t side = Isqrt(*axial * kFoot * kFoot / (kHalfKsfTenths * asp_halves));
      *extent_b = *extent_d = std::max(side, least_q * kQuarterFoot);
      return;
    }
    int64_t b_q = g_.Between(least_q, kFootingMaxQ);
    int64_t d_q = std::min(kFootingMaxQ,
                           b_q * g_.Between(kProportionMinPct, kProportionMaxPct) / kPercent);
    if (g_.Chance(kEvenChance)) std::swap(b_q, d_q);
    p.b = Given(b_q * kQuarterFoot, kHundredths);
    p.d = Given(d_q * kQuarterFoot, kHundredths);
    // The usual thickness grows from 1.5 ft under a 4 ft plan to 5 ft under 20 ft.
    int64_t t_q = kThickMinQ + (std::max(b_q, d_q) - kFootingMinQ) * (kThickMaxQ - kThickMinQ) /
                                   (kFootingMaxQ - kFootingMinQ);
    t_q = std::clamp(t_q + g_.Between(-kThickSpreadQ, kThickSpreadQ), kThickMinQ, kThickMaxQ);
    p.t = Given(t_q * kQuarterFoot, kHundredths);
    // Load: a share of what the allowable pressure carries on the plan
    // (tenths of ksf times square quarter feet over 16 gives tenths of kips).
    constexpr int64_t kSquareQuartersPerSquareFoot = 16;
    int64_t capacity = kHalfKsfTenths * asp_halves * b_q * d_q / kSquareQuartersPerSquareFoot;
    *axial = std::clamp(capacity * g_.Between(kUsedAspMinPct, kUsedAspMaxPct) / kPercent,
                        kKip * kAxialMin, kKip * kAxialMax);
    *extent_b = p.b.units;
    *extent_d = p.d.units;
  }

  void Piles(Problem& p, int64_t* axial, int64_t* extent_b, int64_t* extent_d) {
    p.cp = Optional(Quarters(kCpMinQ, kCpMaxQ), kHundredths);
    p.psmin = Optional(g_.Chance(kEvenChance) ? kPsminLow : kPsminHigh, kTenths);
    p.psmax = Optional(kHalfFootTenths * g_.Between(kPsmaxMinHalves, kPsmaxMaxHalves), kTenths);
    p.dpl = Optional(Quarters(kDplMinQ, kDplMaxQ), kHundredths);
    int64_t p1max = kPileLoadStep * g_.Between(kPileLoadMinFives, kPileLoadMaxFives);  // kips
    int64_t load = g_.Between(kAxialMin, kAxialMax);  // kips
    // At most 25 piles, each carrying a share of P1 MAX that leaves room
    // for the moments (a design must find its pattern among the 25).
    int64_t use_pct = p.design ? kPileDesignUsePct : kPileUsePct;
    load = std::min(load, kMaxPiles * p1max * use_pct / kPercent);
    *axial = kKip * load;
    p.p1max = Given(kKip * p1max, kTenths);
    p.p3min = g_.Chance(kNoUpliftPerMille)
                  ? Given(0, kTenths)
                  : Given(-kKip * kPileLoadStep * g_.Between(1, kUpliftMaxFives), kTenths);
    int piles = static_cast<int>(
        std::clamp(CeilDiv(load * kPercent, p1max * kPileUsePct) + g_.Between(0, kExtraPilesMax),
                   int64_t{kMinPiles}, int64_t{kMaxPiles}));

    if (p.design) {
      if (g_.Chance(kEvenChance)) p.np = Given(g_.Between(kMinPiles, kStartPilesMax), kWhole);
      if (g_.Chance(kEvenChance)) {  // least plan
        p.b = Given(Quarters(kFootingMinQ, kStartMaxQ), kHundredths);
        p.d = Given(Quarters(kFootingMinQ, kStartMaxQ), kHundredths);
      }
      p.t = Given(Quarters(kPileThickMinQ, kStartPileThickMaxQ), kHundredths);
      p.dt = Given(Quarters(kStepMinQ, kStepMaxQ), kHundredths);
      if (!p.s.given && g_.Chance(kPileOptionPerMille)) p.s = Given(1, kWhole);
      *extent_b = *extent_d = kPileDesignEcc * kPileEccDivisor;
      return;
    }
    LayOutPiles(p, piles, Quarters(kSpacingMinQ, kSpacingMaxQ));
    p.t = Given(Quarters(kPileThickMinQ, kPileThickMaxQ), kHundredths);
    *extent_b = p.b.units;
    *extent_d = p.d.units;
  }

  // A moment (tenths of kip-ft) of the axial load at an eccentricity of up
  // to extent / divisor (hundredths of a foot), either sign.
  int64_t Moment(int64_t axial, int64_t extent, int64_t divisor) {
    int64_t e = g_.Between(0, extent / divisor);
    int64_t m = std::min(axial * e / kFoot, kKip * kMomentMax);
    return g_.Chance(kEvenChance) ? m : -m;
  }

  int64_t Shear(int64_t axial) {
    int64_t v = g_.Between(0, std::min(kKip * kShearMax, axial * kShearOfAxialPct / kPercent));
    return g_.Chance(kEvenChance) ? v : -v;
  }

  LoadCase Case(const Problem& p, int i, int64_t heaviest, int64_t extent_b, int64_t extent_d) {
    LoadCase c;
    c.group = i == 1 || g_.Chance(kGroupOnePerMille) ? '1' : kGroups[g_.Between(0, kOtherGroups - 1)];
    c.id = LoadName(i);
    int64_t axial = i == 1 ? heaviest : heaviest * g_.Between(kCaseMinPct, kPercent) / kPercent;
    int64_t divisor = p.pile ? kPileEccDivisor : p.partial ? kPartialDivisor : kKernDivisor;
    // MT turns the footing about an axis along B (pressure varying along D),
    // ML about an axis along D.
    int64_t service[kServiceValues];  // PS, MTS, VTS, MLS, VLS in tenths of kips and kip-ft
    service[0] = axial;
    service[1] = Moment(axial, extent_d, divisor);
    service[2] = Shear(axial);
    service[3] = Moment(axial, extent_b, divisor);
    service[4] = Shear(axial);
    int64_t factor = g_.Between(kLoadFactorMinPct, kLoadFactorMaxPct);
    bool factored_given = !(p.service && g_.Chance(kNoFactoredPerMille));
    for (int k = 0; k < kServiceValues; ++k) {
      c.value[k] = Given(service[k], kTenths);
      if (factored_given) c.value[kServiceValues + k] = Given(service[k] * factor / kPercent, kTenths);
    }
    return c;
  }

  void Spoil(Problem& p) {
    p.faulty = true;
    switch (static_cast<Fault>(g_.Between(1, kFaultKinds))) {
      case Fault::kNoLoadCases:
        p.nlc = Given(0, kWhole);
        break;
      case Fault::kNoThickness:
        p.t = Fixed{};
        break;
      case Fault::kNoAllowable:
        (p.pile ? p.p1max : p.asp) = Fixed{};
        break;
      case Fault::kBadLineId:
        p.cases[g_.Between(0, static_cast<int64_t>(p.cases.size()) - 1)].line_id = '4';
        break;
      case Fault::kExtraLoadLine:
      case Fault::kNone:
        p.cases.push_back(p.cases.back());
        break;
    }
  }

  Draws& g_;
};


// The pile patterns of investigated footings, by number of piles.
constexpr PileLayout kPileLayouts[kMaxPiles + 1] = {
    {}, {}, {}, {},  // no pattern has fewer than four piles
    {5, 5, 1, 1},  // 4 piles
    {7, 7, 1, 1},  // 5 piles
    {10, 5, 1, 1},  // 6 piles
    {10, 10, 1, 1},  // 7 piles
    {10, 10, 1, 1},  // 8 piles
    {10, 10, 1, 1},  // 9 piles
    {5, 10, 3, 1},  // 10 piles
    {5, 10, 3, 1},  // 11 piles
    {5, 10, 3, 1},  // 12 piles
    {7, 7, 2, 2},  // 13 piles
    {5, 5, 3, 3},  // 14 piles
    {10, 10, 2, 1},  // 15 piles
    {5, 5, 3, 3},  // 16 piles
    {7, 7, 3, 3},  // 17 piles
    {5, 10, 3, 2},  // 18 piles
    {5, 10, 3, 2},  // 19 piles
    {5, 10, 3, 2},  // 20 piles
    {10, 10, 2, 2},  // 21 piles
    {10, 10, 2, 2},  // 22 piles
    {10, 10, 2, 2},  // 23 piles
    {10, 10, 2, 2},  // 24 piles
    {10, 10, 2, 2},  // 25 piles
};

}  // namespace

Problem DrawRealisticProblem(Draws& draws, const DrawOptions& options) {
  return ProblemDrawer(draws).Draw(options);
}

std::string RealisticTitle(const Problem& p, int64_t route, int64_t bridge, int64_t pier) {
  char title[2 * kTitleColumns];  // room for the longest title before it is cut
  std::snprintf(title, sizeof title, "RTE %d BR %04d PIER %d %s FOOTING %s %s",
                static_cast<int>(route), static_cast<int>(bridge), static_cast<int>(pier),
                p.pile ? "PILE" : "SPREAD", p.design ? "DESIGN" : "INVESTIGATION",
                p.service ? "SERVICE LOAD" : "LOAD FACTOR");
  return std::string(title).substr(0, kTitleColumns);
}

const PileLayout& PileLayoutFor(int piles) { return kPileLayouts[piles]; }

void LayOutPiles(Problem& p, int piles, int64_t spacing) {
  const PileLayout& layout = kPileLayouts[piles];
  // Tenths times hundredths: thousandths of a foot.
  int64_t bp = layout.bp_tenths * spacing;
  int64_t dp = layout.dp_tenths * spacing;
  p.np = Given(piles, kWhole);
  p.bp = Given(bp, kThousandths);
  p.dp = Given(dp, kThousandths);
  int64_t cp = p.cp.given ? p.cp.units : kDefaultCP;
  constexpr int64_t kThousandthsPerHundredth = 10;
  int64_t b = CeilDiv(CeilDiv(2 * layout.outer_b * bp, kThousandthsPerHundredth) + 2 * cp,
                      kQuarterFoot) * kQuarterFoot;
  int64_t d = CeilDiv(CeilDiv(2 * layout.outer_d * dp, kThousandthsPerHundredth) + 2 * cp,
                      kQuarterFoot) * kQuarterFoot;
  p.b = Given(b, kHundredths);
  p.d = Given(d, kHundredths);
}

std::string LoadName(int i) {
  if (i >= 1 && i <= kLoadNameCount) return kLoadNames[i - 1];
  return "LC" + std::to_string(i);
}

}  // namespace footing::bench
