/*
 * Tests JsonDeck and JsonProblemSource on JSON text held in memory. Convert drives a JsonDeck to
 * its end and collects the deck lines, the notices and the left-out count. The left-out test
 * places each bad problem between two good ones and compares the result with the deck of the two
 * good ones alone. RunSource passes any ProblemSource through RunProblems to a report writer and a
 * result keeper. That lets a JSON run be compared byte for byte with RunDeckText on the deck
 * Convert writes from the same file. The last test checks that text which is not JSON ends the run
 * after the problems before it have run.
 */
#include "deck/json_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/run_testing.h"

namespace footing {
namespace {

// A spread investigation that runs, as the parts of its JSON object.
const std::string kKeys =
    R"("kind": "spread", "mode": "investigate", "method": "service-load", "ASP": 4, "B": 10, )"
    R"("D": 8, "T": 2, "DC": 2)";
// One load case, reused by every problem below: group and id as text, PS and MLS as numbers.
const std::string kLoad = R"({"group": "1", "id": "DL", "PS": 200, "MLS": 100})";
const std::string kGood = "{" + kKeys + R"(, "loads": [)" + kLoad + "]}";

// What Convert collects: the concatenated deck lines, every notice in the order it was sent, and
// the final left-out count.
struct Converted {
  std::string deck;
  std::vector<Notice> notices;
  int left_out = 0;
};

// Reads problems until Next returns anything other than kProblem. The expectation on error() then
// asserts that the file as a whole raised no error, so each input here must be valid JSON.
Converted Convert(const std::string& json) {
  Converted c;
  MemorySource source(json);
  // The sink captures c by reference, so notices land in the Converted being returned.
  JsonDeck deck(&source, "p.json", [&c](const Notice& n) { c.notices.push_back(n); });
  std::string lines;
  while (deck.Next(&lines) == JsonDeck::Status::kProblem) c.deck += lines;
  EXPECT_EQ(deck.error(), "");
  c.left_out = deck.left_out();
  return c;
}

// The problem between two good ones, on line 2 of the file: it is left out
// with every fault named, and the two others are written.
TEST(JsonDeck, BadProblemsAreLeftOutWithTheirFaults) {
  // One character over the 72 the title may hold, per the expected fault below.
  const std::string title73(73, 'x');
  const struct {
    std::string problem;
    // Each text starts right after "problem 2", so a label such as ("7") belongs to it.
    std::string faults;  // the notice after "p.json:2: problem 2 ... is left out:"
  } kCases[] = {
      // Required keys.
      {R"({"mode": "investigate", "method": "service-load", "loads": [)" + kLoad + "]}",
       R"( is left out:
  "kind" is missing: expected "spread" or "pile")"},
      {"{" + kKeys + "}", R"( is left out:
  "loads" is missing: expected an array of 1 to 25 load cases)"},
      // Unknown keys: a typo, another case or punctuation, the other level's.
      {"{" + kKeys + R"(, "FPCC": 3, "loads": [)" + kLoad + "]}", R"( is left out:
  "FPCC" is not a field of a problem (did you mean "FPC"?))"},
      {"{" + kKeys + R"(, "P1 MAX": 60, "Title": "x", "loads": [)" + kLoad + "]}",
       R"( is left out:
  "P1 MAX" is not a field of a problem (did you mean "P1MAX"?)
  "Title" is not a field of a problem (did you mean "title"?))"},
      {"{" + kKeys + R"(, "colour": "red", "loads": [)" + kLoad + "]}", R"( is left out:
  "colour" is not a field of a problem)"},
      {"{" + kKeys + R"(, "PS": 100, "loads": [)" + kLoad + "]}", R"( is left out:
  "PS" is a field of a load case, not of a problem)"},
      {"{" + kKeys + R"(, "loads": [{"PSS": 1, "FPC": 3}]})", R"( is left out:
  load case 1 "FPC" is a field of the problem, not of a load case
  load case 1 "PSS" is not a field of a load case (did you mean "PS"?))"},
      // Wrong types.
      {"{" + kKeys + R"(, "FPC": "3.5", "HS": true, "loads": [)" + kLoad + "]}",
       R"( is left out:
  "FPC": expected a number (ksi), got the text "3.5"
  "HS": expected a number (ft), got true)"},
      {"{" + kKeys + R"(, "NP": 4.5, "loads": [)" + kLoad + "]}", R"( is left out:
  "NP": expected a whole number, got 4.5)"},
      {R"({"kind": "Spread", "mode": null, "method": 1, "loads": [)" + kLoad + "]}",
       R"( is left out:
  "kind": expected "spread" or "pile", got the text "Spread"
  "mode": expected "design" or "investigate", got null
  "method": expected "service-load" or "load-factor", got 1)"},
      {"{" + kKeys + R"(, "loads": {"PS": 1}})", R"( is left out:
  "loads": expected an array of 1 to 25 load cases, got an object)"},
      {"{" + kKeys + R"(, "loads": [5]})", R"( is left out:
  load case 1: expected an object (one load case), got 5)"},
      {"[" + kGood + "]", R"( is left out:
  expected an object (one problem), got an array)"},
      // Values out of their field's range: what its columns hold.
      // B is given twice here (kKeys has it): a fault of its own.
      {"{" + kKeys + R"(, "S": 12, "B": 123456, "loads": [{"PS": 12345678}]})", R"( is left out:
  "B" is given twice
  "S": 12 does not fit the 1 column of its deck field (0 to 9)
  "B": 123456 does not fit the 5 columns of its deck field
  load case 1 "PS": 12345678 does not fit the 7 columns of its deck field)"},
      {"{" + kKeys + R"(, "loads": []})", R"( is left out:
  "loads": expected an array of 1 to 25 load cases, got 0)"},
      {"{" + kKeys + R"(, "loads": [)" + [] {
         // kLoad once plus 25 more gives 26 load cases, one over the 25 allowed.
         std::string loads = kLoad;
         for (int i = 1; i < 26; ++i) loads += ", " + kLoad;
         return loads;
       }() + "]}",
       R"( is left out:
  "loads": expected an array of 1 to 25 load cases, got 26)"},
      {"{" + kKeys + R"(, "NLC": 2, "loads": [)" + kLoad + "]}", R"( is left out:
  "NLC": 2 is not the number of load cases in "loads" (1))"},
      {"{" + kKeys + R"(, "loads": [{"group": "12", "id": "TOOLONG"}, {"group": ""}]})",
       R"( is left out:
  load case 1 "group": expected one character, got 2 characters
  load case 1 "id": expected text of at most 4 characters, got 7 characters
  load case 2 "group": expected one character, got the text "")"},
      {"{" + kKeys + R"(, "title": ")" + title73 + R"(", "loads": [)" + kLoad + "]}",
       R"( is left out:
  "title": expected text of at most 72 characters, got 73 characters)"},
      {"{" + kKeys + R"(, "title": "a\u2014b", "loads": [)" + kLoad + "]}", R"( is left out:
  "title": the character U+2014 has no one-column form in a deck (U+0000 to U+00FF only))"},
      {"{" + kKeys + R"(, "title": "a\nb", "loads": [)" + kLoad + "]}", R"( is left out:
  "title": a line feed cannot stand inside a deck line)"},
      {"{" + kKeys + R"(, "problem": "12345", "loads": [)" + kLoad + "]}", R"( is left out:
  "problem": expected text of at most 4 characters or a whole number, got 5 characters)"},
      {"{" + kKeys + R"(, "problem": 10000, "loads": [)" + kLoad + "]}", R"( is left out:
  "problem": expected text of at most 4 characters or a whole number (-999 to 9999), got 10000)"},
      // The problem number, once read, names the problem.
      {"{" + kKeys + R"(, "problem": " 7", "FPC": [], "loads": [)" + kLoad + "]}",
       R"( ("7") is left out:
  "FPC": expected a number (ksi), got an array)"},
  };
  // Each case runs as three top-level objects, one per line, with the bad one in the middle.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.problem.substr(0, 120));
    Converted out = Convert(kGood + "\n" + c.problem + "\n" + kGood + "\n");
    // Only the middle problem is left out; its neighbours must still be written.
    EXPECT_EQ(out.left_out, 1);
    ASSERT_EQ(out.notices.size(), 1u);
    EXPECT_EQ(out.notices[0].kind, Notice::Kind::kLeftOut);
    // The notice names the file, the line where the problem begins (2) and its place in the file
    // (2).
    EXPECT_EQ(out.notices[0].text, "p.json:2: problem 2" + c.faults);
    // Equal to the deck of the two good problems alone: nothing of the left-out problem reaches
    // the output.
    EXPECT_EQ(out.deck, Convert(kGood + "\n" + kGood).deck);
  }
}

// A value rounded to fit its columns is told; the problem is written.
TEST(JsonDeck, RoundingIsTold) {
  // A JSON array holding one problem numbered 3, so every notice for it carries the label ("3").
  Converted out = Convert(R"([{"problem": 3, )" + kKeys +
                          R"(, "HS": 3.14159, "loads": [{"PS": 123456.7}]}])");
  // Rounding never leaves a problem out: the output is a warning, not a fault.
  EXPECT_EQ(out.left_out, 0);
  // One warning for each rounded value, in field order: the problem's HS before load case 1's PS.
  ASSERT_EQ(out.notices.size(), 2u);
  EXPECT_EQ(out.notices[0].kind, Notice::Kind::kWarning);
  // HS has 5 columns: 3.14159 becomes 3.142, which is exactly five characters.
  EXPECT_EQ(out.notices[0].text,
            "p.json:1: problem 1 (\"3\"): warning: \"HS\": 3.14159 is rounded to 3.142 to fit "
            "the 5 columns of its deck field");
  // PS has 7 columns: 123456.7 becomes 123457, which fills them as "123457." with its point.
  EXPECT_EQ(out.notices[1].text,
            "p.json:1: problem 1 (\"3\"): warning: load case 1 \"PS\": 123456.7 is rounded to "
            "123457 to fit the 7 columns of its deck field");
  // The deck carries the rounded values, not the originals.
  EXPECT_NE(out.deck.find("3.142"), std::string::npos);
  EXPECT_NE(out.deck.find("123457."), std::string::npos);
}

// Runs a source into a report, keeping the results.
TestRun RunSource(ProblemSource& source) {
  TestRun run;
  StringSink sink;
  {
    Report report(&sink);
    ReportWriter writer(&report, TestClock());
    KeepResults keep(&run.results);
    // Both writers receive each result: one prints the report, the other keeps the results for the
    // checks.
    ResultWriter* const writers[] = {&writer, &keep};
    run.failure = RunProblems(source, writers, &run.summary);
  }
  run.report = sink.text;
  return run;
}

// A JSON problem file runs as the deck written from it: the same report,
// data errors and their messages included, byte for byte.
TEST(JsonProblemSource, RunsAsTheDeckWrittenFromIt) {
  const std::string json =
      "[" + kGood + ",\n" +
      // T missing: a data error of line 2, as in the deck.
      R"({"problem": 2, "kind": "spread", "mode": "investigate", "method": "service-load",
          "ASP": 4, "B": 10, "D": 8, "DC": 2, "loads": [)" + kLoad + "]},\n" +
      // ASP missing: a data error of line 1.
      R"({"problem": 3, "kind": "spread", "mode": "design", "method": "load-factor", "B": 6,
          "D": 6, "T": 1.5, "DC": 2, "DB": 0.5, "DT": 0.25, "RBD": 1.5, "RDB": 1.5, "loads": [)" +
      kLoad + "]},\n" +
      R"({"problem": 4, "kind": "pile", "mode": "design", "method": "load-factor",
          "P1MAX": 70, "T": 3, "DC": 2, "DT": 0.25, "loads": [)" + kLoad + "," + kLoad + "]}]\n";
  std::vector<Notice> notices;
  MemorySource json_bytes(json);
  JsonProblemSource source(&json_bytes, "p.json", [&](const Notice& n) { notices.push_back(n); });
  TestRun from_json = RunSource(source);
  // The deck written from the same JSON is run as ordinary deck text, for comparison.
  const std::string deck = Convert(json).deck;
  TestRun from_deck = RunDeckText(deck);

  // Every problem can be written as a deck. The two data errors come from reading the deck lines,
  // not from the conversion, so no notice is sent.
  EXPECT_TRUE(notices.empty());
  EXPECT_FALSE(from_json.failure);
  EXPECT_EQ(from_json.report, from_deck.report);
  ASSERT_EQ(from_json.results.size(), 4u);
  EXPECT_EQ(from_json.results[1].outcome(), Outcome::kDataError);
  EXPECT_EQ(from_json.results[2].outcome(), Outcome::kDataError);
  EXPECT_NE(from_json.report.find("DATA ERROR IN LINE 2 PROBLEM    2"), std::string::npos);
  EXPECT_NE(from_json.report.find("DATA ERROR IN LINE 1 PROBLEM    3"), std::string::npos);
  // Each problem is placed by the line of the file where it begins.
  const int lines[] = {1, 2, 4, 6};
  // header_line is the line of the file where the problem begins, not a line of the deck written
  // from it.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(from_json.results[i].problem.header_line, lines[i]);
}

TEST(JsonProblemSource, AFileThatIsNotJsonStopsTheRun) {
  const std::string json = kGood + "\n{\"kind\": }\n" + kGood;
  MemorySource bytes(json);
  // No notice sink is given: a file that is not JSON is reported through the run's failure.
  JsonProblemSource source(&bytes, "p.json", nullptr);
  TestRun run = RunSource(source);
  ASSERT_TRUE(run.failure);
  // Invalid JSON ends the run with the deck exit status, and its message names the file, line and
  // column.
  EXPECT_EQ(run.failure->status, kExitDeck);
  EXPECT_EQ(run.failure->message,
            "p.json:2:10: problem 2 is not valid JSON: syntax error while parsing value - "
            "unexpected '}'; expected '[', '{', or a literal");
  // Only the first problem ran; the third, valid as it is, is not reached.
  EXPECT_EQ(run.results.size(), 1u);  // the problem before it ran
}

}  // namespace
}  // namespace footing
