#include "fuzz_runs.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "deck/deck_reader.h"
#include "deck/input_form.h"
#include "fields/line_reader.h"
#include "fields/report.h"
#include "solve/checks.h"
#include "report/report_writer.h"
#include "report_checks.h"
#include "testing/design_property.h"

namespace footing_fuzz {
namespace {

// Run before each problem that is run alone: a spread and a pile footing
// whose load cases fill every governing row, so that anything a run leaves
// behind for the next holds their values, not those of the problem before
// in the deck.
constexpr std::string_view kPrimer =
    "*K72   1\n"
    "1IS     3.0  40.0      20.00.12  4.0  3.0\n"
    "2S 1 10.0  8.0  2.0  2.0  2.0  3.0\n"
    "32DL    200.0               100.0        300.0               150.0\n"
    "*K72   2\n"
    "1IL                                                       200.0\n"
    "2P 1  9.0  9.0  3.0  2.0  2.0      9   3.0  3.0\n"
    "31  DL  450.0               250.0        630.0               350.0\n";

// Counts the problems and the data messages of a run, takes the checks of
// every result, and holds every design to its promise: a problem that ends
// "designed" passes every check and carries every load case on its final
// footing.
class Counter final : public footing::ResultWriter {
 public:
  explicit Counter(MemoryRun* run) : run_(run) {}
  void OutOfOrder(const footing::DeckMessage&) override { ++run_->messages; }
  void Write(const footing::Result& r) override {
    ++run_->problems;
    const footing::ReadEnd end = r.problem.end;
    if (end != footing::ReadEnd::kReady && end != footing::ReadEnd::kFatal) ++run_->messages;
    footing::Checks(r);
    if (std::optional<std::string> broken = footing::BrokenDesign(r)) {
      Finding("problem " + std::string(r.problem.PROBNO.view()) + " ends designed but " +
              *broken);
    }
  }

 private:
  MemoryRun* run_;
};

// A deck of thousands of problems cannot have each run alone in the time an
// input is given: the problems at its ends are, and those whose lines cross
// a chunk of the deck's reading (fields/line_reader.h reads 256 KiB at a
// time), which alone begin a chunk.
constexpr size_t kEndProblemsAlone = 8;  // at each end of the deck
constexpr size_t kReadChunk = size_t{1} << 18;

bool WorthRunningAlone(const std::vector<std::string_view>& pieces, size_t i) {
  if (i < kEndProblemsAlone || i + kEndProblemsAlone >= pieces.size()) return true;
  const size_t start = static_cast<size_t>(pieces[i].data() - pieces.front().data());
  const size_t end = start + pieces[i].size();
  return start / kReadChunk != (end - 1) / kReadChunk || end % kReadChunk == 0;
}

}  // namespace

std::tm FixedClock() {
  std::tm t{};
  ::gmtime_r(&kFixedEpoch, &t);
  return t;
}

MemoryRun RunInMemory(std::string_view deck_text, const std::string& name) {
  MemoryRun run;
  footing::MemorySource source(deck_text);
  // Told apart by content as the program tells a file: an input that begins
  // with '[' or '{' is read as a JSON problem file.
  footing::ProblemInput input(&source, name, [](const footing::Notice&) {});
  run.deck = input.form() == footing::InputForm::kDeck;
  footing::StringSink sink;
  {
    footing::Report report(&sink);
    footing::ReportWriter writer(&report, footing::RunClockOf(FixedClock()));
    Counter counter(&run);
    footing::ResultWriter* const writers[] = {&writer, &counter};
    footing::RunSummary summary;
    run.failure = footing::RunProblems(input.problems(), writers, &summary);
    // Problems of a JSON problem file left out fail the run once the others
    // have run, as they fail the program's.
    if (!run.failure) run.failure = footing::LeftOutFailure(summary, name);
    report.Flush();  // a sink in memory cannot fail
  }
  run.report = std::move(sink.text);
  return run;
}

void Finding(const std::string& what, std::string_view details) {
  std::fprintf(stderr, "\n==== FINDING: %s\n", what.c_str());
  if (!details.empty()) {
    std::fwrite(details.data(), 1, details.size(), stderr);
    std::fputc('\n', stderr);
  }
  std::fflush(stderr);
  std::abort();
}

void CheckRun(const MemoryRun& run) {
  if (run.failure) {
    if (run.failure->message.empty()) Finding("a failure that does not say why");
    if (run.failure->status != footing::kExitDeck) {
      Finding("a run in memory failed with status " + std::to_string(run.failure->status),
              run.failure->message);
    }
  }
  if (std::optional<std::string> fault = CheckReport(run.report)) Finding("the report", *fault);
}

void CheckIndependence(std::string_view deck, const MemoryRun& whole) {
  if (!whole.deck || whole.failure || whole.problems < 2 || whole.messages > 0) return;
  std::string_view deck_lead, report_lead;
  const std::vector<std::string_view> pieces = ProblemPieces(deck, &deck_lead);
  const std::vector<std::string_view> sections = ReportSections(whole.report, &report_lead);
  // A deck that reads without messages is its problems and nothing else.
  if (!deck_lead.empty() || pieces.size() != static_cast<size_t>(whole.problems)) {
    Finding("a deck read without messages is not " + std::to_string(whole.problems) +
            " problems from header to header");
  }
  if (!report_lead.empty() || sections.size() != pieces.size()) {
    Finding("the report of " + std::to_string(pieces.size()) + " problems has " +
                std::to_string(sections.size()) + " parts",
            report_lead);
  }
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (!WorthRunningAlone(pieces, i)) continue;
    RunInMemory(kPrimer, "primer.dat");
    const MemoryRun alone = RunInMemory(pieces[i], "problem.dat");
    if (alone.failure || alone.problems != 1 || alone.messages != 0 ||
        alone.report != sections[i]) {
      Finding("problem " + std::to_string(i + 1) +
                  " of the deck reports otherwise than when it is run alone",
              "== in the deck:\n" + std::string(sections[i]) + "== alone:\n" + alone.report);
    }
  }
}

}  // namespace footing_fuzz
