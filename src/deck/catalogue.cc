/*
 * Holds one constant table describing every field of the five kinds of deck line, and answers
 * lookups on it: the fields of one line kind, a field by name, a field's value in a Problem as
 * read or as a method holds it, and the words given for its unit, scope and caption. The entries
 * of a line kind lie together, in the order header, design-data, footing-data, load, bars, so
 * CatalogueLine can slice them once and index them by DeckLine value. Values are reached through
 * the member pointers each entry carries, so no lookup needs a case per field.
 */
#include "deck/catalogue.h"

namespace footing {
namespace {

// A Default with every member as the type leaves it, for fields that take no default.
constexpr Default kNoDefault{};

// A default that is one number.
constexpr Default Fixed(std::string_view text, float value) {
  // Low and high are both the value. N and FC, whose defaults depend on FPC, instead give the span
  // they reach over FPC's range: FC runs from 0.4 x 2 = 0.8 to 0.4 x 12 = 4.8 ksi.
  return Default{text, value, value, true};
}

// The leading true marks the range as given. kNoRange, built with Range's defaults, goes to codes,
// words, and bar sizes and counts.
constexpr Range Between(float low, float high) { return Range{true, low, high}; }
constexpr Range kNoRange{};

// Forces and moments of a load case: up to 100,000 kips or kip-ft either way.
constexpr float kLoadLimit = 100000.0f;
constexpr Range kLoadRange = Between(-kLoadLimit, kLoadLimit);

// Plan sizes: a half-foot pedestal footing up to a 200-ft footing under a
// long wall pier or a combined footing.
constexpr Range kPlanRange = Between(0.5f, 200.0f);
// Column sides: a 6-in post up to a 60-ft wall pier.
constexpr Range kColumnRange = Between(0.5f, 60.0f);
// Pattern unit distances: half the least spacing of the densest pattern
// (0.5 x 2 ft) up to the largest spacing of the widest (1 x 20 ft).
constexpr Range kUnitDistanceRange = Between(0.5f, 20.0f);
// Plan steps of a spread design: from about half an inch to 5 ft.
constexpr Range kPlanStepRange = Between(0.05f, 5.0f);
// Side-ratio limits: a ratio limit below 0.5 or above 10 describes a strip,
// not a footing under one column.
constexpr Range kRatioRange = Between(0.5f, 10.0f);

// Each line-identifying field has one choice: the character that column 1 must hold for that kind
// of line, with the name the line goes by.
constexpr Choice kDesignLineId[] = {{"1", "design-data line"}};
constexpr Choice kFootingLineId[] = {{"2", "footing-data line"}};
constexpr Choice kLoadLineId[] = {{"3", "load line"}};
constexpr Choice kBarsLineId[] = {{"4", "bars line (an investigation's existing bars)"}};
// The code fills all four columns of the CODE field, 1 to 4.
constexpr Choice kDeckCode[] = {{"*K72", "the first line of a problem"}};

// The codes a JSON problem spells as words: the word of the second code
// stands for any other letter of a deck.
constexpr Choice kModes[] = {
    {"D", "design: the program sizes the footing", "design"},
    {"I",
     "investigation of the footing as given (any character other than D, a blank or a "
     "lower-case d included)",
     "investigate"},
};
// As with kModes, the second choice's text covers every character but S, a blank and s, so L is
// only one of the letters that select the load-factor method.
constexpr Choice kMethods[] = {
    {"S", "service-load (allowable stress) method", "service-load"},
    {"L",
     "load-factor method (any character other than S, a blank or a lower-case s "
     "included)",
     "load-factor"},
};
constexpr Choice kTypes[] = {
    {"S", "spread footing bearing on soil", "spread"},
    {"P", "footing on piles", "pile"},
};
// Only the digits 0, 1 and 2 are listed; the text of 0 covers a blank and the digits 3 to 9, which
// act the same way.
constexpr Choice kOptions[] = {
    {"0", "no option (a blank reads as 0; digits 3 to 9 have no effect either)"},
    {"1", "pile design: BP and DP grow together, each by its own step"},
    {"2", "the footing is turned 90 degrees: the T and L loads of every case and the column "
          "sides BC and DC are exchanged before the analysis"},
};
// Codes 2, 3 and 4 share the factor 1.25, and A gives the same factor as 1. GR's entry in kFields
// adds that any code not listed also gets 1.0.
constexpr Choice kGroupCodes[] = {
    {"1", "group factor 1.0"},
    {"2", "group factor 1.25"},
    {"3", "group factor 1.25"},
    {"4", "group factor 1.25"},
    {"5", "group factor 1.4"},
    {"A", "group factor 1.0"},
};

// Each code is four characters, the width of the A4 field BOT in columns 2 to 5.
constexpr Choice kPlacements[] = {
    {"LONG", "the LONG bars (spread across D) form the lower layer, the TRAN bars lie on them"},
    {"TRAN", "the TRAN bars (spread across B) form the lower layer, the LONG bars lie on them"},
};

// Both investigation bits: the bars line and its fields apply to either kind of footing, but only
// when it is investigated.
constexpr uint8_t kInvestigation = kSpreadInvestigation | kPileInvestigation;
// Bar spacings: the 4 in a #4 needs up to 18 in, the largest a design uses.
constexpr Range kBarSpacingRange = Between(4.0f, 18.0f);

// Pattern sizes: the smallest and the largest number of piles.
constexpr float kFewestPiles = 4.0f;
// NP's upper bound; NP's two-column I2 field could hold values up to 99.
constexpr float kMostPiles = 25.0f;
// NLC's upper bound, with 1 as its lower. NLC's I2 field in columns 3 and 4 could hold up to 99,
// so a value such as 30 reads but lies outside the range.
constexpr float kMostLoadCases = 25.0f;

// The entries of one line kind are contiguous and follow DeckLine's order, which FindLine and
// CatalogueLine rely on. Within a line, columns count from 1, rise without overlap, and end by
// column 80. Each field's width equals its format's width: FPC takes columns 7 to 11, five columns
// for F5.3. A name is unique within its line kind but not across kinds, since LINEID is on all
// four data lines. Every format starts with A, F or I.
constexpr DeckField kFields[] = {
    // ---- Header line ----------------------------------------------------
    {DeckLine::kHeader, "CODE", "", "", 1, 4, "A4",
     {}, {}, Unit::kNone, kNoDefault, kNoRange,
     kEveryProblem, kEitherMethod, kDeckCode, "",
     "Marks the first line of every problem: exactly *K72, with an upper-case K; any other "
     "line met where a problem should begin is reported out of order."},
    {DeckLine::kHeader, "PROBNO", "PROB. NO.", "problem", 5, 8, "A4",
     Read(&Problem::PROBNO), {}, Unit::kNone, kNoDefault, kNoRange,
     kEveryProblem, kEitherMethod, {}, "",
     "Problem number, any four characters, printed in the page header and in the deck "
     "messages of the problem."},
    {DeckLine::kHeader, "TITLE", "", "title", 9, 80, "18A4",
     Read(&Problem::TITLE), {}, Unit::kNone, kNoDefault, kNoRange,
     kEveryProblem, kEitherMethod, {}, "",
     "Title of the problem, printed centred under the page header."},

    // ---- Design-data line -----------------------------------------------
    {DeckLine::kDesign, "LINEID", "", "", 1, 1, "A1",
     {}, {}, Unit::kNone, kNoDefault, kNoRange,
     kEveryProblem, kEitherMethod, kDesignLineId, "",
     "Identifies the design-data line, the first line after the header."},
    {DeckLine::kDesign, "IDMODE", "I/D", "mode", 2, 2, "A1",
     Read(&DesignData::IDMODE), {}, Unit::kNone, kNoDefault, kNoRange,
     kEveryProblem, kEitherMethod, kModes, "",
     "Whether the program designs the footing or investigates the footing given."},
    {DeckLine::kDesign, "SLMODE", "S/L", "method", 3, 3, "A1",
     Read(&DesignData::SLMODE), {}, Unit::kNone, kNoDefault, kNoRange,
     kEveryProblem, kEitherMethod, kMethods, "",
     "The method by which the concrete sections are designed and checked."},
    {DeckLine::kDesign, "N", "N", "", 4, 6, "F3.1",
     Read(&DesignData::N), Used(&DesignValues::N, DefaultField::N), Unit::kNone,
     // 29000 / Ec over f'c of 2 to 12 ksi.
     Default{"29000 / Ec", 4.59f, 11.26f, true}, Between(4.0f, 12.0f), kEveryProblem,
     kServiceLoad, {}, "",
     "Modular ratio Es/Ec of the cracked-section design; the default takes Es = 29,000 ksi "
     "and Ec = 33 w^1.5 sqrt(f'c) of normal-weight concrete (w = 145 pcf, f'c in psi)."},
    {DeckLine::kDesign, "FPC", "FPC", "", 7, 11, "F5.3",
     Read(&DesignData::FPC),
     Used(&DesignValues::FPC, DefaultField::FPC), Unit::kKsi, Fixed("3.0", 3.0f),
     Between(2.0f, 12.0f), kEveryProblem, kEitherMethod, {}, "",
     "Design compressive strength f'c of the footing concrete."},
    {DeckLine::kDesign, "FY", "FY", "", 12, 17, "F6.3",
     Read(&DesignData::FY),
     Used(&DesignValues::FY, DefaultField::FY), Unit::kKsi, Fixed("40.0", 40.0f),
     Between(30.0f, 100.0f), kEveryProblem, kLoadFactor, {}, "",
     "Yield strength fy of the reinforcement, used by the load-factor method."},
    {DeckLine::kDesign, "FC", "FC", "", 18, 22, "F5.3",
     Read(&DesignData::FC), Used(&DesignValues::FC, DefaultField::FC), Unit::kKsi,
     // 0.4 f'c over f'c of 2 to 12 ksi.
     Default{"0.4 x FPC", 0.8f, 4.8f, true}, Between(0.8f, 5.0f), kEveryProblem, kServiceLoad,
     {}, "",
     "Allowable compressive stress of the concrete in flexure for group 1 loads (other "
     "groups raise it by their factor), used by the service-load method."},
    {DeckLine::kDesign, "FS", "FS", "", 23, 27, "F5.3",
     Read(&DesignData::FS),
     Used(&DesignValues::FS, DefaultField::FS), Unit::kKsi, Fixed("20.0", 20.0f),
     // 0.4 fy over fy of 30 to 100 ksi.
     Between(12.0f, 40.0f), kEveryProblem, kServiceLoad, {}, "",
     "Allowable tensile stress of the reinforcement for group 1 loads (other groups raise "
     "it by their factor), used by the service-load method."},
    {DeckLine::kDesign, "WTS", "WTS", "", 28, 31, "F4.3",
     Read(&DesignData::WTS),
     Used(&DesignValues::WTS, DefaultField::WTS), Unit::kKcf, Fixed("0.11", 0.11f),
     // Buoyant soil below the water table up to dense saturated soil.
     Between(0.05f, 0.15f), kEveryProblem, kEitherMethod, {}, "",
     "Unit weight of the soil resting on the footing (the buoyant weight below the water "
     "table)."},
    {DeckLine::kDesign, "ASP", "ASP", "", 32, 36, "F5.3",
     Read(&DesignData::ASP), Used(&DesignValues::ASP), Unit::kKsf, kNoDefault,
     // Soft clay up to sound rock.
     Between(0.5f, 100.0f), kSpread, kEitherMethod, {}, "a data error for a spread footing",
     "Allowable soil pressure under the footing for group 1 loads; other groups raise it by "
     "their factor, and the P1/PA ratio of a spread footing is measured against it."},
    {DeckLine::kDesign, "CL", "CL", "", 37, 41, "F5.3",
     Read(&DesignData::CL),
     Used(&DesignValues::CL, DefaultField::CL), Unit::kIn, Fixed("3.0", 3.0f),
     Between(1.0f, 6.0f), kEveryProblem, kEitherMethod, {}, "",
     "Concrete cover below the bottom bars, in inches, from the bottom face of a spread "
     "footing or from the level of the pile tops."},
    {DeckLine::kDesign, "CP", "CP", "", 42, 46, "F5.3",
     Read(&DesignData::CP),
     Used(&DesignValues::CP, DefaultField::CP), Unit::kFt, Fixed("1.25", 1.25f),
     // From 9 in beyond the pile centre to a wide edge for large shafts.
     Between(0.75f, 5.0f), kPileDesign, kEitherMethod, {}, "",
     "Distance from the centre line of the outermost pile row to the footing edge, by which "
     "a pile design sizes the plan around its pattern."},
    {DeckLine::kDesign, "PSMIN", "PSMIN", "", 47, 49, "F3.2",
     Read(&DesignData::PSMIN),
     Used(&DesignValues::PSMIN, DefaultField::PSMIN), Unit::kFt, Fixed("2.5", 2.5f),
     Between(2.0f, 10.0f), kPileDesign, kEitherMethod, {}, "",
     "Least pile spacing of a pile design; each pattern turns it into its smallest unit "
     "distances BP and DP."},
    {DeckLine::kDesign, "PSMAX", "PSMAX", "", 50, 53, "F4.2",
     Read(&DesignData::PSMAX),
     Used(&DesignValues::PSMAX, DefaultField::PSMAX), Unit::kFt, Fixed("5.0", 5.0f),
     Between(2.5f, 20.0f), kPileDesign, kEitherMethod, {}, "",
     "Largest pile spacing of a pile design; a pattern spread to it gives way to the next "
     "pattern, with one pile more."},
    {DeckLine::kDesign, "DPL", "DPL", "", 54, 57, "F4.3",
     Read(&DesignData::DPL),
     Used(&DesignValues::DPL, DefaultField::DPL), Unit::kFt, Fixed("1.0", 1.0f),
     Between(0.25f, 4.0f), kPile, kEitherMethod, {}, "",
     "Length by which the piles enter the footing; the concrete section above the pile tops "
     "is T - DPL thick."},
    {DeckLine::kDesign, "P1MAX", "P1 MAX", "", 58, 63, "F6.3",
     Read(&DesignData::P1MAX), Used(&DesignValues::P1MAX), Unit::kKips, kNoDefault,
     // A timber pile up to a large drilled shaft.
     Between(10.0f, 5000.0f), kPile, kEitherMethod, {}, "a data error for a pile footing",
     "Largest allowed pile load for group 1 loads; other groups raise it by their factor, "
     "and the P1/PA ratio of a pile footing is measured against it."},
    {DeckLine::kDesign, "P3MIN", "P3 MIN", "", 64, 69, "F6.3",
     Read(&DesignData::P3MIN), Used(&DesignValues::P3MIN), Unit::kKips, kNoDefault,
     Between(-5000.0f, 5000.0f), kPile, kEitherMethod, {},
     "no pile may pull (zero is used as read)",
     "Smallest allowed pile load, negative for the tension a pile may take; the group factor "
     "scales it as it scales P1 MAX. A design spreads or adds piles until none falls below it; "
     "an investigation keeps its piles, and its uplift check compares the smallest pile load "
     "with it."},

    // ---- Footing-data line ----------------------------------------------
    {DeckLine::kFooting, "LINEID", "", "", 1, 1, "A1",
     {}, {}, Unit::kNone, kNoDefault, kNoRange,
     kEveryProblem, kEitherMethod, kFootingLineId, "",
     "Identifies the footing-data line, the second line of a problem."},
    {DeckLine::kFooting, "SPTYPE", "S/P", "kind", 2, 2, "A1",
     Read(&FootingData::SPTYPE), {}, Unit::kNone, kNoDefault, kNoRange,
     kEveryProblem, kEitherMethod, kTypes, "",
     "The kind of footing; with any other character the problem is read and echoed but not "
     "analysed."},
    {DeckLine::kFooting, "NLC", "NLC", "", 3, 4, "I2",
     Read(&FootingData::NLC), Used(&MethodValues::NLC), Unit::kNone, kNoDefault,
     Between(1.0f, kMostLoadCases), kEveryProblem, kEitherMethod, {}, "a data error",
     "Number of load cases, each given on a load line of its own."},
    {DeckLine::kFooting, "B", "B", "", 5, 9, "F5.3",
     Read(&FootingData::B), Used(&MethodValues::B), Unit::kFt, kNoDefault, kPlanRange,
     kEveryProblem, kEitherMethod, {},
     "allowed only in a pile design, where the plan then follows the pattern alone",
     "Footing width, the side along which the L-direction moment acts; in a design the "
     "starting width of a spread footing or the least width of a pile footing."},
    {DeckLine::kFooting, "D", "D", "", 10, 14, "F5.3",
     Read(&FootingData::D), Used(&MethodValues::D), Unit::kFt, kNoDefault, kPlanRange,
     kEveryProblem, kEitherMethod, {},
     "allowed only in a pile design, where the plan then follows the pattern alone",
     "Footing length, the side along which the T-direction moment acts; in a design the "
     "starting length of a spread footing or the least length of a pile footing."},
    {DeckLine::kFooting, "T", "T", "", 15, 19, "F5.3",
     Read(&FootingData::T), Used(&MethodValues::T), Unit::kFt, kNoDefault,
     // A thin pedestal footing up to a massive pile cap.
     Between(0.5f, 20.0f), kEveryProblem, kEitherMethod, {}, "a data error",
     "Footing thickness; in a design the starting thickness, raised in steps of DT."},
    {DeckLine::kFooting, "BC", "BC", "", 20, 24, "F5.3",
     Read(&FootingData::BC), Used(&Column::BC), Unit::kFt, kNoDefault, kColumnRange,
     kEveryProblem, kEitherMethod, {},
     "a round column of diameter DC, taken as the square of equal area",
     "Side of the column along B."},
    {DeckLine::kFooting, "DC", "DC", "", 25, 29, "F5.3",
     Read(&FootingData::DC), Used(&Column::DC), Unit::kFt, kNoDefault, kColumnRange,
     kEveryProblem, kEitherMethod, {}, "a data error",
     "Side of the column along D, or the diameter of a round column."},
    {DeckLine::kFooting, "HS", "HS", "", 30, 34, "F5.3",
     Read(&FootingData::HS), Used(&MethodValues::HS), Unit::kFt, kNoDefault,
     // Backfill over a footing, up to a deep footing under an embankment.
     Between(0.5f, 50.0f), kEveryProblem, kEitherMethod, {}, "no soil on the footing",
     "Height of the soil resting on top of the footing."},
    {DeckLine::kFooting, "NP", "NP", "", 35, 36, "I2",
     Read(&FootingData::NP), Used(&MethodValues::NP), Unit::kNone,
     Default{"4 (any value below 4)", kFewestPiles, kFewestPiles, true},
     Between(kFewestPiles, kMostPiles), kPile, kEitherMethod, {}, "",
     "Number of piles, which selects one of the standard patterns; in a design the smallest "
     "number tried."},
    {DeckLine::kFooting, "S", "S", "", 37, 37, "I1",
     Read(&FootingData::S), Used(&MethodValues::S), Unit::kNone, kNoDefault, kNoRange,
     kEveryProblem, kEitherMethod, kOptions, "",
     "Option digit: 2 turns the footing by 90 degrees, 1 makes a pile design widen both "
     "pile distances together."},
    {DeckLine::kFooting, "BP", "BP", "", 38, 42, "F5.3",
     Read(&FootingData::BP), Used(&MethodValues::BP), Unit::kFt, kNoDefault, kUnitDistanceRange,
     kPileInvestigation, kEitherMethod, {},
     "a data error in a pile investigation; a pile design chooses BP itself",
     "Unit distance of the pile pattern along B: every pile row lies at a whole multiple of "
     "BP from the centre line."},
    {DeckLine::kFooting, "DP", "DP", "", 43, 47, "F5.3",
     Read(&FootingData::DP), Used(&MethodValues::DP), Unit::kFt, kNoDefault, kUnitDistanceRange,
     kPileInvestigation, kEitherMethod, {},
     "a data error in a pile investigation; a pile design chooses DP itself",
     "Unit distance of the pile pattern along D: every pile row lies at a whole multiple of "
     "DP from the centre line."},
    {DeckLine::kFooting, "DB", "DB", "", 48, 51, "F4.3",
     Read(&FootingData::DB), Used(&MethodValues::DB), Unit::kFt, kNoDefault, kPlanStepRange,
     kSpreadDesign, kEitherMethod, {}, "B is not enlarged; DD must then be given",
     "Step by which a spread-footing design widens B."},
    {DeckLine::kFooting, "DD", "DD", "", 52, 55, "F4.3",
     Read(&FootingData::DD), Used(&MethodValues::DD), Unit::kFt, kNoDefault, kPlanStepRange,
     kSpreadDesign, kEitherMethod, {}, "D is not enlarged; DB must then be given",
     "Step by which a spread-footing design lengthens D."},
    {DeckLine::kFooting, "DT", "DT", "", 56, 59, "F4.3",
     Read(&FootingData::DT), Used(&MethodValues::DT), Unit::kFt, kNoDefault,
     // From about half an inch to 2 ft.
     Between(0.05f, 2.0f), kSpreadDesign | kPileDesign, kEitherMethod, {},
     "a data error in a design", "Step by which a design thickens T."},
    {DeckLine::kFooting, "RBD", "R B/D", "", 60, 63, "F4.3",
     Read(&FootingData::RBD), Used(&MethodValues::RBD), Unit::kNone, kNoDefault, kRatioRange,
     kSpreadDesign, kEitherMethod, {}, "a data error in a spread design",
     "Largest side ratio B/D a spread-footing design may reach; R B/D + R D/B must be at "
     "least 2."},
    {DeckLine::kFooting, "RDB", "R D/B", "", 64, 67, "F4.3",
     Read(&FootingData::RDB), Used(&MethodValues::RDB), Unit::kNone, kNoDefault, kRatioRange,
     kSpreadDesign, kEitherMethod, {}, "a data error in a spread design",
     "Largest side ratio D/B a spread-footing design may reach; R B/D + R D/B must be at "
     "least 2."},

    // ---- Load line --------------------------------------------------------
    {DeckLine::kLoad, "LINEID", "", "", 1, 1, "A1",
     {}, {}, Unit::kNone, kNoDefault, kNoRange,
     kEveryProblem, kEitherMethod, kLoadLineId, "",
     "Identifies a load line; a problem has one for each of its NLC load cases."},
    {DeckLine::kLoad, "GR", "GR.", "group", 2, 2, "A1",
     Read(&LoadCase::GR), {}, Unit::kNone, kNoDefault, kNoRange,
     kEveryProblem, kEitherMethod, kGroupCodes, "group factor 1.0, as for any code not listed",
     "Load group of the case, whose factor raises the allowable soil pressure, pile loads "
     "and service-load stresses."},
    {DeckLine::kLoad, "LDID", "LDID", "id", 3, 6, "A4",
     Read(&LoadCase::LDID), {}, Unit::kNone, kNoDefault, kNoRange,
     kEveryProblem, kEitherMethod, {}, "",
     "Identifier of the load case, any four characters, printed with the case."},
    {DeckLine::kLoad, "PS", "PS", "", 7, 13, "F7.3",
     Read(&LoadCase::service, &Loads::P), {}, Unit::kKips, kNoDefault, kLoadRange,
     kEveryProblem, kEitherMethod, {}, "",
     "Service axial load of the column, positive downward."},
    {DeckLine::kLoad, "MTS", "MTS", "", 14, 20, "F7.3",
     Read(&LoadCase::service, &Loads::MT), {}, Unit::kKipFt, kNoDefault, kLoadRange,
     kEveryProblem, kEitherMethod, {}, "",
     "Service moment in the T direction at the top of the footing, bending the footing "
     "along D."},
    {DeckLine::kLoad, "VTS", "VTS", "", 21, 26, "F6.3",
     Read(&LoadCase::service, &Loads::VT), {}, Unit::kKips, kNoDefault, kLoadRange,
     kEveryProblem, kEitherMethod, {}, "",
     "Service horizontal shear at the top of the footing acting with MTS; a shear of the "
     "same sign adds T x VTS to the moment at the base."},
    {DeckLine::kLoad, "MLS", "MLS", "", 27, 33, "F7.3",
     Read(&LoadCase::service, &Loads::ML), {}, Unit::kKipFt, kNoDefault, kLoadRange,
     kEveryProblem, kEitherMethod, {}, "",
     "Service moment in the L direction at the top of the footing, bending the footing "
     "along B."},
    {DeckLine::kLoad, "VLS", "VLS", "", 34, 39, "F6.3",
     Read(&LoadCase::service, &Loads::VL), {}, Unit::kKips, kNoDefault, kLoadRange,
     kEveryProblem, kEitherMethod, {}, "",
     "Service horizontal shear at the top of the footing acting with MLS; a shear of the "
     "same sign adds T x VLS to the moment at the base."},
    {DeckLine::kLoad, "PF", "PF", "", 40, 46, "F7.3",
     Read(&LoadCase::factored, &Loads::P), {}, Unit::kKips, kNoDefault, kLoadRange,
     kEveryProblem, kLoadFactor, {}, "", "Factored axial load of the column."},
    {DeckLine::kLoad, "MTF", "MTF", "", 47, 53, "F7.3",
     Read(&LoadCase::factored, &Loads::MT), {}, Unit::kKipFt, kNoDefault, kLoadRange,
     kEveryProblem, kLoadFactor, {}, "", "Factored moment in the T direction."},
    {DeckLine::kLoad, "VTF", "VTF", "", 54, 59, "F6.3",
     Read(&LoadCase::factored, &Loads::VT), {}, Unit::kKips, kNoDefault, kLoadRange,
     kEveryProblem, kLoadFactor, {}, "", "Factored horizontal shear acting with MTF."},
    {DeckLine::kLoad, "MLF", "MLF", "", 60, 66, "F7.3",
     Read(&LoadCase::factored, &Loads::ML), {}, Unit::kKipFt, kNoDefault, kLoadRange,
     kEveryProblem, kLoadFactor, {}, "", "Factored moment in the L direction."},
    {DeckLine::kLoad, "VLF", "VLF", "", 67, 72, "F6.3",
     Read(&LoadCase::factored, &Loads::VL), {}, Unit::kKips, kNoDefault, kLoadRange,
     kEveryProblem, kLoadFactor, {}, "", "Factored horizontal shear acting with MLF."},

    // ---- Bars line (optional) ---------------------------------------------
    {DeckLine::kBars, "LINEID", "", "", 1, 1, "A1",
     {}, {}, Unit::kNone, kNoDefault, kNoRange,
     kInvestigation, kEitherMethod, kBarsLineId, "",
     "Identifies the bars line, which an investigation may add after its last load line to "
     "give the bars the footing has."},
    {DeckLine::kBars, "BOT", "", "lower_layer", 2, 5, "A4",
     Read(&BarsData::BOT), {}, Unit::kNone, kNoDefault, kNoRange,
     kInvestigation, kEitherMethod, kPlacements, "",
     "The direction whose bars form the lower layer, as the results table's BOT. line names "
     "it; the bars on them are the less deep by the lower bars' diameter."},
    {DeckLine::kBars, "LSIZE", "", "", 6, 7, "I2",
     Read(&BarsData::LSIZE), {}, Unit::kNone, kNoDefault, kNoRange,
     kInvestigation, kEitherMethod, {}, "the LONG bars are designed, with LNBAR and LSPAC blank",
     "Size number of the LONG bars, those spread across D under the L-direction moment."},
    {DeckLine::kBars, "LNBAR", "", "", 8, 10, "I3",
     Read(&BarsData::LNBAR), {}, Unit::kNone, kNoDefault, kNoRange,
     kInvestigation, kEitherMethod, {}, "the LONG bars are given by their spacing LSPAC",
     "Number of LONG bars across D; give it or LSPAC, not both."},
    {DeckLine::kBars, "LSPAC", "", "", 11, 15, "F5.3",
     Read(&BarsData::LSPAC), {}, Unit::kIn, kNoDefault, kBarSpacingRange,
     kInvestigation, kEitherMethod, {}, "the LONG bars are given by their number LNBAR",
     "Spacing of the LONG bars; the footing then has as many as whole spacings fit across D."},
    {DeckLine::kBars, "TSIZE", "", "", 16, 17, "I2",
     Read(&BarsData::TSIZE), {}, Unit::kNone, kNoDefault, kNoRange,
     kInvestigation, kEitherMethod, {}, "the TRAN bars are designed, with TNBAR and TSPAC blank",
     "Size number of the TRAN bars, those spread across B under the T-direction moment."},
    {DeckLine::kBars, "TNBAR", "", "", 18, 20, "I3",
     Read(&BarsData::TNBAR), {}, Unit::kNone, kNoDefault, kNoRange,
     kInvestigation, kEitherMethod, {}, "the TRAN bars are given by their spacing TSPAC",
     "Number of TRAN bars across B; give it or TSPAC, not both."},
    {DeckLine::kBars, "TSPAC", "", "", 21, 25, "F5.3",
     Read(&BarsData::TSPAC), {}, Unit::kIn, kNoDefault, kBarSpacingRange,
     kInvestigation, kEitherMethod, {}, "the TRAN bars are given by their number TNBAR",
     "Spacing of the TRAN bars; the footing then has as many as whole spacings fit across B."},
};

}  // namespace

// The span views the constant table itself, so it stays valid for the whole run of the program.
std::span<const DeckField> Catalogue() { return kFields; }

namespace {

// Takes the first run of entries for the line kind. For kDesign the 3 header entries are passed,
// and the 17 design-data entries that follow give subspan(3, 17). An entry of that kind placed
// after an entry of another kind would be missed. A kind with no entries gives an empty span at
// the table's end.
std::span<const DeckField> FindLine(DeckLine line) {
  std::span<const DeckField> all = kFields;
  size_t first = 0;
  while (first < all.size() && all[first].line != line) ++first;
  size_t end = first;
  while (end < all.size() && all[end].line == line) ++end;
  return all.subspan(first, end - first);
}

}  // namespace

// The local static is built once, on the first call; C++ makes the initialisation of a function's
// static thread-safe.
std::span<const DeckField> CatalogueLine(DeckLine line) {
  // Found once: the readers and the check ask for a line's fields often.
  static const std::span<const DeckField> kLines[] = {
      FindLine(DeckLine::kHeader), FindLine(DeckLine::kDesign), FindLine(DeckLine::kFooting),
      FindLine(DeckLine::kLoad),   FindLine(DeckLine::kBars)};
  // Indexes by the enum's value, which requires DeckLine's values to run from 0 to 4 in the order
  // of kLines.
  return kLines[static_cast<size_t>(line)];
}

// A linear, case-sensitive scan of one line kind's entries; the line is needed because names
// repeat across kinds. Returns nullptr when the name is not on that line.
const DeckField* FindField(DeckLine line, std::string_view name) {
  for (const DeckField& field : CatalogueLine(line)) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

// Returns the layout constant of each kind; a value outside the enum gives an empty view.
std::string_view LineLayout(DeckLine line) {
  switch (line) {
    case DeckLine::kHeader:
      return kHeaderLayout;
    case DeckLine::kDesign:
      return kDesignLayout;
    case DeckLine::kFooting:
      return kFootingLayout;
    case DeckLine::kLoad:
      return kLoadLayout;
    case DeckLine::kBars:
      return kBarsLayout;
  }
  return {};
}

// The printed label where one is given, else the name: P1MAX gives "P1 MAX", and CODE, which has
// no label, gives "CODE".
std::string_view LabelOf(const DeckField& field) {
  return field.label.empty() ? field.name : field.label;
}

// The key where one is given, else the name: IDMODE gives "mode", and FPC gives "FPC".
std::string_view KeyOf(const DeckField& field) {
  return field.key.empty() ? field.name : field.key;
}

bool IsNumber(const DeckField& field) {
  return field.format.front() == 'F' || field.format.front() == 'I';
}

bool IsInteger(const DeckField& field) { return field.format.front() == 'I'; }

namespace {

// Serves both SlotOf overloads; with P const, the addresses taken are to const members. Each
// pointer in the entry's read is tried in turn, and a later one overwrites an earlier one. A load
// field goes through two member pointers, the set and then the value: PS of case 0 reaches
// problem.loads[0].service.P. Only load fields use `load`, which must then index an existing case.
// Word fields and LINEID set neither slot pointer.
template <class Slot, class P>
Slot SlotIn(P& problem, const DeckField& field, int load) {
  const AsRead& m = field.read;
  Slot slot;
  if (m.design_real) slot.real = &(problem.design.*m.design_real);
  if (m.footing_real) slot.real = &(problem.footing.*m.footing_real);
  if (m.footing_integer) slot.integer = &(problem.footing.*m.footing_integer);
  if (m.load_real) slot.real = &(problem.loads[load].*m.load_set.*m.load_real);
  if (m.bars_integer) slot.integer = &(problem.bars.*m.bars_integer);
  if (m.bars_real) slot.real = &(problem.bars.*m.bars_real);
  return slot;
}

}  // namespace

NumberSlot SlotOf(Problem& problem, const DeckField& field, int load) {
  return SlotIn<NumberSlot>(problem, field, load);
}

ConstNumberSlot SlotOf(const Problem& problem, const DeckField& field, int load) {
  return SlotIn<ConstNumberSlot>(problem, field, load);
}

// A real is returned as it is and an integer is converted, so NLC read as 3 gives 3.0f. A field
// holding no number gives 0, which cannot be told from a zero that was read.
float ReadValue(const Problem& problem, const DeckField& field, int load) {
  const ConstNumberSlot slot = SlotOf(problem, field, load);
  if (slot.real) return *slot.real;
  if (slot.integer) return static_cast<float>(*slot.integer);
  return 0;
}

namespace {

// Tries the word pointers from header to bars and returns the first one set. Number fields, CODE
// and every LINEID have none and give nullptr. Only load words use `load`: LDID of case 0 is
// problem.loads[0].LDID.
template <class W, class P>
W* WordIn(P& problem, const DeckField& field, int load) {
  const AsRead& m = field.read;
  if (m.header_word) return &(problem.*m.header_word);
  if (m.design_word) return &(problem.design.*m.design_word);
  if (m.footing_word) return &(problem.footing.*m.footing_word);
  if (m.load_word) return &(problem.loads[load].*m.load_word);
  if (m.bars_word) return &(problem.bars.*m.bars_word);
  return nullptr;
}

}  // namespace

const Word* WordOf(const Problem& problem, const DeckField& field, int load) {
  return WordIn<const Word>(problem, field, load);
}

Word* WordOf(Problem& problem, const DeckField& field, int load) {
  return WordIn<Word>(problem, field, load);
}

// The value as the method holds it, found by trying the entry's used pointers in order: design
// data in values.design (FPC gives values.design.FPC), reals and integers of MethodValues itself,
// then column sides in values.column.
float UsedValue(const MethodValues& values, const DeckField& field, int load) {
  const AsUsed& u = field.used;
  if (u.design) return values.design.*u.design;
  if (u.real) return values.*u.real;
  if (u.integer) return static_cast<float>(values.*u.integer);
  if (u.column) return values.column.*u.column;
  // Load fields have no used pointer. They reuse their read pointers on values.loads, so MTS of
  // case 1 is values.loads[1].service.MT. Words, codes, LINEID and bars fields give 0.
  const AsRead& m = field.read;
  if (m.load_real) return values.loads[load].*m.load_set.*m.load_real;
  return 0;
}

float UsedValue(const DesignValues& design, const DeckField& field) {
  // Only a field with a design-data pointer has a value here; any other field gives 0.
  return field.used.design ? design.*field.used.design : 0;
}

bool TookDefault(const DesignValues& design, const DeckField& field) {
  // A negative default_field means the field has no default to take, and the answer is false
  // without asking design. Otherwise DesignValues says whether that default was taken.
  return field.used.default_field >= 0 &&
         design.Defaulted(static_cast<DefaultField>(field.used.default_field));
}

// kNone, like a value outside the enum, gives an empty name.
std::string_view UnitName(Unit unit) {
  switch (unit) {
    case Unit::kNone:
      return "";
    case Unit::kKsi:
      return "ksi";
    case Unit::kKcf:
      return "kcf";
    case Unit::kKsf:
      return "ksf";
    case Unit::kIn:
      return "in";
    case Unit::kFt:
      return "ft";
    case Unit::kKips:
      return "kips";
    case Unit::kKipFt:
      return "kip-ft";
  }
  return "";
}

// Words for the problems and methods a field applies to. A mask equal to one of the named cases
// gets that single word.
std::string UsedFor(const DeckField& field) {
  std::string where;
  switch (field.applies) {
    case kEveryProblem:
      break;
    case kSpread:
      where = "spread";
      break;
    case kPile:
      where = "pile";
      break;
    case kSpreadDesign | kPileDesign:
      where = "design";
      break;
    case kSpreadInvestigation | kPileInvestigation:
      where = "investigation";
      break;
    // Any other mask lists each of the four kinds whose bit it holds, in kKinds order, joined by
    // ", ", for example "spread design, pile investigation".
    default: {
      constexpr struct {
        uint8_t bit;
        const char* words;
      } kKinds[] = {{kSpreadDesign, "spread design"},
                    {kSpreadInvestigation, "spread investigation"},
                    {kPileDesign, "pile design"},
                    {kPileInvestigation, "pile investigation"}};
      for (const auto& kind : kKinds) {
        if ((field.applies & kind.bit) == 0) continue;
        if (!where.empty()) where += ", ";
        where += kind.words;
      }
    }
  }
  std::string method;
  // A method is named only when the field is limited to one, since kEitherMethod equals neither
  // constant.
  if (field.methods == kServiceLoad) method = "service-load method";
  if (field.methods == kLoadFactor) method = "load-factor method";
  // FPC, for every problem and either method, gives "all". FC, limited to the service-load method,
  // gives "service-load method". DT, with both design bits and either method, gives "design".
  if (where.empty() && method.empty()) return "all";
  if (where.empty()) return method;
  if (method.empty()) return where;
  return where + ", " + method;
}

// A field's caption. Fields listed in kWords get the words, followed by the label or name in
// parentheses where code_beside is set. Any other field gives its label or name. SLMODE gives
// "Method (S/L)", GR gives "Group (GR.)", PROBNO gives "Problem number", and FPC gives "FPC".
std::string FieldCaption(const DeckField& field) {
  // The fields whose codes do not say what they are.
  constexpr struct {
    DeckLine line;
    std::string_view name;
    std::string_view words;
    bool code_beside;  // false: the code abbreviates the words
  } kWords[] = {
      {DeckLine::kHeader, "PROBNO", "Problem number", false},
      {DeckLine::kHeader, "TITLE", "Title", false},
      {DeckLine::kDesign, "IDMODE", "Mode", true},
      {DeckLine::kDesign, "SLMODE", "Method", true},
      {DeckLine::kFooting, "SPTYPE", "Footing type", true},
      {DeckLine::kFooting, "S", "Option", true},
      {DeckLine::kLoad, "GR", "Group", true},
  };
  // The same choice LabelOf makes.
  const std::string_view code = field.label.empty() ? field.name : field.label;
  for (const auto& w : kWords) {
    // Matched by line and name together, since a name alone may repeat across lines.
    if (w.line != field.line || w.name != field.name) continue;
    return w.code_beside ? std::string(w.words) + " (" + std::string(code) + ")"
                         : std::string(w.words);
  }
  return std::string(code);
}

}  // namespace footing
