#include "deck/problem_fields.h"

#include <array>
#include <cstdlib>
#include <vector>

namespace footing {
namespace {

// "F5.3" -> real, 5 columns, 3 decimals; "I2" -> integer, 2 columns.
FieldFormat ParseFormat(std::string_view format) {
  FieldFormat f;
  f.integer = format.front() == 'I';
  const char* p = format.data() + 1;
  char* end = nullptr;
  f.width = static_cast<int>(std::strtol(p, &end, 10));
  if (*end == '.') f.decimals = static_cast<int>(std::strtol(end + 1, nullptr, 10));
  return f;
}

NumberField NumberFieldOf(const DeckField& field) { return {&field, ParseFormat(field.format)}; }

// NLC is the number of load cases a form holds, not a value of its own.
bool IsLoadCount(const DeckField& field) {
  return field.line == DeckLine::kFooting && field.name == "NLC";
}

std::vector<NumberField> Build(DeckLine line) {
  std::vector<NumberField> fields;
  for (const DeckField& f : CatalogueLine(line)) {
    if (IsNumber(f) && !IsLoadCount(f)) fields.push_back(NumberFieldOf(f));
  }
  return fields;
}

}  // namespace

std::span<const NumberField> NumberFields(DeckLine line) {
  // The catalogue's entries are constants, so the lists are made once.
  static const std::array<std::vector<NumberField>, 5> kLines = {
      Build(DeckLine::kHeader), Build(DeckLine::kDesign), Build(DeckLine::kFooting),
      Build(DeckLine::kLoad), Build(DeckLine::kBars)};
  return kLines[static_cast<size_t>(line)];
}

const NumberField* FindNumberField(DeckLine line, std::string_view name) {
  for (const NumberField& f : NumberFields(line)) {
    if (f.field->name == name) return &f;
  }
  return nullptr;
}

const NumberField& LoadCountField() {
  static const NumberField nlc = NumberFieldOf(*FindField(DeckLine::kFooting, "NLC"));
  return nlc;
}

const NumberField& NumberFieldFor(const DeckField& field) {
  if (IsLoadCount(field)) return LoadCountField();
  for (const NumberField& f : NumberFields(field.line)) {
    if (f.field == &field) return f;
  }
  std::abort();  // not a number: a programming error
}

NumberSlot SlotOf(Problem& problem, DeckLine, const NumberField& field, int load) {
  return SlotOf(problem, *field.field, load);
}

ConstNumberSlot SlotOf(const Problem& problem, DeckLine, const NumberField& field, int load) {
  return SlotOf(problem, *field.field, load);
}

}  // namespace footing
