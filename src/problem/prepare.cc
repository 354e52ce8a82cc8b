/*
 * Turns the deck's raw entries into method values. PrepareDesign copies the design data, replaces
 * each non-positive entry by its default and sets that field's bit in the defaulted mask, then
 * derives the concrete values. Prepare builds the footing's values on top: it raises a pile count
 * below four, squares a round column, turns the loads and column for a rotated footing and only
 * then fills the column's area and half sides.
 */
#include "problem/prepare.h"

#include <cmath>
#include <utility>

namespace footing {
namespace {

// Defaults of the design data.
constexpr float kDefaultFPC = 3.0f;    // ksi
constexpr float kFCRatio = 0.4f;       // allowable concrete stress over f'c
constexpr float kDefaultFY = 40.0f;    // ksi
constexpr float kDefaultFS = 20.0f;    // ksi
constexpr float kDefaultWTS = 0.11f;   // kcf
constexpr float kDefaultCL = 3.0f;     // in
constexpr float kDefaultPSMIN = 2.5f;  // ft, scaled per pattern
constexpr float kDefaultPSMAX = 5.0f;  // ft, scaled per pattern
constexpr float kDefaultCP = 1.25f;    // ft
constexpr float kDefaultDPL = 1.0f;    // ft
constexpr float kPsiPerKsi = 1000.0f;

constexpr StepDef kStepEC{"EC", "57619.03 * sqrt(1000 * FPC) / 1000", "ksi", "2.1"};
constexpr StepDef kStepN{"N", "29000 / EC", "", "2.1"};
constexpr StepDef kStepSQFC{"SQFC", "sqrt(1000 * FPC) / 1000", "ksi", "1.1"};
constexpr StepDef kStepVC{"VC", "0.95 * SQFC", "ksi", "2.1"};
constexpr StepDef kStepASMFFactored{"ASMF", "1.2 * (7.5 * SQFC) / (6 * 0.9 * FPC)", "", "2.1"};
constexpr StepDef kStepRoundBC{"BC", "sqrt(0.7853982 * DC * DC)", "ft", "2.1"};
constexpr StepDef kStepRoundDC{"DC", "BC", "ft", "2.1"};
constexpr StepDef kStepAC{"AC", "BC * DC", "ft2", "2.1"};
constexpr StepDef kStepHBC{"HBC", "0.5 * BC", "ft", "2.1"};
constexpr StepDef kStepHDC{"HDC", "0.5 * DC", "ft", "2.1"};

// Zero and negative entries alike count as missing.
void Default(float* v, float value, DefaultField field, uint32_t* defaulted) {
  if (*v <= 0) {
    *v = value;
    *defaulted |= 1u << static_cast<int>(field);
  }
}

}  // namespace

DesignValues PrepareDesign(const DesignData& in) {
  DesignValues v;
  // Any IDMODE but D means investigate; any SLMODE but S means the load-factor method.
  v.mode = in.IDMODE == kWordD ? Mode::kDesign : Mode::kInvestigate;
  v.method = in.SLMODE == kWordS ? Method::kServiceLoad : Method::kLoadFactor;
  v.N = in.N;
  v.FPC = in.FPC;
  v.FY = in.FY;
  v.FC = in.FC;
  v.FS = in.FS;
  v.WTS = in.WTS;
  v.ASP = in.ASP;
  v.CL = in.CL;
  v.CP = in.CP;
  v.PSMIN = in.PSMIN;
  v.PSMAX = in.PSMAX;
  v.DPL = in.DPL;
  v.P1MAX = in.P1MAX;
  v.P3MIN = in.P3MIN;

  uint32_t* d = &v.defaulted;
  // FPC is defaulted first because the FC and N defaults are taken from it: FPC 3 gives FC 0.4 * 3
  // = 1.2 ksi.
  Default(&v.FPC, kDefaultFPC, DefaultField::FPC, d);
  Default(&v.FC, kFCRatio * v.FPC, DefaultField::FC, d);
  Default(&v.FY, kDefaultFY, DefaultField::FY, d);
  Default(&v.FS, kDefaultFS, DefaultField::FS, d);
  NoSteps none;
  // The ratio is computed on every call but kept only when N is not positive.
  Default(&v.N, ModularRatio(v.FPC, none), DefaultField::N, d);
  Default(&v.WTS, kDefaultWTS, DefaultField::WTS, d);
  Default(&v.CL, kDefaultCL, DefaultField::CL, d);
  Default(&v.PSMIN, kDefaultPSMIN, DefaultField::PSMIN, d);
  Default(&v.PSMAX, kDefaultPSMAX, DefaultField::PSMAX, d);
  Default(&v.CP, kDefaultCP, DefaultField::CP, d);
  Default(&v.DPL, kDefaultDPL, DefaultField::DPL, d);

  DeriveDesignValues(v, none);
  return v;
}

template <typename Rec>
float ModularRatio(float FPC, Rec& rec) {
  // FPC 3 gives sqrt(3000) = 54.77, EC = 57619.03 * 54.77 / 1000 = 3156 ksi and N = 29000 / 3156 =
  // 9.19.
  const float EC = kEcFactor * std::sqrt(kPsiPerKsi * FPC) / kPsiPerKsi;
  const float N = kSteelModulus / EC;
  rec.Put(kStepEC, EC, FPC);
  rec.Put(kStepN, N, EC);
  return N;
}

template float ModularRatio(float, NoSteps&);
template float ModularRatio(float, StepRecorder&);

template <typename Rec>
void DeriveDesignValues(DesignValues& v, Rec& rec) {
  v.SQFC = std::sqrt(kPsiPerKsi * v.FPC) / kPsiPerKsi;
  rec.Put(kStepSQFC, v.SQFC, v.FPC);
  // VC is set for both methods, though its step is recorded only for the service-load method.
  v.VC = kServiceShearFactor * v.SQFC;
  if (v.method == Method::kLoadFactor) {
    float FR = kRuptureFactor * v.SQFC;  // modulus of rupture, ksi
    // FPC 3: FR = 7.5 * 0.05477 = 0.411 ksi, so ASMF = 1.2 * 0.411 / (6 * 0.9 * 3) = 0.0304.
    v.ASMF = kCrackingFactor * FR / (kSectionModulusDivisor * PHIF * v.FPC);
    rec.Put(kStepASMFFactored, v.ASMF, v.SQFC, v.FPC);
  } else {
    rec.Put(kStepVC, v.VC, v.SQFC);
    // FC 1.2 and FS 20 give 2.25 * 1.2 / 20 = 0.135.
    v.ASMF = kServiceTrialSteelFactor * v.FC / v.FS;
  }
  // FPC 3 and FY 40 give 0.6375 * 3 * 0.85 * 87 / (40 * 127) = 0.0278.
  v.RMAX = kMaxSteelRatioFactor * v.FPC * kBeta1 * kBalancedStrainStress /
           (v.FY * (kBalancedStrainStress + v.FY));
}

template void DeriveDesignValues(DesignValues&, NoSteps&);
template void DeriveDesignValues(DesignValues&, StepRecorder&);

FootingType TypeOf(const Word& SPTYPE) {
  return SPTYPE == kWordS ? FootingType::kSpread
         : SPTYPE == kWordP ? FootingType::kPile
                            : FootingType::kOther;
}

MethodValues Prepare(const Problem& problem) {
  const FootingData& in = problem.footing;
  MethodValues v;
  v.design = PrepareDesign(problem.design);
  v.type = TypeOf(in.SPTYPE);
  v.NLC = in.NLC;
  v.B = in.B;
  v.D = in.D;
  v.T = in.T;
  Column& c = v.column;
  c.BC = in.BC;
  c.DC = in.DC;
  v.HS = in.HS;
  v.NP = in.NP;
  v.S = in.S;
  v.BP = in.BP;
  v.DP = in.DP;
  v.DB = in.DB;
  v.DD = in.DD;
  v.DT = in.DT;
  v.RBD = in.RBD;
  v.RDB = in.RDB;
  // A pile footing gets at least the smallest pattern, and the raise is flagged.
  if (v.type == FootingType::kPile && v.NP < kMinPiles) {
    v.NP = kMinPiles;
    v.piles_raised = true;
  }
  // The given plan sizes become the least sizes the pile plan may take.
  v.BMIN = v.B;
  v.DMIN = v.D;
  // A BC of zero marks a round column of diameter DC, made the square of equal area: DC 2 gives
  // sides of 1.772.
  if (c.BC == 0) {
    NoSteps none;
    RoundColumn(c, none);
    v.round_column = true;
  }
  v.WSH = v.design.WTS * v.HS;
  v.loads = problem.loads;
  // Each case's service and factored moments and shears trade axes, and so do the column sides.
  if (v.rotated()) {  // the footing is turned by 90 degrees: T and L trade places
    for (int i = 0; i < v.NLC; ++i) {
      for (Loads* l : {&v.loads[i].service, &v.loads[i].factored}) {
        std::swap(l->MT, l->ML);
        std::swap(l->VT, l->VL);
      }
    }
    std::swap(c.BC, c.DC);
  }
  NoSteps none;
  // Run after the swap so AC, HBC and HDC match the turned column.
  ColumnValues(c, none);
  return v;
}

template <typename Rec>
void RoundColumn(Column& c, Rec& rec) {
  c.BC = std::sqrt(kPiOver4 * c.DC * c.DC);
  rec.Put(kStepRoundBC, c.BC, c.DC);
  c.DC = c.BC;
  rec.Put(kStepRoundDC, c.DC, c.BC);
}

template void RoundColumn(Column&, NoSteps&);
template void RoundColumn(Column&, StepRecorder&);

template <typename Rec>
void ColumnValues(Column& c, Rec& rec) {
  c.AC = c.BC * c.DC;
  c.HBC = 0.5f * c.BC;
  c.HDC = 0.5f * c.DC;
  rec.Put(kStepAC, c.AC, c.BC, c.DC);
  rec.Put(kStepHBC, c.HBC, c.BC);
  rec.Put(kStepHDC, c.HDC, c.DC);
}

template void ColumnValues(Column&, NoSteps&);
template void ColumnValues(Column&, StepRecorder&);

}  // namespace footing
