// The deck field catalogue: one description of every field of the deck's
// lines (header line, design-data line 1, footing-data line 2, load line 3,
// and the optional bars line 4 of an investigation),
// in column order, for everything that explains or checks a deck: the
// documents, warnings on implausible values, other input and output forms.
// The layout notations below are the ones the deck reader applies; the
// rest of the catalogue describes, it does not steer the reading.
//
// Per field: its line, the program's name (FPC, P1MAX, NLC, PS, ...), the
// label of the report echo (P1 MAX, R B/D, ...), its key in a JSON problem
// and the page's form, its columns and format, where its value lives in a
// problem as read (problem/problem.h) and in the values the method uses
// (problem/prepare.h), its unit, its default and the values that take it,
// the range an engineer would use, the footing types, modes and methods for
// which it matters, the accepted codes of a choice field, and a
// one-sentence help text. Everything that reads, writes or shows a field
// (the deck reader and writer, the check, the JSON problems and results,
// the HTML input tables, the page's form) takes it from here.
//
// A blank numeric field reads as zero. Where a field has a default, a zero
// or negative entry takes it; `blank` says what a blank entry means where
// it is a legitimate entry without a default. The range describes entries
// other than a blank: values outside it are legal but unusual in bridge
// footings and worth a second look.

#ifndef FOOTING_DECK_CATALOGUE_H_
#define FOOTING_DECK_CATALOGUE_H_

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "problem/prepare.h"
#include "problem/problem.h"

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

// Bars line, 25 columns, optional, after the last load line of an
// investigation: the bars an existing footing has.
//   1 "4" | 2-5 BOT (LONG or TRAN) | 6-7 LSIZE | 8-10 LNBAR | 11-15 LSPAC |
//   16-17 TSIZE | 18-20 TNBAR | 21-25 TSPAC
// A line is a bars line only when column 1 is 4 and columns 2-5 are LONG
// or TRAN: any other line after the load lines is read as a header line,
// as it always was.
inline constexpr std::string_view kBarsLayout = "A1,A4,2(I2,I3,F5.3)";

enum class DeckLine : uint8_t { kHeader, kDesign, kFooting, kLoad, kBars };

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

