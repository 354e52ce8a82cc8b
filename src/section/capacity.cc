#include "section/capacity.h"

#include <cmath>

namespace footing {

DesignStresses LoadFactorStresses(const DesignValues& v) {
  DesignStresses d;
  d.FSD = PHIF * v.FY;
  d.FCD = 0.0f;
  d.VBD = 2.0f * PHIV * v.SQFC;
  return d;
}

DesignStresses ServiceStresses(const DesignValues& v, float gf_moment, float gf_shear,
                               float VPD) {
  DesignStresses d;
  d.FSD = v.FS * gf_moment;
  d.FCD = v.FC * gf_moment;
  d.VBD = v.VC * gf_shear;
  d.VPD = VPD;
  return d;
}

Capacities CAPSL(const Strip& s, float N, const DesignStresses& d) {
  Capacities c;
  float r = s.ASC * N / BW;
  float x = std::sqrt(2.0f * s.DS * r + r * r) - r;      // neutral-axis depth, in
  float JD = s.DS - x / 3.0f;                             // lever arm, in
  float MC = d.FCD * BW * x * JD / kTriangleInPerFt;     // concrete at FCD, kip-ft
  float MS = d.FSD * s.ASC * JD / kInPerFt;              // steel at FSD, kip-ft
  c.MTCAP = MS > MC ? MC : MS;
  c.VBCAP = s.BD * d.VBD;
  c.VPCAP = s.BD * d.VPD;
  return c;
}

Capacities CAPLF(const Strip& s, float FPC, float FY, const DesignStresses& d) {
  Capacities c;
  float a = s.ASC * FY / (kBlockFactor * FPC * BW);  // depth of the stress block, in
  c.MTCAP = s.ASC * d.FSD * (s.DS - a * 0.5f) / kInPerFt;
  c.VBCAP = s.BD * d.VBD;
  c.VPCAP = s.BD * d.VPD;
  return c;
}

Capacities CapacitiesOf(const Strip& s, const DesignValues& v, const DesignStresses& d) {
  return v.is_service_load() ? CAPSL(s, v.N, d) : CAPLF(s, v.FPC, v.FY, d);
}

bool TrialSteelCarries(const Row& forces, float DS, const DesignValues& v,
                       const DesignStresses& d) {
  const float BD = BW * DS;
  const Strip strip{DS, BD, v.is_service_load() ? v.ASMF * DS : v.RMAX * BD};
  const Capacities c = CapacitiesOf(strip, v, d);
  return forces[Cell::FVT] <= c.VBCAP && forces[Cell::FVL] <= c.VBCAP &&
         forces[Cell::FVP] <= c.VPCAP && forces[Cell::FMT] <= c.MTCAP &&
         forces[Cell::FML] <= c.MTCAP;
}

}  // namespace footing
