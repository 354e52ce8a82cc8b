#include "app/destinations.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace footing {
namespace {

using Way = Destination::Way;

// The outputs a case asks for, by the options that name them.
struct Asked {
  Asked(std::string report, std::string json = "", std::string csv = "", std::string html = "",
        bool summary = false, bool strict = false, bool dialogue = false)
      : report(std::move(report)), json(std::move(json)), csv(std::move(csv)),
        html(std::move(html)), summary(summary), strict(strict), dialogue(dialogue) {}
  std::string report;
  std::string json, csv, html;
  bool summary, strict;
  bool dialogue;  // the names typed at the prompts
};

// The ways of the outputs settled, in table order; or the refusal.
struct Case {
  Case(Asked asked, std::vector<Way> ways) : asked(std::move(asked)), ways(std::move(ways)) {}
  Case(Asked asked, int status, std::string message)
      : asked(std::move(asked)), status(status), message(std::move(message)) {}
  Asked asked;
  std::vector<Way> ways;
  int status = 0;
  std::string message;
};

class Destinations : public ::testing::Test {
 protected:
  // The names are the scratch directory's: the test works in it, and puts
  // back the working directory it found.
  void SetUp() override {
    char dir[] = "/tmp/footing-dest-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    dir_ = dir;
    was_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    std::ofstream("deck.dat") << "*K72\n";
    std::ofstream("old.rpt") << "OLD\n";
    ASSERT_EQ(::mkdir("sub", 0777), 0);
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    FileInfo info;
    ASSERT_EQ(DescribeName("deck.dat", &info), 0);
    deck_ = {true, info.id, -1};
  }
  void TearDown() override {
    std::filesystem::current_path(was_);
    std::filesystem::remove_all(dir_);
  }

  void Expect(const Case& c) {
    Options o;
    o.named = !c.asked.dialogue;
    o.deck = "deck.dat";
    o.report = c.asked.report;
    o.json = c.asked.json;
    o.csv = c.asked.csv;
    o.html = c.asked.html;
    o.summary = c.asked.summary;
    o.strict = c.asked.strict;
    auto settled = SettleDestinations(o, deck_);
    const std::string what = "report '" + o.report + "' json '" + o.json + "' csv '" + o.csv +
                             "' html '" + o.html + "'" + (o.summary ? " summary" : "");
    if (const Failure* f = std::get_if<Failure>(&settled)) {
      EXPECT_TRUE(c.ways.empty()) << what << ": " << f->message;
      EXPECT_EQ(f->status, c.status) << what;
      EXPECT_EQ(f->message, c.message) << what;
      return;
    }
    const auto& d = std::get<std::vector<Destination>>(settled);
    ASSERT_EQ(d.size(), c.ways.size()) << what;
    for (size_t i = 0; i < d.size(); ++i) EXPECT_EQ(d[i].way, c.ways[i]) << what << " #" << i;
  }

  std::string dir_;
  std::filesystem::path was_;
  DeckPlace deck_;
};

TEST_F(Destinations, EveryOutputInItsPlaceOrTheRunRefused) {
  const std::string abs = dir_ + "/";
  const Case kCases[] = {
      {{"r.rpt", "r.jsonl", "r.csv", "r.html"}, {Way::kReplace, Way::kReplace, Way::kReplace, Way::kReplace}},
      {{"old.rpt"}, {Way::kReplace}},
      {{"-", "r.jsonl", "", "", false, true}, {Way::kStandardOutput, Way::kReplace, Way::kNone}},
      {{"r.rpt", "-", "", "", true}, kExitUsage,
       "--summary: standard output is the JSON results; name a file for the JSON results"},
      {{"-", "", "", "", true}, kExitUsage,
       "--summary: standard output is the report; name a file for the report"},
      {{"-", "-"}, kExitUsage,
       "--json -: standard output is the report; name a file for the JSON results"},
      // Standard output by the name of what it is.
      {{"-", "/dev/stdout"}, kExitUsage,
       "--json /dev/stdout: standard output is the report; name a file for the JSON results"},
      {{"r.rpt", "/dev/stdout"}, {Way::kReplace, Way::kStandardOutput}},
      {{"r.rpt", "-", "-"}, kExitUsage,
       "--csv -: standard output is the JSON results; name a file for the CSV results"},
      // One file, spelt otherwise, whether it exists yet or not.
      {{"r.rpt", "./r.rpt"}, kExitFile,
       "the JSON results file './r.rpt' is the report; it would be destroyed"},
      {{"old.rpt", "", "sub/../old.rpt"}, kExitFile,
       "the CSV results file 'sub/../old.rpt' is the report; it would be destroyed"},
      {{"r.rpt", "./x.out", "", "x.out"}, kExitFile,
       "the HTML report 'x.out' is the JSON results file; it would be destroyed"},
      {{"r.rpt", "y.out", "sub/../y.out"}, kExitFile,
       "the CSV results file 'sub/../y.out' is the JSON results file; it would be destroyed"},
      {{"r.rpt", "y.out", abs + "y.out"}, kExitFile,
       "the CSV results file '" + abs + "y.out' is the JSON results file; it would be destroyed"},
      {{"r.rpt", "", "pipe", "pipe"}, kExitFile,
       "the HTML report 'pipe' is the CSV results file; it would be destroyed"},
      // The deck.
      {{"r.rpt", "./deck.dat"}, kExitFile,
       "the JSON results file './deck.dat' is the input deck; it would be destroyed"},
      {{"deck.dat"}, kExitFile,
       "the report file 'deck.dat' is the input deck; it would be destroyed"},
      // Names that put no file.
      {{"r.rpt", "sub"}, kExitFile, "cannot create JSON results file 'sub': Is a directory"},
      {{"r.rpt", "", "no/such.csv"}, kExitFile,
       "cannot create CSV results file 'no/such.csv': No such file or directory"},
      {{"sub/"}, kExitFile, "cannot create report file 'sub/': Is a directory"},
      // Devices and pipes are written as they are; a device may take more
      // than one output.
      {{"r.rpt", "/dev/null", "/dev/null", "pipe"}, {Way::kReplace, Way::kDirect, Way::kDirect, Way::kDirect}},
      // In the dialogue "-" is a file.
      {{"-", "", "", "", false, false, true}, {Way::kReplace}},
      // A name in a message shows its control bytes escaped.
      {{"r\x1B[2J.rpt", "r\x1B[2J.rpt"}, kExitFile,
       "the JSON results file 'r\\x1B[2J.rpt' is the report; it would be destroyed"},
  };
  for (const Case& c : kCases) Expect(c);
}

// With standard output closed, the deck opened first took its descriptor:
// an output on standard output is refused, not written into the deck.
TEST_F(Destinations, StandardOutputTakenByTheDeck) {
  deck_.fd = 1;
  Expect({{"-"}, kExitFile, "cannot create report (standard output): it is closed"});
  Expect({{"r.rpt", "", "", "", true}, kExitFile,
          "cannot create summary (standard output): it is closed"});
}

}  // namespace
}  // namespace footing
