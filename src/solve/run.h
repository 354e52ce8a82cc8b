// The problem loop: every problem of the deck, in deck order, solved and
// handed to the writers (the report, and the other forms of the results).
// A problem begins at a header line; each accepted header gives one Result,
// whether its problem ran or was abandoned with a message, and a line where
// a header was due that is not one is handed over as a message of its own.
// The loop works on any deck source and writers: the console and the file
// system stay at the edge of the program.

#ifndef FOOTING_SOLVE_RUN_H_
#define FOOTING_SOLVE_RUN_H_

#include <ctime>
#include <optional>
#include <span>
#include <string>

#include "base/failure.h"
#include "deck/deck_reader.h"
#include "solve/writer.h"

namespace footing {

// RUNDATE (dd-MON-yy) and RUNTIME (hh:mm:ss) of a local time.
RunClock RunClockOf(const std::tm& local);

// Runs every problem of the input into the writers, until its end, an input
// that cannot be read on (the failure, with its diagnostic: the writers have
// everything up to the problem it stopped in), or a writer that can no
// longer write (the caller asks it why).
std::optional<Failure> RunProblems(ProblemSource& source, std::span<ResultWriter* const> writers,
                                   RunSummary* summary = nullptr);

// The same for a fixed-column deck.
std::optional<Failure> RunProblems(Deck& deck, std::span<ResultWriter* const> writers,
                                   RunSummary* summary = nullptr);

// The failure of a run whose JSON problem file `input_name` had problems
// left out (status 3, "2 problems of piers.json left out"), once the others
// have run; nullopt when none was.
std::optional<Failure> LeftOutFailure(const RunSummary& summary, const std::string& input_name);

}  // namespace footing

#endif  // FOOTING_SOLVE_RUN_H_
