// Hostile decks through the real binary: whatever the input, the program
// ends, with status 0 or with the conversion failure's status 3 and a
// diagnostic, and the report is a clean text file of lines of at most 133
// characters. Run under the sanitizers, these tests also prove the input
// causes no undefined behaviour.

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <string>
#include <vector>

#include "session.h"

namespace footing_test {
namespace {

const std::string kFuzz = std::string(FOOTING_SOURCE_DIR) + "/tests/fuzz/";

std::vector<std::string> DecksIn(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string name = e->d_name;
      if (name != "." && name != "..") names.push_back(dir + name);
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Runs the deck; checks the outcome and the report's form.
Outcome RunDeck(const std::string& deck_text, std::string* report) {
  ScratchDir dir;
  WriteFile(dir.File("deck.dat"), deck_text);
  // -q: the warnings about hostile decks are footing check's (check_test.cc).
  Outcome o = RunWithoutTerminal({{"-q", "deck.dat", "out.rpt"}, dir.path(), ""}, "");
  *report = ReadFile(dir.File("out.rpt"));
  return o;
}

// A report for a line printer: every line begins with a carriage-control
// character (blank, 0 or 1), holds printable ASCII only, is at most 133
// characters long and ends with a line end.
void ExpectCleanReport(const std::string& report, const std::string& what) {
  size_t start = 0;
  while (start < report.size()) {
    size_t end = report.find('\n', start);
    ASSERT_NE(end, std::string::npos) << what << ": the last line has no line end";
    EXPECT_LE(end - start, 133u) << what << ": " << report.substr(start, 40);
    EXPECT_NE(std::string(" 01").find(report[start]), std::string::npos)
        << what << ": carriage control of " << report.substr(start, 40);
    for (size_t i = start; i < end; ++i) {
      unsigned char c = static_cast<unsigned char>(report[i]);
      EXPECT_TRUE(c >= 0x20 && c < 0x7f) << what << ": byte " << int(c) << " in the report";
    }
    start = end + 1;
  }
}

TEST(HostileDecks, SeedAndRegressionDecks) {
  std::vector<std::string> decks = DecksIn(kFuzz + "corpus/");
  std::vector<std::string> more = DecksIn(kFuzz + "regressions/");
  decks.insert(decks.end(), more.begin(), more.end());
  ASSERT_GT(decks.size(), 50u);
  for (const std::string& path : decks) {
    std::string report;
    Outcome o = RunDeck(ReadFile(path), &report);
    EXPECT_FALSE(o.timed_out) << path;
    EXPECT_TRUE(o.exit_status == 0 || o.exit_status == 3) << path << ": " << o.stderr_text;
    if (o.exit_status == 0) {
      EXPECT_EQ(o.stderr_text, "") << path;
    } else {
      EXPECT_NE(o.stderr_text.find("deck.dat:"), std::string::npos) << path;
    }
    ExpectCleanReport(report, path);
  }
}

const char kGood[] =
    "*K72   1TITLE\n"
    "1IS     3.0  40.0      20.00.12  4.0  3.0\n"
    "2S 1 10.0  8.0  2.0  2.0  2.0  3.0\n"
    "31DL    200.0               100.0        300.0               150.0\n";

TEST(HostileDecks, Cases) {
  const struct {
    const char* what;
    std::string deck;
    int status;
    std::string in_report;  // must appear in the report ("" for none)
    const char* in_stderr;  // must appear on standard error
  } cases[] = {
      {"empty deck", "", 0, "", ""},
      {"blank lines", "\n \n\n", 0, "0DATA OUT OF ORDER LINE   PROBLEM     \n", ""},
      {"long header line", "*K72   1" + std::string(5000, 'T') + "\n" + (kGood + 14), 0,
       "FOOTING ANALYSIS/DESIGN RESULTS", ""},
      // Control bytes print as blanks: the report cannot steer a terminal
      // or a printer. The title is still measured with them (four characters,
      // centred from position 57), so only the Z shows, after 60 blanks.
      {"binary bytes in the title",
       std::string("*K72   1\x01\xff\x00Z\n", 13) + (kGood + 14), 0,
       "\n" + std::string(60, ' ') + "Z\n", ""},
      {"escape sequences in the title and the load identifier",
       "*K72\x1b[2J\x1b[2J\x0c\n" + std::string(kGood + 14, 77) + "31\x1b[2J  200.0" +
           std::string(kGood + 104),
       0, "\n  1   [2J  200.000", ""},
      {"tab in a number", std::string(kGood).replace(102, 1, "\t"), 3, "LOAD DATA",
       "(PS): \"  200\\t0\" is not a number"},
      {"text in the NLC field", std::string(kGood).replace(58, 2, "x1"), 3, "DESIGN DATA",
       "deck.dat:3: columns 3-4 (NLC): \"x1\" is not a number"},
      {"loads too wide for every field",
       std::string(kGood, 56) + "2S 1 10.0  8.0  2.0  2.0  2.0  3.0\n" +
           "31DL   9.0E30-9.0E30 1.E30 9.0E30 1.E30 9.0E30 9.0E30 1.E30 9.0E30 1.E30\n",
       0, "  1  DL  *********************************", ""},
      {"number beyond a 32-bit real", std::string(kGood).replace(97, 7, " 9.9E99"), 3, "LOAD DATA",
       "is not a number"},
  };
  for (const auto& c : cases) {
    std::string report;
    Outcome o = RunDeck(c.deck, &report);
    EXPECT_EQ(o.exit_status, c.status) << c.what << ": " << o.stderr_text;
    if (!c.in_report.empty()) {
      EXPECT_NE(report.find(c.in_report), std::string::npos) << c.what << "\n" << report;
    } else {
      EXPECT_EQ(report, "") << c.what;
    }
    if (*c.in_stderr) {
      EXPECT_NE(o.stderr_text.find(c.in_stderr), std::string::npos) << c.what << ": " << o.stderr_text;
    }
    ExpectCleanReport(report, c.what);
  }
}

}  // namespace
}  // namespace footing_test
