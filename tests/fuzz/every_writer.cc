/*
 * Runs one input through the problem reader and every result writer at once: the text report, JSON
 * Lines, CSV, a streamed HTML page, an HTML page built in memory and a counter of records. It then
 * checks that the outputs agree with one another. The JSON Lines must hold one line per record
 * plus a header and any stop; the CSV must hold one row per record plus a header; the streamed
 * page must equal the page made in memory; and no tag or attribute name may come from the input.
 * RunThroughEveryWriter makes the EveryWriter that CheckEveryWriter and CheckDeckRoundTrip then
 * examine. CheckDeckRoundTrip turns a JSON problem file into a deck and back, and demands the same
 * report each way.
 */
#include "every_writer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "deck/input_form.h"
#include "deck/json_problem.h"
#include "deck/json_source.h"
#include "export/output_file.h"
#include "export/results_csv.h"
#include "export/results_json.h"
#include "fields/line_reader.h"
#include "fields/report.h"
#include "fuzz_runs.h"
#include "html/html_report.h"
#include "os/files.h"
#include "report/report_writer.h"
#include "report_checks.h"
#include "solve/run.h"
#include "testing/read_back.h"

namespace footing_fuzz {
namespace {

using footing::Descriptor;

// A file in memory for a writer that writes into a descriptor.
Descriptor MemoryFile() { return Descriptor::Owned(::memfd_create("footing-fuzz", MFD_CLOEXEC)); }

using footing::ReadBack;

// Counts what the writers are given.
class Records final : public footing::ResultWriter {
 public:
  // The counter belongs to the caller and must outlive this writer. RunThroughEveryWriter points
  // it at run.records.
  explicit Records(int* n) : n_(n) {}
  // Each line out of order and each result counts as one record, because each becomes one JSON
  // line and one CSV row.
  void OutOfOrder(const footing::DeckMessage&) override { ++*n_; }
  void Write(const footing::Result&) override { ++*n_; }

 private:
  int* n_;
};

// Rows of a CSV text: line ends outside quotes, each CR LF; nullopt when a
// row ends otherwise or a quote is left open.
std::optional<int> CsvRows(std::string_view csv) {
  // A doubled quote inside a field toggles twice and so leaves the state unchanged. For example,
  // a,"x""y" followed by CR LF counts as 1 row.
  int rows = 0;
  bool quoted = false;
  for (size_t i = 0; i < csv.size(); ++i) {
    if (csv[i] == '"') quoted = !quoted;
    if (quoted || csv[i] != '\n') continue;
    // A bare LF outside quotes, including one at the very start, is not a CSV row end. The i == 0
    // test guards the look back.
    if (i == 0 || csv[i - 1] != '\r') return std::nullopt;
    ++rows;
  }
  // An empty text has 0 rows, and any other text must end on its line end.
  if (quoted || (!csv.empty() && csv.back() != '\n')) return std::nullopt;
  return rows;
}

void CheckJsonLines(const EveryWriter& run) {
  std::vector<std::string_view> lines;
  std::string_view rest = run.json;
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    if (end == std::string_view::npos) Finding("the JSON Lines end without a line end", run.json);
    lines.push_back(rest.substr(0, end));
    rest.remove_prefix(end + 1);
  }
  // The header, a record for each problem or line out of order, and one
  // for the stop of an input that could not be read on.
  const size_t expected = static_cast<size_t>(run.records) + 1 + (run.stopped ? 1 : 0);
  if (lines.size() != expected) {
    Finding("the JSON Lines hold " + std::to_string(lines.size()) + " lines for " +
                std::to_string(run.records) + " records, the header" +
                (run.stopped ? " and the stop" : ""),
            run.json);
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    // Parsing without exceptions turns a bad line into a discarded value, which the next test
    // reports.
    const nlohmann::json j = nlohmann::json::parse(lines[i], nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded() || !j.is_object()) {
      Finding("line " + std::to_string(i + 1) + " of the JSON Lines is no JSON object",
              lines[i]);
    }
    // Only the first line must carry the header key. Later lines need only be objects.
    if (i == 0 && !j.contains("footing-results")) Finding("the JSON Lines have no header", lines[i]);
  }
}

// The names of the tags of a page and of their attributes, read as a
// browser reads them: a tag from '<' to its '>', an attribute's value in
// double or single quotes or up to a blank; comments and the doctype
// passed over. Text holds no '<' of its own: the page escapes it.
std::vector<std::string_view> MarkupNames(std::string_view page) {
  std::vector<std::string_view> names;
  // Advances *i over a name up to a blank, '>', '=' or '/', and returns it; the name may be empty.
  auto name_at = [&](size_t* i) {
    const size_t start = *i;
    while (*i < page.size() && !std::isspace(static_cast<unsigned char>(page[*i])) &&
           page[*i] != '>' && page[*i] != '=' && page[*i] != '/') {
      ++*i;
    }
    return page.substr(start, *i - start);
  };
  // When find returns npos, which is never below the size, the loop ends.
  for (size_t i = page.find('<'); i < page.size(); i = page.find('<', i)) {
    ++i;
    // A comment or doctype is skipped to its '>'. With no '>', i becomes npos and the loop ends.
    if (i < page.size() && page[i] == '!') {
      i = page.find('>', i);
      continue;
    }
    // The slash of a closing tag is skipped, so </p> gives the name p.
    if (i < page.size() && page[i] == '/') ++i;
    names.push_back(name_at(&i));
    while (i < page.size() && page[i] != '>') {
      if (std::isspace(static_cast<unsigned char>(page[i])) || page[i] == '/') {
        ++i;
        continue;
      }
      names.push_back(name_at(&i));
      // An attribute with no '=' has no value, and the next name is read.
      if (i >= page.size() || page[i] != '=') continue;
      ++i;
      const char quote = i < page.size() ? page[i] : '\0';
      // A quoted value is skipped whole, so in <a href="x>y"> the '>' inside the quotes does not
      // end the tag. An unclosed quote leaves i at npos, which ends the scan.
      if (quote == '"' || quote == '\'') {
        i = page.find(quote, i + 1);
        if (i != std::string_view::npos) ++i;
      } else {
        while (i < page.size() && !std::isspace(static_cast<unsigned char>(page[i])) &&
               page[i] != '>') {
          ++i;
        }
      }
    }
  }
  return names;
}

}  // namespace

