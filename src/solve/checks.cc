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
  if (c.filled()) c.demand = TBL[row][cell];
  c.unit = unit;
  return c;
}

// An upper bound: the demand within the capacity. Nothing demanded of a
// section that has nothing to give is no verdict; a demand on no capacity
// is infinitely over it (as IEEE division would say, without dividing by
// zero).
void UpperBound(Check& c, float capacity) {
  c.capacity = capacity;
  if (!c.filled() || (c.demand == 0 && capacity == 0)) return;
  if (capacity != 0 || c.demand > 0) c.ratio = Ratio(c.demand, capacity);
  c.verdict = c.demand <= capacity ? CheckVerdict::kPass : CheckVerdict::kFail;
}

// Moment, beam shear and punching of one direction against the capacities
// of its layer; the shears against those of its concrete section.
void SectionChecks(const Result& r, std::string_view direction, const DirectionResult& layer,
                   std::vector<Check>* out) {
  const GoverningTable& TBL = r.driver.table;
  const bool t = direction.starts_with('T');
  const GovRow moment_row = t ? GovRow::kMaxMT : GovRow::kMaxML;
  const GovRow shear_row = t ? GovRow::kMaxVT : GovRow::kMaxVL;
  auto add = [&](std::string_view name, GovRow row, Cell cell, float capacity,
                 std::string_view unit) {
    Check c = Demand(name, direction, TBL, row, cell, unit);
    UpperBound(c, capacity);
    out->push_back(c);
  };
  add("moment", moment_row, t ? Cell::FMT : Cell::FML, layer.MTCAP, "kip-ft/ft");
  add("beam-shear", shear_row, t ? Cell::FVT : Cell::FVL, layer.VBSEC, "kips/ft");
  add("punching-shear", GovRow::kMaxVP, Cell::FVP, layer.VPSEC, "kips/ft");
}

}  // namespace

// The most checks of a problem: its soil pressure or pile loads (two), and
// three of each direction.
constexpr size_t kMostChecks = 8;

std::vector<Check> Checks(const Result& r) {
  std::vector<Check> out;
  Checks(r, &out);
  return out;
}

void Checks(const Result& r, std::vector<Check>* out) {
  out->clear();
  if (!r.has_pages()) return;
  out->reserve(kMostChecks);
  const MethodValues& v = r.values;
  const GoverningTable& TBL = r.driver.table;
  const bool piles = v.type == FootingType::kPile;
  Check p1 = Demand(piles ? "pile-load" : "soil-pressure", "", TBL, GovRow::kMaxP1, Cell::P1,
                    piles ? "kips" : "ksf");
  p1.capacity = (piles ? v.design.P1MAX : v.design.ASP) * TBL[GovRow::kMaxP1][Cell::GF];
  if (p1.filled()) {
    // The report's P1/PA, as the method forms it.
    p1.ratio = r.ratio;
    p1.verdict = r.ratio <= 1.0f ? CheckVerdict::kPass : CheckVerdict::kFail;
  }
  out->push_back(p1);
  if (piles) {
    Check p3 = Demand("pile-uplift", "", TBL, GovRow::kMaxP3, Cell::P3, "kips");
    p3.capacity = v.design.P3MIN * TBL[GovRow::kMaxP3][Cell::GF];
    p3.lower_bound = true;
    if (p3.filled()) p3.verdict = p3.demand >= p3.capacity ? CheckVerdict::kPass : CheckVerdict::kFail;
    out->push_back(p3);
  }
  const Reinforcement& bars = r.reinforcement;
  const DirectionResult& tran = bars.lower.direction == kTran ? bars.lower : bars.upper;
  const DirectionResult& lng = bars.lower.direction == kLong ? bars.lower : bars.upper;
  SectionChecks(r, "T", tran, out);
  SectionChecks(r, "L", lng, out);
}

Judgement Judge(const Result& r) {
  Judgement j;
  if (!r.has_pages()) return j;
  for (const Check& c : Checks(r)) {
    if (c.fails()) j.failing.push_back(c);
  }
  j.passed = j.failing.empty();
  return j;
}

}  // namespace footing
