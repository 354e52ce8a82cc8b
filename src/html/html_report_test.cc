#include "html/html_report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "solve/run.h"
#include "testing/run_testing.h"

namespace footing {
namespace {

// The page of `deck` as the batch program streams it into a file, and as
// it is made in memory.
struct Pages {
  std::string file;
  std::string memory;
};

Pages BothPages(const std::string& deck) {
  char dir[] = "/tmp/footing-html-XXXXXX";
  EXPECT_NE(::mkdtemp(dir), nullptr);
  const std::string path = std::string(dir) + "/page.html";
  const RunIdentity run{"piers.dat", TestClock()};
  Pages pages;
  {
    auto opened = OpenHtmlReport(path, run);
    EXPECT_TRUE(std::holds_alternative<std::unique_ptr<OutputWriter>>(opened));
    std::unique_ptr<OutputWriter> file = std::move(std::get<std::unique_ptr<OutputWriter>>(opened));
    std::unique_ptr<OutputWriter> memory = HtmlReportInMemory(run, &pages.memory);
    MemorySource source(deck);
    Deck input(&source, "piers.dat");
    ResultWriter* const writers[] = {file.get(), memory.get()};
    RunSummary summary;
    RunProblems(input, writers, &summary);
    for (OutputWriter* w : {file.get(), memory.get()}) {
      w->Finish(summary);
      EXPECT_FALSE(w->Close());
    }
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  pages.file = text.str();
  std::remove(path.c_str());
  ::rmdir(dir);
  return pages;
}

// The page made in memory is the streamed page, whatever the run held: a
// designed spread footing, a pile investigation, a line out of order
// before the first problem, a data error, a field that stops the run.
TEST(HtmlReportInMemory, IsTheStreamedPage) {
  const std::string kSpread(kTwoCaseSpreadDesign);
  const std::string kPiles(kOneCasePileInvestigation);
  const std::string kDataError = "*K72   3NO THICKNESS\n1IS\n2S 1 10.0  8.0\n31DL    200.0\n";
  const std::string kDecks[] = {
      "",
      kSpread,
      kSpread + kPiles,
      "A STRAY LINE\n" + kPiles + kDataError,
      kSpread + "*K72   9\n1IS     3.0  4X.0\n",
  };
  for (const std::string& deck : kDecks) {
    Pages pages = BothPages(deck);
    EXPECT_FALSE(pages.file.empty());
    EXPECT_EQ(pages.memory, pages.file) << deck;
  }
}

}  // namespace
}  // namespace footing
