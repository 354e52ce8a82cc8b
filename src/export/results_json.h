// The results as JSON Lines (`--json FILE`): a header line naming the format,
// its version and the units, then one object per line for every problem of
// the deck in deck order, written as each problem ends, so a deck of any
// size needs no more memory than one problem. docs/results.md describes
// every member and docs/results.schema.json holds the schema; in brief:
//
//   {"footing-results":1,"version":"1.1.0","units":{...}}
//   {"problem":"201","line":1,"title":"...","kind":"spread","mode":"design",
//    "method":"load-factor","rotated":false,"outcome":"designed",
//    "input":{...,"loads":[...],"defaulted":[...]},"governing":[7 rows],
//    "result":{...},"checks":[...],"messages":[...]}
//
// A line where a header was due that is not one gets a record of its own:
// outcome "out-of-order", input null, the report's message line in messages;
// so does the stop of an input that cannot be read on where no problem was
// being read: outcome "unreadable", problem "", input null, the diagnostic.
//
// Numbers are the program's floats in their shortest round-trip form
// (export/json_text.h); a value that is not finite is null, with a note
// naming it in messages.

#ifndef FOOTING_EXPORT_RESULTS_JSON_H_
#define FOOTING_EXPORT_RESULTS_JSON_H_

#include <memory>
#include <optional>
#include <string>

#include "derive/derivation.h"
#include "solve/writer.h"
#include "export/json_text.h"
#include "export/output_file.h"
#include "solve/result.h"

namespace footing {

// The first line of the file, without its line end.
std::string ResultsJsonHeader();

// The record of a problem, or of a line where a header was due, written to
// *j without a line end; with the problem's derivation and the history of
// its design (export/derivation_json.h) when `derivation` is given.
void WriteResultJson(const Result& r, JsonText* j, const Derivation* derivation = nullptr);
void WriteDeckMessageJson(const DeckMessage& m, JsonText* j);
// The record of an input that could not be read on where no problem was
// being read (a JSON problem file that is no JSON from some point on):
// outcome "unreadable", problem "" (it has none), the diagnostic in
// messages.
void WriteStopJson(const std::string& diagnostic, JsonText* j);

// The same as text.
std::string ResultJson(const Result& r);
std::string DeckMessageJson(const DeckMessage& m);

class JsonResultsWriter final : public OutputWriter {
 public:
  // `derivation`: every record carries the derivation of its problem and
  // the history of its design (`--json-derivation`).
  explicit JsonResultsWriter(std::unique_ptr<OutputFile> file, bool derivation = false);
  bool WantsHistory() const override { return derivation_; }

  void OutOfOrder(const DeckMessage& m) override;
  void Write(const Result& r) override;
  bool ok() const override { return file_->ok(); }
  void Finish(const RunSummary& summary) override;
  std::optional<Failure> Close() override { return file_->Close(); }

 private:
  // Hands the records gathered to the file once there are this many bytes.
  static constexpr size_t kRecordBytes = 1 << 18;
  void Pass(bool all);

  std::unique_ptr<OutputFile> file_;
  const bool derivation_;
  JsonText records_;  // the last records written, until they are handed to the file
};

}  // namespace footing

#endif  // FOOTING_EXPORT_RESULTS_JSON_H_
