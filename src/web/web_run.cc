#include "web/web_run.h"

#include <chrono>
#include <cmath>
#include <cstdint>

#include "deck/input_form.h"
#include "export/results_json.h"
#include "fields/line_reader.h"
#include "fields/report.h"
#include "html/html_report.h"
#include "html/problem_page.h"
#include "markup/markup.h"
#include "report/report_writer.h"
#include "solve/checks.h"
#include "solve/run.h"
#include "solve/writer.h"

namespace footing {

std::string BadClockMessage() {
  return "the run clock must be \"now\" or a number of seconds since "
         "1970-01-01 00:00:00 UTC, "
         "from " +
         std::to_string(static_cast<int64_t>(kEarliestEpochSeconds)) + " to " +
         std::to_string(static_cast<int64_t>(kLatestEpochSeconds)) +
         " (years 1 to 9999)";
}

std::optional<std::tm> ClockAtEpoch(double epoch_seconds, std::string *error) {
  // Written so that NaN fails it too.
  if (!(epoch_seconds >= kEarliestEpochSeconds &&
        epoch_seconds < kLatestEpochSeconds + 1.0)) {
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

namespace {

// Each problem's JSON record and HTML section, and the JSON results file of
// the run, as `--json` writes it: its header line, then a line per record.
class WebResults final : public ResultWriter {
public:
  WebResults(WebRun *run, unsigned parts, int focus)
      : run_(run), parts_(parts), focus_(focus) {
    if (parts_ & kWebJson)
      run_->json = ResultsJsonHeader() + "\n";
  }

  void OutOfOrder(const DeckMessage &m) override {
    if (parts_ & kWebJson)
      run_->json += DeckMessageJson(m) + "\n";
  }

  void Write(const Result &r) override {
    const int index = static_cast<int>(run_->problems.size()) + 1;
    const bool shown =
        (parts_ & kWebProblems) && (focus_ == 0 || focus_ == index);
    std::string json;
    if ((parts_ & kWebJson) || shown)
      json = ResultJson(r);
    if (parts_ & kWebJson)
      run_->json += json + "\n";
    if ((parts_ & kWebProblems) == 0)
      return;
    WebProblem p;
    p.line = r.problem.header_line;
    p.outcome = std::string(OutcomeWords(r.outcome()).view());
    p.passed = Judge(r).passed;
    if (r.has_pages()) {
      p.has_results = true;
      p.B = r.driver.footing.B;
      p.D = r.driver.footing.D;
      p.T = r.driver.footing.T;
      p.ratio = r.ratio;
    }
    if (shown) {
      p.json = std::move(json);
      Markup section;
      AppendProblemSection(r, index, &section);
      p.section = std::string(section.view());
    }
    run_->problems.push_back(std::move(p));
  }

private:
  WebRun *run_;
  unsigned parts_;
  int focus_;
};

} // namespace

WebRun RunDeck(std::string_view deck, const std::string &deck_name,
               const std::tm &clock, unsigned parts, int focus) {
  WebRun run;
  MemorySource source(deck);
  // Told apart by content, as the batch program tells its input: text that
  // begins with '[' or '{' is a JSON problem file. Its warnings are the
  // batch program's standard error, which the page does not show; why a
  // problem was left out is kept for the run's message, which names it.
  std::string left_out;
  ProblemInput input(&source, deck_name, [&left_out](const Notice &n) {
    if (n.kind == Notice::Kind::kLeftOut)
      left_out += n.text + "\n";
  });
  StringSink sink;
  std::optional<Failure> failure;
  RunSummary summary;
  {
    Report report(&sink);
    const RunClock run_clock = RunClockOf(clock);
    ReportWriter writer(&report, run_clock);
    WebResults results(&run, parts, focus);
    std::unique_ptr<OutputWriter> html;
    std::vector<ResultWriter *> writers = {&writer};
    if (parts & (kWebProblems | kWebJson))
      writers.push_back(&results);
    if (parts & kWebHtml) {
      html = HtmlReportInMemory(RunIdentity{deck_name, run_clock}, &run.html);
      writers.push_back(html.get());
    }
    failure = RunProblems(input.problems(), writers, &summary);
    if (html)
      html->Finish(summary);
  }
  // Problems of a JSON problem file left out fail the run as they fail the
  // batch program's.
  if (!failure)
    failure = LeftOutFailure(summary, deck_name);
  run.left_out = summary.left_out;
  run.report = std::move(sink.text);
  if (failure) {
    run.status = failure->status;
    // The problems left out, each with its faults, then what the run came
    // to: the lines the batch program prints on standard error.
    run.message =
        left_out.empty() ? failure->message : left_out + failure->message;
  }
  return run;
}

} // namespace footing
