#include "export/results_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "testing/run_testing.h"
#include "deck/catalogue.h"

namespace footing {
namespace {

using nlohmann::json;

// A 10 x 8 x 2 ft spread footing investigated by the service-load method
// under one group-2 load case: FC, N and the pile fields take their defaults.
const char kSpread[] =
    "*K72   1SPREAD, \"TEN BY EIGHT\"\n"
    "1IS     3.0  40.0      20.00.12  4.0  3.0\n"
    "2S 1 10.0  8.0  2.0  2.0  2.0  3.0\n"
    "32DL    200.0               100.0        300.0               150.0\n";

json Record(const Result& r) { return json::parse(ResultJson(r)); }

std::string WithFootingLine(const char* line) {
  std::string deck = kSpread;
  deck.replace(deck.find("2S 1 10.0"), 9, line);
  return deck;
}

// The names the JSON problem form gives the fields of the three data lines:
// every numeric field of the catalogue but NLC, the length of "loads".
std::set<std::string> CatalogueNames(DeckLine line) {
  std::set<std::string> names;
  for (const DeckField& f : CatalogueLine(line)) {
    if (f.format.find('A') == std::string_view::npos && f.name != "NLC") {
      names.insert(std::string(f.name));
    }
  }
  return names;
}

TEST(ResultsJson, HeaderUnitsFollowTheCatalogue) {
  json header = json::parse(ResultsJsonHeader());
  EXPECT_EQ(header["footing-results"], 1);
  EXPECT_EQ(header["version"], "1.1.0");
  const struct {
    DeckLine line;
    const char* table;
  } kTables[] = {
      {DeckLine::kDesign, "input"}, {DeckLine::kFooting, "input"}, {DeckLine::kLoad, "loads"}};
  for (const auto& t : kTables) {
    for (const DeckField& f : CatalogueLine(t.line)) {
      if (!CatalogueNames(t.line).contains(std::string(f.name))) continue;
      EXPECT_EQ(header["units"][t.table][std::string(f.name)], UnitName(f.unit)) << f.name;
    }
  }
  EXPECT_EQ(header["units"]["governing"]["P1"]["pile"], "kips");
  EXPECT_EQ(header["units"]["checks"]["moment"], "kip-ft/ft");
}

TEST(ResultsJson, InputHasTheSharedProblemForm) {
  json input = Record(RunDeckText(kSpread).last())["input"];
  std::set<std::string> expected = {"problem", "title", "kind",     "mode",
                                    "method",  "loads", "defaulted"};
  for (DeckLine line : {DeckLine::kDesign, DeckLine::kFooting})
    expected.merge(CatalogueNames(line));
  std::set<std::string> keys;
  for (const auto& item : input.items()) keys.insert(item.key());
  EXPECT_EQ(keys, expected);
  std::set<std::string> load_keys = CatalogueNames(DeckLine::kLoad);
  load_keys.insert({"group", "id"});
  std::set<std::string> got;
  for (const auto& item : input["loads"][0].items()) got.insert(item.key());
  EXPECT_EQ(got, load_keys);
}

TEST(ResultsJson, InvestigatedSpreadFooting) {
  json r = Record(RunDeckText(kSpread).last());
  EXPECT_EQ(r["problem"], "1");
  EXPECT_EQ(r["line"], 1);
  EXPECT_EQ(r["title"], "SPREAD, \"TEN BY EIGHT\"");
  EXPECT_EQ(r["kind"], "spread");
  EXPECT_EQ(r["mode"], "investigate");
  EXPECT_EQ(r["method"], "service-load");
  EXPECT_EQ(r["rotated"], false);
  EXPECT_EQ(r["outcome"], "investigated");

  const json& in = r["input"];
  EXPECT_EQ(in["FPC"], 3);
  EXPECT_EQ(in["FC"], 1.2);  // 0.4 x 3.0 in floats is the float nearest 1.2
  EXPECT_EQ(in["FS"], 20);
  EXPECT_EQ(in["WTS"], 0.12);
  EXPECT_EQ(in["ASP"], 4);
  EXPECT_EQ(in["CP"], 1.25);
  EXPECT_EQ(in["B"], 10);
  EXPECT_EQ(in["NP"], 0);
  EXPECT_EQ(in["defaulted"], json({"N", "FC", "CP", "PSMIN", "PSMAX", "DPL"}));
  EXPECT_EQ(in["loads"], json::parse(R"([{"group":"2","id":"DL","PS":200,"MTS":0,"VTS":0,
      "MLS":100,"VLS":0,"PF":300,"MTF":0,"VTF":0,"MLF":150,"VLF":0}])"));

