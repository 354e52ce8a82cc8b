// `footing deck`: a JSON problem file written as the equivalent deck, or
// with --json a deck written as a JSON problem file, on standard output.
//
//   footing deck PROBLEMS.json > DECK.dat
//   footing deck --json DECK.dat > PROBLEMS.json
//
// The input is told by its content (deck/input_form.h); the command refuses
// an input of the form it would write. A JSON problem that cannot be
// written as a deck is left out with its faults on standard error, and the
// command ends with kExitDeck once the others are written. A problem of a
// deck that has no JSON form (one that ends with a deck message, or whose
// footing type is neither S nor P) and a line where a header was due are
// left out with a warning: they carry no data that could run.

#ifndef FOOTING_APP_DECK_COMMAND_H_
#define FOOTING_APP_DECK_COMMAND_H_

#include <optional>

#include "app/options.h"
#include "solve/run.h"
#include "deck/json_source.h"

namespace footing {

// Carries out `footing deck`; the failure that stopped it, if any.
std::optional<Failure> RunDeckCommand(const Options& options);

// The notices of an input's problems, printed on standard error as they
// come; warnings only when the options do not ask for quiet.
NoticeSink PrintedNotices(const Options& options);

}  // namespace footing

#endif  // FOOTING_APP_DECK_COMMAND_H_
