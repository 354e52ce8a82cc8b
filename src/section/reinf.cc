#include "section/reinf.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace footing {
namespace {

// Passes of the bar-size repetition before the choice is settled. A size
// only comes back when the fewer-than-two-bars rule makes the choice swing
// between a small and a large bar; eight sizes can each be tried once.
constexpr int kBarPassLimit = 10;
// Newton steps on the neutral axis; it converges in a handful.
constexpr int kNewtonLimit = 100;
// Bar counts beyond this are meaningless (and print as asterisks); the
// bound keeps the conversion to an integer defined.
constexpr float kMaxBars = 1.0e9f;

// The steps of the layers' order.
constexpr StepDef kMTD{"MTD", "", "kip-ft/ft", "9.1"};
constexpr StepDef kMLD{"MLD", "", "kip-ft/ft", "9.1"};
constexpr StepDef kGFMT{"GFMT", "", "", "9.1"};
constexpr StepDef kGFML{"GFML", "", "", "9.1"};
constexpr StepDef kGFVT{"GFVT", "", "", "9.1"};
constexpr StepDef kGFVL{"GFVL", "", "", "9.1"};
constexpr StepDef kGFVP{"GFVP", "", "", "9.1"};
constexpr StepDef kRatioL{"RL", "MLD / GFML", "kip-ft/ft", "9.1"};
constexpr StepDef kRatioT{"RT", "MTD / GFMT", "kip-ft/ft", "9.1"};
constexpr StepDef kVPDService{"VPD", "min(0.8 + 2 / BETA, 1.8) * SQFC * GFVP", "ksi", "8.1"};
constexpr StepDef kDb{"db", "", "in", "9.1"};
constexpr StepDef kUpperDBAR{"DBAR", "DBAR - db", "in", "9.1"};

// The stresses of each direction in the service-load method, raised by the
// group factors of its own governing rows.
constexpr StepDef kFSDT{"FSD", "FS * GFMT", "ksi", "8.1"};
constexpr StepDef kFCDT{"FCD", "FC * GFMT", "ksi", "8.1"};
constexpr StepDef kVBDT{"VBD", "VC * GFVT", "ksi", "8.1"};
constexpr StepDef kFSDL{"FSD", "FS * GFML", "ksi", "8.1"};
constexpr StepDef kFCDL{"FCD", "FC * GFML", "ksi", "8.1"};
constexpr StepDef kVBDL{"VBD", "VC * GFVL", "ksi", "8.1"};
constexpr GroupFactorNames kTranFactors{kFSDT, kFCDT, kVBDT};
constexpr GroupFactorNames kLongFactors{kFSDL, kFCDL, kVBDL};

// One layer.
constexpr StepDef kMTran{"M", "MTD", "kip-ft/ft", "9.2"};
constexpr StepDef kMLong{"M", "MLD", "kip-ft/ft", "9.2"};
constexpr StepDef kLTran{"L", "B", "ft", "9.3"};
constexpr StepDef kLLong{"L", "D", "ft", "9.3"};
constexpr StepDef kW{"W", "12 * L", "in", "9.3"};
constexpr StepDef kHDIAFirst{"HDIA", "", "in", "9.2"};
constexpr StepDef kDIA{"DIA", "", "in", "9.3"};
constexpr StepDef kHDIA{"HDIA", "DIA / 2", "in", "9.4"};
constexpr StepDef kDS{"DS", "DBAR - HDIA", "in", "9.2"};
constexpr StepDef kDSKept{"DS", "", "in", "9.5"};
constexpr StepDef kDSSection{"DS", "DBAR - 0.375", "in", "9.5"};
constexpr StepDef kBD{"BD", "12 * DS", "in2", "8.4"};
constexpr StepDef kVBSEC{"VBSEC", "BD * VBD", "kips/ft", "9.5"};
constexpr StepDef kVPSEC{"VPSEC", "BD * VPD", "kips/ft", "9.5"};

// The steel needed: service-load method.
constexpr StepDef kCubicA{"a", "2 * FSD", "ksi", "9.2"};
constexpr StepDef kCubicB{"b", "-6 * FSD * DS", "kips/in", "9.2"};
constexpr StepDef kCubicC{"c", "-12 * M * N", "kip-in/ft", "9.2"};
constexpr StepDef kCubicE{"e", "12 * M * N * DS", "kip-in2/ft", "9.2"};
constexpr StepDef kX0{"x", "0.375 * DS", "in", "9.2"};
constexpr StepDef kCubicF{"f", "((a * x + b) * x + c) * x + e", "kip-in2/ft", "9.2"};
constexpr StepDef kCubicG{"g", "((3 * a) * x + 2 * b) * x + c", "kip-in/ft", "9.2"};
constexpr StepDef kDelta{"delta", "f / g", "in", "9.2"};
constexpr StepDef kXNext{"x", "x - delta", "in", "9.2"};
constexpr StepDef kJD{"JD", "DS - x / 3", "in", "9.2"};
constexpr StepDef kASService{"AS", "12 * M / (FSD * JD)", "in2/ft", "9.2"};
constexpr StepDef kFCACT{"FCACT", "24 * M / (12 * x * JD)", "ksi", "9.2"};
// The steel needed: load-factor method.
constexpr StepDef kQ{"Q", "12 * M / (0.9 * 12 * FPC * (DS * DS))", "", "9.2"};
constexpr StepDef kASFactored{"AS", "(0.85 - sqrt(0.7225 - 1.7 * Q)) * 12 * DS * FPC / FY",
                              "in2/ft", "9.2"};
constexpr StepDef kQ1{"Q1", "ASMF * HSQ / (DS * DS)", "", "9.2"};
constexpr StepDef kAS1{"AS1", "(0.85 - sqrt(0.7225 - 1.7 * Q1)) * 12 * DS * FPC / FY", "in2/ft",
                       "9.2"};
constexpr StepDef kASMinimum{"AS", "max(AS, min(1.333333 * AS, AS1))", "in2/ft", "9.2"};
constexpr StepDef kASNoMinimum{"AS", "max(AS, 1.333333 * AS)", "in2/ft", "9.2"};

// The bars.
constexpr StepDef kASTOT{"ASTOT", "L * AS", "in2", "9.3"};
constexpr StepDef kAREA{"AREA", "", "in2", "9.3"};
constexpr StepDef kNBAR{"NBAR", "ceil(ASTOT / AREA)", "", "9.3"};
constexpr StepDef kSPAC{"SPAC", "trunc(8 * (W / NBAR)) / 8", "in", "9.3"};
constexpr StepDef kNoSPAC{"SPAC", "0", "in", "9.3"};
constexpr StepDef kNBARWide{"NBAR", "trunc(W / 18 + 0.5)", "", "9.3"};
constexpr StepDef kSPACWide{"SPAC", "W / NBAR", "in", "9.3"};
constexpr StepDef kNSIZE{"NSIZE", "", "", "9.3"};
constexpr StepDef kGivenNBAR{"NBAR", "", "", "9.3"};
constexpr StepDef kGivenSPAC{"SPAC", "", "in", "9.3"};
constexpr StepDef kASC{"ASC", "NBAR * AREA / L", "in2/ft", "9.3"};

int32_t ToCount(float r) {
  if (!(r < kMaxBars)) r = kMaxBars;  // also NaN
  if (r < -kMaxBars) r = -kMaxBars;
  return static_cast<int32_t>(r);
}

// A heading or note with a number in it, made only when steps are kept.
template <typename Rec>
void Heading(Rec& rec, const char* before, int n, const char* after) {
  if constexpr (Rec::kOn) rec.Heading(before + std::to_string(n) + after);
}
template <typename Rec>
void Note(Rec& rec, const char* before, int n, const char* after) {
  if constexpr (Rec::kOn) rec.Note(before + std::to_string(n) + after);
}

// The neutral axis x of the cracked section with the steel at FSD under
// moment M at depth DS: the root between 0 and DS of a x^3 + b x^2 + c x + e,
// by Newton's method.
template <typename Rec>
float NeutralAxis(float M, float DS, const DesignValues& v, const DesignStresses& d, Rec& rec) {
  float a = 2.0f * d.FSD;
  float b = -6.0f * d.FSD * DS;
  float c = -kInPerFt * M * v.N;
  float e = kInPerFt * M * v.N * DS;
  float x = kNeutralAxisStart * DS;
  rec.Put(kCubicA, a, d.FSD);
  rec.Put(kCubicB, b, d.FSD, DS);
  rec.Put(kCubicC, c, M, v.N);
  rec.Put(kCubicE, e, M, v.N, DS);
  rec.Put(kX0, x, DS);
  for (int i = 0; i < kNewtonLimit; ++i) {
    float f = ((a * x + b) * x + c) * x + e;
    float g = ((3.0f * a) * x + 2.0f * b) * x + c;
    rec.Put(kCubicF, f, a, x, b, c, e);
    rec.Put(kCubicG, g, a, x, b, c);
    if (g == 0) {
      rec.Note("g = 0: the cubic is flat here, no step to take.");
      break;  // the cubic is flat here: no step to take
    }
    float delta = f / g;
    rec.Put(kDelta, delta, f, g);
    float next = x - delta;
    rec.Put(kXNext, next, x, delta);
    x = next;
    if (!(std::fabs(delta) > TOL)) {
      rec.Note("|delta| <= 0.01 in: the neutral axis is found.");
      break;
    }
  }
  return x;
}

// The required steel per foot AS, and in the service-load method the
// concrete stress FCACT, for moment M at depth DS. False when no amount of
// steel carries M (AS is then left as it was).
template <typename Rec>
bool RequiredSteel(float M, float DS, float HSQ, const DesignValues& v, const DesignStresses& d,
                   DirectionResult& r, Rec& rec) {
  if (v.is_service_load()) {
    const float x = NeutralAxis(M, DS, v, d, rec);
    float JD = DS - x / 3.0f;
    rec.Put(kJD, JD, DS, x);
    // Steel whose allowable stress and lever arm make no couple carries no
    // moment, however much of it there is.
    const float steel_couple = d.FSD * JD;
    if (steel_couple == 0) {
      rec.Note("FSD x JD = 0: no amount of steel carries the moment.");
      return false;
    }
    r.AS = kInPerFt * M / steel_couple;
    rec.Put(kASService, r.AS, M, d.FSD, JD);
    // Concrete with no compression zone (or no lever arm) would have to
    // take the moment at an unbounded stress.
    const float concrete_couple = BW * x * JD;
    r.FCACT = concrete_couple != 0 ? kTriangleInPerFt * M / concrete_couple
                                   : std::numeric_limits<float>::infinity();
    if (concrete_couple != 0) rec.Put(kFCACT, r.FCACT, M, x, JD);
  } else {
    // A section whose concrete strength and depth give it no strength
    // (their product underflows) carries no moment with any steel.
    const float strength = PHIF * BW * v.FPC * (DS * DS);
    if (strength == 0) return false;
    float Q = kInPerFt * M / strength;
    rec.Put(kQ, Q, M, v.FPC, DS);
    float root = kBlockFactorSquared - kTwiceBlockFactor * Q;
    if (!(root >= 0)) {
      rec.Note("0.7225 - 1.7 Q < 0: no amount of steel carries the moment.");
      return false;
    }
    r.AS = (kBlockFactor - std::sqrt(root)) * BW * DS * v.FPC / v.FY;
    rec.Put(kASFactored, r.AS, Q, DS, v.FPC, v.FY);
    // Minimum steel: that for 1.2 times the cracking moment of the strip.
    // When not even that can be carried, the rule asks no more than 4/3 AS.
    float Q1 = v.ASMF * HSQ / (DS * DS);
    rec.Put(kQ1, Q1, v.ASMF, HSQ, DS);
    float root1 = kBlockFactorSquared - kTwiceBlockFactor * Q1;
    float AS1 = root1 >= 0 ? (kBlockFactor - std::sqrt(root1)) * BW * DS * v.FPC / v.FY
                           : std::numeric_limits<float>::infinity();
    const float needed = r.AS;
    r.AS = std::max(r.AS, std::min(kMinSteelFactor * r.AS, AS1));
    if (root1 >= 0) {
      rec.Put(kAS1, AS1, Q1, DS, v.FPC, v.FY);
      rec.Put(kASMinimum, r.AS, needed, AS1);
    } else {
      rec.Note("0.7225 - 1.7 Q1 < 0: the minimum steel asks no more than 1.333333 AS.");
      rec.Put(kASNoMinimum, r.AS, needed);
    }
  }
  return std::isfinite(r.AS);
}

// One design pass at half bar diameter HDIA: depth, steel, bars. The steel
// provided per foot goes to *ASC.
template <typename Rec>
SectionNote DesignPass(float M, float L, float W, float HDIA, float DBAR, float HSQ,
                       const DesignValues& v, const DesignStresses& d, DirectionResult& r,
                       float* ASC, Rec& rec) {
  r.DS = DBAR - HDIA;
  rec.Put(kDS, r.DS, DBAR, HDIA);
  if (!(r.DS > 0)) {
    rec.Note("DS <= 0: the thickness leaves no effective depth below the cover.");
    return SectionNote::kNoDepth;
  }
  if (!RequiredSteel(M, r.DS, HSQ, v, d, r, rec)) return SectionNote::kCannotCarry;
  float ASTOT = L * r.AS;
  rec.Put(kASTOT, ASTOT, L, r.AS);
  Bars bars = ChooseBars(ASTOT, W, rec);
  r.NBAR = bars.NBAR;
  r.NSIZE = bars.NSIZE;
  r.SPAC = bars.SPAC;
  *ASC = static_cast<float>(r.NBAR) * AREA[r.NSIZE] / L;
  rec.Put(kASC, *ASC, static_cast<float>(r.NBAR), AREA[r.NSIZE], L);
  return SectionNote::kNone;
}

// No bars, no area, no capacities; the depth stays. The shears are those of
// the concrete section under the layer's bars as a design of it would
// start: at DBAR less the half bar HD0.
template <typename Rec>
DirectionResult Cleared(float DS, SectionNote note, float DBAR, const DesignStresses& d,
                        Rec& rec) {
  DirectionResult r;
  r.DS = DS;
  r.note = note;
  const float section_depth = DBAR - HD0;
  rec.Heading("No bars: the shear capacities of the concrete section");
  rec.Put(kDSSection, section_depth, DBAR);
  if (section_depth > 0) {
    const Strip s = StripOf(section_depth, 0.0f);
    r.VBSEC = s.BD * d.VBD;
    r.VPSEC = s.BD * d.VPD;
    rec.Put(kBD, s.BD, section_depth);
    rec.Put(kVBSEC, r.VBSEC, s.BD, d.VBD);
    rec.Put(kVPSEC, r.VPSEC, s.BD, d.VPD);
  } else {
    rec.Note("No depth below the cover: no shear capacity.");
  }
  rec.Given(kDSKept, r.DS, "the depth the layer keeps without bars");
  return r;
}

// Bars cut to whole eighths of an inch.
float ToEighths(float SPAC) { return std::trunc(8.0f * SPAC) / 8.0f; }

// The trial of bar size n; true when it is taken.
template <typename Rec>
bool TryBarSize(int n, float ASTOT, float W, Bars& b, Rec& rec) {
  Heading(rec, "Bar size #", n, "");
  rec.Given(kAREA, AREA[n], "the area of a bar of this size");
  float R = ASTOT / AREA[n];
  b.NBAR = ToCount(R);
  if (R > static_cast<float>(b.NBAR)) b.NBAR = b.NBAR + 1;
  rec.Put(kNBAR, static_cast<float>(b.NBAR), ASTOT, AREA[n]);
  b.SPAC = b.NBAR >= 2 ? W / static_cast<float>(b.NBAR) : 0.0f;
  b.SPAC = ToEighths(b.SPAC);  // whole eighths of an inch
  if (b.NBAR >= 2) {
    rec.Put(kSPAC, b.SPAC, W, static_cast<float>(b.NBAR));
  } else {
    rec.Note("Fewer than two bars: no spacing.");
    rec.Put(kNoSPAC, b.SPAC);
  }
  if (b.SPAC > SMAX) {
    // A light requirement: bars at about the largest spacing.
    rec.Note("SPAC > 18 in: the bars at about the largest spacing, and this size taken.");
    b.NBAR = ToCount(W / SMAX + 0.5f);
    b.SPAC = W / static_cast<float>(b.NBAR);
    rec.Put(kNBARWide, static_cast<float>(b.NBAR), W);
    rec.Put(kSPACWide, b.SPAC, W, static_cast<float>(b.NBAR));
    b.NSIZE = n;
    return true;
  }
  if (b.SPAC >= static_cast<float>(n)) {
    Note(rec, "SPAC >= ", n, " in, the size number in inches: this size is taken.");
    b.NSIZE = n;
    return true;
  }
  Note(rec, "SPAC < ", n, " in, the size number in inches: the next size.");
  return false;
}

}  // namespace

