// How a run of the program can end: the exit statuses, and the Failure that
// carries one with its diagnostic from where it is found to the edge of the
// program, which alone prints it. Every layer may return a Failure; this
// header depends on nothing else of the program.

#ifndef FOOTING_BASE_FAILURE_H_
#define FOOTING_BASE_FAILURE_H_

#include <string>

namespace footing {

// Exit statuses of the program.
constexpr int kExitOk = 0;        // normal end (also: overwrite refused, no file names)
constexpr int kExitUsage = 1;     // bad command line
constexpr int kExitFile = 2;      // the deck or the report cannot be opened or created
constexpr int kExitDeck = 3;      // a deck field cannot be converted, or the deck cannot be read
constexpr int kExitReport = 4;    // the report cannot be written (for example a full disk)
constexpr int kExitNoAnswer = 5;  // end of input at the overwrite question
// footing check: warnings only; --strict: a problem that did not pass, or no problem at all.
constexpr int kExitWarnings = 6;

// A failure that stops the run: its exit status and the diagnostic (none
// when what was printed before has said it).
struct Failure {
  int status;
  std::string message;
};

}  // namespace footing

#endif  // FOOTING_BASE_FAILURE_H_
