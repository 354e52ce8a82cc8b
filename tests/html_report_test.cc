// The HTML report (--html FILE) and the pictures of the pile patterns
// (footing patterns --svg DIR) through the real binary: the report beside
// the page stays byte for byte the checked one; the page holds every
// problem and counts them; a pipe gets the same page as a file; a page
// that would destroy the deck or the report is refused, one that cannot be
// created or written is an error with its status.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "session.h"

namespace footing_test {
namespace {

const std::string kExamples = std::string(FOOTING_SOURCE_DIR) + "/examples/";

// 05-MAR-08 14:07:59 UTC: the page of a deck is then the same bytes every run.
const char kEpoch[] = "1204726079";

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class HtmlReport : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SOURCE_DATE_EPOCH", kEpoch, 1);
    WriteFile(dir_.File("deck.dat"), ReadFile(kExamples + "spread_design.dat"));
  }
  void TearDown() override { unsetenv("SOURCE_DATE_EPOCH"); }
  Outcome Run(std::vector<std::string> args) {
    return RunWithoutTerminal({std::move(args), dir_.path(), ""}, "");
  }
  ScratchDir dir_;
};

// Every example: the report is the checked one, the page has a section per
// problem (the report's page headers) and says how many there were.
TEST_F(HtmlReport, EveryExampleKeepsItsReportAndGetsItsPage) {
  for (const char* name :
       {"spread_investigation", "spread_design", "spread_rotated", "spread_failures",
        "pile_investigation", "pile_design", "pile_design_option1", "pile_failures",
        "pile_rotated", "deck_faults", "thin_footing"}) {
    WriteFile(dir_.File("ex.dat"), ReadFile(kExamples + name + ".dat"));
    Outcome o = Run({"-f", "--html", "ex.html", "ex.dat", "ex.rpt"});
    ASSERT_EQ(o.exit_status, 0) << name << ": " << o.stderr_text;
    const std::string report = ReadFile(dir_.File("ex.rpt"));
    EXPECT_EQ(report, ReadFile(kExamples + name + ".rpt")) << name;  // made at kEpoch too
    const std::string page = ReadFile(dir_.File("ex.html"));
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\n", 0), 0u) << name;
    EXPECT_TRUE(page.ends_with("</html>\n")) << name;
    const size_t problems = Count(report, "PROB. NO.");
    EXPECT_EQ(Count(page, "<section class=\"problem\""), problems) << name;
    EXPECT_EQ(Count(page, "<tr><td><a href=\"#p"), problems) << name;  // the index
    char count[64];
    std::snprintf(count, sizeof count, "<dt>Problems</dt><dd>%10zu ", problems);
    EXPECT_NE(page.find(count), std::string::npos) << name;
    EXPECT_NE(page.find("<dt>Run</dt><dd>05-MAR-08 14:07:59</dd>"), std::string::npos) << name;
    // Self-contained: nothing to fetch, no script.
    EXPECT_EQ(page.find("<script"), std::string::npos) << name;
    EXPECT_EQ(page.find(" src="), std::string::npos) << name;
    EXPECT_EQ(page.find("<link"), std::string::npos) << name;
  }
}

// A page that is not a regular file (here a pipe) is written in one go at
// the end of the run, the problems kept meanwhile in a temporary file: the
// same bytes as the page written into a file.
TEST_F(HtmlReport, APipeGetsTheSamePageAsAFile) {
  ASSERT_EQ(Run({"-f", "--html", "file.html", "deck.dat", "a.rpt"}).exit_status, 0);
  ASSERT_EQ(::mkfifo(dir_.File("pipe.html").c_str(), 0600), 0);
  std::string piped;
  std::thread reader([&] {
    const int fd = ::open(dir_.File("pipe.html").c_str(), O_RDONLY);
    char buf[1 << 16];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) piped.append(buf, static_cast<size_t>(n));
    ::close(fd);
  });
  Outcome o = Run({"-f", "--html", "pipe.html", "deck.dat", "b.rpt"});
  reader.join();
  EXPECT_EQ(o.exit_status, 0) << o.stderr_text;
  EXPECT_EQ(piped, ReadFile(dir_.File("file.html")));
}

TEST_F(HtmlReport, PagesThatCannotOrMustNotBeWritten) {
  const std::string deck = ReadFile(dir_.File("deck.dat"));
  const struct {
    std::vector<std::string> args;
    int status;
    const char* message;
  } kCases[] = {
      {{"-f", "--html", "deck.dat", "deck.dat", "out.rpt"}, 2,
       "footing: the HTML report 'deck.dat' is the input deck; it would be destroyed\n"},
      {{"-f", "--html", "out.rpt", "deck.dat", "out.rpt"}, 2,
       "footing: the HTML report 'out.rpt' is the report; it would be destroyed\n"},
      {{"-f", "--html", "no/such/dir/page.html", "deck.dat", "out.rpt"}, 2,
       "footing: cannot create HTML report 'no/such/dir/page.html': No such file or directory\n"},
      {{"-f", "--html", "/dev/full", "deck.dat", "out.rpt"}, 4,
       "footing: cannot write HTML report '/dev/full': No space left on device\n"},
      {{"-f", "--json", "out.json", "--html", "out.json", "deck.dat", "out.rpt"}, 2,
       "footing: the HTML report 'out.json' is the JSON results file; it would be destroyed\n"},
      {{"-f", "--csv", "./out.json", "--html", "out.json", "deck.dat", "out.rpt"}, 2,
       "footing: the HTML report 'out.json' is the CSV results file; it would be destroyed\n"},
      {{"--html", "-", "deck.dat", "out.rpt"}, 1,
       "footing: --html needs the name of a file ('-' is not one)\n"},
      {{"--html", "", "deck.dat", "out.rpt"}, 1, "footing: --html needs a file name\n"},
  };
  for (const auto& c : kCases) {
    WriteFile(dir_.File("out.rpt"), "OLD REPORT\n");
    WriteFile(dir_.File("out.json"), "OLD RESULTS\n");
    Outcome o = Run(c.args);
    const std::string what = ::testing::PrintToString(c.args);
    EXPECT_EQ(o.exit_status, c.status) << what;
    EXPECT_EQ(o.stderr_text.substr(0, o.stderr_text.find('\n') + 1), c.message) << what;
    EXPECT_EQ(ReadFile(dir_.File("deck.dat")), deck) << what;
    EXPECT_EQ(ReadFile(dir_.File("out.json")), "OLD RESULTS\n") << what;
  }
}

