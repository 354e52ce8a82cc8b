// JSON problem files through the real binary: the round trips between decks
// and JSON problem files over every deck of the tests, the JSON run against
// the deck written from it, and what a user sees of a bad problem, a file
// that is not JSON, or an input of the wrong form.

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "session.h"

namespace footing_test {
namespace {

const std::string kSource = FOOTING_SOURCE_DIR;

struct Ran {
  int status = -1;
  std::string out;
  std::string err;
};

Ran Footing(const std::string& dir, const std::vector<std::string>& args,
            const std::string& input = "") {
  Outcome o = RunWithoutTerminal({args, dir, ""}, input);
  EXPECT_FALSE(o.timed_out);
  return {o.exit_status, o.console, o.stderr_text};
}

std::vector<std::string> FilesIn(const std::string& dir, const std::string& suffix = "") {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      const std::string name = e->d_name;
      if (name != "." && name != ".." && name.ends_with(suffix)) names.push_back(dir + name);
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The pages of the problems of a report, without the deck's message lines:
// a page begins at its header line (the one with PROB. NO.).
std::vector<std::string> ProblemPages(const std::string& report) {
  std::vector<std::string> pages;
  size_t start = 0;
  while (start < report.size()) {
    size_t end = report.find('\n', start);
    end = end == std::string::npos ? report.size() : end + 1;
    const std::string line = report.substr(start, end - start);
    start = end;
    if (line.starts_with("0DATA OUT OF ORDER") || line.starts_with("0DATA ERROR IN LINE")) continue;
    if (line.find("PROB. NO.") != std::string::npos) pages.emplace_back();
    if (!pages.empty()) pages.back() += line;
  }
  return pages;
}

// True when every page of `part` is a page of `whole`, in the same order.
bool PagesWithin(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
  size_t at = 0;
  for (const std::string& page : part) {
    while (at < whole.size() && whole[at] != page) ++at;
    if (at == whole.size()) return false;
    ++at;
  }
  return true;
}

// Every deck of the tests: the examples, the fuzz seeds and regressions, and
// generated decks of each profile.
std::vector<std::string> EveryDeck(const ScratchDir& dir) {
  std::vector<std::string> decks = FilesIn(kSource + "/examples/", ".dat");
  for (const char* sub : {"/tests/fuzz/corpus/", "/tests/fuzz/regressions/"}) {
    std::vector<std::string> more = FilesIn(kSource + sub);
    decks.insert(decks.end(), more.begin(), more.end());
  }
  for (const char* profile : {"default", "edge", "hostile"}) {
    const std::string deck = dir.File(std::string("generated_") + profile + ".dat");
    const std::string command = std::string(GENDECK_BINARY) + " --profile " + profile +
                                " 100 7 > " + deck;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    decks.push_back(deck);
  }
  return decks;
}

// deck -> JSON -> deck gives a deck whose report is the deck's, byte for
// byte, and whose JSON is the same JSON; the JSON itself runs as that deck.
// A deck's problems that have no JSON form (data errors, lines out of
// order, other footing types) are left out with a warning: the pages of
// the others are still the deck's own.
//
// The decks are dealt out into shares, each a test of its own, so that the
// shares run side by side.
constexpr int kRoundTripShares = 4;

class JsonRoundTripOfDecks : public testing::TestWithParam<int> {};

TEST_P(JsonRoundTripOfDecks, EveryDeckOfTheTests) {
  ScratchDir dir;
  int compared_whole = 0;
  int compared_pages = 0;
  const std::vector<std::string> decks = EveryDeck(dir);
  for (size_t i = GetParam(); i < decks.size(); i += kRoundTripShares) {
    const std::string& deck = decks[i];
    SCOPED_TRACE(deck);
    WriteFile(dir.File("deck.dat"), ReadFile(deck));
    const Ran original = Footing(dir.path(), {"-q", "-f", "deck.dat", "deck.rpt"});
    if (original.status == 3) continue;  // a field that is not a number: no round trip
    ASSERT_EQ(original.status, 0) << original.err;

    const Ran json = Footing(dir.path(), {"deck", "--json", "deck.dat"});
    ASSERT_EQ(json.status, 0) << json.err;
    WriteFile(dir.File("p.json"), json.out);
    const Ran again = Footing(dir.path(), {"deck", "p.json"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.err, "");
    WriteFile(dir.File("again.dat"), again.out);
    const Ran json_again = Footing(dir.path(), {"deck", "--json", "again.dat"});
    EXPECT_EQ(json_again.status, 0);
    EXPECT_EQ(json_again.err, "");
    EXPECT_EQ(json_again.out, json.out);

    const Ran deck_run = Footing(dir.path(), {"-q", "-f", "again.dat", "again.rpt"});
    const Ran json_run = Footing(dir.path(), {"-q", "-f", "p.json", "json.rpt"});
    EXPECT_EQ(deck_run.status, 0);
    EXPECT_EQ(json_run.status, 0);
    EXPECT_EQ(json_run.err, "");
    const std::string report = MaskClock(ReadFile(dir.File("deck.rpt")));
    const std::string report_again = MaskClock(ReadFile(dir.File("again.rpt")));
    EXPECT_EQ(MaskClock(ReadFile(dir.File("json.rpt"))), report_again);
    if (json.err.empty()) {
      EXPECT_EQ(report_again, report);
      ++compared_whole;
    } else {
      EXPECT_TRUE(PagesWithin(ProblemPages(report_again), ProblemPages(report)));
      ++compared_pages;
    }
  }
  // Both kinds of deck in every share: not a test that passes by skipping.
  EXPECT_GT(compared_whole, 50 / kRoundTripShares);
  EXPECT_GT(compared_pages, 30 / kRoundTripShares);
}

INSTANTIATE_TEST_SUITE_P(Shares, JsonRoundTripOfDecks, testing::Range(0, kRoundTripShares));

using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// A value as the program holds it: a number left out or null is zero, and
// floats are compared to the bit; text without its trailing blanks.
void ExpectSameValues(const Json& a, const Json& b, const std::string& where) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : a.items()) keys.push_back(k);
  for (const auto& [k, v] : b.items()) keys.push_back(k);
  for (const std::string& key : keys) {
    SCOPED_TRACE(where + " " + key);
    const Json x = a.value(key, Json());
    const Json y = b.value(key, Json());
    if (key == "loads") {
      ASSERT_EQ(x.size(), y.size());
      for (size_t i = 0; i < x.size(); ++i) {
        ExpectSameValues(x[i], y[i], where + " load case " + std::to_string(i + 1));
      }
    } else if (x.is_string() || y.is_string()) {
      auto text = [](const Json& v) {
        return v.is_string() ? TrimRight(v.get<std::string>()) : v.is_null() ? "" : v.dump();
      };
      EXPECT_EQ(text(x), text(y));
    } else {
      const float fx = x.is_null() ? 0.0f : x.get<float>();
      const float fy = y.is_null() ? 0.0f : y.get<float>();
      EXPECT_EQ(std::memcmp(&fx, &fy, sizeof fx), 0) << fx << " " << fy;
    }
  }
}

// A JSON problem file written by hand, in any of the forms the reader takes:
// JSON Lines, pretty-printed objects, whole numbers, nulls, a negative zero,
// exponents, values only the implied decimals hold.
const char kHandWritten[] =
    R"({"problem": 7, "title": "Pont à l'Été", "kind": "spread", "mode": "investigate", "method": "service-load", "N": null, "ASP": 4.0, "B": 12.125, "D": 8, "T": 2, "BC": 0, "DC": 2.5, "HS": 3, "loads": [{"group": "1", "id": "DL", "PS": 200, "MLS": 1.0e2, "VLS": -0.0}]}
{"kind": "pile", "mode": "design", "method": "load-factor", "FPC": 4, "PSMIN": 9.99, "P1MAX": 60, "P3MIN": -0.01,
 "T": 3, "BC": 2, "DC": 2, "NP": 4, "S": 1, "DT": 0.25,
 "loads": [{"group": "A", "PS": 400, "MTS": 1e30, "PF": 560},
           {"group": "5", "id": "EQ  ", "PS": 350, "MTS": 120.5, "VTS": 12, "PF": 490}]}
)";

// JSON -> deck -> JSON gives the same values, and the JSON runs as the deck.
TEST(JsonRoundTrip, HandWrittenProblemsKeepTheirValues) {
  ScratchDir dir;
  const std::vector<std::string> files = {kSource + "/examples/problems.json",
                                          dir.File("hand.json")};
  WriteFile(files[1], kHandWritten);
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const Ran deck = Footing(dir.path(), {"deck", file});
    ASSERT_EQ(deck.status, 0) << deck.err;
    EXPECT_EQ(deck.err, "");
    WriteFile(dir.File("deck.dat"), deck.out);
    const Ran json = Footing(dir.path(), {"deck", "--json", "deck.dat"});
    ASSERT_EQ(json.status, 0) << json.err;
    const Json back = Json::parse(json.out);

    std::vector<Json> given;
    if (ReadFile(file).starts_with("[")) {
      for (const Json& p : Json::parse(ReadFile(file))) given.push_back(p);
    } else {
      const std::string text = ReadFile(file);
      size_t start = 0;
      for (size_t end; (end = text.find("}\n", start)) != std::string::npos; start = end + 2) {
        given.push_back(Json::parse(text.substr(start, end + 1 - start)));
      }
    }
    ASSERT_EQ(back.size(), given.size());
    for (size_t i = 0; i < given.size(); ++i) {
      ExpectSameValues(given[i], back[i], "problem " + std::to_string(i + 1));
    }

    EXPECT_EQ(Footing(dir.path(), {"-f", file, "json.rpt"}).status, 0);
    EXPECT_EQ(Footing(dir.path(), {"-f", "deck.dat", "deck.rpt"}).status, 0);
    EXPECT_EQ(MaskClock(ReadFile(dir.File("json.rpt"))), MaskClock(ReadFile(dir.File("deck.rpt"))));
  }
}

