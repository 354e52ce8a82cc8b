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

#include <cstdint>
#include <optional>

#include "loads/row.h"
#include "problem/prepare.h"
#include "steps/step.h"

namespace footing {

// Design stresses, ksi: steel, concrete, beam shear, punching shear.
struct DesignStresses {
  float FSD = 0, FCD = 0, VBD = 0, VPD = 0;
};

// The stresses of the load-factor method: 0.9 FY for the steel, none for
// the concrete (the stress block carries it), 2 PHIV sqrt(f'c) for beam
// shear. VPD is set by the drivers from the footing's side ratio.
template <typename Rec>
DesignStresses LoadFactorStresses(const DesignValues& v, Rec& rec);
inline DesignStresses LoadFactorStresses(const DesignValues& v) {
  NoSteps none;
  return LoadFactorStresses(v, none);
}

// The punching stress of the load-factor method, 0.85 min(2 + 4/BETA, 4)
// sqrt(f'c), as each driver forms it: the spread driver as 0.85 SQFC c,
// the pile driver as c 0.85 SQFC (float products round in their order).
// Defined here so that the drivers' plain calls inline to the bare product.
enum class FactoredPunchingOrder : uint8_t { kSpread, kPile };
inline constexpr StepDef kStepVPDSpread{"VPD", "0.85 * SQFC * min(2 + 4 / BETA, 4)", "ksi", "8.1"};
inline constexpr StepDef kStepVPDPile{"VPD", "min(2 + 4 / BETA, 4) * 0.85 * SQFC", "ksi", "8.1"};
template <typename Rec>
float FactoredPunchingStress(float SQFC, float BETA, FactoredPunchingOrder order, Rec& rec) {
  if (order == FactoredPunchingOrder::kSpread) {
    const float VPD = PHIV * SQFC * FactoredPunchingCoefficient(BETA);
    rec.Put(kStepVPDSpread, VPD, SQFC, BETA);
    return VPD;
  }
  const float VPD = FactoredPunchingCoefficient(BETA) * PHIV * SQFC;
  rec.Put(kStepVPDPile, VPD, BETA, SQFC);
  return VPD;
}
inline float FactoredPunchingStress(float SQFC, float BETA, FactoredPunchingOrder order) {
  NoSteps none;
  return FactoredPunchingStress(SQFC, BETA, order, none);
}

// The allowable stresses of the service-load method raised by group
// factors: FSD = FS GF and FCD = FC GF with the factor of the governing
// moment, VBD = VC GF with that of the governing beam shear. VPD as given.
DesignStresses ServiceStresses(const DesignValues& v, float gf_moment, float gf_shear,
                               float VPD);
// The same, its steps in `rec` with the group factors named as given
// (GF of the moment row, GF of the beam-shear row).
struct GroupFactorNames {
  const StepDef& FSD;  // FS x the moment row's factor
  const StepDef& FCD;  // FC x the moment row's factor
  const StepDef& VBD;  // VC x the beam-shear row's factor
};
template <typename Rec>
DesignStresses ServiceStresses(const DesignValues& v, float gf_moment, float gf_shear, float VPD,
                               const GroupFactorNames& names, Rec& rec);

// A strip of effective depth DS (in) with steel ASC (in2/ft).
struct Strip {
  float DS = 0, BD = 0, ASC = 0;
};
inline Strip StripOf(float DS, float ASC) { return {DS, BW * DS, ASC}; }

struct Capacities {
  float MTCAP = 0, VBCAP = 0, VPCAP = 0;
};

// `rec` takes the steps (steps/step.h): the strip, then the capacities.
template <typename Rec>
Capacities CAPSL(const Strip& s, float N, const DesignStresses& d, Rec& rec);
template <typename Rec>
Capacities CAPLF(const Strip& s, float FPC, float FY, const DesignStresses& d, Rec& rec);
inline Capacities CAPSL(const Strip& s, float N, const DesignStresses& d) {
  NoSteps none;
  return CAPSL(s, N, d, none);
}
inline Capacities CAPLF(const Strip& s, float FPC, float FY, const DesignStresses& d) {
  NoSteps none;
  return CAPLF(s, FPC, FY, d, none);
}
// The routine of the method in force.
template <typename Rec>
Capacities CapacitiesOf(const Strip& s, const DesignValues& v, const DesignStresses& d, Rec& rec) {
  return v.is_service_load() ? CAPSL(s, v.N, d, rec) : CAPLF(s, v.FPC, v.FY, d, rec);
}
inline Capacities CapacitiesOf(const Strip& s, const DesignValues& v, const DesignStresses& d) {
  NoSteps none;
  return CapacitiesOf(s, v, d, none);
}

// Whether a section of effective depth DS (in) carries the forces of a row
// with the trial steel of a thickness search: RMAX BD in the load-factor
// method, ASMF DS in the service-load method. Both beam shears, the
// punching shear and both moments must be within the capacities.
bool TrialSteelCarries(const Row& forces, float DS, const DesignValues& v,
                       const DesignStresses& d);

// The first force of the row, in the order TrialSteelCarries holds them
// (FVT, FVL, FVP, FMT, FML), that the section with trial steel does not
// carry, with its capacity; none when it carries them all.
struct Shortfall {
  Cell force;
  float demand, capacity;
};
std::optional<Shortfall> TrialSteelShortfall(const Row& forces, float DS, const DesignValues& v,
                                             const DesignStresses& d);

}  // namespace footing

#endif  // FOOTING_SECTION_CAPACITY_H_