float SpacedWidth(float L) { return kInPerFt * (L - SIDECL); }

bool InTable(int32_t NSIZE) { return NSIZE >= kSmallestTableBar && NSIZE <= kLargestTableBar; }

GivenBars GivenOf(const BarsData& bars, Word direction, float L) {
  const bool is_long = direction == kLong;
  GivenBars g;
  g.NSIZE = is_long ? bars.LSIZE : bars.TSIZE;
  const int32_t count = is_long ? bars.LNBAR : bars.TNBAR;
  const float spacing = is_long ? bars.LSPAC : bars.TSPAC;
  g.given = g.NSIZE != 0 || count != 0 || spacing != 0;
  const float W = SpacedWidth(L);
  if (count != 0) {
    g.NBAR = count;
    g.SPAC = count >= 2 ? ToEighths(W / static_cast<float>(count)) : 0.0f;
  } else if (spacing > 0) {
    g.NBAR = ToCount(W / spacing);  // the whole spacings that fit
    g.SPAC = spacing;
  }
  return g;
}

template <typename Rec>
DirectionResult GIVDIR(const GivenBars& bars, float M, float L, float DBAR, float HSQ,
                       const DesignValues& v, const DesignStresses& d, Rec& rec) {
  const int32_t NSIZE = InTable(bars.NSIZE) ? bars.NSIZE : 0;  // the data rules keep it there
  DirectionResult r;
  r.DS = DBAR - DIA[NSIZE] / 2.0f;
  rec.Note("The bars of the existing footing, as its bars line gives them.");
  rec.Given(kNSIZE, static_cast<float>(NSIZE), "the bars line");
  rec.Given(kGivenNBAR, static_cast<float>(bars.NBAR), "the bars line (or the spacings that fit)");
  rec.Given(kGivenSPAC, bars.SPAC, "the bars line (or the width over the bars)");
  rec.Given(kDIA, DIA[NSIZE], "the diameter of the bars");
  rec.Put(kHDIA, DIA[NSIZE] / 2.0f, DIA[NSIZE]);
  rec.Put(kDS, r.DS, DBAR, DIA[NSIZE] / 2.0f);
  if (!(r.DS > 0)) r = Cleared(r.DS, SectionNote::kNoDepth, DBAR, d, rec);
  r.given = true;
  r.NSIZE = NSIZE;
  r.NBAR = bars.NBAR;
  r.SPAC = bars.SPAC;
  if (r.note == SectionNote::kNoDepth) return r;
  // The required steel and the concrete stress a design computes at this
  // depth; a section no steel makes carry its moment says so, and keeps
  // the capacities of its bars for the checks.
  if (M > 0 && !RequiredSteel(M, r.DS, HSQ, v, d, r, rec)) {
    r.AS = 0;
    r.FCACT = 0;
    r.note = SectionNote::kCannotCarry;
  }
  const float ASC = static_cast<float>(r.NBAR) * AREA[r.NSIZE] / L;
  rec.Given(kAREA, AREA[r.NSIZE], "the area of a bar of this size");
  rec.Put(kASC, ASC, static_cast<float>(r.NBAR), AREA[r.NSIZE], L);
  const Capacities c = CapacitiesOf(StripOf(r.DS, ASC), v, d, rec);
  r.MTCAP = c.MTCAP;
  r.VBCAP = c.VBCAP;
  r.VPCAP = c.VPCAP;
  r.VBSEC = c.VBCAP;
  r.VPSEC = c.VPCAP;
  return r;
}

