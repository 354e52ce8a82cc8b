// The web page's one call into the engine: a deck held in memory runs
// through the problem loop and its report comes back in memory, with the run
// date and time chosen by the page. The browser binding (bindings.cc) only
// converts values to and from JavaScript; everything else is here, in plain
// C++, so that the native tests cover it and the page and the batch program
// run the same code on the same bytes.
//
// The run date and time of the page headers come from one of two clocks:
//
//   now      the local date and time, as the batch program takes them;
//   epoch    a fixed moment in seconds since 1970-01-01 00:00:00 UTC, shown
//            as UTC, so the same deck and epoch give the same report bytes
//            wherever the page is opened (the convention of reproducible
//            builds' SOURCE_DATE_EPOCH).

#ifndef FOOTING_WEB_WEB_RUN_H_
#define FOOTING_WEB_WEB_RUN_H_

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace footing {

// The moments an epoch may name: 0001-01-01 00:00:00 to 9999-12-31 23:59:59
// UTC, the years of a four-digit calendar (the report prints two digits).
constexpr double kEarliestEpochSeconds = -62135596800.0;
constexpr double kLatestEpochSeconds = 253402300799.0;

// The UTC date and time `epoch_seconds` after the epoch; a fraction of a second is
// dropped (the clock counts whole seconds, towards the past). Nullopt, with
// the reason in *error, for a value that names no moment in range (not a
// number, infinite, or outside the bounds above).
std::optional<std::tm> ClockAtEpoch(double epoch_seconds, std::string* error);

// What a clock that names no moment is told.
std::string BadClockMessage();

// The local date and time now.
std::tm ClockNow();

// One problem of a run as the page shows it, made by the code of the other
// outputs: its record of the JSON results (export/results_json.h) and its
// section of the HTML report (html/problem_page.h), summary card, messages,
// checks and drawings.
struct WebProblem {
  int line = 0;         // of its header in the deck
  std::string outcome;  // how it ended, in words ("designed")
  // The summary values of a problem that has results (has_results): the
  // footing's B, D and T (ft) and the governing P1/PA.
  bool has_results = false;
  float B = 0, D = 0, T = 0, ratio = 0;
  // It has results and every check passes (report/check_words.h): else the
  // page marks it, as the card of its section does.
  bool passed = false;
  std::string json;     // its JSON record, without a line end (see RunDeck's `focus`)
  std::string section;  // its HTML section (see RunDeck's `focus`)
};

// The outputs a run makes besides the report, as bits.
enum WebParts : unsigned {
  kWebReport = 0,       // the report alone
  kWebProblems = 1,     // WebRun::problems
  kWebJson = 2,         // WebRun::json
  kWebHtml = 4,         // WebRun::html
};

// What a run leaves: the report and how the batch program would have ended.
struct WebRun {
  std::string report;   // every report line written, those before a failure too
  int status = 0;       // the batch program's exit status (0, or 3 for a deck fault)
  std::string message;  // the diagnostic of a failure; empty when status is 0
  int left_out = 0;     // problems of a JSON problem file left out (the others ran)
  std::vector<WebProblem> problems;  // with kWebProblems: each problem, in deck order
  std::string json;     // with kWebJson: the file `--json` writes for the deck
  std::string html;     // with kWebHtml: the page `--html` writes for the deck
};

// Runs every problem of `deck` (the bytes of a deck file) with the run date
// and time `clock`. `deck_name` names the deck in diagnostics and in the
// HTML page's header (as the batch program names it: the path it was given).
// With kWebProblems and a `focus` above 0, only the focus-th problem (from
// 1) has its JSON record and section made, the one the page shows: a deck
// of thousands of problems re-runs without making thousands of sections.
WebRun RunDeck(std::string_view deck, const std::string& deck_name, const std::tm& clock,
               unsigned parts = kWebReport, int focus = 0);

}  // namespace footing

#endif  // FOOTING_WEB_WEB_RUN_H_
