// Where every output of a run goes, settled before anything is opened or
// asked, so that a run that must be refused is refused while every file is
// as it was. Each name the options give is resolved to the place it names
// (os/files.h: the file, when it exists, else the canonical directory and
// the name), so that two spellings of one file are one place
// (x.out, ./x.out, sub/../x.out, /abs/x.out). Standard output is one
// place, whether named "-" or by a name of what it is (/dev/stdout, the
// file it is redirected to), and only one output may take it. No output
// may be the deck, and no two outputs one file. A device other than
// standard output (/dev/null) may take several.

#ifndef FOOTING_APP_DESTINATIONS_H_
#define FOOTING_APP_DESTINATIONS_H_

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/options.h"
#include "app/output_table.h"
#include "base/failure.h"
#include "os/files.h"

namespace footing {

struct Destination {
  enum class Way {
    kStandardOutput,  // written into standard output as it is
    kReplace,         // a new file that replaces `path.path` when the run ends
    kDirect,          // an existing device or pipe, written as it is
    kNone,            // no file (--strict)
  };
  const OutputKind* kind = nullptr;
  std::string name;  // as the options give it; empty for an output without one
  Way way = Way::kNone;
  OutputPath path;   // what the name names (kReplace, kDirect; kStandardOutput by name)
  std::string label;  // "JSON results file 'x.jsonl'", "JSON results (standard output)"
};

// The deck, as the outputs see it.
struct DeckPlace {
  // A regular file or a pipe, which no output may be; a terminal or
  // another device may be written while it is read.
  bool guarded = false;
  FileId id;
  int fd = -1;  // with standard output closed, the deck may have taken its descriptor
};

// The destination of every output the options ask for, in the order of
// the output table. `options` holds the names as the run uses them (the
// report beside the deck resolved; "-" for standard output only when the
// names come from the command line). A Failure: kExitUsage when two
// outputs would take standard output, kExitFile when an output is the
// deck or another output, names a directory or a missing one, or standard
// output is closed.
std::variant<std::vector<Destination>, Failure> SettleDestinations(const Options& options,
                                                                   const DeckPlace& deck);

}  // namespace footing

#endif  // FOOTING_APP_DESTINATIONS_H_
