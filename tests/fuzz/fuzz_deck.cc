// libFuzzer target: the whole problem loop on a deck held in memory.
//
// Every input is a deck. It is read, echoed, checked and run through the
// spread-footing and pile-footing drivers exactly as the program does for a
// deck file, with AddressSanitizer and UndefinedBehaviorSanitizer watching
// (a division by a real zero included). Beyond what the sanitizers catch,
// the report is checked as a reader would (report_checks.h): every line
// begins with a carriage-control character and holds printable ASCII only,
// no line is wider than the printer, the last line is ended, and every
// governing row carries a load case of its own problem or is blank. A run
// that stops with a failure must say why, and with a deck in memory the only
// failure there is is a deck field that is not a number. And a deck of two
// or more problems that read without data messages reports each problem as
// that problem run alone reports it: nothing passes from one problem to the
// next. And `footing check` finds an error in a problem exactly when the run
// reports it faulty (src/testing/check_agrees.h).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_runs.h"
#include "testing/check_agrees.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view deck(reinterpret_cast<const char*>(data), size);
  const footing_fuzz::MemoryRun run = footing_fuzz::RunInMemory(deck, "fuzz.dat");
  footing_fuzz::CheckRun(run);
  footing_fuzz::CheckIndependence(deck, run);
  if (run.deck) {
    const std::string disagreement = footing::CheckDisagreement(deck);
    if (!disagreement.empty()) footing_fuzz::Finding("check and run disagree: " + disagreement);
  }
  return 0;
}
