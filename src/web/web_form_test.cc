#include "web/web_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "solve/run.h"
#include "testing/run_testing.h"
#include "web/web_run.h"

namespace footing {
namespace {

using Json = nlohmann::json;

const std::string kSpread(kTwoCaseSpreadDesign);
const std::string kPiles(kOneCasePileInvestigation);

std::tm Clock() {
  std::string error;
  return *ClockAtEpoch(1204726079, &error);
}

std::string ReportOf(const std::string& deck) { return RunDeck(deck, "deck.dat", Clock()).report; }

// The form of a problem read from a deck, written back as deck lines, runs
// to the same report as the deck.
TEST(LinesOfForm, TheFormOfADeckRunsAsTheDeck) {
  for (const std::string& deck : {kSpread, kPiles}) {
    std::string error;
    const std::vector<DeckForm> forms = FormsOfDeck(deck, "deck.dat", &error);
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(error, "");
    ASSERT_EQ(forms[0].why, "");
    const FormLines lines = LinesOfForm(forms[0].form);
    ASSERT_TRUE(lines.ok) << forms[0].form;
    EXPECT_TRUE(lines.marks.empty()) << lines.marks[0].message;
    EXPECT_EQ(ReportOf(lines.lines), ReportOf(deck));
  }
}

// The numbers of a form are the texts a user types, and the codes the
// words of the lists: a form with "3" for FPC is 3 ksi, written 3.0.
TEST(LinesOfForm, TypedTextsAndChosenWords) {
  Json form = Json::parse(FormsOfDeck(kSpread, "d", nullptr).at(0).form);
  EXPECT_EQ(form["FPC"], "3.5");
  EXPECT_EQ(form["mode"], "design");
  EXPECT_EQ(form["kind"], "spread");
  EXPECT_EQ(form["loads"].size(), 2u);
  EXPECT_EQ(form["loads"][1]["group"], "2");
  EXPECT_EQ(form["loads"][1]["PS"], "350");
  form["FPC"] = " 3 ";
  form["mode"] = "investigate";
  const FormLines lines = LinesOfForm(form.dump());
  ASSERT_TRUE(lines.ok);
  // Column 2 (I/D) and columns 7-11 (FPC, F5.3) of the design-data line:
  // the shortest text of 3 with its decimal point, to the right.
  const std::string design = lines.lines.substr(lines.lines.find("\n1") + 1, 12);
  EXPECT_EQ(design, "1IL      3. ");
}

// Each fault of a field is marked on that field, in the words the program
// uses for it elsewhere.
TEST(LinesOfForm, MarksOnTheirFields) {
  const struct {
    const char* key;
    int load;  // 0: a field of the problem
    const char* text;
    bool ok;  // the lines are still made
    Severity severity;
    const char* words;
  } kCases[] = {
      {"FPC", 0, "3,5", false, Severity::kError, "\"3,5\" is not a number"},
      {"B", 0, "1e", false, Severity::kError, "\"1e\" is not a number"},
      // F7.3 holds 7 characters with the decimal point: 12345678 cannot fit.
      {"PS", 2, "12345678", false, Severity::kError, "does not fit"},
      // The check's own range of FPC (2 to 12 ksi).
      {"FPC", 0, "30", true, Severity::kWarning,
       "FPC 30 ksi is outside 2 to 12 ksi, the range an engineer would use"},
  };
  for (const auto& c : kCases) {
    Json form = Json::parse(FormsOfDeck(kSpread, "d", nullptr).at(0).form);
    if (c.load > 0) {
      form["loads"][c.load - 1][c.key] = c.text;
    } else {
      form[c.key] = c.text;
    }
    const FormLines lines = LinesOfForm(form.dump());
    EXPECT_EQ(lines.ok, c.ok) << c.text;
    ASSERT_EQ(lines.marks.size(), 1u) << c.text;
    EXPECT_EQ(lines.marks[0].key, c.key);
    EXPECT_EQ(lines.marks[0].load, c.load);
    EXPECT_EQ(lines.marks[0].severity, c.severity);
    EXPECT_NE(lines.marks[0].message.find(c.words), std::string::npos) << lines.marks[0].message;
  }
}

// Forms no page makes, as a script could send them: each gets lines or
// marks, never a fault.
TEST(LinesOfForm, HostileForms) {
  const std::string form = FormsOfDeck(kSpread, "d", nullptr).at(0).form;
  auto with = [&](const char* key, const Json& value) {
    Json f = Json::parse(form);
    f[key] = value;
    return f.dump();
  };
  auto with_load = [&](const char* key, const Json& value) {
    Json f = Json::parse(form);
    f["loads"][0][key] = value;
    return f.dump();
  };
  const std::string kForms[] = {
      with("FPC", "1e40"),          with("FPC", "-1e-40"),       with("FPC", 3.5),
      with("FPC", Json::array()),   with("FPC", nullptr),        with("NP", "99999999999999999999"),
      with("loads", Json::array()), with("loads", "none"),       with("loads", Json::array({1, 2})),
      with("mode", "d"),            with("kind", 7),             with("title", std::string(300, 'T')),
      with("problem", "12345"),     with("unknown", "1"),        with_load("group", "9"),
      with_load("PS", "1e9"),       with_load("id", "TOO LONG"), with_load("MTS", Json::object()),
      with("FPC", 1e300),           with_load("PS", -1e300),  // numbers beyond any float
      // A whole number of the wrong type, and a text cut in a message where
      // a character of two bytes begins: both aborted the engine once.
      with("NLC", "1"),             with("NLC", true),           with("NLC", Json::array()),
      with("NLC", Json::object()),  with("kind", "aaaaaaaaaaaaaaaaaaaaaaa\u00e9"),
      with_load("group", 1),        with_load("group", 12),      with_load("group", "aaaaaaaaaaaaaaaaaaaaaaa\u00e9"),
  };
  for (const std::string& text : kForms) {
    const FormLines lines = LinesOfForm(text);
    EXPECT_TRUE(lines.ok || !lines.marks.empty()) << text.substr(0, 200);
  }
  // Twenty-six load cases: one more than a problem may have.
  Json f = Json::parse(form);
  while (f["loads"].size() < 26) f["loads"].push_back(f["loads"][0]);
  const FormLines lines = LinesOfForm(f.dump());
  EXPECT_FALSE(lines.marks.empty());
}

TEST(LinesOfForm, NotAFormAtAll) {
  for (const char* text : {"", "[1]", "{\"loads\": 3", "\"x\""}) {
    const FormLines lines = LinesOfForm(text);
    EXPECT_FALSE(lines.ok) << text;
    EXPECT_FALSE(lines.marks.empty()) << text;
  }
}

// Fields the problem does not read are idle: the pile data of a spread
// footing, the spread data of a pile cap.
TEST(LinesOfForm, IdleFields) {
  auto idle = [](const std::string& deck) {
    return LinesOfForm(FormsOfDeck(deck, "d", nullptr).at(0).form).idle;
  };
  auto has = [](const std::vector<std::string>& keys, const char* key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  };
  const std::vector<std::string> spread = idle(kSpread);
  const std::vector<std::string> piles = idle(kPiles);
  EXPECT_TRUE(has(spread, "NP"));
  EXPECT_FALSE(has(spread, "FPC"));
  EXPECT_FALSE(has(piles, "NP"));
  EXPECT_FALSE(has(piles, "FPC"));
}

TEST(FormFields, ListsOfWordsAndCodes) {
  std::vector<std::string> keys;
  for (const FormField& f : FormFields()) keys.push_back(f.key);
  // Deck order: the header, the design data, the footing data, a load case,
  // the existing bars.
  EXPECT_EQ(keys.front(), "problem");
  EXPECT_EQ(keys[2], "mode");
  EXPECT_EQ(keys.back(), "TSPAC");
  EXPECT_NE(std::find(keys.begin(), keys.end(), "VLF"), keys.end());
  for (const FormField& f : FormFields()) {
    if (f.key == "mode") {
      ASSERT_EQ(f.choices.size(), 2u);
      EXPECT_EQ(f.choices[0].value, "design");
      EXPECT_EQ(f.choices[1].value, "investigate");
    }
    if (f.key == "FPC") {
      EXPECT_TRUE(f.choices.empty());
      EXPECT_EQ(f.width, 5);  // columns 7-11
    }
  }
}

// The existing bars of a pile investigation in the form: read from its
// deck, written back as its bars line, left blank for none, and the check's
// findings on that line marked on their fields.
TEST(LinesOfForm, TheExistingBars) {
  const std::string deck = std::string(kPiles) + "4TRAN 8 10      6     6.\n";
  const std::vector<DeckForm> forms = FormsOfDeck(deck, "deck.dat", nullptr);
  ASSERT_EQ(forms.size(), 1u);
  Json form = Json::parse(forms[0].form);
  EXPECT_EQ(form["lower_layer"], "TRAN");
  EXPECT_EQ(form["LSIZE"], "8");
  EXPECT_EQ(form["LNBAR"], "10");
  EXPECT_EQ(form["TSPAC"], "6");
  FormLines lines = LinesOfForm(form.dump());
  ASSERT_TRUE(lines.ok);
  EXPECT_TRUE(lines.marks.empty()) << lines.marks[0].message;
  EXPECT_EQ(ReportOf(lines.lines), ReportOf(deck));

  // 70 bars #8 take 70 in of the 90 across D = 7.5 ft: they fit; 91 do not.
  form["LNBAR"] = "91";
  lines = LinesOfForm(form.dump());
  ASSERT_TRUE(lines.ok);
  ASSERT_EQ(lines.marks.size(), 1u);
  EXPECT_EQ(lines.marks[0].key, "LNBAR");
  EXPECT_EQ(lines.marks[0].load, 0);
  EXPECT_NE(lines.marks[0].message.find("do not fit"), std::string::npos);

  for (const char* key : {"lower_layer", "LSIZE", "LNBAR", "LSPAC", "TSIZE", "TNBAR", "TSPAC"}) {
    form[key] = "";
  }
  lines = LinesOfForm(form.dump());
  ASSERT_TRUE(lines.ok);
  EXPECT_EQ(lines.lines.find("\n4"), std::string::npos) << lines.lines;
  EXPECT_EQ(ReportOf(lines.lines), ReportOf(std::string(kPiles)));
  // A blank lower layer comes first among its choices.
  for (const FormField& f : FormFields()) {
    if (f.key != "lower_layer") continue;
    ASSERT_EQ(f.choices.size(), 3u);
    EXPECT_EQ(f.choices[0].value, "");
    EXPECT_EQ(f.choices[1].value, "LONG");
  }
}

TEST(FormsOfDeck, EveryProblemInDeckOrder) {
  std::string error;
  const std::vector<DeckForm> forms =
      FormsOfDeck(kSpread + kPiles + "*K72  77CUT SHORT\n", "d", &error);
  ASSERT_EQ(forms.size(), 3u);
  EXPECT_EQ(forms[0].line, 1);
  EXPECT_EQ(forms[0].label, "201");
  EXPECT_EQ(forms[0].title, "ABUTMENT");
  EXPECT_EQ(forms[1].line, 6);
  EXPECT_NE(forms[1].form, "");
  EXPECT_EQ(forms[2].label, "77");
  EXPECT_EQ(forms[2].form, "");
  EXPECT_NE(forms[2].why, "");
  // The page's focus: the form of the third problem alone.
  const std::vector<DeckForm> focused =
      FormsOfDeck(kSpread + kPiles + "*K72  77CUT SHORT\n", "d", &error, 2);
  ASSERT_EQ(focused.size(), 3u);
  EXPECT_EQ(focused[0].form, "");
  EXPECT_EQ(focused[0].why, "");
  EXPECT_EQ(focused[1].form, forms[1].form);
  EXPECT_EQ(focused[2].why, forms[2].why);
  // A field that is not a number stops the reading, as it stops a run.
  const std::vector<DeckForm> cut = FormsOfDeck(kSpread + "*K72   9\n1IS     3.0  4X.0\n", "d", &error);
  EXPECT_EQ(cut.size(), 2u);
  EXPECT_NE(error, "");
}

TEST(FormNumber, TheTextsOfANumber) {
  const struct {
    const char* text;
    bool ok;
    float value;
  } kCases[] = {
      {"3", true, 3.0f},        {" 3.5 ", true, 3.5f},   {"-0.25", true, -0.25f},
      {"+.5", true, 0.5f},      {"1E2", true, 100.0f},   {"1d-1", true, 0.1f},
      {"2.", true, 2.0f},       {"", false, 0},          {".", false, 0},
      {"1.2.3", false, 0},      {"1e", false, 0},        {"3 5", false, 0},
      {"0x10", false, 0},       {"inf", false, 0},       {"-", false, 0},
  };
  for (const auto& c : kCases) {
    float v = -1;
    EXPECT_EQ(FormNumber(c.text, &v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

}  // namespace
}  // namespace footing