template DirectionResult GIVDIR(const GivenBars&, float, float, float, float, const DesignValues&,
                                const DesignStresses&, NoSteps&);
template DirectionResult GIVDIR(const GivenBars&, float, float, float, float, const DesignValues&,
                                const DesignStresses&, StepRecorder&);


template <typename Rec>
Bars ChooseBars(float ASTOT, float W, Rec& rec) {
  Bars b;
  for (int n = NBMIN; n <= NBMAX; ++n) {
    if (TryBarSize(n, ASTOT, W, b, rec)) {
      rec.Given(kNSIZE, static_cast<float>(b.NSIZE), "the bar size chosen");
      return b;
    }
  }
  b.NSIZE = NBMAX;  // with the count and spacing of its trial
  rec.Note("No size passes: size 11 is taken with the count and spacing of its trial.");
  rec.Given(kNSIZE, static_cast<float>(b.NSIZE), "the bar size chosen");
  return b;
}

template Bars ChooseBars(float, float, NoSteps&);
template Bars ChooseBars(float, float, StepRecorder&);

namespace {

// The repetition of a choice that swings between sizes: settled on the bar
// chosen at the depth of the largest bar tried (a smaller depth, hence at
// least the steel needed), then the required area, the concrete stress and
// the capacities at that bar's own depth, so that bar and depth belong
// together. The note of a pass that failed, if any.
template <typename Rec>
SectionNote SettleSwing(float M, float L, float W, float at, float DBAR, float HSQ,
                        const DesignValues& v, const DesignStresses& d, DirectionResult& r,
                        float* ASC, Rec& rec) {
  rec.Note("The bar choice swings between sizes: it is settled at the depth of the largest "
           "bar tried.");
  SectionNote note;
  for (;;) {  // ends: the half-diameter grows with every repetition
    rec.Heading("Settling pass at the half-diameter of the largest bar tried");
    rec.Given(kHDIAFirst, at, "the half-diameter of the largest bar tried");
    note = DesignPass(M, L, W, at, DBAR, HSQ, v, d, r, ASC, rec);
    if (note != SectionNote::kNone) return note;
    float chosen = DIA[r.NSIZE] / 2.0f;
    if (chosen <= at) break;
    at = chosen;
  }
  r.DS = DBAR - DIA[r.NSIZE] / 2.0f;
  rec.Heading("The steel needed at the depth of the bar chosen");
  rec.Given(kDIA, DIA[r.NSIZE], "the diameter of the bar chosen");
  rec.Put(kHDIA, DIA[r.NSIZE] / 2.0f, DIA[r.NSIZE]);
  rec.Put(kDS, r.DS, DBAR, DIA[r.NSIZE] / 2.0f);
  RequiredSteel(M, r.DS, HSQ, v, d, r, rec);  // less than at the smaller depth, so it holds
  return SectionNote::kNone;
}

}  // namespace

