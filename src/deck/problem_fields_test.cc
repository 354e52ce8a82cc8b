/*
 * Checks the numeric field lists built from the catalogue. For each data line, the names must
 * equal the catalogue's non-text fields minus NLC, each width must match the field's column span,
 * and the integer flag must match the format letter. A set of known formats is spot-checked for
 * implied decimals. Writing through every slot in turn must reach distinct, named members of a
 * Problem.
 */
#include "deck/problem_fields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace footing {
namespace {

// The header and bars lines are not checked here.
constexpr DeckLine kDataLines[] = {DeckLine::kDesign, DeckLine::kFooting, DeckLine::kLoad};

// Every numeric field of the catalogue's data lines has its place, NLC
// (the count of load cases) apart, with the format the catalogue gives it.
TEST(ProblemFields, CoverTheCatalogue) {
  for (DeckLine line : kDataLines) {
    std::set<std::string> expected;
    for (const DeckField& f : CatalogueLine(line)) {
      // A format starting with 'A' is text; any other catalogue field on these lines is expected
      // among the numbers.
      if (f.format[0] != 'A' && f.name != "NLC") expected.insert(std::string(f.name));
    }
    std::set<std::string> found;
    for (const NumberField& f : NumberFields(line)) {
      SCOPED_TRACE(std::string(f.field->name));
      found.insert(std::string(f.field->name));
      // For example, an F5.3 field must span exactly five columns.
      EXPECT_EQ(f.format.width, f.field->last_column - f.field->first_column + 1);
      EXPECT_EQ(f.integer(), f.field->format[0] == 'I');
    }
    EXPECT_EQ(found, expected);
  }
  EXPECT_EQ(LoadCountField().field->name, "NLC");
  EXPECT_TRUE(LoadCountField().integer());
  // NLC is kept apart from the lists but still has its own two-column integer format.
  EXPECT_EQ(LoadCountField().format.width, 2);
}

TEST(ProblemFields, FormatsAsTheLayoutsGiveThem) {
  const struct {
    DeckLine line;
    const char* name;
    bool integer;
    int width;
    int decimals;
  } kCases[] = {
      {DeckLine::kDesign, "N", false, 3, 1},     {DeckLine::kDesign, "PSMIN", false, 3, 2},
      {DeckLine::kDesign, "P3MIN", false, 6, 3}, {DeckLine::kFooting, "NP", true, 2, 0},
      {DeckLine::kFooting, "S", true, 1, 0},     {DeckLine::kFooting, "RDB", false, 4, 3},
      {DeckLine::kLoad, "PS", false, 7, 3},      {DeckLine::kLoad, "VLF", false, 6, 3},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const NumberField* f = FindNumberField(c.line, c.name);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->integer(), c.integer);
    EXPECT_EQ(f->format.width, c.width);
    EXPECT_EQ(f->format.decimals, c.decimals);
  }
  // B is a footing-line field, so the design line has none by that name.
  EXPECT_EQ(FindNumberField(DeckLine::kDesign, "B"), nullptr);
}

// Each field's slot is the member of its name: a value written through
// every slot in turn lands in a different member each time.
TEST(ProblemFields, SlotsAreTheNamedMembers) {
  // Value-initialized, so any member no slot reaches stays 0.
  Problem p{};
  float next = 1;
  for (DeckLine line : kDataLines) {
    for (const NumberField& f : NumberFields(line)) {
      // Load fields go to load case 2, leaving load case 0 untouched for the last check.
      NumberSlot s = SlotOf(p, line, f, line == DeckLine::kLoad ? 2 : 0);
      // A slot holds either an integer or a real pointer; the other is null.
      if (s.integer) {
        *s.integer = static_cast<int32_t>(next);
      } else {
        *s.real = next;
      }
      next += 1;
    }
  }
  // The values count fields in order: design 1 to 14, footing 15 to 29, load case 2 from 30,
  // service before factored.
  EXPECT_EQ(p.design.N, 1);
  EXPECT_EQ(p.design.P3MIN, 14);
  EXPECT_EQ(p.footing.B, 15);
  EXPECT_EQ(p.footing.NP, 21);
  EXPECT_EQ(p.footing.S, 22);
  EXPECT_EQ(p.footing.RDB, 29);
  EXPECT_EQ(p.loads[2].service.P, 30);
  EXPECT_EQ(p.loads[2].service.VL, 34);
  EXPECT_EQ(p.loads[2].factored.P, 35);
  EXPECT_EQ(p.loads[2].factored.VL, 39);
  // Load case 0 was never written, so a nonzero value would mean a slot ignored its load index.
  EXPECT_EQ(p.loads[0].factored.VL, 0);
}

}  // namespace
}  // namespace footing
