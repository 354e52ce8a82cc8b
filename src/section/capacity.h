// Capacities of a one-foot strip of footing section with steel area ASC
// (in2/ft) at effective depth DS (in), BD = BW DS the area of the strip:
// the moment MTCAP (kip-ft/ft), the beam shear VBCAP and the punching shear
// VPCAP (kips/ft), under the design stresses of the method in force.
//
// CAPSL, service-load method: cracked elastic section; the moment is the
// smaller of those at which the concrete reaches FCD and the steel FSD.
// CAPLF, load-factor method: rectangular stress block with the steel at FSD.
// The shear capacities are the design shear stresses times the strip area.
//
// The drivers check a thickness with a trial steel area (TrialSteelCarries);
// the reinforcement design gives the capacities of the steel provided.

#ifndef FOOTING_SECTION_CAPACITY_H_
#define FOOTING_SECTION_CAPACITY_H_

#include "loads/row.h"
#include "problem/prepare.h"

namespace footing {

// Design stresses, ksi: steel, concrete, beam shear, punching shear.
struct DesignStresses {
  float FSD = 0, FCD = 0, VBD = 0, VPD = 0;
};

// The stresses of the load-factor method: 0.9 FY for the steel, none for
// the concrete (the stress block carries it), 2 PHIV sqrt(f'c) for beam
// shear. VPD is set by the drivers from the footing's side ratio.
DesignStresses LoadFactorStresses(const DesignValues& v);

// The allowable stresses of the service-load method raised by group
// factors: FSD = FS GF and FCD = FC GF with the factor of the governing
// moment, VBD = VC GF with that of the governing beam shear. VPD as given.
DesignStresses ServiceStresses(const DesignValues& v, float gf_moment, float gf_shear,
                               float VPD);

// A strip of effective depth DS (in) with steel ASC (in2/ft).
struct Strip {
  float DS = 0, BD = 0, ASC = 0;
};
inline Strip StripOf(float DS, float ASC) { return {DS, BW * DS, ASC}; }

struct Capacities {
  float MTCAP = 0, VBCAP = 0, VPCAP = 0;
};

Capacities CAPSL(const Strip& s, float N, const DesignStresses& d);
Capacities CAPLF(const Strip& s, float FPC, float FY, const DesignStresses& d);
// The routine of the method in force.
Capacities CapacitiesOf(const Strip& s, const DesignValues& v, const DesignStresses& d);

// Whether a section of effective depth DS (in) carries the forces of a row
// with the trial steel of a thickness search: RMAX BD in the load-factor
// method, ASMF DS in the service-load method. Both beam shears, the
// punching shear and both moments must be within the capacities.
bool TrialSteelCarries(const Row& forces, float DS, const DesignValues& v,
                       const DesignStresses& d);

}  // namespace footing

#endif  // FOOTING_SECTION_CAPACITY_H_