template <typename Rec>
DirectionResult DESDIR(float M, float L, float DBAR, float DS, float HSQ, const DesignValues& v,
                       const DesignStresses& d, Rec& rec) {
  const float W = SpacedWidth(L);
  if (!(M > 0)) {
    rec.Note("M <= 0: no demand for bottom steel; the layer gets no bars.");
    return Cleared(DS, SectionNote::kNone, DBAR, d, rec);  // no bottom-steel demand
  }
  rec.Put(kW, W, L);
  DirectionResult r;
  float ASC = 0;
  float HDIA = HD0;
  float largest = HDIA;  // largest half-diameter tried
  for (int pass = 1;; ++pass) {
    Heading(rec, "Pass ", pass, " of the bar choice");
    if (pass == 1) rec.Given(kHDIAFirst, HDIA, "half a #6 bar, assumed first");
    SectionNote note = DesignPass(M, L, W, HDIA, DBAR, HSQ, v, d, r, &ASC, rec);
    if (note != SectionNote::kNone) return Cleared(r.DS, note, DBAR, d, rec);
    float half = DIA[r.NSIZE] / 2.0f;
    rec.Given(kDIA, DIA[r.NSIZE], "the diameter of the bar chosen");
    rec.Put(kHDIA, half, DIA[r.NSIZE]);
    if (half == HDIA) {
      rec.Note("The bar chosen has the half-diameter assumed: the depth stands.");
      break;
    }
    if (pass == kBarPassLimit) {
      note = SettleSwing(M, L, W, std::max(largest, half), DBAR, HSQ, v, d, r, &ASC, rec);
      if (note != SectionNote::kNone) return Cleared(r.DS, note, DBAR, d, rec);
      break;
    }
    rec.Note("Another half-diameter than assumed: the pass is repeated at the depth of this bar.");
    HDIA = half;
    largest = std::max(largest, half);
  }
  rec.Heading("Capacities with the steel provided");
  const Capacities c = CapacitiesOf(StripOf(r.DS, ASC), v, d, rec);
  r.MTCAP = c.MTCAP;
  r.VBCAP = c.VBCAP;
  r.VPCAP = c.VPCAP;
  r.VBSEC = c.VBCAP;
  r.VPSEC = c.VPCAP;
  return r;
}

