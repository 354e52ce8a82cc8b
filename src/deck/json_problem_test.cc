/*
 * Checks the conversion between a JSON problem object and the fixed-column Problem a deck would
 * hold, in both directions. ProblemFromJson turns a parsed object into a Problem plus a list of
 * error texts, filling text fields to their column widths and code keys to their single letters.
 * ProblemToJson writes a Problem back as one line with keys in deck order, and the tests read that
 * line back to show nothing changes. CodeWordsOf gives the words behind each code key, and
 * WhyNoJsonForm gives the reason a read problem has no JSON form, or an empty text when it has
 * one.
 */
#include "deck/json_problem.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "problem/constants.h"

namespace footing {
namespace {

// Parses the text and converts the value in one step, so each case can be written as a JSON
// literal.
JsonProblem FromText(const std::string& text) { return ProblemFromJson(ProblemJson::parse(text)); }

// The members a problem needs beyond its number and title, without braces, so a test can splice
// further members before or after them.
const std::string kMinimal =
    R"("kind": "pile", "mode": "investigate", "method": "service-load", "loads": [{"PS": 1}])";

TEST(ProblemFromJson, FieldsAsTheDeckWouldHoldThem) {
  JsonProblem j = FromText(
      R"({"problem": 7, "title": "Pont à l'Été", "kind": "spread", "mode": "design",
          "method": "load-factor", "FPC": 3.5, "ASP": null, "NP": 4.0, "S": 2e0, "B": 6,
          "loads": [{"group": "2", "id": "W", "PS": 350, "VLF": -0.0},
                    {"id": " L ", "MTS": 0.1}]})");
  // The first error is streamed only when the assertion fails, so on success errors[0] is never
  // touched.
  ASSERT_TRUE(j.errors.empty()) << j.errors[0];
  const Problem& p = j.problem;
  EXPECT_EQ(p.PROBNO.view(), "   7");  // a number right-justified in columns 5-8
  // The title's 12 characters, three of them accented, take one byte each, and 8 blanks pad them
  // to the field's 20 columns.
  EXPECT_EQ(std::string(p.TITLE.data(), 20), "Pont \xE0 l'\xC9t\xE9        ");  // one byte a column
  EXPECT_TRUE(p.footing.SPTYPE == kWordS);
  EXPECT_TRUE(p.design.IDMODE == kWordD);
  EXPECT_TRUE(p.design.SLMODE == kWordL);
  EXPECT_EQ(p.design.FPC, 3.5f);
  EXPECT_EQ(p.design.ASP, 0.0f);  // null: the blank field
  EXPECT_EQ(p.footing.NP, 4);
  // 2e0 is a whole number in exponent form and is taken as 2.
  EXPECT_EQ(p.footing.S, 2);
  EXPECT_EQ(p.footing.B, 6.0f);
  // NLC counts the entries of "loads", 2 here, and every one of them is read.
  EXPECT_EQ(p.footing.NLC, 2);
  EXPECT_EQ(p.loads_read, 2);
  EXPECT_EQ(p.end, ReadEnd::kReady);
  EXPECT_EQ(p.loads[0].GR.view(), "2   ");
  EXPECT_EQ(p.loads[0].LDID.view(), "W   ");
  EXPECT_EQ(p.loads[0].service.P, 350.0f);
  // -0.0 keeps its negative sign rather than becoming a plain zero.
  EXPECT_TRUE(std::signbit(p.loads[0].factored.VL));
  EXPECT_EQ(p.loads[1].GR.view(), "    ");  // left out: blank, group factor 1.0
  // Blanks inside the text are kept: " L " keeps its leading blank and is padded on the right to
  // four columns.
  EXPECT_EQ(p.loads[1].LDID.view(), " L  ");
  EXPECT_EQ(p.loads[1].service.MT, 0.1f);  // the float nearest 0.1, as a deck field reads it
}

TEST(ProblemFromJson, ProblemNumbersRightJustified) {
  // Text shorter than four columns is right-justified ("201" gives " 201"), four-column text
  // stands as written, the empty text gives four blanks, and numbers follow the same rule.
  const struct {
    const char* json;
    const char* columns;
  } kCases[] = {{R"("201")", " 201"}, {R"("1")", "   1"}, {R"("A-12")", "A-12"},
                {R"("12  ")", "12  "}, {R"("")", "    "}, {"-999", "-999"},
                {"9999", "9999"},      {"0", "   0"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.json);
    JsonProblem j = FromText(std::string("{\"problem\": ") + c.json + ", " + kMinimal + "}");
    ASSERT_TRUE(j.errors.empty()) << j.errors[0];
    EXPECT_EQ(j.problem.PROBNO.view(), c.columns);
  }
}

// A pile investigation whose title begins in blanks, with a moment of 1e30, a negative zero and a
// second load with only PF and no group or id; the writer tests start from it.
Problem PileInvestigation() {
  JsonProblem j = FromText(
      R"({"problem": "12  ", "title": "  CAP Ø", "kind": "pile", "mode": "investigate",
          "method": "service-load", "P1MAX": 70, "P3MIN": -10.5, "B": 9.5, "D": 9.5, "T": 3,
          "DC": 2.5, "NP": 9, "BP": 3, "DP": 3,
          "loads": [{"group": "A", "id": "LC1", "PS": 400, "MTS": 1e30, "VTS": -0.0},
                    {"PF": 0.001}]})");
  EXPECT_TRUE(j.errors.empty());
  return j.problem;
}

