// `footing check DECK...`, which prints every finding of its decks on
// standard output and closes with their count.

#ifndef FOOTING_APP_CHECK_COMMAND_H_
#define FOOTING_APP_CHECK_COMMAND_H_

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "solve/run.h"

namespace footing {

// Exit statuses of `footing check`: kExitOk when clean, kExitWarnings when
// there are warnings only, kExitDeck (3) when there are errors, kExitFile (2)
// when a deck cannot be opened. The failure carries no message: the
// findings and the closing line have said it.
std::optional<Failure> RunCheck(const std::vector<std::string>& decks, bool verbose);

}  // namespace footing

#endif  // FOOTING_APP_CHECK_COMMAND_H_
