// The problem loop: every problem of the deck, in deck order, into the
// report. A problem begins at a header line, recognised by the deck code
// "*K72" in columns 1 to 4 (problem number in 5 to 8, title in 9 to 80):
//
//   *K72  12 TITLE OF THE PROBLEM ...
//
// For each accepted header the page header is written and the problem's
// data lines are read and echoed; a ready problem goes to the spread-footing
// or the pile-footing driver and its report pages follow. A faulty problem
// is abandoned with its message and the next header is found by skipping
// lines. The loop works on any deck source and report sink: the console and
// the file system stay at the edge of the program.

#ifndef FOOTING_APP_RUN_H_
#define FOOTING_APP_RUN_H_

#include <ctime>
#include <optional>
#include <string>

#include "state/state.h"

namespace footing {

// Exit statuses of the program.
constexpr int kExitOk = 0;              // normal end (also: overwrite refused, no file names)
constexpr int kExitUsage = 1;           // bad command line
constexpr int kExitFile = 2;            // the deck or the report cannot be opened or created
constexpr int kExitDeck = 3;            // a deck field cannot be converted, or the deck cannot be read
constexpr int kExitReport = 4;          // the report cannot be written (for example a full disk)
constexpr int kExitNoAnswer = 5;        // end of input at the overwrite question

// A failure that stops the run: its exit status and the diagnostic.
struct Failure {
  int status;
  std::string message;
};

// Sets RUNDATE (dd-MON-yy) and RUNTIME (hh:mm:ss) from a local time.
void SetRunClock(State& s, const std::tm& local);

// Runs the problems of s.INUNIT into s.OUTUNIT until the end of the deck.
// Every report line written before a failure is handed to the report sink.
std::optional<Failure> RunProblems(State& s);

}  // namespace footing

#endif  // FOOTING_APP_RUN_H_
