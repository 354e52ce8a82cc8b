// The generator and the program as a user runs them: gendeck writes a deck
// of each profile, footing reads it.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "deck_gen.h"
#include "session.h"

namespace footing_test {
namespace {

const std::string kGendeck = GENDECK_BINARY;

struct Shell {
  int status = -1;
  std::string out;
};

// Runs a shell command line; its standard output and exit status.
Shell RunShell(const std::string& command) {
  Shell result;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
  int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

TEST(Gendeck, ListsItsProfilesTheDefaultFirst) {
  Shell s = RunShell(kGendeck + " --profiles");
  EXPECT_EQ(s.status, 0);
  EXPECT_EQ(s.out, "default\nedge\nhostile\n");
}

TEST(Gendeck, RefusesWhatMakesNoSense) {
  for (const char* args : {"--profile nosuch 10", "--profile", "--profile edge", "10 1 2", "-5",
                           "--profiles 3", "ten"}) {
    Shell s = RunShell(kGendeck + " " + args + " 2>/dev/null");
    EXPECT_EQ(s.status, 1) << args;
    EXPECT_EQ(s.out, "") << args;
  }
}

// The benchmark figures rest on the default decks: these are the decks the
// generator wrote before it had profiles, recorded as their SHA-256.
TEST(Gendeck, TheDefaultDecksAreTheBenchmarkDecks) {
  const struct {
    const char* args;
    const char* sha256;
  } cases[] = {
      {"1000", "f90e10fbe8567ddc0e0bc0802c7b0bdd1bf8594a4d847e39eb9d537af96eb580"},
      {"--profile default 1000",
       "f90e10fbe8567ddc0e0bc0802c7b0bdd1bf8594a4d847e39eb9d537af96eb580"},
      {"1000 7", "83627eba3cbafb05b1d579596bbc13b0b1b15fd82bda255ffa798adf026fec12"},
  };
  for (const auto& c : cases) {
    Shell s = RunShell(kGendeck + " " + c.args + " | sha256sum");
    EXPECT_EQ(s.status, 0) << c.args;
    EXPECT_EQ(s.out.substr(0, 64), c.sha256) << c.args;
  }
}

// Every profile's decks run to their end or to the stop the generator put
// in: the program never crashes or hangs on them, and a hostile deck stops
// exactly at the line the generator reports.
TEST(Gendeck, EveryProfileRunsThroughTheProgram) {
  constexpr int kProblems = 300;
  for (const auto& profile : footing::bench::kProfiles) {
    for (uint32_t seed : {1u, 2u, 3u}) {
      std::string what = std::string(profile.name) + " seed " + std::to_string(seed);
      ScratchDir dir;
      Shell g = RunShell(kGendeck + " --profile " + profile.name + " " + std::to_string(kProblems) +
                    " " + std::to_string(seed) + " >" + dir.File("deck.dat"));
      ASSERT_EQ(g.status, 0) << what;
      // -q: the deck warnings before the run are not what is tested here.
      Outcome o = RunWithoutTerminal({{"-q", "deck.dat", "out.rpt"}, dir.path(), ""}, "");
      ASSERT_FALSE(o.timed_out) << what;

      footing::bench::DeckGenerator expected(seed, profile.profile, kProblems);
      std::string deck;
      for (int i = 0; i < kProblems; ++i) expected.AppendProblem(&deck);
      ASSERT_EQ(deck, ReadFile(dir.File("deck.dat"))) << what;
      if (expected.stop_line() == 0) {
        EXPECT_EQ(o.exit_status, 0) << what << ": " << o.stderr_text;
        EXPECT_EQ(o.stderr_text, "") << what;
      } else {
        EXPECT_EQ(o.exit_status, 3) << what;
        EXPECT_NE(o.stderr_text.find("deck.dat:" + std::to_string(expected.stop_line()) + ":"),
                  std::string::npos)
            << what << ": " << o.stderr_text;
      }
      std::string report = ReadFile(dir.File("out.rpt"));
      EXPECT_NE(report.find("FOOTING ANALYSIS/DESIGN RESULTS"), std::string::npos) << what;
      ASSERT_FALSE(report.empty()) << what;
      EXPECT_EQ(report.back(), '\n') << what;
      size_t start = 0, longest = 0;
      while (start < report.size()) {
        size_t end = report.find('\n', start);
        longest = std::max(longest, end - start);
        start = end + 1;
      }
      EXPECT_LE(longest, 133u) << what;
    }
  }
}

}  // namespace
}  // namespace footing_test
