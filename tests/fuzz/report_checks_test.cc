// The checks of the fuzz targets find what they are meant to find: each
// fault is made by hand in a checked report (examples/, checked against
// the method when they were frozen), and the checked reports themselves pass.

#include "report_checks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace footing_fuzz {
namespace {

const std::string kChecked = std::string(FOOTING_SOURCE_DIR) + "/examples/";

std::string Checked(const std::string& name) {
  std::ifstream in(kChecked + name + ".rpt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_FALSE(text.str().empty()) << name;
  return text.str();
}

// The line of `report` that ends with `tail`, the n-th such (from 0), with
// its line end; its offset goes to *at.
std::string LineEndingWith(const std::string& report, const std::string& tail, int n, size_t* at) {
  size_t end = 0;
  for (int i = 0; i <= n; ++i) {
    end = report.find(tail + "\n", end + (i > 0 ? 1 : 0));
    if (end == std::string::npos) {
      ADD_FAILURE() << tail << " #" << n;
      return "";
    }
  }
  size_t start = report.rfind('\n', end) + 1;
  *at = start;
  return report.substr(start, end + tail.size() + 1 - start);
}

void ExpectFault(const std::optional<std::string>& fault, const std::string& part,
                 const std::string& what) {
  ASSERT_TRUE(fault.has_value()) << what;
  EXPECT_NE(fault->find(part), std::string::npos) << what << ": " << *fault;
}

TEST(CheckLines, Cases) {
  const struct {
    std::string report;
    const char* fault;  // part of the fault, or "" for none
  } cases[] = {
      {"", ""},
      {" A\n0B\n1C\n", ""},
      {" " + std::string(132, 'X') + "\n", ""},
      {" " + std::string(133, 'X') + "\n", "line 1: longer than the printer's line"},
      {" A\n0B", "line 2: the last line has no line end"},
      {" A\n\n", "line 2: no carriage-control character"},
      {" A\n+B\n", "line 2: no carriage-control character: +B"},
      {" \x1b[2J\n", "line 1: byte 0x1B"},
      {" A\x0c\n", "byte 0x0C"},
      {" A\x7f\n", "byte 0x7F"},
      {" \xc3\xa9\n", "byte 0xC3"},
      {std::string(" A\0B\n", 5), "byte 0x00"},
      {" A\r\n", "byte 0x0D"},
  };
  for (const auto& c : cases) {
    std::optional<std::string> fault = CheckLines(c.report);
    if (*c.fault == '\0') {
      EXPECT_FALSE(fault.has_value()) << c.report << ": " << *fault;
    } else {
      ExpectFault(fault, c.fault, c.report);
    }
  }
}

TEST(CheckGoverningRows, CheckedReportsPass) {
  for (const char* name : {"spread_investigation", "spread_design", "spread_rotated",
                           "spread_failures", "pile_investigation", "pile_design",
                           "pile_design_option1", "pile_failures", "pile_rotated", "deck_faults",
                           "thin_footing"}) {
    std::optional<std::string> fault = CheckReport(Checked(name));
    EXPECT_FALSE(fault.has_value()) << name << ": " << *fault;
  }
}

// spread_design: problem 201 by the load-factor method (its section rows
// carry factored loads), problem 202 by the service-load method.
TEST(CheckGoverningRows, RowsOfNoCaseOfTheProblem) {
  const std::string good = Checked("spread_design");
  size_t p1_201, p1_202, mt_201;
  const std::string row_p1_201 = LineEndingWith(good, "MAX.P1", 0, &p1_201);
  const std::string row_p1_202 = LineEndingWith(good, "MAX.P1", 1, &p1_202);
  const std::string row_mt_201 = LineEndingWith(good, "MAX.MT", 0, &mt_201);

  // Problem 202's page reprints problem 201's governing row.
  std::string stale = good;
  stale.replace(p1_202, row_p1_202.size(), row_p1_201);
  ExpectFault(CheckGoverningRows(stale),
              "problem 2 of the report: the MAX.P1 row carries loads of no load case of its "
              "problem",
              "a row of the problem before");

  // The section row of a load-factor problem with the case's service loads:
  // case 3 STRM, 480 kips and 350 kip-ft of service load (640 and 480
  // factored).
  std::string service = good;
  std::string row = row_mt_201;
  row.replace(11, 43, "  480.000  350.000  25.000   80.000   0.000");
  service.replace(mt_201, row_mt_201.size(), row);
  ExpectFault(CheckGoverningRows(service), "problem 1 of the report: the MAX.MT row",
              "service loads in a factored row");

  // Another case's identifier on the row's loads.
  std::string renamed = good;
  row = row_mt_201;
  row.replace(5, 4, "DL  ");
  renamed.replace(mt_201, row_mt_201.size(), row);
  ExpectFault(CheckGoverningRows(renamed), "the MAX.MT row", "another identifier");

  // A row no case filled: its label alone, in its place.
  std::string blank = good;
  blank.replace(mt_201, row_mt_201.size(), "0" + std::string(111, ' ') + "MAX.MT\n");
  EXPECT_FALSE(CheckGoverningRows(blank).has_value());
  std::string shifted = good;
  shifted.replace(mt_201, row_mt_201.size(), "0" + std::string(103, ' ') + "MAX.MT\n");
  ExpectFault(CheckGoverningRows(shifted), "not the governing row MAX.MT", "a shifted label");
}

// spread_rotated: S = 2, so every row carries its case's loads with T and L
// traded; read as not rotated the rows match no case.
TEST(CheckGoverningRows, RotatedFooting) {
  std::string report = Checked("spread_rotated");
  ASSERT_FALSE(CheckGoverningRows(report).has_value());
  size_t at = report.find("    0  2  0.000");  // NP, S, BP of the footing echo
  ASSERT_NE(at, std::string::npos);
  report.replace(at, 15, "    0  0  0.000");
  ExpectFault(CheckGoverningRows(report), "carries loads of no load case", "S read as 0");
}

TEST(ProblemPieces, CutBeforeEveryHeaderLine) {
  const std::string deck =
      "*K72   1A\n1\n2\n3\n"
      "*K72   2B\r\n1\n"
      " *K72 not a header\n"
      "*K72   3C";
  std::string_view lead;
  std::vector<std::string_view> pieces = ProblemPieces(deck, &lead);
  EXPECT_EQ(lead, "");
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0], "*K72   1A\n1\n2\n3\n");
  EXPECT_EQ(pieces[1], "*K72   2B\r\n1\n *K72 not a header\n");
  EXPECT_EQ(pieces[2], "*K72   3C");

  pieces = ProblemPieces("1\n*K7\n", &lead);
  EXPECT_EQ(lead, "1\n*K7\n");
  EXPECT_TRUE(pieces.empty());
}

TEST(ReportSections, CutBeforeEveryPageHeader) {
  // deck_faults begins with a line where a header was due that is not one.
  const std::string report = Checked("deck_faults");
  std::string_view lead;
  std::vector<std::string_view> sections = ReportSections(report, &lead);
  EXPECT_EQ(lead, "0DATA OUT OF ORDER LINE   PROBLEM RAY \n");
  ASSERT_EQ(sections.size(), 10u);  // the deck's ten header lines
  EXPECT_EQ(sections[9].substr(0, 10), sections[0].substr(0, 10));  // the run date
  EXPECT_EQ(sections[9].substr(sections[9].size() - 39), "0DATA OUT OF ORDER LINE 1 PROBLEM   11\n");
  std::string joined(lead);
  for (std::string_view s : sections) joined += s;
  EXPECT_TRUE(joined == report);

  sections = ReportSections(Checked("pile_rotated"), &lead);
  EXPECT_EQ(lead, "");
  EXPECT_EQ(sections.size(), 1u);
}

}  // namespace
}  // namespace footing_fuzz