// A fixed clock makes the report and pages repeatable, and it makes the streamed page comparable
// with the one built in memory.
EveryWriter RunThroughEveryWriter(std::string_view input, const std::string& name) {
  EveryWriter run;
  // Files in memory give the descriptor writers a real file with no disk involved. ReadBack takes
  // their text once the writers are closed.
  Descriptor json = MemoryFile(), csv = MemoryFile(), page = MemoryFile();
  if (!json.valid() || !csv.valid() || !page.valid()) Finding("no file in memory for the writers");
  const footing::RunClock clock = footing::RunClockOf(FixedClock());
  const footing::RunIdentity identity{name, clock};
  footing::MemorySource source(input);
  footing::ProblemInput problems(&source, name, [](const footing::Notice&) {});
  // Only JSON input is round-tripped later, by CheckDeckRoundTrip.
  run.json_form = problems.form() == footing::InputForm::kJson;
  footing::StringSink sink;
  {
    // The block ends the report and all writers before the sink's text is taken.
    footing::Report report(&sink);
    footing::ReportWriter report_writer(&report, clock);
    std::vector<std::unique_ptr<footing::OutputWriter>> outputs;
    outputs.push_back(std::make_unique<footing::JsonResultsWriter>(
        std::make_unique<footing::OutputFile>(json.get(), "JSON results")));
    outputs.push_back(std::make_unique<footing::CsvResultsWriter>(
        std::make_unique<footing::OutputFile>(csv.get(), "CSV results")));
    auto html = footing::OpenHtmlReport(
        {page.get(), true, footing::TemporaryDirectory(), "HTML report"}, identity);
    if (auto* f = std::get_if<footing::Failure>(&html)) Finding("the HTML report", f->message);
    outputs.push_back(std::get<std::unique_ptr<footing::OutputWriter>>(std::move(html)));
    outputs.push_back(footing::HtmlReportInMemory(identity, &run.html_in_memory));
    Records records(&run.records);
    // The report writer, the counter and all four outputs receive the same events in one pass.
    std::vector<footing::ResultWriter*> writers = {&report_writer, &records};
    for (const auto& o : outputs) writers.push_back(o.get());
    footing::RunSummary summary;
    run.failure = footing::RunProblems(problems.problems(), writers, &summary);
    run.stopped = !summary.stopped.empty();
    // Each output is finished with the run's summary and then closed. Only the first close failure
    // is kept.
    for (const auto& o : outputs) {
      o->Finish(summary);
      std::optional<footing::Failure> f = o->Close();
      if (f && !run.output_failure) run.output_failure = f;
    }
    report.Flush();  // a sink in memory cannot fail
  }
  run.report = std::move(sink.text);
  run.json = ReadBack(json.get());
  run.csv = ReadBack(csv.get());
  run.html = ReadBack(page.get());
  return run;
}

