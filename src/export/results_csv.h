// The results as a summary table (`--csv FILE`): a header row, then one row
// per problem in deck order, written as each problem ends, with the
// columns of the run summary:
//
//   problem,title,kind,mode,method,outcome,B,D,T,P1/PA,NP,BP,DP,
//   lower_count,lower_size,lower_spacing,lower_direction,
//   upper_count,upper_size,upper_spacing,upper_direction
//
// The words are those of the JSON results (export/result_names.h); B, D, T
// (ft), P1/PA and the layers (spacing in inches, direction LONG or TRAN,
// lower the BOT. line of the report, upper the TOP line) are those of the
// results table, empty when the problem ended without it; NP, BP, DP only
// for pile footings. Numbers are the program's floats in their shortest
// round-trip form; a value that is not finite is an empty cell.
//
// RFC 4180: rows end with CR LF, and a cell holding a comma or a double
// quote is quoted, its quotes doubled. Text is UTF-8: each byte of the deck
// is the Latin-1 character of its value, control characters (CR and LF
// among them) replaced by U+FFFD, so that no cell spans lines. A line where a header was due that
// is not one gets a row of its own: the problem number its message prints, outcome out-of-order.

#ifndef FOOTING_EXPORT_RESULTS_CSV_H_
#define FOOTING_EXPORT_RESULTS_CSV_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "solve/writer.h"
#include "export/output_file.h"
#include "solve/result.h"

namespace footing {

// The header row, its line end included.
std::string_view ResultsCsvHeader();

// The row of a problem, or of a line where a header was due, its line end
// included, appended to *out.
void AppendResultCsv(const Result& r, std::string* out);
void AppendDeckMessageCsv(const DeckMessage& m, std::string* out);

// One cell of text from the deck, quoted when it must be.
std::string CsvText(std::string_view bytes);

class CsvResultsWriter final : public OutputWriter {
 public:
  explicit CsvResultsWriter(std::unique_ptr<OutputFile> file);

  void OutOfOrder(const DeckMessage& m) override;
  void Write(const Result& r) override;
  bool ok() const override { return file_->ok(); }
  void Finish(const RunSummary&) override {}
  std::optional<Failure> Close() override { return file_->Close(); }

 private:
  std::unique_ptr<OutputFile> file_;
  std::string row_;
};

}  // namespace footing

#endif  // FOOTING_EXPORT_RESULTS_CSV_H_
