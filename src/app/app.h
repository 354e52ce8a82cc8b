// The program as a user runs it: the command the options ask for; for a run,
// the console dialogue that names the input deck and the report file when
// the command line does not, the opening of both (standard input and output
// for '-'), the question whether to replace an existing report, the run date
// and time, and the hand-over to the problem loop.

#ifndef FOOTING_APP_APP_H_
#define FOOTING_APP_APP_H_

#include <optional>

#include "app/console.h"
#include "app/options.h"
#include "solve/run.h"

namespace footing {

// Carries out the command; the failure that stopped it, if any.
std::optional<Failure> RunCommand(const Options& options);

// Runs the deck into the report, asking on `console` what the options leave
// open; the failure that stopped the run, if any.
std::optional<Failure> RunProgram(const Options& options, Console& console);

}  // namespace footing

#endif  // FOOTING_APP_APP_H_
