// Nothing passes from one problem to the next: for every example deck whose
// problems read without data messages, each problem's part of the report is
// the report of a deck of that problem alone, through the real binary with
// the run date fixed by SOURCE_DATE_EPOCH. The same holds with the problems
// of all those decks in one deck, where spread and pile footings, designs
// and investigations, follow one another.

#include <gtest/gtest.h>

#include <dirent.h>
#include <stdlib.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "report_checks.h"
#include "session.h"

namespace footing_test {
namespace {

const std::string kExamples = std::string(FOOTING_SOURCE_DIR) + "/examples/";
// 05-MAR-08 14:07:59 UTC.
const char kEpoch[] = "1204726079";

std::vector<std::string> ExampleDecks() {
  std::vector<std::string> names;
  if (DIR* d = opendir(kExamples.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string name = e->d_name;
      if (name.size() > 4 && name.compare(name.size() - 4, 4, ".dat") == 0) names.push_back(name);
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The run date fixed for the runs of one test, and put back after.
class FixedRunDate {
 public:
  FixedRunDate() {
    if (const char* old = getenv("SOURCE_DATE_EPOCH")) old_ = old;
    setenv("SOURCE_DATE_EPOCH", kEpoch, 1);
  }
  ~FixedRunDate() {
    if (old_) {
      setenv("SOURCE_DATE_EPOCH", old_->c_str(), 1);
    } else {
      unsetenv("SOURCE_DATE_EPOCH");
    }
  }

 private:
  std::optional<std::string> old_;
};

std::string ReportOf(const std::string& deck, const std::string& what) {
  ScratchDir dir;
  WriteFile(dir.File("deck.dat"), deck);
  Outcome o = RunWithoutTerminal({{"deck.dat", "out.rpt"}, dir.path(), ""}, "");
  EXPECT_EQ(o.exit_status, 0) << what << ": " << o.stderr_text;
  return ReadFile(dir.File("out.rpt"));
}

bool HasDataMessages(const std::string& report) {
  return report.find("\n0DATA ERROR IN LINE ") != std::string::npos ||
         report.find("\n0DATA OUT OF ORDER LINE ") != std::string::npos ||
         report.rfind("0DATA ", 0) == 0;
}

// Each problem of `deck` reports in it as it does alone.
void ExpectProblemsIndependent(const std::string& deck, const std::string& what) {
  const std::string report = ReportOf(deck, what);
  std::string_view deck_lead, report_lead;
  const std::vector<std::string_view> pieces = footing_fuzz::ProblemPieces(deck, &deck_lead);
  const std::vector<std::string_view> sections =
      footing_fuzz::ReportSections(report, &report_lead);
  EXPECT_EQ(deck_lead, "") << what;
  EXPECT_EQ(report_lead, "") << what;
  ASSERT_EQ(sections.size(), pieces.size()) << what;
  for (size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(ReportOf(std::string(pieces[i]), what), sections[i])
        << what << ": problem " << i + 1 << " reports otherwise when run alone";
  }
}

TEST(Independence, EveryExampleDeck) {
  FixedRunDate date;
  std::string all;  // the problems of every deck checked
  int decks = 0;
  for (const std::string& name : ExampleDecks()) {
    const std::string deck = ReadFile(kExamples + name);
    if (HasDataMessages(ReportOf(deck, name))) continue;  // deck_faults
    ExpectProblemsIndependent(deck, name);
    all += deck;
    if (all.back() != '\n') all += '\n';
    ++decks;
  }
  // Every example but deck_faults, whose messages are its purpose.
  EXPECT_GE(decks, 10);
  ExpectProblemsIndependent(all, "the problems of every example deck in one deck");
}

}  // namespace
}  // namespace footing_test
