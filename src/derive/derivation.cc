/*
 * Builds the step-by-step derivation of a solved problem by running its final footing through the
 * engine's routines again, with a recorder. Derive hands the Result to a Deriver, whose Run fills
 * blocks in a fixed order: values, footing, one per governing evaluation, bars, then one per
 * check. Open and Close bracket each block: the steps recorded in between become its steps. The
 * footing block stores spread_ or pile_, and each case block reads it, so the footing must come
 * before the cases. Each value computed again is compared with the stored result through Expect,
 * and every mismatch is added to `faults`.
 */
#include "derive/derivation.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "piles/pilld.h"
#include "piles/pilprp.h"
#include "section/capacity.h"
#include "solve/checks.h"
#include "spread/critsf.h"
#include "spread/ftgeom.h"
#include "spread/soilp.h"

namespace footing {
namespace {

// Values taken as given: from the deck, its defaults, the footing the
// design reached, a load case, a governing row.
constexpr StepDef kFPC{"FPC", "", "ksi", "2.1"};
constexpr StepDef kFY{"FY", "", "ksi", "2.1"};
constexpr StepDef kFC{"FC", "", "ksi", "2.1"};
// A definition with a formula is recorded with Put and the values that formula names (here FC from
// FPC alone: FPC 3.0 gives 1.2). A definition with an empty formula is recorded with Given and a
// source.
constexpr StepDef kFCDefault{"FC", "0.4 * FPC", "ksi", "2.1"};
constexpr StepDef kFS{"FS", "", "ksi", "2.1"};
constexpr StepDef kN{"N", "", "", "2.1"};
constexpr StepDef kWTS{"WTS", "", "kcf", "2.1"};
constexpr StepDef kHS{"HS", "", "ft", "2.1"};
constexpr StepDef kWSH{"WSH", "WTS * HS", "ksf", "2.1"};
constexpr StepDef kCL{"CL", "", "in", "2.1"};
constexpr StepDef kDPL{"DPL", "", "ft", "2.1"};
constexpr StepDef kCP{"CP", "", "ft", "2.1"};
constexpr StepDef kASP{"ASP", "", "ksf", "2.1"};
constexpr StepDef kP1MAX{"P1MAX", "", "kips", "2.1"};
constexpr StepDef kP3MIN{"P3MIN", "", "kips", "2.1"};
constexpr StepDef kBC{"BC", "", "ft", "2.1"};
constexpr StepDef kDC{"DC", "", "ft", "2.1"};
constexpr StepDef kB{"B", "", "ft", "4.3"};
constexpr StepDef kD{"D", "", "ft", "4.3"};
constexpr StepDef kT{"T", "", "ft", "4.3"};
constexpr StepDef kBP{"BP", "", "ft", "6.1"};
constexpr StepDef kDP{"DP", "", "ft", "6.1"};
constexpr StepDef kBMIN{"BMIN", "", "ft", "4.4"};
constexpr StepDef kDMIN{"DMIN", "", "ft", "4.4"};
constexpr StepDef kP{"P", "", "kips", "4.2"};
constexpr StepDef kMT{"MT", "", "kip-ft", "4.2"};
constexpr StepDef kVT{"VT", "", "kips", "4.2"};
constexpr StepDef kML{"ML", "", "kip-ft", "4.2"};
constexpr StepDef kVL{"VL", "", "kips", "4.2"};
constexpr StepDef kGF{"GF", "", "", "3.1"};

// The checks.
constexpr StepDef kP1Soil{"P1", "", "ksf", "11"};
constexpr StepDef kP1Pile{"P1", "", "kips", "11"};
constexpr StepDef kP3{"P3", "", "kips", "11"};
constexpr StepDef kASPA{"ASPA", "ASP * GF", "ksf", "11"};
constexpr StepDef kP1LIM{"P1LIM", "P1MAX * GF", "kips", "11"};
constexpr StepDef kP3LIM{"P3LIM", "P3MIN * GF", "kips", "11"};
constexpr StepDef kSoilRatio{"RATIO", "P1 / (GF * ASP)", "", "11"};
constexpr StepDef kPileRatio{"RATIO", "P1 / (GF * P1MAX)", "", "11"};
constexpr StepDef kFMT{"FMT", "", "kip-ft/ft", "11"};
constexpr StepDef kFML{"FML", "", "kip-ft/ft", "11"};
constexpr StepDef kFVT{"FVT", "", "kips/ft", "11"};
constexpr StepDef kFVL{"FVL", "", "kips/ft", "11"};
constexpr StepDef kFVP{"FVP", "", "kips/ft", "11"};
constexpr StepDef kMTCAP{"MTCAP", "", "kip-ft/ft", "11"};
constexpr StepDef kVBCAP{"VBCAP", "", "kips/ft", "11"};
constexpr StepDef kVPCAP{"VPCAP", "", "kips/ft", "11"};
constexpr StepDef kMomentRatio{"RATIO", "FMT / MTCAP", "", "11"};
constexpr StepDef kMomentRatioL{"RATIO", "FML / MTCAP", "", "11"};
constexpr StepDef kShearRatioT{"RATIO", "FVT / VBCAP", "", "11"};
constexpr StepDef kShearRatioL{"RATIO", "FVL / VBCAP", "", "11"};
constexpr StepDef kPunchingRatio{"RATIO", "FVP / VPCAP", "", "11"};

// Two decimals, for the group factor in a case title: 1.3 gives "1.30".
std::string Fixed2(float v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
  return text;
}

// Strips spaces at both ends only, so a deck field "  A " prints as "A". Other whitespace stays.
std::string Trimmed(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return std::string(s);
}

// Copies exactly six characters of the label, trailing spaces included. The label must hold at
// least six.
std::string RowLabel(GovRow k) { return std::string(Info(k).label, 6); }

// Two floats that are the same value (NaN the same as NaN).
bool Same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Holds references into the Result it is given, so that Result must outlive it. It is used once:
// Run moves out_ away.
class Deriver {
 public:
  // piles_ is fixed here from the footing type and chooses the pile or spread path in every block.
  explicit Deriver(const Result& r)
      : r_(r), v_(r.values), f_(r.driver.footing), TBL_(r.driver.table),
        piles_(r.values.type == FootingType::kPile) {}

