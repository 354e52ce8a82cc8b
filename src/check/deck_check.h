// `footing check`: a deck read by the run's own reader (deck/problem_reader.h,
// in its check mode), with findings in place of a report. The reader takes
// the lines into problems and reads their fields by the run's rules; the
// checker watches it and judges what it read, so that a value quoted in a
// finding is the value the run uses and a line is what the run takes it
// for.
//
// Where the run stops or loses a problem, the reader reads on for the
// check: a field that cannot be converted is an error and the rest of the
// line is still read; a header line met where a data line was due is named
// as the header that came too early, and its problem is taken up; after a
// data error the problem's load lines are still read, as the corrected
// problem will have them. After a line out of order, as in the run, the
// lines up to the next header are skipped.
//
// The same checker watches a run's reader for the warnings a run prints
// (check/run_warnings.h): it asks then for the warnings alone, and the
// reader shows it the same lines and problems up to where the run stops.
//
// What is found, by severity (docs/check.md lists every message):
//   error    a field that is not a number; a line out of order (the line
//            expected named); fewer load lines than NLC; a data rule broken
//            (deck/data_rules.h: NLC or NP out of range, a side not
//            positive, piles outside the footing, ...); a footing type other
//            than S or P; the deck ending inside a problem
//   warning  implied decimals that change a value; a blank inside a number;
//            a field that begins with a point right after a field that ends
//            in a digit; a code letter read as the other choice (d, s, a
//            load group outside 1-5 and A, an option digit other than 0-2);
//            a non-printing byte in a text field; a value outside the range
//            an engineer would use (deck/catalogue.h); NP below 4 in a pile
//            investigation; a negative design step; a pile row closer to
//            the footing's edge than CP
//   note     a blank, zero or negative field that takes its default; a round
//            column taken as its equal square; NP raised to 4 in a design;
//            the lines skipped after a line out of order

#ifndef FOOTING_CHECK_DECK_CHECK_H_
#define FOOTING_CHECK_DECK_CHECK_H_

#include <functional>
#include <memory>
#include <string>

#include "check/finding.h"
#include "deck/problem_reader.h"
#include "fields/line_reader.h"

namespace footing {

struct DeckCheck {
  int problems = 0;          // header lines taken up
  bool read_failed = false;  // the deck could not be read to its end
  std::string error;         // the system's reason, when it could not
};

using FindingSink = std::function<void(const Finding&)>;

// The severities a checker reports (a bit set).
inline constexpr uint8_t kErrors = 1;
inline constexpr uint8_t kWarnings = 2;
inline constexpr uint8_t kNotes = 4;

// The findings of what a reader reads, reported to a sink problem by
// problem: the findings of a problem once the next header line is read, or
// at End(), in line and column order.
class DeckChecker final : public ReadingWatch {
 public:
  DeckChecker(FindingSink sink, uint8_t wanted);
  ~DeckChecker() override;
  DeckChecker(const DeckChecker&) = delete;
  DeckChecker& operator=(const DeckChecker&) = delete;

  void Line(const TappedLine& line) override;
  void ProblemRead(const Problem& problem) override;
  // The reading has ended: the findings still held.
  void End();
  int problems() const;

 private:
  std::unique_ptr<class Checker> checker_;
};

// Checks every line the source gives. The findings of each problem reach
// `sink` once the problem has been read, in line and column order; the
// notes only when asked for.
DeckCheck CheckDeck(ByteSource* source, const FindingSink& sink, bool notes = true);

}  // namespace footing

#endif  // FOOTING_CHECK_DECK_CHECK_H_
