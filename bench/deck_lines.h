// Generated problems as deck lines: the values of one footing problem and
// the way each value is written into its fixed columns.
//
// The generator draws a problem as a Problem (whole numbers of their field's
// resolution) and this unit writes it out: a header line, a design-data
// line, a footing-data line and one load line per case, each at most 80
// columns before any fault is put into it, without trailing blanks and
// without its line end. The layouts are those the program reads:
//
//   header     col 1-4 *K72, 5-8 problem number, 9-80 title
//
//   ----+----1----+----2----+----3----+----4----+----5----+----6----+----
//   1DL     3.5  60.0          0.12  5.0  3.0
//   1ISN..FPC..FY....FC...FS...WTS.ASP..CL...CP...MINMAX.DPL.P1MAX.P3MIN.
//
//   ----+----1----+----2----+----3----+----4----+----5----+----6----+--
//   2S 5  6.0  6.0  1.5  2.0  3.0  3.0              0.5 0.50.25 1.5 1.5
//   2SNLB....D....T....BC...DC...HS...NPSBP...DP...DB..DD..DT..RBD.RDB.
//
//   ----+----1----+----2----+----3----+----4----+----5----+----6----+----7--
//   32W     350.0  200.0  10.0  300.0  15.0  450.0  260.0  13.0  390.0  20.0
//   3GLDIDPS.....MTS....VTS...MLS....VLS...PF.....MTF....VTF...MLF....VLF...
//
// A value is written right-justified in its columns. Its Form says how: the
// plain form, with an explicit decimal point, is that of an engineer who
// knows the layout; the others are the ways a deck also gets written, from
// numbers with exponents to decimal points left out. A form that cannot
// show the value in the field's width falls back to the plain form; a value
// that does not fit even then is a fault of the generator and stops it.

#ifndef FOOTING_BENCH_DECK_LINES_H_
#define FOOTING_BENCH_DECK_LINES_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace footing::bench {

enum class Form {
  kPlain,          // 12.5; a whole number in a real field as 12.; an integer field: 12
  kExponent,       // 1.25E1: one digit before the point, then an exponent
  kExponentD,      // 1.25D1: the same with the letter D
  kZeroFilled,     // 0012.5: leading zeros fill the field to its first column
  kImplied,        // 12500 for 12.5 in F5.3: the field's implied decimals, no point
  kNoPoint,        // 125 for 12.5: the point left out by mistake (read as 0.125 in F5.3)
  kEmbeddedBlank,  // 1 2.5: a blank typed after the first digit (read as 12.5)
};

// A number as a whole count of its resolution, units / 10^decimals; a
// field not given is left blank for the program's default.
struct Fixed {
  int64_t units = 0;
  int decimals = 0;
  bool given = false;
  Form form = Form::kPlain;
};

inline Fixed Given(int64_t units, int decimals) { return Fixed{units, decimals, true}; }

// The same number with no trailing zeros behind its point (-1.00 as -1.),
// for a value that must fit a narrow field.
Fixed Shortest(int64_t units, int decimals);

// Resolutions: decimals of the values as written.
constexpr int kWhole = 0;        // NLC, NP, S
constexpr int kTenths = 1;       // loads (kips, kip-ft), stresses (ksi), soil pressure (ksf)
constexpr int kHundredths = 2;   // lengths (ft), side ratios
constexpr int kThousandths = 3;  // unit weight (kcf), pile distances (ft)

constexpr int64_t kQuarterFoot = 25;  // hundredths of a foot
constexpr int64_t kHalfFoot = 50;     // hundredths of a foot
constexpr int64_t kFoot = 100;        // hundredths of a foot
constexpr int64_t kKip = 10;          // tenths of a kip (or of a kip-ft)
constexpr int64_t kPercent = 100;     // a whole in percent

constexpr int kMaxLoadCases = 25;  // the most a problem may have

// One numeric field of a layout: its columns (1-based, inclusive), its
// implied decimals (the d of Fw.d), and whether it is an integer (Iw).
struct FieldSpot {
  int first, last;
  int implied;
  bool integer;
  const char* name;
};

constexpr int kDesignFieldCount = 14;
constexpr int kFootingFieldCount = 16;
constexpr int kLoadFieldCount = 10;
extern const FieldSpot kDesignFields[kDesignFieldCount];
extern const FieldSpot kFootingFields[kFootingFieldCount];
extern const FieldSpot kLoadFields[kLoadFieldCount];

// The load values in line order: PS, MTS, VTS, MLS, VLS, then the factored
// PF, MTF, VTF, MLF, VLF.
constexpr int kServiceValues = 5;

struct LoadCase {
  char line_id = '3';
  char group = '1';
  std::string id;  // load identifier, columns 3-6
  Fixed value[kLoadFieldCount];
};

struct Problem {
  bool pile = false, design = false, service = false;
  bool partial = false;  // spread footing whose loads may leave the kern
  bool faulty = false;   // carries one of the data faults of the realistic mix
  // The letters of columns 2-3 of the design line and 2 of the footing
  // line; 0 writes the upper-case letter the flags above stand for.
  char design_letter = 0, method_letter = 0, type_letter = 0;
  std::string number;  // columns 5-8 of the header, as written
  std::string title;   // from column 9
  Fixed n, fpc, fy, fc, fs, wts, asp, cl, cp, psmin, psmax, dpl, p1max, p3min;
  Fixed nlc, b, d, t, bc, dc, hs, np, s, bp, dp, db, dd, dt, rbd, rdb;
  std::vector<LoadCase> cases;
};

// The fields of the two data lines in layout order, as members of a
// Problem: kDesignMembers[i] is written at kDesignFields[i].
extern Fixed Problem::* const kDesignMembers[kDesignFieldCount];
extern Fixed Problem::* const kFootingMembers[kFootingFieldCount];

// The text of a value in a field, by its form: exactly what is written into
// the field's columns, right-justified, before the blanks on its left.
std::string FieldText(const Fixed& v, const FieldSpot& spot);

// Whether the value fits the field in the plain form.
bool Fits(const Fixed& v, const FieldSpot& spot);

// A problem number as the four columns 5-8 of a header: right-justified,
// from 1 to 9999.
std::string NumberColumns(int number);

// The lines of a problem, without line ends and trailing blanks.
std::string HeaderLine(const Problem& p);
std::string DesignLine(const Problem& p);
std::string FootingLine(const Problem& p);
std::string LoadLine(const LoadCase& c);
std::vector<std::string> ProblemLines(const Problem& p);

// Appends the lines of the problem, each ended with a line feed.
void AppendProblemLines(const Problem& p, std::string* out);

}  // namespace footing::bench

#endif  // FOOTING_BENCH_DECK_LINES_H_