// Keys in deck order; zeros and blanks left out; floats in their shortest
// form; a negative zero keeps its sign; text as it stands (a byte above
// 0x7F as its Latin-1 character).
TEST(ProblemToJson, OneLineInDeckOrder) {
  // 1e30 comes back as 1e+30 and 70 without a fraction, while "12  " stays a string with its
  // trailing blanks.
  EXPECT_EQ(ProblemToJson(PileInvestigation()),
            R"({"problem": "12  ", "title": "  CAP Ø", "kind": "pile", "mode": "investigate", )"
            R"("method": "service-load", "P1MAX": 70, "P3MIN": -10.5, "B": 9.5, "D": 9.5, )"
            R"("T": 3, "DC": 2.5, "NP": 9, "BP": 3, "DP": 3, "loads": [{"group": "A", )"
            R"("id": "LC1", "PS": 400, "MTS": 1e+30, "VTS": -0.0}, {"PF": 0.001}]})");
}

TEST(ProblemToJson, ReadsBackAsTheSameProblem) {
  const Problem p = PileInvestigation();
  JsonProblem back = FromText(ProblemToJson(p));
  ASSERT_TRUE(back.errors.empty()) << back.errors[0];
  // Compares the written texts rather than the structs, so every field the writer shows is checked
  // at once.
  EXPECT_EQ(ProblemToJson(back.problem), ProblemToJson(p));
  EXPECT_EQ(back.problem.PROBNO.view(), p.PROBNO.view());
  // The sign bit is checked apart, since -0.0 and 0.0 compare equal.
  EXPECT_TRUE(std::signbit(back.problem.loads[0].service.VT));
}

// The existing bars of an investigation: fields of the problem, written
// after the method and read back; any of them asks for the lower layer.
TEST(ProblemToJson, TheExistingBars) {
  Problem p = PileInvestigation();
  p.has_bars = true;
  p.bars.BOT = Word::Of("TRAN");
  p.bars.LSIZE = 11;
  p.bars.LNBAR = 22;
  p.bars.TSIZE = 8;
  p.bars.TSPAC = 6.5f;
  const std::string json = ProblemToJson(p);
  // The lower layer is written right after the method, and the bar fields after DP, before the
  // loads.
  EXPECT_NE(json.find(R"("method": "service-load", "lower_layer": "TRAN", )"), std::string::npos)
      << json;
  EXPECT_NE(json.find(R"("DP": 3, "LSIZE": 11, "LNBAR": 22, "TSIZE": 8, "TSPAC": 6.5, )"
                      R"("loads")"),
            std::string::npos)
      << json;
  JsonProblem back = FromText(json);
  ASSERT_TRUE(back.errors.empty()) << back.errors[0];
  EXPECT_TRUE(back.problem.has_bars);
  EXPECT_EQ(ProblemToJson(back.problem), json);
  // Without has_bars no lower_layer key is written.
  EXPECT_EQ(ProblemToJson(PileInvestigation()).find("lower_layer"), std::string::npos);

  const struct {
    std::string members;
    std::string error;
  } faults[] = {
      {R"("LSIZE": 8, "LNBAR": 12)",
       R"("lower_layer" is missing: the existing bars need their lower layer, "LONG" or "TRAN")"},
      {R"("lower_layer": "long", "LSIZE": 8)",
       R"("lower_layer": expected "LONG" or "TRAN", got the text "long")"},
      {R"("lower_layer": "LONG", "LNBAR": 12.5)",
       R"("LNBAR": expected a whole number, got 12.5)"},
  };
  for (const auto& f : faults) {
    // Each faulty set of members gives exactly one error, its wording checked in full; the
    // lower-case "long" is refused, not taken as "LONG".
    JsonProblem j = FromText("{" + kMinimal + ", " + f.members + "}");
    ASSERT_EQ(j.errors.size(), 1u) << f.members;
    EXPECT_EQ(j.errors[0], f.error);
  }
}

