// The engine as the web page sees it: one JavaScript function of the module
// made by createFootingEngine(),
//
//   run(deck, deckName, clock) -> {report, status, message}
//
//   deck      the bytes of the deck file, a Uint8Array (a string is taken
//             as its UTF-8 bytes)
//   deckName  the name of the deck in diagnostics
//   clock     seconds since 1970-01-01 00:00:00 UTC, shown as UTC; or "now",
//             the local date and time (see web_run.h)
//   report    the bytes of the report, a Uint8Array: what the batch program
//             writes into the report file for the same deck and clock
//   status    the batch program's exit status: 0, 1 for a clock that names
//             no moment, 3 for a deck field that is not a number
//   message   the diagnostic of a failure ("" when status is 0)
//
// The bindings are embind's: the call takes and returns JavaScript values
// with their types checked, bytes pass as typed arrays without a text
// decoding on the way (a deck may hold any byte, and the report echoes it),
// and the page needs no hand-written memory management. The interface will
// grow (results as data, drawings); each new call is one line below.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cfloat>
#include <optional>
#include <string>

#include "app/run.h"
#include "web/web_run.h"

// The reals of the engine are 32-bit floats evaluated as written, here as in
// the batch program. Wasm has no excess precision; fast math would reorder.
#ifdef __FAST_MATH__
#error "the engine must not be compiled with fast math"
#endif
static_assert(FLT_EVAL_METHOD == 0, "floats must be evaluated in their own precision");

namespace footing {
namespace {

using emscripten::val;

const char kNow[] = "now";

// The run clock the caller asked for; nullopt, with the reason, for anything
// that is neither "now" nor a moment in range.
std::optional<std::tm> ClockFromValue(const val& clock, std::string* error) {
  if (clock.isString() && clock.as<std::string>() == kNow) return ClockNow();
  if (clock.isNumber()) return ClockAtEpoch(clock.as<double>(), error);
  *error = BadClockMessage();
  return std::nullopt;
}

val Run(const std::string& deck, const std::string& deck_name, const val& clock) {
  WebRun run;
  std::string error;
  if (std::optional<std::tm> t = ClockFromValue(clock, &error)) {
    run = RunDeck(deck, deck_name, *t);
  } else {
    run.status = kExitUsage;
    run.message = error;
  }
  val result = val::object();
  const auto* bytes = reinterpret_cast<const unsigned char*>(run.report.data());
  // A copy owned by JavaScript: the view into wasm memory dies with `run`.
  result.set(
      "report",
      val::global("Uint8Array").new_(emscripten::typed_memory_view(run.report.size(), bytes)));
  result.set("status", run.status);
  result.set("message", run.message);
  return result;
}

}  // namespace
}  // namespace footing

EMSCRIPTEN_BINDINGS(footing) {
  emscripten::function("run", &footing::Run);
}
