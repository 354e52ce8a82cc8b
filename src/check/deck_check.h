// `footing check`: a deck read the way the run reads it, with findings in
// place of a report. The lines are taken in the same problem structure (a
// header line, the design-data line 1, the footing-data line 2, NLC load
// lines 3), each field read by the run's own rules (blanks ignored, implied
// decimals, exponents E or D), so that a value quoted in a finding is the
// value the run uses.
//
// Where the run stops or loses a problem, the check says so and goes on: a
// field that cannot be converted is an error and the rest of the line is
// still read; a header line met where a data line was due is named as the
// header that came too early, and its problem is taken up. After a line out
// of order, as in the run, the lines up to the next header are skipped.
// After a data error of the footing checks, the NLC load lines are still
// read, as the corrected problem will have them.
//
// What is found, by severity (docs/check.md lists every message):
//   error    a field that is not a number; a line out of order (the line
//            expected named); fewer load lines than NLC; NLC or NP out of
//            range and the other footing checks that give a data error; a
//            footing type other than S or P; the deck ending inside a problem
//   warning  implied decimals that change a value; a blank inside a number;
//            a field that begins with a point right after a field that ends
//            in a digit; a code letter read as the other choice (d, s, p, a
//            load group outside 1-5 and A, an option digit other than 0-2);
//            a non-printing byte in a text field; a value outside the range
//            an engineer would use (deck/catalogue.h); NP below 4 in a pile
//            investigation; a negative design step
//   note     a blank, zero or negative field that takes its default; a round
//            column taken as its equal square; NP raised to 4 in a design;
//            the lines skipped after a line out of order

#ifndef FOOTING_CHECK_DECK_CHECK_H_
#define FOOTING_CHECK_DECK_CHECK_H_

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "check/finding.h"
#include "fields/line_reader.h"

namespace footing {

struct DeckCheck {
  int problems = 0;          // header lines taken up, as the run counts them
  bool read_failed = false;  // the deck could not be read to its end
  std::string error;         // the system's reason, when it could not
};

using FindingSink = std::function<void(const Finding&)>;

// The check fed one line at a time, for a reader that has the lines already
// (the run's warnings). The findings of a problem reach the sink once the
// next header line is fed, or at End().
class LineChecker {
 public:
  LineChecker(const FindingSink& sink, bool notes);
  ~LineChecker();
  LineChecker(const LineChecker&) = delete;
  LineChecker& operator=(const LineChecker&) = delete;

  void Line(int number, std::string_view text);
  // The deck has ended: the findings still held, and the number of problems.
  int End();

 private:
  std::unique_ptr<class Checker> checker_;
};

// Checks every line the source gives. The findings of each problem reach
// `sink` once the problem has been read, in line and column order; the
// notes only when asked for.
DeckCheck CheckDeck(ByteSource* source, const FindingSink& sink, bool notes = true);

}  // namespace footing

#endif  // FOOTING_CHECK_DECK_CHECK_H_