// Codes of a deck that only one word can stand for: any letter but D
// investigates, any but S is the load-factor method.
TEST(ProblemToJson, CodesAsTheProgramTakesThem) {
  Problem p = PileInvestigation();
  // A lower-case d is not D, so the problem is written as an investigation; a blank method letter
  // is not S, so it is load-factor.
  p.design.IDMODE = Word::Of("d");
  p.design.SLMODE = Word::Of(" ");
  const std::string json = ProblemToJson(p);
  EXPECT_NE(json.find(R"("mode": "investigate", "method": "load-factor")"), std::string::npos);
}

// Each word of a code key gives its letter in the problem read, and the
// problem written back gives the word again.
TEST(CodeWordsOf, TheWordsAndTheirLetters) {
  const struct {
    const char* key;
    std::vector<std::pair<std::string, std::string>> words;
  } kCases[] = {
      {"kind", {{"spread", "S"}, {"pile", "P"}}},
      {"mode", {{"design", "D"}, {"investigate", "I"}}},
      {"method", {{"service-load", "S"}, {"load-factor", "L"}}},
      {"loads", {}},
  };
  for (const auto& c : kCases) {
    std::vector<std::pair<std::string, std::string>> got;
    // "loads" is not a code key, so it has no words.
    for (const CodeWord& w : CodeWordsOf(c.key)) got.emplace_back(w.word, w.letter);
    EXPECT_EQ(got, c.words) << c.key;
    for (const auto& [word, letter] : c.words) {
      ProblemJson v = ProblemJson::parse("{" + kMinimal + "}");
      v[c.key] = word;
      JsonProblem j = ProblemFromJson(v);
      ASSERT_TRUE(j.errors.empty()) << word;
      // Picks the Word field the key fills, so the letter read can be compared with the expected
      // one.
      const Word& read = std::string(c.key) == "kind"   ? j.problem.footing.SPTYPE
                         : std::string(c.key) == "mode" ? j.problem.design.IDMODE
                                                        : j.problem.design.SLMODE;
      EXPECT_EQ(read.first(), letter[0]) << word;
      // Writing the problem back must give the same word again.
      EXPECT_NE(ProblemToJson(j.problem).find("\"" + word + "\""), std::string::npos) << word;
    }
  }
}

TEST(WhyNoJsonForm, ProblemsThatCannotRun) {
  Problem p = PileInvestigation();
  EXPECT_EQ(WhyNoJsonForm(p), "");
  p.footing.SPTYPE = Word::Of("X");
  EXPECT_EQ(WhyNoJsonForm(p), "its footing type \"X\" is neither S (spread) nor P (pile)");
  // The footing type is still X, yet the message speaks of the data error: how the read ended is
  // reported before the footing type.
  p.end = ReadEnd::kDataError;
  p.message.line_id = '2';
  EXPECT_EQ(WhyNoJsonForm(p), "its data fail their checks (DATA ERROR IN LINE 2)");
  p.end = ReadEnd::kOutOfOrder;
  p.message.line_id = '3';
  EXPECT_EQ(WhyNoJsonForm(p), "its lines are out of order (DATA OUT OF ORDER LINE 3)");
  p.end = ReadEnd::kEndOfDeck;
  // An end of deck inside the problem gives no line in the message.
  EXPECT_EQ(WhyNoJsonForm(p), "the deck ends inside it");
}

}  // namespace
}  // namespace footing