// One accepted value of a choice field, and for the codes that a JSON
// problem spells as words ("design", "spread"), the word.
struct Choice {
  std::string_view code;
  std::string_view meaning;
  std::string_view word = {};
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

// Where a field's value lives in a Problem as read: a member of the struct
// of its line, exactly one of these set (none for the line identifiers and
// the deck code, which the reader keeps to itself).
struct AsRead {
  Word Problem::*header_word = nullptr;                 // PROBNO
  std::array<char, 72> Problem::*header_text = nullptr;  // TITLE
  Word DesignData::*design_word = nullptr;              // IDMODE, SLMODE
  float DesignData::*design_real = nullptr;
  Word FootingData::*footing_word = nullptr;            // SPTYPE
  float FootingData::*footing_real = nullptr;
  int32_t FootingData::*footing_integer = nullptr;      // NLC, NP, S
  Word LoadCase::*load_word = nullptr;                  // GR, LDID
  Loads LoadCase::*load_set = nullptr;                  // service or factored, with:
  float Loads::*load_real = nullptr;
  Word BarsData::*bars_word = nullptr;                  // BOT
  int32_t BarsData::*bars_integer = nullptr;            // LSIZE, LNBAR, TSIZE, TNBAR
  float BarsData::*bars_real = nullptr;                 // LSPAC, TSPAC
};

constexpr AsRead Read(Word Problem::*m) { AsRead r; r.header_word = m; return r; }
constexpr AsRead Read(std::array<char, 72> Problem::*m) { AsRead r; r.header_text = m; return r; }
constexpr AsRead Read(Word DesignData::*m) { AsRead r; r.design_word = m; return r; }
constexpr AsRead Read(float DesignData::*m) { AsRead r; r.design_real = m; return r; }
constexpr AsRead Read(Word FootingData::*m) { AsRead r; r.footing_word = m; return r; }
constexpr AsRead Read(float FootingData::*m) { AsRead r; r.footing_real = m; return r; }
constexpr AsRead Read(int32_t FootingData::*m) { AsRead r; r.footing_integer = m; return r; }
constexpr AsRead Read(Word LoadCase::*m) { AsRead r; r.load_word = m; return r; }
constexpr AsRead Read(Word BarsData::*m) { AsRead r; r.bars_word = m; return r; }
constexpr AsRead Read(int32_t BarsData::*m) { AsRead r; r.bars_integer = m; return r; }
constexpr AsRead Read(float BarsData::*m) { AsRead r; r.bars_real = m; return r; }
constexpr AsRead Read(Loads LoadCase::*set, float Loads::*m) {
  AsRead r;
  r.load_set = set;
  r.load_real = m;
  return r;
}

// Where a numeric field's value lives in the values the method uses, once
// prepared (problem/prepare.h): the design data after their defaults, the
// footing data with NP raised to 4 and the column square and turned, the
// load cases turned (in MethodValues::loads, by the members as read). At
// most one of the first four set; none for text and codes.
struct AsUsed {
  float DesignValues::*design = nullptr;
  float MethodValues::*real = nullptr;
  int32_t MethodValues::*integer = nullptr;  // NLC, NP, S
  float Column::*column = nullptr;           // BC, DC, in MethodValues::column
  int default_field = -1;                    // the DefaultField it takes, or -1
};

constexpr AsUsed Used(float DesignValues::*m) { AsUsed u; u.design = m; return u; }
constexpr AsUsed Used(float DesignValues::*m, DefaultField taken) {
  AsUsed u;
  u.design = m;
  u.default_field = static_cast<int>(taken);
  return u;
}
constexpr AsUsed Used(float MethodValues::*m) { AsUsed u; u.real = m; return u; }
constexpr AsUsed Used(int32_t MethodValues::*m) { AsUsed u; u.integer = m; return u; }
constexpr AsUsed Used(float Column::*m) { AsUsed u; u.column = m; return u; }

struct DeckField {
  DeckLine line;
  std::string_view name;   // the program's name, and the key of a number in other forms
  std::string_view label;  // the report echo's label; empty when not echoed by label
  std::string_view key;    // the key of text and codes in other forms ("problem", "mode")
  int first_column;        // 1-based
  int last_column;
  std::string_view format;  // its part of the line's layout: "F5.3", "I2", "A1", "18A4"
  AsRead read;
  AsUsed used;
  Unit unit;
  Default fallback;
  Range range;
  uint8_t applies;  // footing types and modes
  uint8_t methods;
  std::span<const Choice> choices;  // empty unless a choice field
  std::string_view blank;           // what a blank entry means, where not a default
  std::string_view help;
};

// Every field of the five lines, the lines in deck order, each in column order.
std::span<const DeckField> Catalogue();

// The fields of one line, in column order.
std::span<const DeckField> CatalogueLine(DeckLine line);

// The field of a line by its name; nullptr when the line has none such.
const DeckField* FindField(DeckLine line, std::string_view name);

// The layout notation of a line.
std::string_view LineLayout(DeckLine line);

// The field as the report's echo and a diagnostic name it: its label, or
// its name where it has none (a literal: the text ends with a zero byte).
std::string_view LabelOf(const DeckField& field);

// The key of the field in a JSON problem and the page's form: its key, or
// its name.
std::string_view KeyOf(const DeckField& field);

// Whether the field holds a number (an I or F item), and whether a whole one.
bool IsNumber(const DeckField& field);
bool IsInteger(const DeckField& field);

// The place of a numeric field's value in a problem as read: in the design
// data, the footing data, or the load case `load` (0-based). Exactly one of
// the two pointers is set.
template <class Real, class Integer>
struct Slot {
  Real* real = nullptr;
  Integer* integer = nullptr;
};
using NumberSlot = Slot<float, int32_t>;
using ConstNumberSlot = Slot<const float, const int32_t>;
NumberSlot SlotOf(Problem& problem, const DeckField& field, int load = 0);
ConstNumberSlot SlotOf(const Problem& problem, const DeckField& field, int load = 0);

// A numeric field's value as read, as a real.
float ReadValue(const Problem& problem, const DeckField& field, int load = 0);

// The word of a code or four-character field (IDMODE, SPTYPE, PROBNO, GR,
// LDID, ...) in a problem as read; nullptr for other fields.
const Word* WordOf(const Problem& problem, const DeckField& field, int load = 0);
Word* WordOf(Problem& problem, const DeckField& field, int load = 0);

// A numeric field's value as the method uses it (see AsUsed), as a real;
// the value as read for a load of a problem that is not turned.
float UsedValue(const MethodValues& values, const DeckField& field, int load = 0);
float UsedValue(const DesignValues& design, const DeckField& field);

// Whether a design-data field took its default.
bool TookDefault(const DesignValues& design, const DeckField& field);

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