void CheckEveryWriter(const EveryWriter& run, std::span<const std::string_view> foreign) {
  // The text report gets the same checks as a run made in memory.
  MemoryRun as_run;
  as_run.report = run.report;
  as_run.failure = run.failure;
  CheckRun(as_run);
  if (run.output_failure) Finding("a writer in memory failed", run.output_failure->message);
  CheckJsonLines(run);
  const std::optional<int> rows = CsvRows(run.csv);
  // For example, 3 records need 4 CRLF rows: the header and one row per record.
  if (!rows || *rows != run.records + 1) {
    Finding("the CSV table is not a header and " + std::to_string(run.records) + " rows", run.csv);
  }
  if (run.html != run.html_in_memory) Finding("the streamed page is not the page made in memory");
  if (!run.html.starts_with("<!DOCTYPE html>\n") || !run.html.ends_with("</html>\n")) {
    Finding("the page is not whole", run.html.substr(0, 200));
  }
  for (std::string_view name : MarkupNames(run.html)) {
    // foreign holds names the input may carry. A tag or attribute equal to one means input text
    // reached the page as markup.
    for (std::string_view f : foreign) {
      if (name != f) continue;
      // Names are views into run.html, so the pointer difference is their offset. The finding
      // shows up to 200 characters before the name.
      const size_t at = static_cast<size_t>(name.data() - run.html.data());
      Finding("markup of the input in the page: " + std::string(name),
              run.html.substr(at < 200 ? 0 : at - 200, 400));
    }
  }
}

namespace {

// The deck lines of a JSON problem file, as `footing deck` writes them;
// nullopt when the file cannot be read to its end.
std::optional<std::string> DeckOf(std::string_view json) {
  footing::MemorySource source(json);
  footing::JsonDeck problems(&source, "fuzz.json", [](const footing::Notice&) {});
  std::string deck, lines;
  // Each problem's deck lines are appended in order. A fatal read gives no deck at all.
  for (;;) {
    switch (problems.Next(&lines)) {
      case footing::JsonDeck::Status::kProblem:
        deck += lines;
        continue;
      case footing::JsonDeck::Status::kFatal:
        return std::nullopt;
      case footing::JsonDeck::Status::kEnd:
        return deck;
    }
  }
}

// A deck's problems as a JSON problem file, as `footing deck --json`
// writes it; nullopt when a problem has no JSON form.
std::optional<std::string> JsonOf(std::string_view deck_text) {
  footing::MemorySource source(deck_text);
  footing::Deck deck(&source, "fuzz.dat");
  footing::ProblemReader reader(&deck);
  footing::Problem problem;
  footing::DeckMessage message;
  // After the first element the text is longer than "[", so every later element is preceded by a
  // comma.
  std::string json = "[";
  for (;;) {
    switch (reader.Next(&problem, &message)) {
      case footing::ProblemSource::Event::kProblem:
        if (!footing::WhyNoJsonForm(problem).empty()) return std::nullopt;
        json += (json.size() > 1 ? ",\n" : "\n") + footing::ProblemToJson(problem);
        continue;
      // A line out of order has no place in a problem file, so the JSON form is refused.
      case footing::ProblemSource::Event::kOutOfOrder:
      case footing::ProblemSource::Event::kFatal:
        return std::nullopt;
      case footing::ProblemSource::Event::kEnd:
        return json + "\n]\n";
    }
  }
}

}  // namespace

void CheckDeckRoundTrip(std::string_view json, const EveryWriter& run) {
  // Only an input read as a JSON problem file has a deck to compare with.
  if (!run.json_form) return;
  const std::optional<std::string> d1 = DeckOf(json);
  if (!d1) return;
  const MemoryRun from_d1 = RunInMemory(*d1, "fuzz.dat");
  // The reports are compared only when the run did not fail, since a failed run's report need not
  // match the deck's.
  if (!run.failure && from_d1.report != run.report) {
    Finding("a JSON problem file reports otherwise than its deck",
            "== deck:\n" + *d1 + "== its report:\n" + from_d1.report + "== the file's:\n" +
                run.report);
  }
  // From the deck d1, the JSON form j2 and back to the deck d2: d2's report must equal d1's.
  const std::optional<std::string> j2 = JsonOf(*d1);
  if (!j2) return;
  const std::optional<std::string> d2 = DeckOf(*j2);
  if (!d2) Finding("the JSON form of a deck cannot be read", *j2);
  const MemoryRun from_d2 = RunInMemory(*d2, "fuzz.dat");
  if (from_d2.report != from_d1.report) {
    Finding("a deck written as JSON and back reports otherwise",
            "== deck:\n" + *d1 + "== as JSON:\n" + *j2 + "== back:\n" + *d2);
  }
}

}  // namespace footing_fuzz
