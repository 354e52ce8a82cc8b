// A run in brief: --summary prints one line per problem on standard output,
// and --strict ends the run with status 6 when a problem did not pass. Both
// are outputs of the run (solve/writer.h, opened by app/outputs.h), fed the same Results as the report.
//
// A summary line, its parts two blanks apart, those that do not apply left
// out:
//
//    201  spread  D  L  designed  9.500 x 9.500 x 2.250 ft  P1/PA 0.987 OK  TOP 12 #6 @ 9.500 TRAN  BOT. 12 #7 @ 9.500 LONG
//    601  pile  D  L  designed  8.000 x 8.000 x 3.000 ft  P1/PA 0.950 OK  NP 6  BP 2.500  DP 2.500  TOP ...  BOT. ...
//    602  pile  I  S  investigated  12.000 x 9.000 x 3.000 ft  P1/PA 0.872 OVER: punching shear along D 1.072  NP 8  ...
//    401  spread  I  L  UNSTABLE LOAD CONDITION ON FOOTING; HAVING TROUBLE WITH FOOTING DESIGN  10.000 x 8.000 x 2.000 ft
//
// the problem number (four columns, as the deck has it), the footing type,
// I/D and S/L as the DESIGN DATA echo prints them, the outcome (designed,
// investigated, or the report's failure or data message in its own words),
// the footing B x D x T (ft), P1/PA with OK when every check of the
// problem passes (solve/checks.h), else OVER and the other checks that fail
// with their ratios (report/check_words.h), the piles and their unit
// distances (ft), the two bar layers as the results
// table gives them (count, size, spacing in inches, direction), and the
// report's notes under the results. A line where a header was due that is
// not one gets a line of its own: its message after four blanks.
//
// A problem passes when it was designed or investigated with P1/PA at most
// 1.000, both layers of bars, and every check within its capacity. It does
// not when it was skipped for a data message, its footing type is neither
// S nor P, it ended with a failure message, its P1/PA is above 1.000, a
// section has no bars because the footing leaves no depth below the cover
// or no steel carries the moment, or a check is beyond its capacity (each
// said in full, as the run's warnings say it).

#ifndef FOOTING_APP_SUMMARY_H_
#define FOOTING_APP_SUMMARY_H_

#include <optional>
#include <string>
#include <vector>

#include "solve/writer.h"
#include "solve/result.h"

namespace footing {

std::string SummaryLine(const Result& r);
std::string SummaryLine(const DeckMessage& m);

// Why the problem did not pass; none when it did, or when the run stopped in
// it (that failure is the run's).
std::optional<std::string> StrictFault(const Result& r);

// --summary: the lines on standard output.
class SummaryOutput final : public OutputWriter {
 public:
  void OutOfOrder(const DeckMessage& m) override;
  void Write(const Result& r) override;
  void Finish(const RunSummary&) override {}
  std::optional<Failure> Close() override;
};

// --strict: kExitWarnings, naming the problems that did not pass.
class StrictOutput final : public OutputWriter {
 public:
  void OutOfOrder(const DeckMessage& m) override;
  void Write(const Result& r) override;
  void Finish(const RunSummary& summary) override;
  std::optional<Failure> Close() override;

 private:
  void Fault(std::string line);
  int faults_ = 0;   // problems that did not pass
  int stray_ = 0;    // lines where a header was due
  int problems_ = 0;
  std::vector<std::string> named_;  // the first kStrictNamed of them
};

// The most problems the --strict message names.
inline constexpr int kStrictNamed = 20;

}  // namespace footing

#endif  // FOOTING_APP_SUMMARY_H_
