/*
 * Writes the member "derivation" of a record as JSON: its blocks with their recorded steps, the
 * design history as trials, then the faults. Block calls Step for each step, and
 * WriteDerivationJson walks the blocks and then the trials of r.history. Formula steps take their
 * typeset text from one cache that lasts the whole run. Each call writes into the object the
 * caller has open in the shared JsonText.
 */
#include "export/derivation_json.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "steps/formula.h"

namespace footing {
namespace {

// The typeset form of a formula as JSON text, made once for each formula
// of the program (a run writes each many times). The program is one
// thread; the formulas are a few hundred.
std::string_view TypesetJson(const StepDef& def) {
  // Keyed by the StepDef's address and never pruned; the map's nodes keep their place on rehash,
  // so the view returned stays valid.
  static std::unordered_map<const StepDef*, std::string> made;
  // Only the first call for a def adds an empty entry, which is filled at once with the typeset
  // form.
  auto [at, added] = made.try_emplace(&def);
  if (added) at->second = JsonText::Utf8Json(TypesetFormula(def.formula()));
  return at->second;
}

void Step(const RecordedStep& s, JsonText& j) {
  j.BeginObject();
  // Notes and headings close their object here and return; formula and given steps fall through,
  // and only they use s.def.
  switch (s.kind) {
    case RecordedStep::Kind::kNote:
      j.Key("note");
      j.Text(s.text);
      j.EndObject();
      return;
    case RecordedStep::Kind::kHeading:
      j.Key("heading");
      j.Text(s.text);
      j.EndObject();
      return;
    case RecordedStep::Kind::kFormula:
    case RecordedStep::Kind::kGiven:
      break;
  }
  const StepDef& def = *s.def;
  j.Key("name");
  j.Word(def.name());
  if (s.kind == RecordedStep::Kind::kGiven) {
    j.Key("given");
    j.Text(s.text);
  } else {
    j.Key("formula");
    j.Word(def.formula());
    j.Key("typeset");
    j.Json(TypesetJson(def));
    j.Key("inputs");
    j.BeginObject();
    const auto names = def.inputs();
    // Writes names and recorded inputs up to the shorter of the two: a formula with 3 names but a
    // count of 2 writes 2 inputs.
    for (size_t i = 0; i < names.size() && i < s.count; ++i) {
      j.Key(Name(names[i]));
      j.Computed(s.inputs[i]);
    }
    j.EndObject();
  }
  j.Key("value");
  j.Computed(s.value);
  j.Key("unit");
  j.Word(def.unit());
  j.Key("section");
  j.Word(def.section());
  j.EndObject();
}

void Block(const DerivationBlock& b, JsonText& j) {
  j.BeginObject();
  j.Key("kind");
  j.Word(BlockKindName(b.kind));
  j.Key("title");
  j.Text(b.title);
  if (b.kind == BlockKind::kCase) {
    j.Key("case");
    j.Integer(b.load_case);
    j.Key("loads");
    j.Word(b.factored ? "factored" : "service");
    j.Key("rows");
    j.BeginArray();
    // Exactly six characters of each row's label are written.
    for (GovRow k : b.rows) j.Word(std::string_view(Info(k).label, 6));
    j.EndArray();
  }
  if (b.kind == BlockKind::kCheck) {
    j.Key("check");
    j.Word(b.check);
    j.Key("direction");
    // An empty direction is written as null, not "".
    b.direction.empty() ? j.Null() : j.Word(b.direction);
  }
  j.Key("steps");
  j.BeginArray();
  for (const RecordedStep& s : b.steps) Step(s, j);
  j.EndArray();
  j.EndObject();
}

std::string_view MoveName(Move m) {
  switch (m) {
    case Move::kStart:
      return "start";
    case Move::kPlanForPressure:
      return "plan-for-pressure";
    case Move::kPlanForTipping:
      return "plan-for-tipping";
    case Move::kThicker:
      return "thicker";
    case Move::kPattern:
      return "pattern";
    case Move::kRestart:
      return "restart";
    case Move::kBars:
      return "bars";
  }
  // Reached only by a value outside the enum's cases.
  return "start";
}

std::string_view WhichName(MoveCase c) {
  switch (c) {
    case MoveCase::kThisCase:
      return "this-case";
    case MoveCase::kEarlierCase:
      return "earlier-case";
    case MoveCase::kFinalFooting:
      return "final-footing";
  }
  return "this-case";
}

void WriteTrial(const Result& r, const footing::Trial& t, JsonText& j) {
  j.BeginObject();
  j.Key("move");
  j.Word(MoveName(t.move));
  // Only moves caused by a check carry the case, loads and steps that caused them.
  const bool cause = t.move != Move::kStart && t.move != Move::kRestart;
  if (cause) {
    j.Key("which");
    j.Word(WhichName(t.which));
    j.Key("case");
    j.Integer(t.load_case);
    j.Key("loads");
    j.Word(t.factored ? "factored" : "service");
    // A tipping move writes no quantity, value or limit.
    if (t.move != Move::kPlanForTipping) {
      j.Key("quantity");
      // A move judged by no quantity of its own names P1, as it always has.
      j.Word(QuantityName(t.quantity).empty() ? "P1" : QuantityName(t.quantity));
      j.Key("value");
      j.Computed(t.value);
      j.Key("limit");
      j.Computed(t.limit);
    }
    j.Key("steps");
    j.Integer(t.steps);
  }
  j.Key("B");
  j.Computed(t.footing.B);
  j.Key("D");
  j.Computed(t.footing.D);
  j.Key("T");
  j.Computed(t.footing.T);
  // NP, BP and DP are written only for pile footings.
  if (r.values.type == FootingType::kPile) {
    j.Key("NP");
    j.Integer(t.footing.NP);
    j.Key("BP");
    j.Computed(t.footing.BP);
    j.Key("DP");
    j.Computed(t.footing.DP);
  }
  j.EndObject();
}

}  // namespace

// Begins with Key, so the caller must have an object open in j.
void WriteDerivationJson(const Result& r, const Derivation& d, JsonText& j) {
  j.Key("derivation");
  j.BeginObject();
  j.Key("blocks");
  j.BeginArray();
  for (const DerivationBlock& b : d.blocks) Block(b, j);
  j.EndArray();
  j.Key("history");
  // History is an array, empty when no history was kept, for a design that ran; null otherwise.
  if (r.ran && r.values.is_design()) {
    j.BeginArray();
    if (r.history) {
      for (const footing::Trial& t : r.history->trials) WriteTrial(r, t, j);
    }
    j.EndArray();
  } else {
    j.Null();
  }
  j.Key("faults");
  j.BeginArray();
  for (const std::string& f : d.faults) j.Text(f);
  j.EndArray();
  j.EndObject();
}

}  // namespace footing
