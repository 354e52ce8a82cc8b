// Test support: the promise of a design, as a property to hold over many
// problems (generated decks of every kind, the fuzz targets). A problem that
// ends "designed" passes every check on its final footing, every ratio at
// most 1; and every one of its load cases stands on that footing: none tips
// a spread footing, under its service loads or (load-factor method) its
// factored loads, none presses the soil beyond its allowable, and none
// loads a pile beyond P1 MAX or below P3 MIN, each raised by its group
// factor.

#ifndef FOOTING_TESTING_DESIGN_PROPERTY_H_
#define FOOTING_TESTING_DESIGN_PROPERTY_H_

#include <optional>
#include <string>

#include "piles/pilld.h"
#include "piles/pilprp.h"
#include "solve/checks.h"
#include "spread/ftgeom.h"
#include "spread/soilp.h"

namespace footing {

// What breaks the promise for load case `lc` (1-based) on the final footing
// of a spread design, or nothing.
inline std::optional<std::string> SpreadCaseBroken(const Result& r, int lc) {
  const MethodValues& v = r.values;
  const Footing& f = r.driver.footing;
  const SpreadGeometry g = FTGEOM(f, v.design.CL, v.column.AC, v.WSH);
  const LoadCase& load = v.loads[lc - 1];
  const std::string which = "load case " + std::to_string(lc);
  const SoilPressures service = SOILP(load.service, f, g);
  if (service.status == SoilStatus::kUnstable) return which + " tips the footing";
  if (service.corners.P1 > v.design.ASP * GRPFAC(load.GR)) {
    return which + " presses the soil beyond its allowable";
  }
  if (!v.is_service_load() && SOILP(load.factored, f, g).status == SoilStatus::kUnstable) {
    return which + " tips the footing under its factored loads";
  }
  return std::nullopt;
}

// The same for a pile design.
inline std::optional<std::string> PileCaseBroken(const Result& r, int lc) {
  const MethodValues& v = r.values;
  const Footing& f = r.driver.footing;
  const LoadCase& load = v.loads[lc - 1];
  const PileLoads p =
      PILLD(load.service, f.T, PILPRP(f, v).group, static_cast<float>(f.NP));
  const float GF = GRPFAC(load.GR);
  if (p.corners.P1 > v.design.P1MAX * GF) {
    return "load case " + std::to_string(lc) + " loads a pile beyond P1 MAX";
  }
  if (p.corners.P3 < v.design.P3MIN * GF) {
    return "load case " + std::to_string(lc) + " loads a pile below P3 MIN";
  }
  return std::nullopt;
}

inline std::optional<std::string> BrokenDesign(const Result& r) {
  if (r.outcome() != Outcome::kDesigned) return std::nullopt;
  const Judgement j = Judge(r);
  if (!j.passed) {
    const Check& c = j.failing.front();
    return "fails its " + std::string(c.name) + " check " + std::string(c.direction);
  }
  for (const Check& c : Checks(r)) {
    if (c.ratio && !(*c.ratio <= 1.0f)) return "a ratio above 1 in " + std::string(c.name);
  }
  for (int lc = 1; lc <= r.values.NLC; ++lc) {
    std::optional<std::string> broken = r.values.type == FootingType::kSpread
                                            ? SpreadCaseBroken(r, lc)
                                            : PileCaseBroken(r, lc);
    if (broken) return broken;
  }
  return std::nullopt;
}

}  // namespace footing

#endif  // FOOTING_TESTING_DESIGN_PROPERTY_H_
