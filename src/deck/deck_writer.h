// A problem written as deck lines: the header line, the design-data line,
// the footing-data line and one load line per load case (and the bars line
// of an existing footing's bars), each field in its
// own columns, so that the deck reader gives back the same values. This is
// how a problem of another form (a JSON problem file) becomes a deck, and
// the reason that form runs exactly as the deck written from it does.
//
// A number is written right-justified in its columns, always with a decimal
// point, so that no implied decimals apply (an Fw.d field read without a
// point would take its last d digits as the fraction):
//   - zero is left blank (a blank field reads as zero, and takes the
//     field's default where it has one); a negative zero is "-0.";
//   - otherwise the shortest decimal that reads back to the same float,
//     written out ("12.5", "0.125", or ".125" when the leading zero does
//     not fit), or as a power of ten when that is what fits ("9.E30");
//   - a value that only the field's implied decimals can hold exactly is
//     written without a point, as a deck that uses them holds it: 99.9
//     in the three columns of F3.1 is "999", 12.125 in F5.3 "12125",
//     9E27 in F4.3 "9E30". The reader scales such a text by the same
//     decimals, so the value is the same; no other text is without a point;
//   - when no such text fits the columns, the value is rounded, half to
//     even, to as many decimals as the columns leave beside its whole part
//     and sign ("3.142" for 3.14159 in five columns). The rounding is
//     reported, since the deck then holds another value;
//   - a value whose whole part does not fit is not written at all: it is an
//     error, never truncated.
// An integer field (NLC, NP, S) holds its digits and sign, right-justified;
// a one-column field cannot hold a sign.
//
// Text (the problem number, the title, the codes, the load group and
// identifier) is written byte for byte as the Problem holds it; a line feed
// inside one would break the line and is an error. Trailing blanks of a
// line are left out (the reader takes a short line as padded with blanks),
// except one after a carriage return, which would otherwise read as part of
// the line end.

#ifndef FOOTING_DECK_DECK_WRITER_H_
#define FOOTING_DECK_DECK_WRITER_H_

#include <cstdint>
#include <string>

#include "fields/float_text.h"
#include <string_view>
#include <vector>

#include "deck/problem_fields.h"
#include "problem/problem.h"

namespace footing {

// A number as its deck field holds it.
struct FieldText {
  enum class Fit : uint8_t {
    kExact,    // reads back as the value itself
    kRounded,  // reads back as `written`, the value rounded to fit
    kTooWide,  // the value's whole part does not fit the columns
  };
  Fit fit = Fit::kExact;
  std::string text;  // without the blanks that right-justify it; empty: a blank field
  float written = 0;  // the value the deck reader reads from `text`
};

FieldText RealText(float value, const FieldFormat& format);
FieldText IntegerText(int64_t value, const FieldFormat& format);


// `"NP": 100 does not fit the 2 columns of its deck field (-9 to 99)`; the
// range is given for integer fields. `where` is the field as a message
// names it.
std::string TooWideMessage(std::string_view where, std::string_view value,
                           const FieldFormat& format);

// A note on a field of a problem written as deck lines.
struct FieldNote {
  bool error = false;   // the problem cannot be written; else a warning
  std::string message;  // `load case 2 "PS": 3.14159 is rounded to 3.142 ...`
};

struct ProblemLines {
  std::string text;  // the lines, each ended by a line feed
  std::vector<FieldNote> notes;
  bool ok() const;   // no note is an error: `text` is the whole problem
};

// The lines of a problem that holds its design data, its footing data and
// footing.NLC load cases.
ProblemLines DeckLinesOf(const Problem& problem);

}  // namespace footing

#endif  // FOOTING_DECK_DECK_WRITER_H_