const std::string kGood =
    R"({"problem": 1, "title": "GOOD", "kind": "spread", "mode": "investigate", )"
    R"("method": "service-load", "WTS": 0.12, "ASP": 4, "B": 10, "D": 8, "T": 2, "BC": 2, )"
    R"("DC": 2, "HS": 3, "loads": [{"group": "1", "id": "DL", "PS": 200, "MLS": 100}]})";
const std::string kBad =
    R"({"problem": 2, "kind": "spread", "mode": "design", "method": "service-load", )"
    R"("FPCC": 3, "B": "10", "loads": [{"PS": 12345678}]})";

// A bad problem is left out of the run with its faults on standard error;
// the run goes on, as after a deck's data error, and ends with status 3.
TEST(JsonProblems, ABadProblemIsLeftOut) {
  ScratchDir dir;
  WriteFile(dir.File("p.json"), "[" + kGood + ",\n" + kBad + ",\n" + kGood + "]\n");
  WriteFile(dir.File("good.json"), "[" + kGood + ",\n" + kGood + "]\n");
  const std::string faults =
      "footing: p.json:2: problem 2 (\"2\") is left out:\n"
      "  \"B\": expected a number (ft), got the text \"10\"\n"
      "  \"FPCC\" is not a field of a problem (did you mean \"FPC\"?)\n"
      "  load case 1 \"PS\": 12345678 does not fit the 7 columns of its deck field\n";

  // The others run; the run ends with status 3, as the deck does.
  const Ran run = Footing(dir.path(), {"p.json", "p.rpt"});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err, faults + "footing: 1 problem of p.json left out\n");
  EXPECT_EQ(Footing(dir.path(), {"good.json", "good.rpt"}).status, 0);
  EXPECT_EQ(MaskClock(ReadFile(dir.File("p.rpt"))), MaskClock(ReadFile(dir.File("good.rpt"))));

  // The deck leaves it out too, and says so in its status.
  const Ran deck = Footing(dir.path(), {"deck", "p.json"});
  EXPECT_EQ(deck.status, 3);
  EXPECT_EQ(deck.err, faults + "footing: 1 problem of p.json left out of the deck\n");
  EXPECT_EQ(deck.out, Footing(dir.path(), {"deck", "good.json"}).out);
}

