// Whole reports of the example decks, produced the way a user produces them:
// the binary is started on a terminal and the file names are typed at its
// prompts. The expected reports are kept beside the decks (examples/NAME.rpt)
// and were checked line by line against the method before they were frozen:
// they are change detectors, and any change to them must be a change of the
// program's behaviour that is meant and said. They are made with the run clock fixed by SOURCE_DATE_EPOCH, so
// they compare byte for byte; set FOOTING_UPDATE_REPORTS=1 to write them
// again after a deliberate change.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "session.h"

namespace footing_test {
namespace {

const std::string kExamples = std::string(FOOTING_SOURCE_DIR) + "/examples/";
// 05-MAR-08 14:07:59 UTC: the run date and time of the checked reports.
const char kReportEpoch[] = "1204726079";

class ExampleReport : public ::testing::TestWithParam<const char*> {};

TEST_P(ExampleReport, MatchesTheCheckedReport) {
  const std::string name = GetParam();
  ScratchDir dir;
  ScopedEnv clock("SOURCE_DATE_EPOCH", kReportEpoch);
  // Typed names keep 24 characters, so the deck is copied under a short one.
  WriteFile(dir.File("deck.dat"), ReadFile(kExamples + name + ".dat"));
  Outcome o = RunOnTerminal({{}, dir.path(), ""},
                            {{"ENTER NAME OF INPUT FILE:", "deck.dat"},
                             {"ENTER NAME OF OUTPUT FILE:", "report.rpt"}});
  ASSERT_FALSE(o.timed_out);
  EXPECT_EQ(o.exit_status, 0) << o.stderr_text;
  std::string report = ReadFile(dir.File("report.rpt"));
  const std::string checked = kExamples + name + ".rpt";
  if (std::getenv("FOOTING_UPDATE_REPORTS")) WriteFile(checked, report);
  EXPECT_EQ(report, ReadFile(checked)) << "diff " << checked << " against the new report";
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleReport,
                         ::testing::Values("spread_investigation", "spread_design",
                                           "spread_rotated", "spread_failures",
                                           "pile_investigation", "pile_design",
                                           "pile_design_option1", "pile_failures",
                                           "pile_rotated", "deck_faults", "thin_footing"));

// A deck saved with CR LF line ends gives the same report.
TEST(ExampleReport, CarriageReturnLineEnds) {
  ScratchDir dir;
  std::string deck = ReadFile(kExamples + "spread_design.dat");
  std::string crlf;
  for (char c : deck) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  WriteFile(dir.File("lf.dat"), deck);
  WriteFile(dir.File("crlf.dat"), crlf);
  Outcome a = RunWithoutTerminal({{"lf.dat", "lf.rpt"}, dir.path(), ""}, "");
  Outcome b = RunWithoutTerminal({{"crlf.dat", "crlf.rpt"}, dir.path(), ""}, "");
  EXPECT_EQ(a.exit_status, 0);
  EXPECT_EQ(b.exit_status, 0);
  EXPECT_EQ(MaskClock(ReadFile(dir.File("lf.rpt"))), MaskClock(ReadFile(dir.File("crlf.rpt"))));
}

}  // namespace
}  // namespace footing_test
