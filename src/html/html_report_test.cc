#include "html/html_report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "os/files.h"
#include "solve/run.h"
#include "testing/run_testing.h"
#include "testing/read_back.h"

namespace footing {
namespace {

// The page of `deck` as the batch program streams it into a file of its
// own (`rewritable`: its header written again at the end) or into one it
// only writes forward (a pipe, a device), and as it is made in memory.
struct Pages {
  std::string file;
  std::string memory;
};

Pages BothPages(const std::string& deck, bool rewritable) {
  Descriptor page;
  EXPECT_EQ(AnonymousFile(TemporaryDirectory(), &page), 0);
  const RunIdentity run{"piers.dat", TestClock()};
  Pages pages;
  {
    const OpenedOutput place{page.get(), rewritable, TemporaryDirectory(), "HTML report 'p'"};
    auto opened = OpenHtmlReport(place, run);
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
  pages.file = ReadBack(page.get());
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
    for (bool rewritable : {true, false}) {
      Pages pages = BothPages(deck, rewritable);
      EXPECT_FALSE(pages.file.empty());
      EXPECT_EQ(pages.memory, pages.file) << deck << (rewritable ? " (rewritable)" : "");
    }
  }
}

}  // namespace
}  // namespace footing