TEST(JsonProblems, RoundingIsWarnedUnlessQuiet) {
  ScratchDir dir;
  std::string json = kGood;
  json.replace(json.find("\"T\": 2"), 6, "\"T\": 2.12345");
  WriteFile(dir.File("p.json"), json);
  const std::string warning =
      "footing: p.json:1: problem 1 (\"1\"): warning: \"T\": 2.12345 is rounded to 2.123 to fit "
      "the 5 columns of its deck field\n";
  Ran run = Footing(dir.path(), {"p.json", "p.rpt"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, warning);
  EXPECT_NE(ReadFile(dir.File("p.rpt")).find(" 2.123 "), std::string::npos);
  EXPECT_EQ(Footing(dir.path(), {"-q", "-f", "p.json", "p.rpt"}).err, "");
  Ran deck = Footing(dir.path(), {"deck", "p.json"});
  EXPECT_EQ(deck.status, 0);
  EXPECT_EQ(deck.err, warning);
  EXPECT_EQ(Footing(dir.path(), {"deck", "-q", "p.json"}).err, "");
}

// A file that is not JSON stops the run like a deck field that is not a
// number: status 3, the place of the fault, the report up to there.
TEST(JsonProblems, AFileThatIsNotJsonStopsTheRun) {
  ScratchDir dir;
  WriteFile(dir.File("p.json"), kGood + "\n{\"kind\": \"pile\",}\n" + kGood + "\n");
  const Ran run = Footing(dir.path(), {"p.json", "p.rpt"});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err,
            "footing: p.json:2:17: problem 2 is not valid JSON: syntax error while parsing "
            "object key - unexpected '}'; expected string literal\n");
  EXPECT_EQ(ProblemPages(ReadFile(dir.File("p.rpt"))).size(), 1u);
}

