// The capacities of a section and the steel it needs, by each method,
// against values worked by hand and against a published worked example:
// the cases of docs/validation.md that call the section routines themselves
// (a capacity is a property of one strip of section, so the routine is the
// honest level to check it at). Every expected value is evaluated here from
// its closed form or taken from the source, never from the program; the
// rows of the document must read as these comparisons make them.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "problem/prepare.h"
#include "section/capacity.h"
#include "section/reinf.h"
#include "validation_doc.h"

namespace footing_test {
namespace {

using footing::Capacities;
using footing::DesignData;
using footing::DesignStresses;
using footing::DesignValues;
using footing::Strip;

// The design values of a deck's design-data line with these entries.
DesignValues Values(char method, float N, float FPC, float FY, float FC, float FS) {
  DesignData in;
  in.IDMODE = footing::Word::Of("I");
  in.SLMODE = footing::Word::Of(std::string(1, method));
  in.N = N;
  in.FPC = FPC;
  in.FY = FY;
  in.FC = FC;
  in.FS = FS;
  return footing::PrepareDesign(in);
}

struct Check {
  Comparison c;
  double computed;
};

// V5.1: a service-load section worked by hand. A strip 12 in wide,
// d = 20 in, As = 1.0 in2/ft, n = 9, fc = 1.2 ksi, fs = 20 ksi, f'c = 3 ksi,
// group 1; the cracked elastic section (working-stress design):
//   rho n = As n / (b d),  k = sqrt(2 rho n + (rho n)^2) - rho n,  j = 1 - k/3
//   Ms = fs As j d / 12,  Mc = fc b k d j d / 24,  capacity the smaller
//   Vb = 0.95 sqrt(f'c) b d,  Vp = 1.8 sqrt(f'c) b d (square footing)
// and the steel for a moment whose neutral axis lies at kd = 5 in with the
// steel at fs: M = fs (kd)^2 (d - kd/3) / (2 n (d - kd)) per foot, needing
// As = 12 M / (fs j d) = 10/9 in2/ft at a concrete stress fs k / (n (1 - k)).
std::vector<Check> ServiceLoadSection() {
  const double b = 12, d = 20, As = 1.0, n = 9, fc = 1.2, fs = 20, sqfc = std::sqrt(3000.0) / 1000;
  const double rn = As * n / (b * d);
  const double k = std::sqrt(2 * rn + rn * rn) - rn;
  const double jd = d - k * d / 3;
  const double Ms = fs * As * jd / 12;
  const double Mc = fc * b * k * d * jd / 24;

  const DesignValues v = Values('S', 9.0f, 3.0f, 40.0f, 1.2f, 20.0f);
  const float VPD = 1.8f * v.SQFC;  // min(0.8 + 2/1, 1.8) sqrt(f'c), group 1
  const DesignStresses s = footing::ServiceStresses(v, 1.0f, 1.0f, VPD);
  const Capacities cap = footing::CAPSL(footing::StripOf(20.0f, 1.0f), v.N, s);
  DesignStresses steel_unlimited = s;  // the concrete governs when the steel may go higher
  steel_unlimited.FSD = 1000.0f;
  const Capacities conc = footing::CAPSL(footing::StripOf(20.0f, 1.0f), v.N, steel_unlimited);

  const double x = 5;  // neutral axis of the design case, in
  const double M = fs * x * x * (d - x / 3) / (2 * n * (d - x));
  const double As_needed = 12 * M / (fs * (d - x / 3));
  const double fc_actual = fs * (x / d) / (n * (1 - x / d));
  // 10 ft of width takes 15 #8 bars (8 in apart), whose depth is d: the
  // underside of the layer at d + 0.5 in.
  const footing::DirectionResult r = footing::DESDIR(static_cast<float>(M), 10.0f, 20.5f, 20.0f,
                                                     576.0f, v, s);
  const std::string by = "`CAPSL`";
  return {
      {{"V5.1", "moment capacity, steel at fs, kip-ft/ft", Ms, 3, 3, 0.0005, by}, cap.MTCAP},
      {{"V5.1", "moment capacity, concrete at fc, kip-ft/ft", Mc, 3, 3, 0.0005, by}, conc.MTCAP},
      {{"V5.1", "beam-shear capacity, kips/ft", 0.95 * sqfc * b * d, 3, 3, 0.0005, by}, cap.VBCAP},
      {{"V5.1", "punching capacity, kips/ft", 1.8 * sqfc * b * d, 3, 3, 0.0005, by}, cap.VPCAP},
      {{"V5.1", "steel needed for M = 33.951 kip-ft/ft, in2/ft", As_needed, 4, 4, 0.0005,
        "`DESDIR`"},
       r.AS},
      {{"V5.1", "concrete stress under that M, ksi", fc_actual, 4, 4, 0.0005, "`DESDIR`"},
       r.FCACT},
  };
}

// V5.2: a load-factor section worked by hand. b = 12 in, d = 20 in,
// As = 1.0 in2/ft, f'c = 4 ksi, fy = 60 ksi:
//   a = As fy / (0.85 f'c b),  phi Mn = 0.9 As fy (d - a/2) / 12
//   phi Vc = 0.85 (2 sqrt(f'c)) b d,  punching 0.85 (4 sqrt(f'c)) b d
// and the steel phi Mn needs again: 1.0 in2/ft.
std::vector<Check> LoadFactorSection() {
  const double b = 12, d = 20, As = 1.0, fpc = 4, fy = 60, sqfc = std::sqrt(4000.0) / 1000;
  const double a = As * fy / (0.85 * fpc * b);
  const double phiMn = 0.9 * As * fy * (d - a / 2) / 12;

  const DesignValues v = Values('L', 0.0f, 4.0f, 60.0f, 0.0f, 0.0f);
  DesignStresses s = footing::LoadFactorStresses(v);
  s.VPD = 0.85f * v.SQFC * 4.0f;  // min(2 + 4/1, 4) on a square footing
  const Capacities cap = footing::CAPLF(footing::StripOf(20.0f, 1.0f), v.FPC, v.FY, s);
  // 10 ft of width takes 17 #7 bars (7 in apart): the layer's underside
  // at d + 0.4375 in; h = 24 in, whose minimum steel is less.
  const footing::DirectionResult r =
      footing::DESDIR(static_cast<float>(phiMn), 10.0f, 20.4375f, 20.0f, 576.0f, v, s);
  const std::string by = "`CAPLF`";
  return {
      {{"V5.2", "moment capacity phi Mn, kip-ft/ft", phiMn, 3, 3, 0.0005, by}, cap.MTCAP},
      {{"V5.2", "beam-shear capacity phi Vc, kips/ft", 0.85 * 2 * sqfc * b * d, 3, 3, 0.0005, by},
       cap.VBCAP},
      {{"V5.2", "punching capacity phi Vc, kips/ft", 0.85 * 4 * sqfc * b * d, 3, 3, 0.0005, by},
       cap.VPCAP},
      {{"V5.2", "steel needed for phi Mn, in2/ft", As, 4, 4, 0.0005, "`DESDIR`"}, r.AS},
  };
}

// V6.2 to V6.5: the capacities of the published worked example (a footing
// 11 ft 2 in = 134 in square, h = 32 in, d = 28 in, f'c = 3 ksi, fy = 60 ksi,
// 11 #8 bars = 8.69 in2, an 18 in column): phi Mn = 1065 kip-ft,
// phi Vc = 308 kips one way and 847 kips in punching (b0 = 4 x 46 in), with
// phi 0.9 in flexure and 0.75 in shear. The program's shear factor is 0.85:
// its capacities are compared after the factor 0.75/0.85. The steel the
// factored moment of 954 kip-ft needs at d = 28 in is 7.76 in2, from the
// source's inputs and its formula.
std::vector<Check> WorkedExample() {
  const double width = 134.0 / 12, perimeter = 4 * 46.0 / 12;  // ft
  const DesignValues v = Values('L', 0.0f, 3.0f, 60.0f, 0.0f, 0.0f);
  DesignStresses s = footing::LoadFactorStresses(v);
  s.VPD = 0.85f * v.SQFC * 4.0f;  // square footing
  const float ASC = static_cast<float>(8.69 / width);  // in2 per foot
  const Capacities cap = footing::CAPLF(footing::StripOf(28.0f, ASC), v.FPC, v.FY, s);
  const double to_source_phi = 0.75 / 0.85;
  // The moment per foot; 26 #5 bars across 134 in, so d = 28 in at the
  // layer's underside 28.3125 in; h = 32 in.
  const float Mu = static_cast<float>(954.0 / width);
  const footing::DirectionResult r =
      footing::DESDIR(Mu, static_cast<float>(width), 28.3125f, 28.0f, 1024.0f, v, s);
  const std::string by = "`CAPLF`";
  return {
      {{"V6.2", "phi Mn with 11 #8, kip-ft", 1065, 0, 1, 1, by}, cap.MTCAP * width},
      {{"V6.3", "phi Vc one way, kips (phi 0.75)", 308, 0, 1, 1, by},
       cap.VBCAP * width * to_source_phi},
      {{"V6.4", "phi Vc punching, kips (phi 0.75)", 847, 0, 1, 1, by},
       cap.VPCAP * perimeter * to_source_phi},
      {{"V6.5", "steel needed for 954 kip-ft at d = 28 in, in2", 7.76, 2, 3, 0.01, "`DESDIR`"},
       r.AS * width},
  };
}

std::vector<Check> AllChecks() {
  std::vector<Check> all;
  for (auto part : {ServiceLoadSection, LoadFactorSection, WorkedExample}) {
    for (const Check& c : part()) all.push_back(c);
  }
  return all;
}

TEST(Validation, SectionsAgreeWithHandAndPublishedValues) {
  for (const Check& k : AllChecks()) {
    EXPECT_NEAR(k.computed, k.c.expected, k.c.tolerance) << k.c.id << " " << k.c.quantity;
  }
}

// Every row of docs/validation.md that a routine runs is one of these
// comparisons, as they make it.
TEST(Validation, DocumentRowsOfTheRoutines) {
  const std::string doc = ValidationDocument();
  ASSERT_FALSE(doc.empty()) << "cannot read docs/validation.md";
  std::set<std::string> made;
  for (const Check& k : AllChecks()) {
    const std::string row = DocRow(k.c, k.computed);
    made.insert(row);
    EXPECT_NE(doc.find(row + "\n"), std::string::npos) << "expected row:\n" << row;
  }
  for (const std::string& row : DocumentRows(doc)) {
    if (RunByRoutine(row)) {
      EXPECT_TRUE(made.count(row)) << "a row no test makes:\n" << row;
    }
  }
}

}  // namespace
}  // namespace footing_test
