/*
 * Tests that FieldText writes a Fixed value into a deck field in each Form so that the field
 * parses back to the intended number, that Shortest trims a value, and that ProblemLines lays out
 * the sample lines of a design problem. Each case pairs a value with a FieldSpot taken from the
 * layout tables by index, compares the exact text, then parses it with ParseReal using the field's
 * implied decimals, or with ParseInt for integer fields.
 */
#include "deck_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "fields/field.h"

namespace footing::bench {
namespace {

// Fields of each width and kind, from the three layouts.
const FieldSpot& kF33 = kDesignFields[0];   // N, F3.1 (three columns, one implied decimal)
const FieldSpot& kF53 = kDesignFields[1];   // FPC, F5.3
const FieldSpot& kF43 = kDesignFields[5];   // WTS, F4.3
const FieldSpot& kF32 = kDesignFields[9];   // PSMIN, F3.2
const FieldSpot& kF42 = kDesignFields[10];  // PSMAX, F4.2
const FieldSpot& kF63 = kDesignFields[13];  // P3MIN, F6.3
const FieldSpot& kF73 = kLoadFields[0];     // PS, F7.3
// The indexes pick fields out of their tables, so reordering a table changes which spot each test
// exercises.
const FieldSpot& kI2 = kFootingFields[0];   // NLC, I2

// Given takes only units and decimals, so the form is set afterwards to let one number be written
// several ways.
Fixed As(int64_t units, int decimals, Form form) {
  Fixed f = Given(units, decimals);
  f.form = form;
  return f;
}

float ReadBack(const std::string& text, const FieldSpot& spot) {
  float value = -1.0f;
  EXPECT_TRUE(ParseReal(text, spot.implied, &value)) << text;
  return value;
}

// When a form cannot fit, the expected text falls back to plain. 123.5 in implied F5.3 would need
// "123500", six columns, so "123.5" is written instead.
TEST(FieldText, EachFormAndWhatTheProgramReads) {
  const struct {
    Fixed value;
    const FieldSpot& spot;
    const char* text;
    float read;  // what the field reads as
  } cases[] = {
      {As(125, 1, Form::kPlain), kF53, "12.5", 12.5f},
      {As(25, 2, Form::kPlain), kF32, ".25", 0.25f},          // no room for the zero
      {As(-25, 2, Form::kPlain), kF43, "-.25", -0.25f},
      {As(110, 3, Form::kPlain), kF43, ".110", 0.11f},
      {As(99999, 0, Form::kPlain), kF63, "99999.", 99999.0f},  // a whole number keeps its point
      {As(-1, 0, Form::kPlain), kF33, "-1.", -1.0f},
      {As(1500, 1, Form::kExponent), kF73, "1.5E2", 150.0f},
      {As(125, 3, Form::kExponentD), kF73, "1.25D-1", 0.125f},
      {As(-2000, 1, Form::kExponent), kF73, "-2.0E2", -200.0f},
      {As(7, 0, Form::kExponent), kF53, "7.0E0", 7.0f},
      {As(125, 1, Form::kZeroFilled), kF53, "012.5", 12.5f},
      {As(-15, 1, Form::kZeroFilled), kF63, "-001.5", -1.5f},
      {As(125, 1, Form::kImplied), kF53, "12500", 12.5f},
      {As(15, 1, Form::kImplied), kF32, "150", 1.5f},
      {As(125, 3, Form::kImplied), kF42, ".125", 0.125f},     // more decimals than F4.2: plain
      {As(1235, 1, Form::kImplied), kF53, "123.5", 123.5f},   // 123500 is too wide: plain
      {As(125, 1, Form::kNoPoint), kF53, "125", 0.125f},      // the forgotten point
      {As(3505, 1, Form::kNoPoint), kF73, "3505", 3.505f},
      {As(125, 1, Form::kEmbeddedBlank), kF53, "1 2.5", 12.5f},
      {As(99999, 0, Form::kExponent), kF63, "99999.", 99999.0f},  // 9.9999E4 is too wide: plain
  };
  for (const auto& c : cases) {
    std::string text = FieldText(c.value, c.spot);
    EXPECT_EQ(text, c.text) << c.spot.name << " " << c.value.units;
    // Floats are compared exactly, so each expected reading must be what the parser produces from
    // that exact text.
    EXPECT_EQ(ReadBack(text, c.spot), c.read) << text;
  }
}

// In the integer field I2, forms that would add a point or exponent give bare digits, and
// zero-filling pads to the field's two columns ("07").
TEST(FieldText, IntegerFieldsTakeNoPointOrExponent) {
  const struct {
    Fixed value;
    const char* text;
  } cases[] = {
      {As(7, 0, Form::kPlain), "7"},
      {As(7, 0, Form::kZeroFilled), "07"},
      {As(7, 0, Form::kExponent), "7"},
      {As(7, 0, Form::kImplied), "7"},
      {As(-5, 0, Form::kPlain), "-5"},
      {As(12, 0, Form::kEmbeddedBlank), "12"},  // "1 2" is too wide
  };
  for (const auto& c : cases) {
    std::string text = FieldText(c.value, kI2);
    EXPECT_EQ(text, c.text);
    int32_t n = 0;
    EXPECT_TRUE(ParseInt(text, &n)) << text;
  }
}

// Every form but the forgotten point reads as the plain form does, over
// values of every resolution in every real field of the three layouts.
TEST(FieldText, FormsReadAsThePlainNumber) {
  // Zero, both signs and the five-digit 99999 are included; values the plain form cannot fit are
  // skipped below.
  const int64_t kUnits[] = {0, 5, -5, 25, 125, -125, 3505, -3505, 99999};
  const Form kForms[] = {Form::kExponent, Form::kExponentD, Form::kZeroFilled, Form::kImplied,
                         Form::kEmbeddedBlank};
  std::vector<FieldSpot> spots(kDesignFields, kDesignFields + kDesignFieldCount);
  spots.insert(spots.end(), kFootingFields, kFootingFields + kFootingFieldCount);
  spots.insert(spots.end(), kLoadFields, kLoadFields + kLoadFieldCount);
  int checked = 0;
  for (const FieldSpot& spot : spots) {
    if (spot.integer) continue;
    for (int64_t units : kUnits) {
      for (int decimals = kWhole; decimals <= kThousandths; ++decimals) {
        Fixed plain = Given(units, decimals);
        if (!Fits(plain, spot)) continue;
        // The reference is the plain text's own reading rather than a computed float, so each form
        // only has to match what plain writes.
        float expected = ReadBack(FieldText(plain, spot), spot);
        for (Form form : kForms) {
          Fixed v = plain;
          v.form = form;
          std::string text = FieldText(v, spot);
          // The field is columns first through last inclusive, so F5.3 allows five characters;
          // overflow stops the test at once.
          ASSERT_LE(text.size(), static_cast<size_t>(spot.last - spot.first + 1)) << text;
          EXPECT_EQ(ReadBack(text, spot), expected) << spot.name << ": " << text;
          ++checked;
        }
      }
    }
  }
  // Guards against the Fits filter skipping nearly every combination, which would leave the
  // property untested.
  EXPECT_GT(checked, 1000);
}

TEST(Shortest, DropsTrailingZerosBehindThePoint) {
  const struct {
    int64_t units;
    int decimals;
    int64_t shortest_units;
    int shortest_decimals;
  } cases[] = {{-100, 2, -1, 0}, {-25, 2, -25, 2}, {-50, 2, -5, 1}, {0, 3, 0, 0}, {120, 1, 12, 0}};
  for (const auto& c : cases) {
    Fixed f = Shortest(c.units, c.decimals);
    EXPECT_EQ(f.units, c.shortest_units);
    EXPECT_EQ(f.decimals, c.shortest_decimals);
  }
}

// The sample lines of the deck layouts as the manual page shows them.
TEST(ProblemLines, TheSampleLinesOfTheLayouts) {
  Problem p;
  p.design = true;
  p.number = NumberColumns(201);
  p.title = "ABUTMENT FOOTING - LOAD FACTOR DESIGN";
  p.fpc = Given(35, kTenths);
  p.fy = Given(600, kTenths);
  p.wts = Given(12, kHundredths);
  p.asp = Given(50, kTenths);
  p.cl = Given(30, kTenths);
  p.nlc = Given(5, kWhole);
  p.b = p.d = Given(60, kTenths);
  p.t = Given(15, kTenths);
  p.bc = Given(20, kTenths);
  p.dc = p.hs = Given(30, kTenths);
  p.db = p.dd = Given(5, kTenths);
  p.dt = Given(25, kHundredths);
  p.rbd = p.rdb = Given(15, kTenths);
  LoadCase c;
  c.group = '2';
  c.id = "W   ";
  // Loads are in tenths of a kip, so 3500 is written "350.0".
  const int64_t loads[kLoadFieldCount] = {3500, 2000, 100, 3000, 150, 4500, 2600, 130, 3900, 200};
  for (int k = 0; k < kLoadFieldCount; ++k) c.value[k] = Given(loads[k], kTenths);
  p.cases = {c};

  std::vector<std::string> lines = ProblemLines(p);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "*K72 201ABUTMENT FOOTING - LOAD FACTOR DESIGN");
  EXPECT_EQ(lines[1], "1DL     3.5  60.0          0.12  5.0  3.0");
  // Full fields sit in fixed columns and touch with no blank between them, as in "0.50.25" for DD
  // then DT.
  EXPECT_EQ(lines[2], "2S 5  6.0  6.0  1.5  2.0  3.0  3.0              0.5 0.50.25 1.5 1.5");
  EXPECT_EQ(lines[3],
            "32W     350.0  200.0  10.0  300.0  15.0  450.0  260.0  13.0  390.0  20.0");

  // The expected prefixes show that setting these letters replaces the defaults seen above ("DL"
  // and "S") and that lowercase is written as given.
  p.design_letter = 'd';
  p.method_letter = 's';
  p.type_letter = 'p';
  EXPECT_EQ(DesignLine(p).substr(0, 3), "1ds");
  EXPECT_EQ(FootingLine(p).substr(0, 2), "2p");
}

}  // namespace
}  // namespace footing::bench