// What a user sees of JSON problem files that go wrong, and of the marks
// at the start of a file: each case a file (or two), a command, its status,
// and lines that begin its standard error or output. No case may crash.
TEST(JsonProblems, SayWhatHappened) {
  const std::string good2 = [] {
    std::string p = kGood;
    p.replace(p.find("\"problem\": 1"), 12, "\"problem\": 2");
    return p;
  }();
  const std::string cut = R"({"problem": 3, "kind": "aaaaaaaaaaaaaaaaaaaaaaa\u00e9", )"
                          R"("mode": "investigate", "method": "service-load", "loads": [{}]})";
  auto nlc = [](const std::string& v) {
    std::string p = kGood;
    return p.insert(p.find("\"loads\""), "\"NLC\": " + v + ", ");
  };
  auto group_number = [] {
    std::string p = kGood;
    p.replace(p.find(R"("group": "1")"), 12, R"("group": 1)");
    return p;
  };
  const std::string twice = R"({"problem": 4, "kind": "spread", "mode": "investigate", )"
                            R"("method": "service-load", "B": 6, "B": 60, "loads": [{"PS": 1}]})";
  const struct {
    const char* what;
    std::string file;
    std::vector<std::string> args;  // "f" is the file
    int status;
    std::vector<std::string> lines;  // each begins a line of standard error (or output, for check)
  } kCases[] = {
      {"a message that cuts a character of two bytes", "[" + kGood + "," + cut + "]",
       {"f", "r.rpt"}, 3,
       {"footing: p.json:1: problem 2 (\"3\") is left out:",
        "  \"kind\": expected \"spread\" or \"pile\", got the text \"aaaaaaaaaaaaaaaaaaaaaaa\"...",
        "footing: 1 problem of p.json left out"}},
      {"the same converted to a deck", "[" + kGood + "," + cut + "]", {"deck", "f"}, 3,
       {"footing: 1 problem of p.json left out of the deck"}},
      {"NLC as text", nlc("\"1\""), {"f", "r.rpt"}, 3,
       {"  \"NLC\": expected a whole number, the number of load cases in \"loads\" (1), got the "
        "text \"1\""}},
      {"NLC true", nlc("true"), {"f", "r.rpt"}, 3, {"  \"NLC\": expected a whole number"}},
      {"NLC an array", nlc("[]"), {"f", "r.rpt"}, 3, {"  \"NLC\": expected a whole number"}},
      {"NLC an object", nlc("{}"), {"f", "r.rpt"}, 3, {"  \"NLC\": expected a whole number"}},
      {"a left-out problem with --strict", "[" + kGood + "," + kBad + "]",
       {"--strict", "f", "r.rpt"}, 3, {"footing: 1 problem of p.json left out"}},
      {"a key given twice", twice, {"f", "r.rpt"}, 3,
       {"footing: p.json:1: problem 1 (\"4\") is left out:", "  \"B\" is given twice"}},
      {"no problem at all", "[]", {"f", "r.rpt"}, 0,
       {"footing: input deck 'p.json' holds no problems (a JSON problem file with no problem in "
        "it)"}},
      {"no problem at all, --strict", " [ ] ", {"--strict", "f", "r.rpt"}, 6,
       {"footing: input deck 'p.json' holds no problems"}},
      {"every problem left out", kBad, {"f", "r.rpt"}, 3,
       {"footing: 1 problem of p.json left out"}},
      {"a load group as the number 1", group_number(), {"f", "r.rpt"}, 0, {}},
      {"a byte-order mark before JSON", "\xEF\xBB\xBF" + kGood, {"f", "r.rpt"}, 0, {}},
      {"JSON after many blanks", std::string(100000, ' ') + "\n\n" + kGood, {"f", "r.rpt"}, 0, {}},
      {"UTF-16", std::string("\xFF\xFE[\0{\0", 6), {"f", "r.rpt"}, 3,
       {"footing: p.json: the file is UTF-16 text"}},
      {"UTF-16 to a deck", std::string("\xFF\xFE[\0{\0", 6), {"deck", "f"}, 3,
       {"footing: p.json: the file is UTF-16 text"}},
      {"a JSON syntax error after a problem", "[" + kGood + ",\n {\"B\": }]",
       {"f", "r.rpt", "--json", "r.jsonl"}, 3,
       {"footing: p.json:2:8: problem 2 is not valid JSON"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    WriteFile(dir.File("p.json"), c.file);
    std::vector<std::string> args = c.args;
    std::replace(args.begin(), args.end(), std::string("f"), std::string("p.json"));
    const Ran run = Footing(dir.path(), args);
    EXPECT_EQ(run.status, c.status) << run.err;
    for (const std::string& line : c.lines) {
      EXPECT_TRUE(run.err.rfind(line, 0) == 0 || run.err.find("\n" + line) != std::string::npos)
          << "no line\n" << line << "\nin\n" << run.err;
    }
    if (c.lines.empty()) {
      EXPECT_EQ(run.err, "");
    }
  }
}

// The same problem given with a byte-order mark, after blanks, or with its
// load group as a number runs as the problem itself; the stop of a file
// that is no JSON from some point on is a record of the JSON results.
TEST(JsonProblems, WhatIsPassedOverRunsTheSame) {
  ScratchDir dir;
  WriteFile(dir.File("p.json"), kGood);
  ASSERT_EQ(Footing(dir.path(), {"p.json", "p.rpt"}).status, 0);
  const std::string report = MaskClock(ReadFile(dir.File("p.rpt")));
  std::string group = kGood;
  group.replace(group.find(R"("group": "1")"), 12, R"("group": 1)");
  for (const std::string& text : {"\xEF\xBB\xBF" + kGood, std::string(70000, '\n') + kGood, group}) {
    WriteFile(dir.File("q.json"), text);
    ASSERT_EQ(Footing(dir.path(), {"-f", "q.json", "q.rpt"}).status, 0);
    EXPECT_EQ(MaskClock(ReadFile(dir.File("q.rpt"))), report);
  }
  // A deck with a byte-order mark runs as the deck; check notes the mark.
  WriteFile(dir.File("d.dat"), Footing(dir.path(), {"deck", "p.json"}).out);
  WriteFile(dir.File("m.dat"), "\xEF\xBB\xBF" + ReadFile(dir.File("d.dat")));
  ASSERT_EQ(Footing(dir.path(), {"-f", "m.dat", "m.rpt"}).status, 0);
  EXPECT_EQ(MaskClock(ReadFile(dir.File("m.rpt"))), report);
  EXPECT_EQ(Footing(dir.path(), {"check", "-v", "m.dat"}).out.rfind(
                "m.dat: note: the file begins with a UTF-8 byte-order mark, which is passed over\n",
                0),
            0u);

  WriteFile(dir.File("s.json"), "[" + kGood + ",\n {\"B\": }]");
  EXPECT_EQ(Footing(dir.path(), {"-f", "s.json", "s.rpt", "--json", "s.jsonl"}).status, 3);
  const std::string jsonl = ReadFile(dir.File("s.jsonl"));
  const std::string last = jsonl.substr(jsonl.rfind('\n', jsonl.size() - 2) + 1);
  const Json record = Json::parse(last);
  EXPECT_EQ(record["outcome"], "unreadable");
  EXPECT_EQ(record["input"], nullptr);
  EXPECT_EQ(record["messages"][0].get<std::string>().rfind("s.json:2:8: problem 2", 0), 0u);
}

// `footing check` reads a JSON problem file as the run does: its findings
// by the problem and the field's key.
TEST(JsonProblems, CheckedByProblemAndField) {
  ScratchDir dir;
  std::string warned = kGood;
  warned.replace(warned.find(R"("group": "1")"), 12, R"("group": "7")");
  warned.replace(warned.find("\"WTS\": 0.12"), 11, "\"WTS\": 0.92");
  std::string rounded = kGood;
  rounded.replace(rounded.find("\"T\": 2"), 6, "\"T\": 2.12345");
  WriteFile(dir.File("p.json"), "[" + warned + ",\n" + kBad + ",\n" + rounded + "]");
  const Ran check = Footing(dir.path(), {"check", "p.json"});
  EXPECT_EQ(check.status, 3);
  EXPECT_EQ(check.out,
            "p.json:1: problem 1 (\"1\") \"WTS\": warning: WTS 0.92 kcf is outside 0.05 to 0.15 "
            "kcf, the range an engineer would use\n"
            "p.json:1: problem 1 (\"1\"), load case 1 \"group\": warning: load group '7' is not 1 "
            "to 5 or A: the group factor 1.0 is used\n"
            "p.json:2: problem 2 (\"2\"): error: \"B\": expected a number (ft), got the text "
            "\"10\" (the run leaves the problem out)\n"
            "p.json:2: problem 2 (\"2\"): error: \"FPCC\" is not a field of a problem (did you "
            "mean \"FPC\"?) (the run leaves the problem out)\n"
            "p.json:2: problem 2 (\"2\"): error: load case 1 \"PS\": 12345678 does not fit the 7 "
            "columns of its deck field (the run leaves the problem out)\n"
            "p.json:3: problem 3 (\"1\"): warning: \"T\": 2.12345 is rounded to 2.123 to fit the 5 "
            "columns of its deck field\n"
            "3 problems, 3 errors, 3 warnings\n");
  // UTF-16 is an error of the check too.
  WriteFile(dir.File("u.json"), std::string("\xFF\xFE[\0{\0", 6));
  EXPECT_EQ(Footing(dir.path(), {"check", "u.json"}).status, 3);
}

TEST(JsonProblems, FormsAndStreams) {
  ScratchDir dir;
  WriteFile(dir.File("p.json"), kGood);
  WriteFile(dir.File("d.dat"), Footing(dir.path(), {"deck", "p.json"}).out);

  // Told by content: a JSON problem file by any name, on standard input too.
  WriteFile(dir.File("problems.dat"), kGood);
  EXPECT_EQ(Footing(dir.path(), {"problems.dat"}).status, 0);
  EXPECT_EQ(MaskClock(ReadFile(dir.File("problems.rpt"))),
            MaskClock(Footing(dir.path(), {"d.dat", "-"}).out));
  EXPECT_EQ(MaskClock(Footing(dir.path(), {"-", "-"}, kGood).out),
            MaskClock(ReadFile(dir.File("problems.rpt"))));
  EXPECT_EQ(Footing(dir.path(), {"deck", "-"}, kGood).out, ReadFile(dir.File("d.dat")));
  EXPECT_EQ(Footing(dir.path(), {"deck", "--json", "-"}, ReadFile(dir.File("d.dat"))).out,
            Footing(dir.path(), {"deck", "--json", "d.dat"}).out);

  // An input of the form the command would write is refused.
  Ran r = Footing(dir.path(), {"deck", "d.dat"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err,
            "footing: 'd.dat' is not a JSON problem file (it does not begin with '[' or '{'); "
            "'footing deck --json d.dat' writes a deck as JSON\n");
  r = Footing(dir.path(), {"deck", "--json", "p.json"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err,
            "footing: 'p.json' is a JSON problem file already; 'footing deck p.json' writes it as "
            "a deck\n");
  r = Footing(dir.path(), {"deck", "missing.json"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "footing: cannot open 'missing.json': No such file or directory\n");
  EXPECT_EQ(Footing(dir.path(), {"deck"}).status, 1);

  // A deck without a problem that has a JSON form still gives a JSON file.
  WriteFile(dir.File("empty.dat"), "");
  EXPECT_EQ(Footing(dir.path(), {"deck", "--json", "empty.dat"}).out, "[\n]\n");
}

}  // namespace
}  // namespace footing_test