template DirectionResult DESDIR(float, float, float, float, float, const DesignValues&,
                                const DesignStresses&, NoSteps&);
template DirectionResult DESDIR(float, float, float, float, float, const DesignValues&,
                                const DesignStresses&, StepRecorder&);

namespace {

// The source of a value of a governing row, for a given step.
std::string RowSource(const char* what, const GoverningTable& TBL, GovRow row) {
  return std::string(what) + " of the " + std::string(Info(row).label, 6) + " row (load case " +
         std::to_string(TBL.case_of(row)) + ")";
}

// Which direction is designed first and lies lowest.
template <typename Rec>
void LayerOrder(const GoverningTable& TBL, float long_ratio, float tran_ratio, bool long_first,
                Rec& rec) {
  if constexpr (Rec::kOn) {
    rec.Heading("The two layers: the larger moment over its group factor lies lowest");
    rec.Given(kMTD, TBL[GovRow::kMaxMT][Cell::FMT], RowSource("FMT", TBL, GovRow::kMaxMT));
    rec.Given(kGFMT, TBL[GovRow::kMaxMT][Cell::GF], RowSource("GF", TBL, GovRow::kMaxMT));
    rec.Given(kMLD, TBL[GovRow::kMaxML][Cell::FML], RowSource("FML", TBL, GovRow::kMaxML));
    rec.Given(kGFML, TBL[GovRow::kMaxML][Cell::GF], RowSource("GF", TBL, GovRow::kMaxML));
    rec.Put(kRatioL, long_ratio, TBL[GovRow::kMaxML][Cell::FML], TBL[GovRow::kMaxML][Cell::GF]);
    rec.Put(kRatioT, tran_ratio, TBL[GovRow::kMaxMT][Cell::FMT], TBL[GovRow::kMaxMT][Cell::GF]);
    rec.Note(long_first ? "RL >= RT: the LONG bars (moment ML, spread across D) lie lowest."
                        : "RL < RT: the TRAN bars (moment MT, spread across B) lie lowest.");
  }
}

// The stresses of a layer as steps: in the service-load method raised by
// the group factors of its own governing rows, in the load-factor method
// those of the method (the punching stress is the driver's).
template <typename Rec>
void LayerStresses(const GoverningTable& TBL, bool tran, float BETA, const DesignValues& v,
                   const DesignStresses& d, Rec& rec) {
  if constexpr (Rec::kOn) {
    if (!v.is_service_load()) {
      LoadFactorStresses(v, rec);
      return;
    }
    const GovRow moment_row = tran ? GovRow::kMaxMT : GovRow::kMaxML;
    const GovRow shear_row = tran ? GovRow::kMaxVT : GovRow::kMaxVL;
    const float gf_moment = TBL[moment_row][Cell::GF], gf_shear = TBL[shear_row][Cell::GF];
    const float gf_punching = TBL[GovRow::kMaxVP][Cell::GF];
    rec.Given(tran ? kGFVT : kGFVL, gf_shear, RowSource("GF", TBL, shear_row));
    rec.Given(kGFVP, gf_punching, RowSource("GF", TBL, GovRow::kMaxVP));
    ServiceStresses(v, gf_moment, gf_shear, d.VPD, tran ? kTranFactors : kLongFactors, rec);
    rec.Put(kVPDService, d.VPD, BETA, v.SQFC, gf_punching);
  }
}

// One layer of the mat: its stresses, then DESDIR.
template <typename Rec>
DirectionResult Layer(const GoverningTable& TBL, bool tran, bool lower, float M, float L,
                      float DBAR, float DS, const SectionDepths& depths, const DesignValues& v,
                      const DesignStresses& d, const BarsData* given, Rec& rec) {
  if constexpr (Rec::kOn) {
    std::string heading = tran ? "TRAN bars (moment MT), spread across B"
                               : "LONG bars (moment ML), spread across D";
    rec.Heading(heading + (lower ? ": the lower layer (BOT.)" : ": the upper layer (TOP)"));
  }
  LayerStresses(TBL, tran, depths.BETA, v, d, rec);
  rec.Put(tran ? kMTran : kMLong, M, M);
  rec.Put(tran ? kLTran : kLLong, L, L);
  const GivenBars bars = given ? GivenOf(*given, tran ? kTran : kLong, L) : GivenBars{};
  if (bars.given) return GIVDIR(bars, M, L, DBAR, depths.HSQ, v, d, rec);
  return DESDIR(M, L, DBAR, DS, depths.HSQ, v, d, rec);
}

}  // namespace

