// A finding of `footing check` about a deck: an error (what stops or derails
// the run), a warning (read, but probably not meant) or a note (what the run
// fills in or replaces), tied to a line and the columns of a field. It is
// printed the way a compiler prints a diagnostic, and the way the run prints
// a field it cannot convert: the place, the message, then the line with
// carets under the field.
//
//   piers.dat:3: columns 7-11 (FPC): warning: "    3" has no decimal point ...
//     1DL      3  60.0
//           ^^^^^

#ifndef FOOTING_CHECK_FINDING_H_
#define FOOTING_CHECK_FINDING_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace footing {

enum class Severity : uint8_t { kError, kWarning, kNote };

struct Finding {
  Severity severity = Severity::kWarning;
  int line = 0;          // deck line, from 1; 0: the deck as a whole
  int first_column = 0;  // from 1; 0: the line as a whole
  int last_column = 0;
  std::string field;     // the field's label (FPC, P1 MAX, R B/D), or empty
  std::string message;
  std::string text;      // the deck line as read, for the carets
  // In a JSON problem file, where columns mean nothing: the problem and
  // the field, `problem 2 ("201"), load case 1 "PS"`, in place of the
  // columns (the line is where the problem begins, and no text is shown).
  std::string place;
};

// "error", "warning", "note".
std::string_view SeverityName(Severity s);

// The finding as printed, every line ended: "DECK:LINE: columns A-B (FIELD):
// warning: message", then, for a finding on a line, the line (unprintable
// bytes escaped) and the carets under the columns; or, in a JSON problem
// file, "FILE:LINE: PLACE: warning: message".
std::string FormatFinding(std::string_view deck, const Finding& f);

// A value as a finding quotes it: the shortest decimal form that reads back
// as the same float (0.003, 35, -100000), in exponent form only when very
// large or very small.
std::string FormatValue(float value);

}  // namespace footing

#endif  // FOOTING_CHECK_FINDING_H_
