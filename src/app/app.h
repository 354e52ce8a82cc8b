// The program as a user runs it: the command the options ask for. A run goes
// in named steps: the names (from the console dialogue when the command line
// gives none), the deck opened (standard input for '-'), the destination of
// every output settled against the deck and each other (app/destinations.h),
// the question whether to replace an existing report, the outputs opened
// without touching a file they replace (app/outputs.h), and the problem loop
// with the run date and time.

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
