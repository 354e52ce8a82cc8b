#include "web/web_run.h"

#include <chrono>
#include <cmath>
#include <cstdint>

#include "app/run.h"
#include "deck/deck_reader.h"
#include "fields/line_reader.h"
#include "fields/report.h"
#include "report/report_writer.h"

namespace footing {

std::string BadClockMessage() {
  return "the run clock must be \"now\" or a number of seconds since 1970-01-01 00:00:00 UTC, "
         "from " +
         std::to_string(static_cast<int64_t>(kEarliestEpochSeconds)) + " to " +
         std::to_string(static_cast<int64_t>(kLatestEpochSeconds)) + " (years 1 to 9999)";
}

std::optional<std::tm> ClockAtEpoch(double epoch_seconds, std::string* error) {
  // Written so that NaN fails it too.
  if (!(epoch_seconds >= kEarliestEpochSeconds && epoch_seconds < kLatestEpochSeconds + 1.0)) {
    *error = BadClockMessage();
    return std::nullopt;
  }
  namespace chrono = std::chrono;
  const chrono::sys_seconds moment{
      chrono::seconds{static_cast<int64_t>(std::floor(epoch_seconds))}};
  const chrono::sys_days day = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date{day};
  const chrono::hh_mm_ss time{moment - day};
  std::tm t{};
  t.tm_year = static_cast<int>(date.year()) - 1900;
  t.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
  t.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
  t.tm_hour = static_cast<int>(time.hours().count());
  t.tm_min = static_cast<int>(time.minutes().count());
  t.tm_sec = static_cast<int>(time.seconds().count());
  return t;
}

std::tm ClockNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  return local;
}

WebRun RunDeck(std::string_view deck, const std::string& deck_name, const std::tm& clock) {
  WebRun run;
  MemorySource source(deck);
  Deck input(&source, deck_name);
  StringSink sink;
  std::optional<Failure> failure;
  {
    Report report(&sink);
    ReportWriter writer(&report, RunClockOf(clock));
    ResultWriter* const writers[] = {&writer};
    failure = RunProblems(input, writers);
  }
  run.report = std::move(sink.text);
  if (failure) {
    run.status = failure->status;
    run.message = failure->message;
  }
  return run;
}

}  // namespace footing
