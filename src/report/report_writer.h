// The 132-column report: per problem its page header, the DESIGN DATA,
// FOOTING DATA and LOAD DATA echoes, the deck's messages, and the pages or
// failure lines of its driver (report/results.h). Every line begins with its
// carriage-control character: blank single spacing, 0 double spacing, 1 a
// new page.
//
// The page header, five lines; the title is centred on print position 59
// (its length without trailing blanks NTITLE, 72 for a blank title, after
// (118 - NTITLE) / 2 blanks):
//
//   0dd-MON-yy   ...   KESTLAN DEPARTMENT OF TRANSPORTATION   ...   PROB. NO. nnnn
//    hh:mm:ss   ...   HOLBRECK
//      ...   THE ANALYSIS AND DESIGN OF FOOTINGS
//      ...   REVISED:  JUNE 26, 2008
//      ...   TITLE
//
// The DESIGN DATA echo shows the design data after the defaults; the
// FOOTING DATA and LOAD DATA echoes show the lines as read.

#ifndef FOOTING_REPORT_REPORT_WRITER_H_
#define FOOTING_REPORT_REPORT_WRITER_H_

#include "fields/report.h"
#include "solve/writer.h"

namespace footing {

class ReportWriter final : public ResultWriter {
 public:
  ReportWriter(Report* out, const RunClock& clock) : out_(out), clock_(clock) {}

  void OutOfOrder(const DeckMessage& m) override;
  void Write(const Result& r) override;
  bool ok() const override { return out_->ok(); }

 private:
  Report* out_;
  RunClock clock_;
};

// "DATA OUT OF ORDER LINE x PROBLEM nnnn" or "DATA ERROR IN LINE x PROBLEM
// nnnn", as the report prints it (carriage control included); for piles
// outside the footing, the row and the edge on a second line.
void WriteDeckMessage(const DeckMessage& m, TextOut* out);

}  // namespace footing

#endif  // FOOTING_REPORT_REPORT_WRITER_H_
