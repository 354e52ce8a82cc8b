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

void Default(float* v, float value, DefaultField field, uint32_t* defaulted) {
  if (*v <= 0) {
    *v = value;
    *defaulted |= 1u << static_cast<int>(field);
  }
}

}  // namespace

DesignValues PrepareDesign(const DesignData& in) {
  DesignValues v;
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
  Default(&v.FPC, kDefaultFPC, DefaultField::FPC, d);
  Default(&v.FC, kFCRatio * v.FPC, DefaultField::FC, d);
  Default(&v.FY, kDefaultFY, DefaultField::FY, d);
  Default(&v.FS, kDefaultFS, DefaultField::FS, d);
  float EC = kEcFactor * std::sqrt(kPsiPerKsi * v.FPC) / kPsiPerKsi;
  Default(&v.N, kSteelModulus / EC, DefaultField::N, d);
  Default(&v.WTS, kDefaultWTS, DefaultField::WTS, d);
  Default(&v.CL, kDefaultCL, DefaultField::CL, d);
  Default(&v.PSMIN, kDefaultPSMIN, DefaultField::PSMIN, d);
  Default(&v.PSMAX, kDefaultPSMAX, DefaultField::PSMAX, d);
  Default(&v.CP, kDefaultCP, DefaultField::CP, d);
  Default(&v.DPL, kDefaultDPL, DefaultField::DPL, d);

  v.SQFC = std::sqrt(kPsiPerKsi * v.FPC) / kPsiPerKsi;
  v.VC = kServiceShearFactor * v.SQFC;
  if (v.method == Method::kLoadFactor) {
    float FR = kRuptureFactor * v.SQFC;  // modulus of rupture, ksi
    v.ASMF = kCrackingFactor * FR / (kSectionModulusDivisor * PHIF * v.FPC);
  } else {
    v.ASMF = kServiceTrialSteelFactor * v.FC / v.FS;
  }
  v.RMAX = kMaxSteelRatioFactor * v.FPC * kBeta1 * kBalancedStrainStress /
           (v.FY * (kBalancedStrainStress + v.FY));
  return v;
}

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
  if (v.type == FootingType::kPile && v.NP < kMinPiles) {
    v.NP = kMinPiles;
    v.piles_raised = true;
  }
  v.BMIN = v.B;
  v.DMIN = v.D;
  if (c.BC == 0) {
    c.BC = std::sqrt(kPiOver4 * c.DC * c.DC);
    c.DC = c.BC;
    v.round_column = true;
  }
  v.WSH = v.design.WTS * v.HS;
  v.loads = problem.loads;
  if (v.rotated()) {  // the footing is turned by 90 degrees: T and L trade places
    for (int i = 0; i < v.NLC; ++i) {
      for (Loads* l : {&v.loads[i].service, &v.loads[i].factored}) {
        std::swap(l->MT, l->ML);
        std::swap(l->VT, l->VL);
      }
    }
    std::swap(c.BC, c.DC);
  }
  c.AC = c.BC * c.DC;
  c.HBC = 0.5f * c.BC;
  c.HDC = 0.5f * c.DC;
  return v;
}

}  // namespace footing
