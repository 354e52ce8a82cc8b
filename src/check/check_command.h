// The deck checks as the command line uses them: `footing check DECK...`,
// which prints every finding of its decks on standard output and closes
// with their count, and the warnings that `footing DECK REPORT` prints on
// standard error before it runs.
//
// A run reads its deck twice: once for the warnings, once for the report. A
// deck in a regular file is read again from where it began; a deck that can
// be read only once (standard input, a pipe, a device) is kept in memory as
// it is read for the warnings, and the run reads that copy, failing where
// the deck failed, so that the report is the one a single reading gives. Of
// a deck longer than kKeptDeckBytes only the lines up to there are checked,
// and the run goes on from the copy to the rest of the deck.

#ifndef FOOTING_CHECK_CHECK_COMMAND_H_
#define FOOTING_CHECK_CHECK_COMMAND_H_

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/run.h"
#include "fields/line_reader.h"

namespace footing {

// Exit statuses of `footing check`: kExitOk when clean, kExitWarnings when
// there are warnings only, kExitDeck (3) when there are errors, kExitFile (2)
// when a deck cannot be opened. The failure carries no message: the
// findings and the closing line have said it.
std::optional<Failure> RunCheck(const std::vector<std::string>& decks, bool verbose);

// The most of a deck read only once that is kept in memory for its check.
inline constexpr size_t kKeptDeckBytes = size_t{64} << 20;

// The most warnings a run prints before it says how many more there are.
inline constexpr int kRunWarningLimit = 50;

// Prints the warnings of the deck open on `fd` (named `name` in them) on
// `out`, and returns the source the run reads the deck from.
std::unique_ptr<ByteSource> WarnBeforeRun(int fd, const std::string& name, std::FILE* out);

}  // namespace footing

#endif  // FOOTING_CHECK_CHECK_COMMAND_H_