  // The order is required. FootingBlock sets spread_ and pile_, which CaseBlock passes to SOILP,
  // CRITSF, PILLD and PILSHR.
  Derivation Run() {
    Values();
    FootingBlock();
    Cases();
    Bars();
    for (const Check& c : Checks(r_)) CheckBlock(c);
    // The recorder counts input mismatches over the whole run, so one fault covers every block.
    if (rec_.mismatched()) Fault("a step was given another number of inputs than it names");
    return std::move(out_);
  }

 private:
  // A new part of the derivation; the steps go to the recorder until the
  // next one.
  DerivationBlock& Open(BlockKind kind, std::string title) {
    // The steps recorded since the last Open must go to the previous block before a new one is
    // pushed.
    Close();
    out_.blocks.push_back({});
    out_.blocks.back().kind = kind;
    out_.blocks.back().title = std::move(title);
    return out_.blocks.back();
  }
  // A block can be closed twice: once by its own method and again by the next Open. A case block
  // may also be given notes after it is closed. In both cases its steps are kept, and whatever the
  // recorder still holds is appended.
  void Close() {
    if (out_.blocks.empty()) return;
    std::vector<RecordedStep>& steps = out_.blocks.back().steps;
    if (steps.empty()) {
      steps = rec_.Take();  // the usual case: the block's steps taken whole
      return;
    }
    for (RecordedStep& s : rec_.Take()) steps.push_back(std::move(s));
  }
  void Fault(std::string what) { out_.faults.push_back(std::move(what)); }
  // Same counts NaN as equal to NaN, so a value undefined in both is no fault. to_string prints
  // six decimals, so a fault's text may show equal numbers for floats that differ further down.
  void Expect(std::string_view what, float derived, float result) {
    if (!Same(derived, result)) {
      Fault(std::string(what) + ": the derivation gives " + std::to_string(derived) +
            ", the results " + std::to_string(result));
    }
  }

  std::string DeckOrDefault(DefaultField field) const {
    return v_.design.Defaulted(field) ? "the default (the deck leaves it blank)" : "the deck";
  }