  ASSERT_EQ(r["governing"].size(), 7u);
  const char* kLabels[] = {"MAX.P1", "MAX.MT", "MAX.VT", "MAX.VP", "MAX.ML", "MAX.VL", "MAX.P3"};
  for (int i = 0; i < 7; ++i) {
    const json& row = r["governing"][i];
    EXPECT_EQ(row["label"], kLabels[i]);
    EXPECT_EQ(row["load_case"], 1);
    EXPECT_EQ(row["id"], "DL");
    EXPECT_EQ(row["group"], "2");
    EXPECT_EQ(row["P"], 200);
    EXPECT_EQ(row["ML"], 100);
    EXPECT_EQ(row["GF"], 1.25);
  }
  const json& result = r["result"];
  EXPECT_EQ(result["B"], 10);
  EXPECT_EQ(result["D"], 8);
  EXPECT_EQ(result["T"], 2);
  EXPECT_TRUE(result["NP"].is_null());
  EXPECT_EQ(result["lower"]["direction"], "LONG");  // ML alone bends the footing
  EXPECT_EQ(result["upper"]["direction"], "TRAN");

  ASSERT_EQ(r["checks"].size(), 7u);
  EXPECT_EQ(r["checks"][0]["name"], "soil-pressure");
  EXPECT_EQ(r["checks"][0]["capacity"], 5);  // ASP 4 ksf raised by group 2's 1.25
  EXPECT_EQ(r["checks"][0]["ratio"], result["P1/PA"]);
  EXPECT_EQ(r["messages"], json::array());
}

// How a problem ended, in the words of the records.
TEST(ResultsJson, Outcomes) {
  const struct {
    std::string deck;
    const char* outcome;
    const char* message;  // its message line, if any
  } kCases[] = {
      {kSpread, "investigated", nullptr},
      {WithFootingLine("2S 0 10.0"), "data-error", "DATA ERROR IN LINE 2 PROBLEM    1"},
      {WithFootingLine("2X 1 10.0"), "not-run", nullptr},
      {WithFootingLine("31 1 10.0"), "out-of-order", "DATA OUT OF ORDER LINE 3 PROBLEM    1"},
      {std::string(kSpread).substr(0, std::string(kSpread).find("2S")), "end-of-deck",
       "DATA OUT OF ORDER LINE 1 PROBLEM    1"},
  };
  for (const auto& c : kCases) {
    json r = Record(RunDeckText(c.deck).last());
    EXPECT_EQ(r["outcome"], c.outcome);
    EXPECT_EQ(r["messages"], c.message ? json({c.message}) : json::array()) << c.outcome;
    if (std::string(c.outcome) != "investigated") {
      EXPECT_TRUE(r["result"].is_null()) << c.outcome;
      EXPECT_TRUE(r["governing"].is_null()) << c.outcome;
      EXPECT_EQ(r["checks"], json::array()) << c.outcome;
    }
  }
}

// Before the footing-data line nothing of it is known: its fields are null.
TEST(ResultsJson, FieldsOfLinesNotRead) {
  json r = Record(RunDeckText(WithFootingLine("31 1 10.0")).last());
  EXPECT_EQ(r["input"]["FPC"], 3);
  EXPECT_TRUE(r["input"]["B"].is_null());
  EXPECT_TRUE(r["input"]["NP"].is_null());
  EXPECT_TRUE(r["kind"].is_null());
  EXPECT_EQ(r["input"]["loads"], json::array());
}

// A pile footing with fewer than 4 piles is worked with 4, and says so; one
// with exactly 4 read has nothing raised.
TEST(ResultsJson, PilesRaisedToFour) {
  const struct {
    const char* NP;  // columns 35-36
    bool raised;
  } cases[] = {{" 2", true}, {" 3", true}, {" 4", false}};
  for (const auto& c : cases) {
    std::string deck =
        "*K72   2\n"
        "1IL                                   3.0                 150.0\n"
        "2P 1  7.5  7.5  3.0  2.0  2.0      2   2.5  2.5\n"
        "31DL    400.0               100.0        560.0               140.0\n";
    deck.replace(deck.find("\n2P") + 1 + 34, 2, c.NP);
    json r = Record(RunDeckText(deck).last());
    EXPECT_EQ(r["input"]["NP"], 4) << c.NP;
    const json& defaulted = r["input"]["defaulted"];
    EXPECT_EQ(!defaulted.empty() && defaulted.back() == "NP", c.raised) << c.NP;
    EXPECT_EQ(r["result"]["NP"], 4);
  }
}

// A footing thinner than its cover has no depth for bars: the capacities are
// zero, the ratios of the section checks infinite, written as null with a
// note each.
TEST(ResultsJson, NotFiniteRatiosAreNullWithANote) {
  const char kThin[] =
      "*K721001SPREAD FOOTING THINNER THAN ITS COVER\n"
      "1IS                        0.12  4.0 24.0\n"
      "2S 1 10.0  8.0  2.0  2.0  2.0  3.0\n"
      "31DL    200.0               100.0        300.0               150.0\n";
  json r = Record(RunDeckText(kThin).last());
  EXPECT_EQ(r["result"]["lower"]["note"], "no-depth");
  EXPECT_EQ(r["checks"][1]["capacity"], 0);
  EXPECT_TRUE(r["checks"][1]["ratio"].is_null());
  const json& messages = r["messages"];
  ASSERT_EQ(messages.size(), 7u);
  EXPECT_EQ(messages[0],
            "**** FOOTING THICKNESS LEAVES NO EFFECTIVE DEPTH BELOW THE COVER: NO REINFORCEMENT "
            "DESIGNED ****");
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(messages[i], "checks[" + std::to_string(i) + "].ratio is not a finite number (inf)");
  }
}

