// The program as a user runs it: the command line, the console dialogue
// that names the input deck and the report file, the opening of both, the
// run date and time, and the problem loop.
//
//   footing               asks for the deck and the report on the terminal
//   footing DECK REPORT   takes the two names from the command line
//   footing --help        prints the usage

#ifndef FOOTING_APP_APP_H_
#define FOOTING_APP_APP_H_

#include <optional>
#include <string>

#include "app/console.h"
#include "app/run.h"

namespace footing {

struct Options {
  bool help = false;
  bool named = false;  // the deck and the report were named on the command line
  std::string deck;
  std::string report;
};

extern const char kUsage[];

// The options of the command line; nullopt, with the reason, when it makes
// no sense.
std::optional<Options> ParseOptions(int argc, char** argv, std::string* error);

// Runs the program; the failure that stopped it, if any.
std::optional<Failure> RunProgram(const Options& options, Console& console);

}  // namespace footing

#endif  // FOOTING_APP_APP_H_