  void Values();
  void DesignData();
  void ColumnData();
  void FootingBlock();
  void SpreadFooting();
  void PileFooting();
  void Cases();
  void CaseBlock(int lc, bool factored, const std::vector<GovRow>& rows);
  void CaseLoads(int lc, bool factored);
  void Bars();
  void CheckBlock(const Check& c);
  void SectionCheck(const Check& c);

  const Result& r_;
  const MethodValues& v_;
  const Footing& f_;
  const GoverningTable& TBL_;
  const bool piles_;
  StepRecorder rec_;
  Derivation out_;
  SpreadGeometry spread_;
  PileGeometry pile_;
};

void Deriver::Values() {
  Open(BlockKind::kValues, "The values of the problem as the method uses them");
  DesignData();
  ColumnData();
  Close();
}

// Works on a copy, so DeriveDesignValues can set SQFC and ASMF without touching the results they
// are compared with. FC, FS and N belong to the service-load method only; FY belongs to the
// load-factor method.
void Deriver::DesignData() {
  const DesignValues& d = v_.design;
  rec_.Heading("The design data");
  rec_.Given(kFPC, d.FPC, DeckOrDefault(DefaultField::FPC));
  DesignValues derived = d;
  if (d.is_service_load()) {
    if (d.Defaulted(DefaultField::FC)) {
      rec_.Note("FC is left blank: 0.4 FPC.");
      rec_.Put(kFCDefault, d.FC, d.FPC);
    } else {
      rec_.Given(kFC, d.FC, "the deck");
    }
    rec_.Given(kFS, d.FS, DeckOrDefault(DefaultField::FS));
    if (d.Defaulted(DefaultField::N)) {
      // This follows the note's formula. FPC 4.0 gives Ec = 57619.03 × sqrt(4000) / 1000 ≈ 3644.2,
      // so N ≈ 7.96. That value is compared with the one the results hold.
      rec_.Note("N is left blank: 29000 / Ec, with Ec = 57619.03 sqrt(1000 FPC) / 1000.");
      Expect("N", ModularRatio(d.FPC, rec_), d.N);
    } else {
      rec_.Given(kN, d.N, "the deck");
    }
  } else {
    rec_.Given(kFY, d.FY, DeckOrDefault(DefaultField::FY));
  }
  DeriveDesignValues(derived, rec_);
  Expect("SQFC", derived.SQFC, d.SQFC);
  Expect("ASMF", derived.ASMF, d.ASMF);
  rec_.Given(kCL, d.CL, DeckOrDefault(DefaultField::CL));
  if (piles_) {
    rec_.Given(kDPL, d.DPL, DeckOrDefault(DefaultField::DPL));
    rec_.Given(kP1MAX, d.P1MAX, "the deck");
    rec_.Given(kP3MIN, d.P3MIN, "the deck");
  } else {
    rec_.Given(kASP, d.ASP, "the deck");
  }
  rec_.Given(kWTS, d.WTS, DeckOrDefault(DefaultField::WTS));
  rec_.Given(kHS, v_.HS, "the deck");
  // Computed as a float product, as the engine does: WTS 0.12 kcf and HS 5.0 ft give WSH 0.6 ksf.
  const float WSH = d.WTS * v_.HS;
  rec_.Put(kWSH, WSH, d.WTS, v_.HS);
  Expect("WSH", WSH, v_.WSH);
}

// A round column takes its DC straight from the problem's deck data, and RoundColumn turns it into
// the square of equal area. Otherwise the method's column values are used, with the sides already
// exchanged when S = 2. ColumnValues then derives AC, and all three values are compared.
void Deriver::ColumnData() {
  rec_.Heading("The column");
  Column c;
  if (v_.round_column) {
    c.DC = r_.problem.footing.DC;
    rec_.Given(kDC, c.DC, "the deck: the diameter of the round column (BC blank)");
    rec_.Note("A round column is taken as the square of equal area.");
    RoundColumn(c, rec_);
  } else {
    c.BC = v_.column.BC;
    c.DC = v_.column.DC;
    const bool s2 = v_.rotated();
    rec_.Given(kBC, c.BC, s2 ? "DC of the deck (S = 2: the sides exchanged)" : "the deck");
    rec_.Given(kDC, c.DC, s2 ? "BC of the deck (S = 2: the sides exchanged)" : "the deck");
  }
  ColumnValues(c, rec_);
  Expect("BC", c.BC, v_.column.BC);
  Expect("DC", c.DC, v_.column.DC);
  Expect("AC", c.AC, v_.column.AC);
}

// The block is closed before the depth comparisons. Expect writes only to faults, never to the
// recorder.
void Deriver::FootingBlock() {
  Open(BlockKind::kFooting, v_.is_design() ? "The footing the design ends on" : "The footing");
  if (piles_) {
    PileFooting();
  } else {
    SpreadFooting();
  }
  const SectionDepths& depths = r_.driver.depths;
  Close();
  // The depths come from whichever geometry was computed, and are compared with the depths the
  // driver used.
  const float DBAR = piles_ ? pile_.DBAR : spread_.DBAR;
  const float DS = piles_ ? pile_.DS : spread_.DS;
  const float HSQ = piles_ ? pile_.HSQ : spread_.HSQ;
  const float BETA = piles_ ? pile_.BETA : spread_.BETA;
  Expect("DBAR", DBAR, depths.DBAR);
  Expect("DS", DS, depths.DS);
  Expect("HSQ", HSQ, depths.HSQ);
  Expect("BETA", BETA, depths.BETA);
}

// spread_ is kept for every case block. B, D and T are those of the final footing: the designed
// one, or the deck's for an investigation.
void Deriver::SpreadFooting() {
  const char* source = v_.is_design() ? "the footing designed" : "the deck";
  rec_.Given(kB, f_.B, source);
  rec_.Given(kD, f_.D, source);
  rec_.Given(kT, f_.T, source);
  rec_.Heading("Plan, weights and depths");
  spread_ = FTGEOM(f_, v_.design.CL, v_.column.AC, v_.WSH, rec_);
}

// Works on a copy of the footing so that SizePlan can write B and D into it; those are then
// compared with the result. PILPRP is given the result's footing, not the copy.
void Deriver::PileFooting() {
  const bool design = v_.is_design();
  rec_.Heading("The pattern of piles");
  RecordPattern(f_.NP, rec_);
  Footing f = f_;
  rec_.Given(kBP, f.BP, design ? "the pattern designed" : "the deck");
  rec_.Given(kDP, f.DP, design ? "the pattern designed" : "the deck");
  if (design) {
    rec_.Heading("The plan around the pattern");
    rec_.Given(kCP, v_.design.CP, DeckOrDefault(DefaultField::CP));
    rec_.Given(kBMIN, v_.BMIN, "B of the deck, the least width");
    rec_.Given(kDMIN, v_.DMIN, "D of the deck, the least length");
    SizePlan(f, v_, rec_);
    Expect("B", f.B, f_.B);
    Expect("D", f.D, f_.D);
  } else {
    rec_.Given(kB, f.B, "the deck");
    rec_.Given(kD, f.D, "the deck");
  }
  rec_.Given(kT, f.T, design ? "the footing designed" : "the deck");
  rec_.Heading("Weights, depths, rows and sections");
  pile_ = PILPRP(f_, v_, rec_);
}

// Groups the filled governing rows by load case and kind of loads, so each evaluation is derived
// once. For example, two rows both held by service load case 3 share one block that lists both
// labels. Blocks follow the order in which kAllGovRows first meets each pair.
void Deriver::Cases() {
  // The evaluations the governing rows hold, each once: a load case with
  // its service loads, or (load-factor method, the section rows) with its
  // factored loads.
  struct Evaluation {
    int lc;
    bool factored;
    std::vector<GovRow> rows;
  };
  std::vector<Evaluation> evaluations;
  for (GovRow k : kAllGovRows) {
    if (!TBL_.filled(k)) continue;
    // Factored loads are taken only under the load-factor method and only for the section rows.
    // The MAX.P1 and MAX.P3 rows always use service loads.
    const bool factored = !v_.is_service_load() && k != GovRow::kMaxP1 && k != GovRow::kMaxP3;
    const int lc = TBL_.case_of(k);
    bool found = false;
    for (Evaluation& e : evaluations) {
      if (e.lc == lc && e.factored == factored) {
        e.rows.push_back(k);
        found = true;
      }
    }
    if (!found) evaluations.push_back({lc, factored, {k}});
  }
  for (const Evaluation& e : evaluations) CaseBlock(e.lc, e.factored, e.rows);
}

// Load cases are 1-based, hence the index lc - 1.
void Deriver::CaseLoads(int lc, bool factored) {
  const LoadCase& load = v_.loads[lc - 1];
  const Loads& l = factored ? load.factored : load.service;
  const std::string of = " of load case " + std::to_string(lc);
  const bool s2 = v_.rotated();
  // Names each field's source from the deck. With S = 2 and factored loads, MT reads "MLF of load
  // case 2 (S = 2: T and L exchanged)". P never gains the remark, because strcmp finds its two
  // names equal.
  auto source = [&](const char* field, const char* exchanged) {
    std::string s = std::string(s2 ? exchanged : field) + (factored ? "F" : "S") + of;
    return s2 && std::strcmp(field, exchanged) != 0 ? s + " (S = 2: T and L exchanged)" : s;
  };
  rec_.Heading(factored ? "The factored loads" : "The service loads");
  rec_.Given(kP, l.P, source("P", "P"));
  rec_.Given(kMT, l.MT, source("MT", "ML"));
  rec_.Given(kVT, l.VT, source("VT", "VL"));
  rec_.Given(kML, l.ML, source("ML", "MT"));
  rec_.Given(kVL, l.VL, source("VL", "VT"));
  if (factored) {
    // Factored loads already carry their factors, so GF is recorded as 1.
    rec_.Given(kGF, 1.0f, "factored loads: the load factors are in the loads");
  } else {
    rec_.Given(kGF, GRPFAC(load.GR), "load group " + Trimmed(load.GR.view()));
  }
}

void Deriver::CaseBlock(int lc, bool factored, const std::vector<GovRow>& rows) {
  const LoadCase& load = v_.loads[lc - 1];
  std::string title = "Load case " + std::to_string(lc) + " (" + Trimmed(load.LDID.view()) +
                      "), group " + Trimmed(load.GR.view()) + ", " +
                      (factored ? std::string("factored loads")
                                : "service loads, GF = " + Fixed2(GRPFAC(load.GR)));
  title += ": ";
  for (size_t i = 0; i < rows.size(); ++i) title += (i ? ", " : "") + RowLabel(rows[i]);
  DerivationBlock& b = Open(BlockKind::kCase, title);
  b.load_case = lc;
  b.factored = factored;
  b.rows = rows;
  CaseLoads(lc, factored);
  const Loads& l = factored ? load.factored : load.service;
  Row row;
  row.SetLoads(l);
  if (piles_) {
    // PILLD and PILSHR take the pile count as a float.
    const float RNP = static_cast<float>(f_.NP);
    rec_.Heading("The pile loads");
    const PileLoads loads = PILLD(l, f_.T, pile_.group, RNP, rec_);
    SetCorners(row, loads.corners);
    rec_.Heading("The section forces");
    SetForces(row, PILSHR(l.P, loads.shares, f_, pile_, RNP, rec_));
  } else {
    rec_.Heading("The loads at the base and the soil pressure");
    const SoilPressures p = SOILP(l, f_, spread_, rec_);
    if (p.status == SoilStatus::kNoConvergence) {
      rec_.Note("The corner values are those of the last pass allowed.");
    }
    SetCorners(row, p.corners);
    rec_.Heading("The section forces");
    SetForces(row, CRITSF(l.P, p.corners, f_, spread_, v_.column, rec_));
  }
  Close();
  // Compares each row this evaluation fills with the table, cell by cell and exactly. The note is
  // pushed straight onto the block, which is already closed. The next Close appends after it.
  for (GovRow k : rows) {
    // A design keeps the plan rows (MAX.P1, MAX.P3) of a case as it found
    // them on the footing of its time; a later case may have thickened the
    // footing since. The report prints those values: the block says so.
    if (v_.is_design() && (k == GovRow::kMaxP1 || k == GovRow::kMaxP3) &&
        !Same(row[Cell::P1], TBL_[k][Cell::P1])) {
      // When P1 differs, `continue` skips the cell comparison for that row, so the row is reported
      // rather than counted as a fault.
      RecordedStep note;
      note.kind = RecordedStep::Kind::kNote;
      note.text = "The report's " + RowLabel(k) + " row holds this case's values on the footing " +
                  "of its time, before a later case changed the footing: P1 " +
                  std::to_string(TBL_[k][Cell::P1]) + " there, " + std::to_string(row[Cell::P1]) +
                  " on the final footing, as above.";
      out_.blocks.back().steps.push_back(std::move(note));
      continue;
    }
    for (Cell c : {Cell::P1, Cell::P2, Cell::P3, Cell::P4, Cell::FMT, Cell::FVT, Cell::FVP,
                   Cell::FML, Cell::FVL, Cell::P, Cell::MT, Cell::VT, Cell::ML, Cell::VL}) {
      Expect(RowLabel(k) + " cell " + std::to_string(static_cast<int>(c)), row[c], TBL_[k][c]);
    }
  }
}

void Deriver::Bars() {
  Open(BlockKind::kBars, "The bars and the capacities of the section");
  const DriverOutcome& d = r_.driver;
  // The punching stress VPD is recorded only under the load-factor method. REINF is then given
  // d.VPD in either case.
  if (!v_.is_service_load()) {
    rec_.Heading("The punching stress of the load-factor method");
    const float VPD = FactoredPunchingStress(
        v_.design.SQFC, d.depths.BETA,
        piles_ ? FactoredPunchingOrder::kPile : FactoredPunchingOrder::kSpread, rec_);
    Expect("VPD", VPD, d.VPD);
  }
  // Only an investigation with a bars line has given bars. Otherwise REINF chooses the bars
  // itself.
  const BarsData* given = r_.problem.has_bars ? &r_.problem.bars : nullptr;
  const Reinforcement bars = REINF(TBL_, f_.B, f_.D, d.depths, v_.design, d.VPD, given, rec_);
  Close();
  const Reinforcement& result = r_.reinforcement;
  // Each derived layer is paired with the result's layer of the same position. Faults are named
  // after the result layer's direction, and the integer counts are compared as floats.
  for (const auto& [derived, layer] : {std::pair{&bars.lower, &result.lower},
                                       {&bars.upper, &result.upper}}) {
    const std::string name = std::string(layer->direction.view());
    Expect(name + " AS", derived->AS, layer->AS);
    Expect(name + " SPAC", derived->SPAC, layer->SPAC);
    Expect(name + " MT.", derived->MTCAP, layer->MTCAP);
    Expect(name + " VB", derived->VBSEC, layer->VBSEC);
    Expect(name + " VP", derived->VPSEC, layer->VPSEC);
    Expect(name + " DS", derived->DS, layer->DS);
    Expect(name + " FC", derived->FCACT, layer->FCACT);
    Expect(name + " NBAR", static_cast<float>(derived->NBAR), static_cast<float>(layer->NBAR));
    Expect(name + " size", static_cast<float>(derived->NSIZE), static_cast<float>(layer->NSIZE));
  }
}

// The check's words: "Moment T", "Soil pressure".
std::string CheckTitle(const Check& c) {
  std::string name(c.name);
  // Hyphens become spaces and the first letter is shifted to upper case, so "beam-shear" with "T"
  // gives "Beam shear T". This assumes a non-empty name that starts with a lower-case letter.
  for (char& ch : name) ch = ch == '-' ? ' ' : ch;
  name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return c.direction.empty() ? name : name + " " + std::string(c.direction);
}

void Deriver::CheckBlock(const Check& c) {
  DerivationBlock& b = Open(BlockKind::kCheck, CheckTitle(c));
  b.check = c.name;
  b.direction = c.direction;
  const std::string row = RowLabel(c.row);
  const std::string held = "of the " + row + " row (load case " + std::to_string(c.load_case) + ")";
  // An unfilled row gives no demand, so the block holds only the note.
  if (!c.filled()) {
    rec_.Note("No load case filled the " + row + " row: no demand and no verdict.");
    Close();
    return;
  }
  // These three plan checks read their GF from the governing row itself. Every other name is taken
  // as a section check.
  if (c.name == "soil-pressure" || c.name == "pile-load" || c.name == "pile-uplift") {
    const float GF = TBL_[c.row][Cell::GF];
    rec_.Given(kGF, GF, "GF " + held);
    // Uplift passes when P3 is not below P3LIM = P3MIN × GF. The other two checks pass when P1 /
    // (GF × limit) is at most 1.
    if (c.name == "pile-uplift") {
      rec_.Given(kP3, c.demand, "P3 " + held);
      rec_.Put(kP3LIM, c.capacity, v_.design.P3MIN, GF);
      rec_.Note(c.verdict == CheckVerdict::kPass ? "P3 >= P3LIM: the check passes."
                                                 : "P3 < P3LIM: the check fails.");
    } else {
      rec_.Given(piles_ ? kP1Pile : kP1Soil, c.demand, "P1 " + held);
      if (piles_) {
        rec_.Put(kP1LIM, c.capacity, v_.design.P1MAX, GF);
        rec_.Put(kPileRatio, *c.ratio, c.demand, GF, v_.design.P1MAX);
      } else {
        rec_.Put(kASPA, c.capacity, v_.design.ASP, GF);
        rec_.Put(kSoilRatio, *c.ratio, c.demand, GF, v_.design.ASP);
      }
      rec_.Note(c.verdict == CheckVerdict::kPass ? "RATIO <= 1: the check passes."
                                                 : "RATIO > 1: the check fails.");
    }
  } else {
    SectionCheck(c);
  }
  Close();
}

// Any name other than moment or beam-shear is treated as punching, with the one demand FVP. Its
// capacity is still described through the layer its direction names.
void Deriver::SectionCheck(const Check& c) {
  const bool t = c.direction == "T";
  const std::string row = RowLabel(c.row);
  const std::string held = "of the " + row + " row (load case " + std::to_string(c.load_case) + ")";
  const std::string layer = t ? "the TRAN bars" : "the LONG bars";
  const StepDef* demand;
  const StepDef* capacity;
  const StepDef* ratio;
  std::string source;
  if (c.name == "moment") {
    demand = t ? &kFMT : &kFML;
    capacity = &kMTCAP;
    ratio = t ? &kMomentRatio : &kMomentRatioL;
    source = "MT. of " + layer;
  } else if (c.name == "beam-shear") {
    demand = t ? &kFVT : &kFVL;
    capacity = &kVBCAP;
    ratio = t ? &kShearRatioT : &kShearRatioL;
    source = "VB of " + layer + "' concrete section";
  } else {
    demand = &kFVP;
    capacity = &kVPCAP;
    ratio = &kPunchingRatio;
    source = "VP of " + layer + "' concrete section";
  }
  rec_.Given(*demand, c.demand, std::string(demand->name()) + " " + held);
  rec_.Given(*capacity, c.capacity, source);
  // Only a finite ratio is put with its formula. An infinite or NaN ratio gets the unbounded note,
  // and a check with no ratio records none.
  if (c.ratio && std::isfinite(*c.ratio)) {
    rec_.Put(*ratio, *c.ratio, c.demand, c.capacity);
  } else if (c.ratio) {
    rec_.Note("A demand on no capacity: the ratio is unbounded.");
  }
  if (c.verdict == CheckVerdict::kNone) {
    rec_.Note("Nothing demanded of a section with nothing to give: no verdict.");
  } else {
    rec_.Note(c.verdict == CheckVerdict::kPass ? "The demand is within the capacity: passes."
                                               : "The demand is beyond the capacity: fails.");
  }
}

}  // namespace

std::string_view BlockKindName(BlockKind kind) {
  switch (kind) {
    case BlockKind::kValues:
      return "values";
    case BlockKind::kFooting:
      return "footing";
    case BlockKind::kCase:
      return "case";
    case BlockKind::kBars:
      return "bars";
    case BlockKind::kCheck:
      return "check";
  }
  // Reached only by a value outside the enumerators, which is named as values.
  return "values";
}

Derivation Derive(const Result& r) {
  // A problem without result pages gets an empty derivation: no blocks and no faults.
  if (!r.has_pages()) return {};
  return Deriver(r).Run();
}

}  // namespace footing