// No number stands in for a value the program has not got. Twenty million
// kips pulling four piles up leave every pile load and footing force beyond
// the table's initial -99999.9: no case fills MAX.P1 to MAX.VL, and the
// report prints P1/PA, -99999.9 / 50, as asterisks. An overload of 400,000
// kips on a 10 x 8 ft footing gives a P1/PA of some 1,250, too wide for the
// report's field: asterisks too. Each is null with a note.
TEST(ResultsJson, RatiosTheReportCannotPrintAreNullWithANote) {
  const struct {
    const char* what;
    const char* deck;
    const char* note;
  } cases[] = {
      {"no case filled MAX.P1",
       "*K72   2\n"
       "1IS                                                        50.0\n"
       "2P 1  7.5  7.5  3.0  2.0  2.0      4   2.5  2.5\n"
       "31UP  -2.0E7\n",
       "result.P1/PA is null: no load case filled MAX.P1"},
      {"beyond the field",
       "*K72   3\n"
       "1IS     3.0  40.0      20.00.12  4.0  3.0\n"
       "2S 1 10.0  8.0  2.0  2.0  2.0  3.0\n"
       "31DL    4.0E5\n",
       "is beyond the report's field (asterisks)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestRun run = RunDeckText(c.deck);
    ASSERT_NE(run.report.find("*******"), std::string::npos) << run.report;
    json r = Record(run.last());
    EXPECT_TRUE(r["result"]["P1/PA"].is_null());
    bool noted = false;
    for (const json& m : r["messages"]) {
      noted = noted || m.get<std::string>().find(c.note) != std::string::npos;
    }
    EXPECT_TRUE(noted) << r["messages"];
  }
  // The checks of the rows no case filled have no demand and no verdict.
  json r = Record(RunDeckText(cases[0].deck).last());
  const json& soil = r["checks"][0];
  EXPECT_EQ(soil["name"], "pile-load");
  EXPECT_TRUE(soil["load_case"].is_null());
  EXPECT_TRUE(soil["demand"].is_null());
  EXPECT_TRUE(soil["ratio"].is_null());
  EXPECT_TRUE(soil["ok"].is_null());
  EXPECT_EQ(soil["capacity"], 50);
}

TEST(ResultsJson, LineWhereAHeaderWasDue) {
  DeckMessage m{DeckMessage::Kind::kOutOfOrder, '3', Word::Of("  12")};
  json r = json::parse(DeckMessageJson(m));
  EXPECT_EQ(r["problem"], "12");
  EXPECT_EQ(r["outcome"], "out-of-order");
  EXPECT_TRUE(r["input"].is_null());
  EXPECT_TRUE(r["line"].is_null());
  EXPECT_EQ(r["messages"], json({"DATA OUT OF ORDER LINE 3 PROBLEM   12"}));
}

}  // namespace
}  // namespace footing