template <typename Rec>
Reinforcement REINF(const GoverningTable& TBL, float B, float D, const SectionDepths& depths,
                    const DesignValues& v, float VPD, const BarsData* given, Rec& rec) {
  const Row& mt_row = TBL[GovRow::kMaxMT];
  const Row& ml_row = TBL[GovRow::kMaxML];
  const float MTD = mt_row[Cell::FMT];
  const float MLD = ml_row[Cell::FML];
  const float long_ratio = MLD / ml_row[Cell::GF];
  const float tran_ratio = MTD / mt_row[Cell::GF];
  // An existing footing's bars lie as they were placed.
  const bool long_first = given ? given->BOT == kLong : long_ratio >= tran_ratio;
  LayerOrder(TBL, long_ratio, tran_ratio, long_first, rec);

  // The stresses of each direction: in the service-load method raised by the
  // group factors of its governing moment and beam-shear rows, the punching
  // stress by that of the punching row; in the load-factor method those of
  // the method, with the punching stress the driver left.
  auto gf = [&](GovRow r) { return TBL[r][Cell::GF]; };
  DesignStresses long_stresses = LoadFactorStresses(v);
  long_stresses.VPD = VPD;
  DesignStresses tran_stresses = long_stresses;
  if (v.is_service_load()) {
    const float service_vpd =
        ServicePunchingCoefficient(depths.BETA) * v.SQFC * gf(GovRow::kMaxVP);
    long_stresses = ServiceStresses(v, gf(GovRow::kMaxML), gf(GovRow::kMaxVL), service_vpd);
    tran_stresses = ServiceStresses(v, gf(GovRow::kMaxMT), gf(GovRow::kMaxVT), service_vpd);
  }

  Reinforcement out;
  if (long_first) {
    out.lower = Layer(TBL, false, true, MLD, D, depths.DBAR, depths.DS, depths, v, long_stresses,
                      given, rec);
  } else {
    out.lower = Layer(TBL, true, true, MTD, B, depths.DBAR, depths.DS, depths, v, tran_stresses,
                      given, rec);
  }
  // The upper layer sits on the lower bars (none when none were chosen).
  const float upper_dbar = depths.DBAR - DIA[out.lower.NSIZE];
  if constexpr (Rec::kOn) {
    rec.Heading("The upper layer lies on the lower bars");
    rec.Given(kDb, DIA[out.lower.NSIZE], out.lower.NSIZE == 0 ? "no lower bars"
                                                              : "the diameter of the lower bars");
    rec.Put(kUpperDBAR, upper_dbar, depths.DBAR, DIA[out.lower.NSIZE]);
  }
  if (long_first) {
    out.upper = Layer(TBL, true, false, MTD, B, upper_dbar, out.lower.DS, depths, v,
                      tran_stresses, given, rec);
  } else {
    out.upper = Layer(TBL, false, false, MLD, D, upper_dbar, out.lower.DS, depths, v,
                      long_stresses, given, rec);
  }
  out.lower.direction = long_first ? kLong : kTran;
  out.upper.direction = long_first ? kTran : kLong;
  return out;
}

template Reinforcement REINF(const GoverningTable&, float, float, const SectionDepths&,
                             const DesignValues&, float, const BarsData*, NoSteps&);
template Reinforcement REINF(const GoverningTable&, float, float, const SectionDepths&,
                             const DesignValues&, float, const BarsData*, StepRecorder&);

}  // namespace footing
