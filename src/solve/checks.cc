#include "solve/checks.h"

#include "problem/quotients.h"

namespace footing {
namespace {

Check Demand(std::string_view name, std::string_view direction, const GoverningTable& TBL,
             GovRow row, Cell cell, std::string_view unit) {
  Check c;
  c.name = name;
  c.direction = direction;
  c.row = row;
  c.load_case = TBL.case_of(row);
  c.demand = TBL[row][cell];
  c.unit = unit;
  return c;
}

// Moment, beam shear and punching of one direction against the capacities
// of its layer.
void SectionChecks(const Result& r, std::string_view direction, const DirectionResult& layer,
                   std::vector<Check>* out) {
  const GoverningTable& TBL = r.driver.table;
  const bool t = direction == "T";
  const GovRow moment_row = t ? GovRow::kMaxMT : GovRow::kMaxML;
  const GovRow shear_row = t ? GovRow::kMaxVT : GovRow::kMaxVL;
  auto add = [&](std::string_view name, GovRow row, Cell cell, float capacity,
                 std::string_view unit) {
    Check c = Demand(name, direction, TBL, row, cell, unit);
    c.capacity = capacity;
    // A section without depth has no capacity: any demand on it is
    // infinitely over (nothing over nothing is no number), as IEEE division
    // would say, without dividing by zero.
    c.ratio = Ratio(c.demand, capacity);
    c.ok = c.demand <= capacity;
    out->push_back(c);
  };
  add("moment", moment_row, t ? Cell::FMT : Cell::FML, layer.MTCAP, "kip-ft/ft");
  add("beam-shear", shear_row, t ? Cell::FVT : Cell::FVL, layer.VBCAP, "kips/ft");
  add("punching-shear", GovRow::kMaxVP, Cell::FVP, layer.VPCAP, "kips/ft");
}

}  // namespace

std::vector<Check> Checks(const Result& r) {
  std::vector<Check> out;
  if (!r.has_pages()) return out;
  const MethodValues& v = r.values;
  const GoverningTable& TBL = r.driver.table;
  const Row& max_p1 = TBL[GovRow::kMaxP1];
  const bool piles = v.type == FootingType::kPile;
  Check p1 = Demand(piles ? "pile-load" : "soil-pressure", "", TBL, GovRow::kMaxP1, Cell::P1,
                    piles ? "kips" : "ksf");
  p1.capacity = (piles ? v.design.P1MAX : v.design.ASP) * max_p1[Cell::GF];
  p1.ratio = r.ratio;
  p1.ok = !(r.ratio > 1.0f);
  out.push_back(p1);
  if (piles) {
    const Row& max_p3 = TBL[GovRow::kMaxP3];
    Check p3 = Demand("pile-uplift", "", TBL, GovRow::kMaxP3, Cell::P3, "kips");
    p3.capacity = v.design.P3MIN * max_p3[Cell::GF];
    p3.ok = p3.demand >= p3.capacity;
    out.push_back(p3);
  }
  const Reinforcement& bars = r.reinforcement;
  const DirectionResult& tran = bars.lower.direction == kTran ? bars.lower : bars.upper;
  const DirectionResult& lng = bars.lower.direction == kLong ? bars.lower : bars.upper;
  SectionChecks(r, "T", tran, &out);
  SectionChecks(r, "L", lng, &out);
  return out;
}

}  // namespace footing
