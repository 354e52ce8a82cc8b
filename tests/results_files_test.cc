// The JSON Lines and CSV results through the real binary, as a script runs
// it: beside an untouched report, on standard output, a title that CSV must
// quote, and the command lines whose outputs make no sense. The records
// themselves are checked against their schema and their reports by
// tests/results/check_results.py.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "session.h"

namespace footing_test {
namespace {

const std::string kExamples = std::string(FOOTING_SOURCE_DIR) + "/examples/";

std::vector<std::string> Lines(const std::string& text, const std::string& end) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at; (at = text.find(end, start)) != std::string::npos; start = at + end.size()) {
    lines.push_back(text.substr(start, at - start));
  }
  EXPECT_EQ(start, text.size()) << "the last line has no line end";
  return lines;
}

class ResultsFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dir_.File("deck.dat"), ReadFile(kExamples + "spread_design.dat"));
  }
  Outcome Run(std::vector<std::string> args) {
    return RunWithoutTerminal({std::move(args), dir_.path(), ""}, "");
  }
  std::string File(const std::string& name) const { return ReadFile(dir_.File(name)); }
  static std::string Golden() { return MaskClock(ReadFile(kExamples + "spread_design.rpt")); }
  ScratchDir dir_;
};

// Both outputs beside the report, which stays byte for byte the same.
TEST_F(ResultsFiles, BesideTheReport) {
  Outcome o = Run({"deck.dat", "out.rpt", "--json", "out.jsonl", "--csv", "out.csv"});
  EXPECT_EQ(o.exit_status, 0) << o.stderr_text;
  EXPECT_EQ(o.stderr_text, "");
  EXPECT_EQ(o.console, "");
  EXPECT_EQ(MaskClock(File("out.rpt")), Golden());

  std::vector<std::string> json = Lines(File("out.jsonl"), "\n");
  ASSERT_EQ(json.size(), 3u);  // the header and the two problems
  EXPECT_EQ(nlohmann::json::parse(json[0])["footing-results"], 1);
  EXPECT_EQ(nlohmann::json::parse(json[1])["problem"], "201");
  EXPECT_EQ(nlohmann::json::parse(json[2])["outcome"], "designed");

  std::vector<std::string> csv = Lines(File("out.csv"), "\r\n");
  ASSERT_EQ(csv.size(), 3u);
  EXPECT_TRUE(csv[0].starts_with("problem,title,kind,mode,method,outcome,B,D,T,P1/PA,"));
  // Problem 201 of the report: 14.500 x 10.000 x 2.250 ft.
  EXPECT_TRUE(csv[1].starts_with(
      "201,ABUTMENT FOOTING - LOAD FACTOR DESIGN,spread,design,load-factor,designed,14.5,10,2.25,"))
      << csv[1];
}

// '-' is standard output, which then carries the results alone.
TEST_F(ResultsFiles, OnStandardOutput) {
  Outcome o = Run({"deck.dat", "out.rpt", "--json", "-"});
  EXPECT_EQ(o.exit_status, 0) << o.stderr_text;
  EXPECT_EQ(MaskClock(File("out.rpt")), Golden());
  EXPECT_EQ(Run({"deck.dat", "again.rpt", "--json", "out.jsonl"}).exit_status, 0);
  EXPECT_EQ(o.console, File("out.jsonl"));

  o = Run({"-f", "deck.dat", "out.rpt", "--csv", "-"});
  EXPECT_EQ(o.exit_status, 0) << o.stderr_text;
  EXPECT_EQ(Lines(o.console, "\r\n").size(), 3u);
  EXPECT_FALSE(Exists(dir_.File("-")));
}

// A title with a comma and quotes: the CSV cell is quoted, its quotes doubled.
TEST_F(ResultsFiles, CsvQuotesATitle) {
  WriteFile(dir_.File("quoted.dat"),
            "*K72   1PIER 3, \"EAST\" FOOTING\n"
            "1IS     3.0  40.0      20.00.12  4.0  3.0\n"
            "2S 1 10.0  8.0  2.0  2.0  2.0  3.0\n"
            "32DL    200.0               100.0        300.0               150.0\n");
  Outcome o = Run({"quoted.dat", "quoted.rpt", "--csv", "quoted.csv"});
  EXPECT_EQ(o.exit_status, 0) << o.stderr_text;
  std::vector<std::string> rows = Lines(File("quoted.csv"), "\r\n");
  ASSERT_EQ(rows.size(), 2u);
  // An investigation keeps the size it is given: 10 x 8 x 2 ft.
  EXPECT_TRUE(rows[1].starts_with(
      "1,\"PIER 3, \"\"EAST\"\" FOOTING\",spread,investigate,service-load,investigated,10,8,2,"))
      << rows[1];
}

TEST_F(ResultsFiles, OutputsThatMakeNoSense) {
  WriteFile(dir_.File("taken.rpt"), "OLD REPORT\n");
  const struct {
    std::vector<std::string> args;
    int status;
    const char* first_line;
  } kCases[] = {
      {{"deck.dat", "-", "--json", "-"},
       1,
       "footing: --json -: standard output is the report; name a file for the JSON results\n"},
      {{"-f", "deck.dat", "a.rpt", "--json", "-", "--csv", "-"},
       1,
       "footing: --csv -: standard output is the JSON results; name a file for the CSV results\n"},
      {{"-f", "deck.dat", "b.rpt", "--json", "deck.dat"},
       2,
       "footing: the JSON results file 'deck.dat' is the input deck; it would be destroyed\n"},
      {{"-f", "deck.dat", "c.rpt", "--csv", "./c.rpt"},
       2,
       "footing: the CSV results file './c.rpt' is the report; it would be destroyed\n"},
      {{"-f", "deck.dat", "d.rpt", "--json", "x.out", "--csv", "x.out"},
       2,
       "footing: the CSV results file 'x.out' is the JSON results file; it would be "
       "destroyed\n"},
      {{"-f", "deck.dat", "e.rpt", "--json", "no/such/dir.jsonl"},
       2,
       "footing: cannot create JSON results file 'no/such/dir.jsonl': No such file or "
       "directory\n"},
      {{"-f", "deck.dat", "f.rpt", "--csv", "/dev/full"},
       4,
       "footing: cannot write CSV results file '/dev/full': No space left on device\n"},
      {{"deck.dat", "taken.rpt", "--json"}, 1, "footing: --json: 1 required FILE missing\n"},
      {{"deck.dat", "taken.rpt", "--csv", ""}, 1, "footing: --csv needs a file name\n"},
  };
  for (const auto& c : kCases) {
    std::string what = ::testing::PrintToString(c.args);
    Outcome o = Run(c.args);
    EXPECT_EQ(o.exit_status, c.status) << what;
    EXPECT_EQ(o.stderr_text.substr(0, o.stderr_text.find('\n') + 1), c.first_line) << what;
    EXPECT_EQ(o.console, "") << what;
  }
  EXPECT_EQ(File("deck.dat"), ReadFile(kExamples + "spread_design.dat"));
  EXPECT_EQ(File("taken.rpt"), "OLD REPORT\n");
}

}  // namespace
}  // namespace footing_test
