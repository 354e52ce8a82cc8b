// The outputs a run can write, one row each, as Ninja keeps its tools in
// one table: the report, and beside it what the options ask for. A row
// says which option asks for the output, what messages call it, where it
// goes, and how its writer is made on what the run opened for it.
//
// A new output is one row here and a member of Options for its option: it
// then appears in --help, its name is settled against the deck and the
// other outputs before anything is opened (app/destinations.h), it is
// written into a new file that replaces the old one only when the run has
// ended, and a write that fails ends the run with status 4
// (app/outputs.h), as for every other output.

#ifndef FOOTING_APP_OUTPUT_TABLE_H_
#define FOOTING_APP_OUTPUT_TABLE_H_

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "app/options.h"
#include "os/files.h"
#include "solve/writer.h"

namespace footing {

enum class Where {
  kNamed,           // the file the option names ("-": standard output, where the row says so)
  kStandardOutput,  // always standard output (--summary)
  kNowhere,         // no file: what it finds goes to the exit status (--strict)
};

// The writer of an output, on the place the run opened for it (for
// kNowhere, none).
using MakeOutput = std::variant<std::unique_ptr<OutputWriter>, Failure> (*)(
    const OpenedOutput& place, const RunIdentity& run);

struct OutputKind {
  std::string_view option;  // "--json"; empty for the report, the second name
  std::string_view help;    // its line in --help
  Where where;
  bool dash;                // kNamed: "-" names standard output
  std::string Options::*name = nullptr;  // kNamed: where the options hold the name
  bool Options::*wanted = nullptr;       // kStandardOutput, kNowhere: the flag that asks for it
  std::string_view noun;    // "JSON results", as in "JSON results (standard output)"
  std::string_view file;    // "JSON results file", as in "JSON results file 'x.jsonl'"
  std::string_view the;     // "the JSON results file", as a clash with it says
  MakeOutput make;
};

// Every output, the report first: the outputs are written, finished and
// reported on in this order.
std::span<const OutputKind> OutputKinds();

}  // namespace footing

#endif  // FOOTING_APP_OUTPUT_TABLE_H_
