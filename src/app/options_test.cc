/*
 * Tests ParseCommandLine and ParseSourceDateEpoch through tables of cases. Each accepted case
 * checks the command and the Options fields it should set. Each rejected case checks for a Failure
 * with status kExitUsage and compares the first line of its message. The SOURCE_DATE_EPOCH value
 * is passed as the second argument, with null meaning unset, so no test depends on the process
 * environment. The cases cover the "--" separator, grouped short flags, help winning over
 * everything else, and the deck and check words acting as commands only when they come before
 * every name.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace footing {
namespace {

// Each row holds the arguments, the expected command and, for a run, the expected named, deck,
// report, force and quiet. For example, {"-fq", "a", "b"} sets force and quiet from one group of
// letters, and its two names become the deck and the report. {"a", "b", "c", "-h"} gives help even
// though three names alone would be rejected.
TEST(ParseCommandLine, Accepted) {
  const struct {
    std::vector<std::string> args;
    Command command;
    bool named;
    const char* deck;
    const char* report;
    bool force;
    bool quiet;
  } cases[] = {
      {{}, Command::kRun, false, "", "", false, false},
      {{"-f"}, Command::kRun, false, "", "", true, false},  // the dialogue, never asking
      {{"piers.dat"}, Command::kRun, true, "piers.dat", "", false, false},
      {{"piers.dat", "out.rpt"}, Command::kRun, true, "piers.dat", "out.rpt", false, false},
      {{"-", "-"}, Command::kRun, true, "-", "-", false, false},
      {{"piers.dat", "--force"}, Command::kRun, true, "piers.dat", "", true, false},
      {{"-fq", "a", "b"}, Command::kRun, true, "a", "b", true, true},
      {{"--quiet", "--force", "a"}, Command::kRun, true, "a", "", true, true},
      {{"--", "-f", "-q"}, Command::kRun, true, "-f", "-q", false, false},
      {{"-f", "--", "--", "-"}, Command::kRun, true, "--", "-", true, false},
      {{"--help"}, Command::kHelp, false, "", "", false, false},
      {{"a", "b", "c", "-h"}, Command::kHelp, false, "", "", false, false},  // help before all
      {{"--version", "a"}, Command::kVersion, false, "", "", false, false},
  };
  for (const auto& c : cases) {
    std::variant<Options, Failure> parsed = ParseCommandLine(c.args, nullptr);
    std::string what = ::testing::PrintToString(c.args);
    const Options* o = std::get_if<Options>(&parsed);
    ASSERT_NE(o, nullptr) << what << ": " << std::get<Failure>(parsed).message;
    EXPECT_EQ(o->command, c.command) << what;
    // Help and version leave the run fields unchecked, so only kRun rows compare them.
    if (c.command != Command::kRun) continue;
    EXPECT_EQ(o->named, c.named) << what;
    EXPECT_EQ(o->deck, c.deck) << what;
    EXPECT_EQ(o->report, c.report) << what;
    EXPECT_EQ(o->force, c.force) << what;
    EXPECT_EQ(o->quiet, c.quiet) << what;
    // Null is passed for SOURCE_DATE_EPOCH, so clock_epoch must stay empty and the run reads the
    // local clock.
    EXPECT_FALSE(o->clock_epoch) << what;
  }
}

// The first line of the message is compared because the usage follows it. "-1.5" counts as an
// option, not as a name. In "-fx" only the unknown letter is quoted.
TEST(ParseCommandLine, Rejected) {
  const struct {
    std::vector<std::string> args;
    const char* message;  // its first line
  } cases[] = {
      {{"-x"}, "unknown option '-x'"},
      {{"a", "--forse"}, "unknown option '--forse'"},
      {{"-fx", "a"}, "unknown option '-x'"},
      {{"---f"}, "unknown option '---f'"},
      {{"-1.5", "a"}, "unknown option '-1.5'"},
      {{"a", "b", "c"}, "expected the deck and at most the report, got 3 names"},
      {{"", "b"}, "the deck name is empty"},
      {{"a", ""}, "the report name is empty"},
  };
  for (const auto& c : cases) {
    std::variant<Options, Failure> parsed = ParseCommandLine(c.args, nullptr);
    std::string what = ::testing::PrintToString(c.args);
    const Failure* f = std::get_if<Failure>(&parsed);
    ASSERT_NE(f, nullptr) << what;
    EXPECT_EQ(f->status, kExitUsage) << what;
    // When the message has no line end, find gives npos and substr keeps the whole message.
    EXPECT_EQ(f->message.substr(0, f->message.find('\n')), c.message) << what;
    // Every command-line error must carry the synopsis somewhere in its message.
    EXPECT_NE(f->message.find(kUsage), std::string::npos) << what;
  }
}

// A valid value becomes clock_epoch directly: "86400" gives 86400.
TEST(ParseCommandLine, SourceDateEpoch) {
  std::variant<Options, Failure> parsed = ParseCommandLine({"a"}, "86400");
  ASSERT_TRUE(std::holds_alternative<Options>(parsed));
  EXPECT_EQ(std::get<Options>(parsed).clock_epoch, 86400);
  // Only a run reads the clock: help and version ignore the environment.
  parsed = ParseCommandLine({"--version"}, "yesterday");
  ASSERT_TRUE(std::holds_alternative<Options>(parsed));
  // The same bad value that --version ignored is a usage error for a run.
  parsed = ParseCommandLine({"a"}, "yesterday");
  ASSERT_TRUE(std::holds_alternative<Failure>(parsed));
  EXPECT_EQ(std::get<Failure>(parsed).status, kExitUsage);
}

// The upper limit is 253402300799. Leading zeros are skipped before the length is judged, so 26
// digits ending in 1 still give 1.
TEST(ParseSourceDateEpoch, Values) {
  const struct {
    const char* text;
    std::time_t seconds;
  } accepted[] = {
      {"0", 0},
      {"007", 7},
      {"86399", 86399},
      {"4294967296", 4294967296},               // beyond 32 bits
      {"253402300799", 253402300799},           // 9999-12-31 23:59:59
      {"00000000000000000000000001", 1},        // zeros do not count towards the limit
  };
  for (const auto& c : accepted) {
    std::variant<std::time_t, std::string> r = ParseSourceDateEpoch(c.text);
    ASSERT_TRUE(std::holds_alternative<std::time_t>(r)) << c.text << ": " << std::get<std::string>(r);
    EXPECT_EQ(std::get<std::time_t>(r), c.seconds) << c.text;
  }
  // The value as the message quotes it: a control byte escaped, so that it
  // cannot drive the terminal.
  const struct {
    const char* text;
    const char* quoted;
  } rejected[] = {
      {"", "''"}, {" ", "' '"}, {"-0", "'-0'"}, {"-1", "'-1'"}, {"+1", "'+1'"}, {"1 ", "'1 '"},
      {"\t1", "'\\x091'"}, {"\x1B[2J1", "'\\x1B[2J1'"}, {"1.0", "'1.0'"}, {"1e3", "'1e3'"},
      {"0x1F", "'0x1F'"}, {"１", "'１'"}, {"253402300800", "'253402300800'"},
      {"18446744073709551616", "'18446744073709551616'"},
  };
  // The message may continue after the quoted value. rfind with position 0 can only match at the
  // start, so this is a prefix test. The rejected values cover signs, blanks, a decimal point, an
  // exponent, hex, a full-width digit, one second past the limit and a value too large for 64
  // bits.
  for (const auto& c : rejected) {
    std::variant<std::time_t, std::string> r = ParseSourceDateEpoch(c.text);
    ASSERT_TRUE(std::holds_alternative<std::string>(r)) << c.quoted;
    EXPECT_EQ(std::get<std::string>(r).rfind(std::string("SOURCE_DATE_EPOCH ") + c.quoted +
                                                 " is not a number of seconds",
                                             0),
              0u)
        << std::get<std::string>(r);
  }
}

// After "deck", --json may come before or after the input. -q counts whether it comes before or
// after the word "deck".
TEST(ParseCommandLine, DeckCommand) {
  const struct {
    std::vector<std::string> args;
    const char* input;
    bool to_json;
    bool quiet;
  } accepted[] = {
      {{"deck", "p.json"}, "p.json", false, false},
      {{"deck", "--json", "d.dat"}, "d.dat", true, false},
      {{"deck", "d.dat", "--json"}, "d.dat", true, false},
      {{"deck", "-"}, "-", false, false},
      {{"-q", "deck", "p.json"}, "p.json", false, true},
      {{"deck", "-q", "p.json"}, "p.json", false, true},
  };
  for (const auto& c : accepted) {
    std::string what = ::testing::PrintToString(c.args);
    std::variant<Options, Failure> parsed = ParseCommandLine(c.args, nullptr);
    const Options* o = std::get_if<Options>(&parsed);
    ASSERT_NE(o, nullptr) << what << ": " << std::get<Failure>(parsed).message;
    EXPECT_EQ(o->command, Command::kDeck) << what;
    EXPECT_EQ(o->convert_input, c.input) << what;
    EXPECT_EQ(o->convert_to_json, c.to_json) << what;
    EXPECT_EQ(o->quiet, c.quiet) << what;
  }
  // A deck named "deck" is run when the word follows "--".
  std::variant<Options, Failure> parsed = ParseCommandLine({"--", "deck"}, nullptr);
  ASSERT_TRUE(std::holds_alternative<Options>(parsed));
  EXPECT_EQ(std::get<Options>(parsed).command, Command::kRun);
  EXPECT_EQ(std::get<Options>(parsed).deck, "deck");
  // --help still wins inside the deck command.
  parsed = ParseCommandLine({"deck", "--help"}, nullptr);
  ASSERT_TRUE(std::holds_alternative<Options>(parsed));
  EXPECT_EQ(std::get<Options>(parsed).command, Command::kHelp);

  // The deck command takes exactly one input, and the word "deck" must come before the names to
  // count as the command.
  const struct {
    std::vector<std::string> args;
    const char* message;
  } rejected[] = {
      {{"deck"}, "footing deck: the input is missing"},
      {{"deck", "a", "b"}, "'footing deck' takes one input and no other name"},
      {{"a", "deck", "b"}, "'footing deck' takes one input and no other name"},
      {{"deck", "--jsn", "a"}, "unknown option '--jsn'"},
  };
  for (const auto& c : rejected) {
    std::string what = ::testing::PrintToString(c.args);
    std::variant<Options, Failure> parsed = ParseCommandLine(c.args, nullptr);
    const Failure* f = std::get_if<Failure>(&parsed);
    ASSERT_NE(f, nullptr) << what;
    EXPECT_EQ(f->status, kExitUsage) << what;
    EXPECT_EQ(f->message.substr(0, f->message.find('\n')), c.message) << what;
  }
}

}  // namespace
}  // namespace footing

namespace footing {
namespace {

// check keeps its decks in the given order, including "-". A "--" lets a deck name start with a
// dash. {"--", "check", "out.rpt"} is a run of a deck named check with a report, so check_decks
// stays empty. --summary and --strict belong to the run.
TEST(ParseCommandLine, CheckAndTheRunOptions) {
  const struct {
    std::vector<std::string> args;
    Command command;
    std::vector<std::string> decks;
    bool verbose, summary, strict;
  } cases[] = {
      {{"check", "a"}, Command::kCheck, {"a"}, false, false, false},
      {{"check", "-v", "a", "-", "b"}, Command::kCheck, {"a", "-", "b"}, true, false, false},
      {{"check", "a", "--verbose"}, Command::kCheck, {"a"}, true, false, false},
      {{"check", "--", "-odd"}, Command::kCheck, {"-odd"}, false, false, false},
      {{"--", "check", "out.rpt"}, Command::kRun, {}, false, false, false},  // a deck named check
      {{"--summary", "--strict", "a"}, Command::kRun, {}, false, true, true},
  };
  for (const auto& c : cases) {
    std::variant<Options, Failure> parsed = ParseCommandLine(c.args, nullptr);
    std::string what = ::testing::PrintToString(c.args);
    const Options* o = std::get_if<Options>(&parsed);
    ASSERT_NE(o, nullptr) << what << ": " << std::get<Failure>(parsed).message;
    EXPECT_EQ(o->command, c.command) << what;
    EXPECT_EQ(o->check_decks, c.decks) << what;
    EXPECT_EQ(o->verbose, c.verbose) << what;
    EXPECT_EQ(o->summary, c.summary) << what;
    EXPECT_EQ(o->strict, c.strict) << what;
  }
  // -f is a run option and is rejected after check. A name before "check" gets a hint showing the
  // right order, and an empty deck name is refused.
  const struct {
    std::vector<std::string> args;
    const char* message;
  } rejected[] = {
      {{"check"}, "footing check needs at least one deck"},
      {{"check", "a", "-f"}, "unknown option '-f'"},
      {{"check", "-x", "a"}, "unknown option '-x'"},
      {{"check", "-odd"}, "unknown option '-odd'"},
      {{"a", "check"}, "'check' comes before its decks: footing check [-v] DECK..."},
      {{"check", "a", ""}, "a deck name is empty"},
  };
  for (const auto& c : rejected) {
    std::variant<Options, Failure> parsed = ParseCommandLine(c.args, nullptr);
    std::string what = ::testing::PrintToString(c.args);
    const Failure* f = std::get_if<Failure>(&parsed);
    ASSERT_NE(f, nullptr) << what;
    EXPECT_EQ(f->status, kExitUsage) << what;
    EXPECT_EQ(f->message.substr(0, f->message.find('\n')), c.message) << what;
  }
}

}  // namespace
}  // namespace footing
