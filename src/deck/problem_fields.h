// The numbers of a problem's data lines, from the field catalogue: each with
// its format taken apart (columns, implied decimals, whole or not). The
// other forms of a problem (the JSON problem files, the deck written back
// from them) go through these, so a field has one name, one place and one
// format everywhere.
//
// NLC is not here: it is the number of load cases a problem holds. The line
// identifiers and the one-letter codes (I/D, S/L, S/P) are not here either:
// each form spells the codes its own way.

#ifndef FOOTING_DECK_PROBLEM_FIELDS_H_
#define FOOTING_DECK_PROBLEM_FIELDS_H_

#include <cstdint>
#include <span>
#include <string_view>

#include "deck/catalogue.h"
#include "problem/problem.h"

namespace footing {

// How a numeric field is written in the deck: Iw or Fw.d.
struct FieldFormat {
  bool integer = false;
  int width = 0;
  int decimals = 0;  // implied decimals of an Fw.d field read without a point
};

// A numeric field of the design-data, footing-data or load line.
struct NumberField {
  const DeckField* field;  // name, columns, unit, help
  FieldFormat format;
  bool integer() const { return format.integer; }
};

// The numeric fields of one data line (kDesign, kFooting or kLoad), in
// column order, NLC left out.
std::span<const NumberField> NumberFields(DeckLine line);

// The field of a data line by its name; nullptr when it has none such.
const NumberField* FindNumberField(DeckLine line, std::string_view name);

// NLC, the number of load cases: a field of the footing-data line whose
// value is the count of the load cases a form gives.
const NumberField& LoadCountField();

// The number of a numeric field of the catalogue, NLC included.
const NumberField& NumberFieldFor(const DeckField& field);

// Where the value of a field lives (deck/catalogue.h, SlotOf), for a field
// of the line.
NumberSlot SlotOf(Problem& problem, DeckLine line, const NumberField& field, int load = 0);
ConstNumberSlot SlotOf(const Problem& problem, DeckLine line, const NumberField& field,
                       int load = 0);

}  // namespace footing

#endif  // FOOTING_DECK_PROBLEM_FIELDS_H_
