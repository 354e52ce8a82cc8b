// The deck field catalogue: one description of every field of the four deck
// lines (header line, design-data line 1, footing-data line 2, load line 3),
// in column order, for everything that explains or checks a deck: the
// documents, warnings on implausible values, other input and output forms.
// The layout notations below are the ones the deck reader applies; the
// rest of the catalogue describes, it does not steer the reading.
//
// Per field: its line, the program's name (FPC, P1MAX, NLC, PS, ...), the
// label of the report echo (P1 MAX, R B/D, ...), its columns and format,
// its unit, its default and the values that take it, the range an engineer
// would use, the footing types, modes and methods for which it matters, the
// accepted codes of a choice field, and a one-sentence help text.
//
// A blank numeric field reads as zero. Where a field has a default, a zero
// or negative entry takes it; `blank` says what a blank entry means where
// it is a legitimate entry without a default. The range describes entries
// other than a blank: values outside it are legal but unusual in bridge
// footings and worth a second look.

#ifndef FOOTING_DECK_CATALOGUE_H_
#define FOOTING_DECK_CATALOGUE_H_

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace footing {

// Header line, 80 columns, read as twenty four-character words:
//   col  1-4   deck code "*K72"
//   col  5-8   problem number
//   col  9-80  title
inline constexpr std::string_view kHeaderLayout = "20A4";

// Design-data line, 69 columns:
//   1 "1" | 2 I/D | 3 S/L | 4-6 N | 7-11 FPC | 12-17 FY | 18-22 FC | 23-27 FS |
//   28-31 WTS | 32-36 ASP | 37-41 CL | 42-46 CP | 47-49 PSMIN | 50-53 PSMAX |
//   54-57 DPL | 58-63 P1MAX | 64-69 P3MIN
inline constexpr std::string_view kDesignLayout =
    "3A1,F3.1,F5.3,F6.3,2F5.3,F4.3,3F5.3,F3.2,F4.2,F4.3,2F6.3";

// Footing-data line, 67 columns:
//   1 "2" | 2 S/P | 3-4 NLC | 5-9 B | 10-14 D | 15-19 T | 20-24 BC | 25-29 DC |
//   30-34 HS | 35-36 NP | 37 S | 38-42 BP | 43-47 DP | 48-51 DB | 52-55 DD |
//   56-59 DT | 60-63 RBD | 64-67 RDB
inline constexpr std::string_view kFootingLayout = "2A1,I2,6F5.3,I2,I1,2F5.3,5F4.3";

// Load line, 72 columns, one per load case:
//   1 "3" | 2 GR | 3-6 LDID | 7-13 PS | 14-20 MTS | 21-26 VTS | 27-33 MLS |
//   34-39 VLS | 40-46 PF | 47-53 MTF | 54-59 VTF | 60-66 MLF | 67-72 VLF
inline constexpr std::string_view kLoadLayout = "2A1,A4,2(2F7.3,F6.3,F7.3,F6.3)";

enum class DeckLine : uint8_t { kHeader, kDesign, kFooting, kLoad };

enum class Unit : uint8_t { kNone, kKsi, kKcf, kKsf, kIn, kFt, kKips, kKipFt };

// Footing types and modes for which a field matters (a bit set).
inline constexpr uint8_t kSpreadDesign = 1;
inline constexpr uint8_t kSpreadInvestigation = 2;
inline constexpr uint8_t kPileDesign = 4;
inline constexpr uint8_t kPileInvestigation = 8;
inline constexpr uint8_t kSpread = kSpreadDesign | kSpreadInvestigation;
inline constexpr uint8_t kPile = kPileDesign | kPileInvestigation;
inline constexpr uint8_t kEveryProblem = kSpread | kPile;

// Design methods for which a field matters (a bit set).
inline constexpr uint8_t kServiceLoad = 1;
inline constexpr uint8_t kLoadFactor = 2;
inline constexpr uint8_t kEitherMethod = kServiceLoad | kLoadFactor;

// One accepted value of a choice field.
struct Choice {
  std::string_view code;
  std::string_view meaning;
};

struct Default {
  std::string_view text;      // "3.0", "0.4 x FPC"; empty when the field has none
  // The values the default takes: one value, or for a default that follows
  // FPC its span over FPC's range.
  float low = 0;
  float high = 0;
  bool zero_or_negative = false;  // a zero or negative entry takes it
};

struct Range {
  bool given = false;  // false for text and choice fields
  float low = 0;       // in the field's unit
  float high = 0;
};

struct DeckField {
  DeckLine line;
  std::string_view name;   // the program's name, also the key in other forms
  std::string_view label;  // the report echo's label; empty when not echoed by label
  int first_column;        // 1-based
  int last_column;
  std::string_view format;  // its part of the line's layout: "F5.3", "I2", "A1", "18A4"
  Unit unit;
  Default fallback;
  Range range;
  uint8_t applies;  // footing types and modes
  uint8_t methods;
  std::span<const Choice> choices;  // empty unless a choice field
  std::string_view blank;           // what a blank entry means, where not a default
  std::string_view help;
};

// Every field of the four lines, the lines in deck order, each in column order.
std::span<const DeckField> Catalogue();

// The fields of one line, in column order.
std::span<const DeckField> CatalogueLine(DeckLine line);

// The field of a line by its name; nullptr when the line has none such.
const DeckField* FindField(DeckLine line, std::string_view name);

// The layout notation of a line.
std::string_view LineLayout(DeckLine line);

// "ksi", "kip-ft", ...; empty for kNone.
std::string_view UnitName(Unit unit);

// Where a field matters, in words: "all", "pile design",
// "spread, service-load method", ...
std::string UsedFor(const DeckField& field);

// The field as a form names it to an engineer: what it is, in words, with
// the deck's code beside it ("Mode (I/D)", "Method (S/L)"); the words alone
// where the code only abbreviates them ("Problem number"); the code alone
// where it is the engineer's own name for the field ("FPC", "P1 MAX", as
// the report's echo prints it). Never the program's name of a field that
// the report labels otherwise (IDMODE, SLMODE, PROBNO).
std::string FieldCaption(const DeckField& field);

}  // namespace footing

#endif  // FOOTING_DECK_CATALOGUE_H_