// The pictures of the patterns: one SVG file for each pattern the tables
// hold, in a directory made for them.
TEST_F(HtmlReport, PatternPictures) {
  Outcome o = Run({"patterns", "--svg", "docs/patterns"});
  ASSERT_EQ(o.exit_status, 0) << o.stderr_text;
  EXPECT_EQ(o.console, "");
  for (int np = 4; np <= 25; ++np) {
    char name[64];
    std::snprintf(name, sizeof name, "docs/patterns/pattern-%02d.svg", np);
    ASSERT_TRUE(Exists(dir_.File(name))) << name;
    const std::string svg = ReadFile(dir_.File(name));
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=", 0), 0u);
    EXPECT_NE(svg.find(">NP = " + std::to_string(np) + "</text>"), std::string::npos) << np;
    EXPECT_TRUE(svg.ends_with("</svg>\n")) << np;
    // The pictures in the documents are the program's own, made again
    // whenever the drawing changes (footing patterns --svg docs/patterns).
    EXPECT_EQ(svg, ReadFile(std::string(FOOTING_SOURCE_DIR) + "/" + name))
        << name << " in the tree is out of date";
  }
  EXPECT_FALSE(Exists(dir_.File("docs/patterns/pattern-03.svg")));
  EXPECT_FALSE(Exists(dir_.File("docs/patterns/pattern-26.svg")));
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"patterns"}, {"patterns", "--svg", "d", "deck.dat"},
        {"patterns", "--svg"}}) {
    EXPECT_EQ(Run(args).exit_status, 1) << ::testing::PrintToString(args);
  }
}

// A footing with a check beyond its capacity has a card of a failure that
// names the failing checks, whatever its outcome; one that passes every
// check keeps its card. (The shears of the pile investigation example, as
// its report's design loads and results table give them: FVP 26.891 on VP
// 22.591 and 24.093.)
TEST_F(HtmlReport, TheCardNamesTheChecksThatFail) {
  const struct {
    const char* deck;
    const char* card;
  } kCases[] = {
      {"pile_investigation",
       "<dl class=\"card fail\"><div><dt>Outcome<dd>investigated</div><div><dt>Checks<dd>"
       "<strong class=\"over\">OVER</strong> punching shear along D 1.190, punching shear "
       "along B 1.116</div>"},
      {"spread_design", "<dl class=\"card good\"><div><dt>Outcome<dd>designed</div><div><dt>Problem"},
  };
  for (const auto& c : kCases) {
    WriteFile(dir_.File("ex.dat"), ReadFile(kExamples + c.deck + ".dat"));
    ASSERT_EQ(Run({"-f", "-q", "--html", "ex.html", "ex.dat", "ex.rpt"}).exit_status, 0) << c.deck;
    const std::string page = ReadFile(dir_.File("ex.html"));
    EXPECT_NE(page.find(c.card), std::string::npos) << c.deck;
  }
}

// The pile rows of a plan are drawn as the picture of their pattern draws
// them: each pile plan of the examples names the same rows ("+3 BP") as
// the picture of its pattern does.
TEST_F(HtmlReport, PilePlansNameTheirRowsAsThePatternPictures) {
  ASSERT_EQ(Run({"patterns", "--svg", "pictures"}).exit_status, 0);
  const std::regex row_label(">([+-][0-9]+ [BD]P)</text>");
  auto labels = [&](const std::string& svg) {
    std::set<std::string> found;
    for (std::sregex_iterator it(svg.begin(), svg.end(), row_label), end; it != end; ++it) {
      found.insert((*it)[1]);
    }
    return found;
  };
  int plans = 0;
  for (const char* name : {"pile_investigation", "pile_design", "pile_rotated"}) {
    WriteFile(dir_.File("ex.dat"), ReadFile(kExamples + name + ".dat"));
    ASSERT_EQ(Run({"-f", "--html", "ex.html", "ex.dat", "ex.rpt"}).exit_status, 0) << name;
    const std::string page = ReadFile(dir_.File("ex.html"));
    const std::string kTitle = "<title>Pile rows and corner pile loads</title>";
    const std::string kCaption = "</svg><figcaption><b>Piles</b>: ";
    for (size_t at = page.find(kTitle); at != std::string::npos; at = page.find(kTitle, at + 1)) {
      const size_t svg_end = page.find(kCaption, at);
      ASSERT_NE(svg_end, std::string::npos) << name;
      const int np = std::atoi(page.c_str() + svg_end + kCaption.size());
      char picture[64];
      std::snprintf(picture, sizeof picture, "pictures/pattern-%02d.svg", np);
      EXPECT_EQ(labels(page.substr(at, svg_end - at)), labels(ReadFile(dir_.File(picture))))
          << name << " " << picture;
      ++plans;
    }
  }
  EXPECT_GE(plans, 3);
}

}  // namespace
}  // namespace footing_test
