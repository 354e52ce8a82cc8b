/*
 * Computes the moment and shear capacities of a one-foot strip and the design stresses that feed
 * them, each step optionally handed to a recorder. Explicit instantiations for NoSteps and
 * StepRecorder give callers the template bodies. Both capacity routines record the strip area
 * first, then their moment steps, then the shared shear steps. The thickness checks build a trial
 * strip from the method's steel ratio and compare a row's forces with its capacities.
 */
#include "section/capacity.h"

#include <cmath>
#include <utility>

namespace footing {
namespace {

// Name, formula text and unit shown with each recorded step; the text mirrors the expressions
// below, with BW written as 12.
constexpr StepDef kFSDFactored{"FSD", "0.9 * FY", "ksi", "8.1"};
constexpr StepDef kVBDFactored{"VBD", "2 * 0.85 * SQFC", "ksi", "8.1"};


constexpr StepDef kBD{"BD", "12 * DS", "in2", "8.4"};
constexpr StepDef kVBCAP{"VBCAP", "BD * VBD", "kips/ft", "8.4"};
constexpr StepDef kVPCAP{"VPCAP", "BD * VPD", "kips/ft", "8.4"};
constexpr StepDef kR{"r", "ASC * N / 12", "in", "8.2"};
constexpr StepDef kX{"x", "sqrt(2 * DS * r + r * r) - r", "in", "8.2"};
constexpr StepDef kJD{"JD", "DS - x / 3", "in", "8.2"};
constexpr StepDef kMC{"MC", "FCD * 12 * x * JD / 24", "kip-ft/ft", "8.2"};
constexpr StepDef kMS{"MS", "FSD * ASC * JD / 12", "kip-ft/ft", "8.2"};
constexpr StepDef kMTCAPService{"MTCAP", "min(MC, MS)", "kip-ft/ft", "8.2"};
constexpr StepDef kA{"a", "ASC * FY / (0.85 * FPC * 12)", "in", "8.3"};
constexpr StepDef kMTCAPFactored{"MTCAP", "ASC * FSD * (DS - a * 0.5) / 12", "kip-ft/ft", "8.3"};

// The shear capacities of the strip, both methods.
template <typename Rec>
void ShearCapacities(const Strip& s, const DesignStresses& d, Capacities& c, Rec& rec) {
  c.VBCAP = s.BD * d.VBD;
  c.VPCAP = s.BD * d.VPD;
  rec.Put(kVBCAP, c.VBCAP, s.BD, d.VBD);
  rec.Put(kVPCAP, c.VPCAP, s.BD, d.VPD);
}

}  // namespace

template <typename Rec>
DesignStresses LoadFactorStresses(const DesignValues& v, Rec& rec) {
  DesignStresses d;
  d.FSD = PHIF * v.FY;
  // No concrete stress: the stress block of CAPLF takes the concrete, and only CAPSL uses FCD. VPD
  // stays zero until the caller sets it.
  d.FCD = 0.0f;
  d.VBD = 2.0f * PHIV * v.SQFC;
  rec.Put(kFSDFactored, d.FSD, v.FY);
  rec.Put(kVBDFactored, d.VBD, v.SQFC);
  return d;
}

// Explicit instantiations make the template bodies in this file available to callers of both
// recorder kinds.
template DesignStresses LoadFactorStresses(const DesignValues&, NoSteps&);

template DesignStresses LoadFactorStresses(const DesignValues&, StepRecorder&);

DesignStresses ServiceStresses(const DesignValues& v, float gf_moment, float gf_shear,
                               float VPD) {
  DesignStresses d;
  d.FSD = v.FS * gf_moment;
  d.FCD = v.FC * gf_moment;
  d.VBD = v.VC * gf_shear;
  d.VPD = VPD;
  return d;
}

template <typename Rec>
DesignStresses ServiceStresses(const DesignValues& v, float gf_moment, float gf_shear, float VPD,
                               const GroupFactorNames& names, Rec& rec) {
  // The values come from the plain overload, so recording cannot change them.
  const DesignStresses d = ServiceStresses(v, gf_moment, gf_shear, VPD);
  rec.Put(names.FSD, d.FSD, v.FS, gf_moment);
  rec.Put(names.FCD, d.FCD, v.FC, gf_moment);
  rec.Put(names.VBD, d.VBD, v.VC, gf_shear);
  return d;
}

// Only the recording kind is instantiated; unrecorded calls use the plain overload.
template DesignStresses ServiceStresses(const DesignValues&, float, float, float,
                                        const GroupFactorNames&, StepRecorder&);

template <typename Rec>
Capacities CAPSL(const Strip& s, float N, const DesignStresses& d, Rec& rec) {
  Capacities c;
  rec.Put(kBD, s.BD, s.DS);
  // r is the transformed steel per inch of width, and x is the positive root of x^2 + 2 r x - 2 r
  // DS = 0, the cracked-section balance. Example with BW 12: ASC 1, N 8 and DS 20 give r 0.667, x
  // 4.54 and JD 18.49. With FSD 24 and FCD 1.2, MS is 36.97 and MC is 50.36, so MTCAP is 36.97.
  float r = s.ASC * N / BW;
  float x = std::sqrt(2.0f * s.DS * r + r * r) - r;      // neutral-axis depth, in
  float JD = s.DS - x / 3.0f;                             // lever arm, in
  float MC = d.FCD * BW * x * JD / kTriangleInPerFt;     // concrete at FCD, kip-ft
  float MS = d.FSD * s.ASC * JD / kInPerFt;              // steel at FSD, kip-ft
  c.MTCAP = MS > MC ? MC : MS;
  rec.Put(kR, r, s.ASC, N);
  rec.Put(kX, x, s.DS, r);
  rec.Put(kJD, JD, s.DS, x);
  rec.Put(kMC, MC, d.FCD, x, JD);
  rec.Put(kMS, MS, d.FSD, s.ASC, JD);
  rec.Put(kMTCAPService, c.MTCAP, MC, MS);
  ShearCapacities(s, d, c, rec);
  return c;
}

template Capacities CAPSL(const Strip&, float, const DesignStresses&, NoSteps&);
template Capacities CAPSL(const Strip&, float, const DesignStresses&, StepRecorder&);

template <typename Rec>
Capacities CAPLF(const Strip& s, float FPC, float FY, const DesignStresses& d, Rec& rec) {
  Capacities c;
  rec.Put(kBD, s.BD, s.DS);
  // Example with BW 12: ASC 1, FY 60 and FPC 4 give a = 60 / 40.8 = 1.47 in. With FSD 54 and DS
  // 20, MTCAP = 54 x 19.26 / 12 = 86.7.
  float a = s.ASC * FY / (kBlockFactor * FPC * BW);  // depth of the stress block, in
  c.MTCAP = s.ASC * d.FSD * (s.DS - a * 0.5f) / kInPerFt;
  rec.Put(kA, a, s.ASC, FY, FPC);
  rec.Put(kMTCAPFactored, c.MTCAP, s.ASC, d.FSD, s.DS, a);
  ShearCapacities(s, d, c, rec);
  return c;
}

template Capacities CAPLF(const Strip&, float, float, const DesignStresses&, NoSteps&);
template Capacities CAPLF(const Strip&, float, float, const DesignStresses&, StepRecorder&);

namespace {

// The trial steel of a thickness search at depth DS: RMAX BD in the
// load-factor method, ASMF DS in the service-load method.
Strip TrialStrip(float DS, const DesignValues& v) {
  const float BD = BW * DS;
  return {DS, BD, v.is_service_load() ? v.ASMF * DS : v.RMAX * BD};
}

}  // namespace

std::optional<Shortfall> TrialSteelShortfall(const Row& forces, float DS, const DesignValues& v,
                                             const DesignStresses& d) {
  const Capacities c = CapacitiesOf(TrialStrip(DS, v), v, d);
  for (const auto& [force, capacity] :
       {std::pair{Cell::FVT, c.VBCAP}, {Cell::FVL, c.VBCAP}, {Cell::FVP, c.VPCAP},
        {Cell::FMT, c.MTCAP}, {Cell::FML, c.MTCAP}}) {
    // Written as !(demand <= capacity) so that a NaN demand or capacity counts as a shortfall;
    // TrialSteelCarries then returns true exactly when this returns none.
    if (!(forces[force] <= capacity)) return Shortfall{force, forces[force], capacity};
  }
  return std::nullopt;
}

bool TrialSteelCarries(const Row& forces, float DS, const DesignValues& v,
                       const DesignStresses& d) {
  const Capacities c = CapacitiesOf(TrialStrip(DS, v), v, d);
  return forces[Cell::FVT] <= c.VBCAP && forces[Cell::FVL] <= c.VBCAP &&
         forces[Cell::FVP] <= c.VPCAP && forces[Cell::FMT] <= c.MTCAP &&
         forces[Cell::FML] <= c.MTCAP;
}

}  // namespace footing
