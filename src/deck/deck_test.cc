#include "deck/problem_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "deck/data_rules.h"
#include "testing/run_testing.h"

namespace footing {
namespace {

// Builds a deck line from (last column, text) pairs, each text
// right-justified so that it ends in its column.
std::string Line(std::initializer_list<std::pair<int, const char*>> fields) {
  std::string line;
  for (const auto& [last, text] : fields) {
    int first = last - static_cast<int>(std::string_view(text).size()) + 1;
    if (static_cast<int>(line.size()) < last) line.resize(last, ' ');
    line.replace(first - 1, last - first + 1, text);
  }
  return line + "\n";
}

// End columns of the fields.
enum DesignCol { dN = 6, dFPC = 11, dFY = 17, dFC = 22, dFS = 27, dWTS = 31, dASP = 36, dCL = 41,
                 dCP = 46, dPSMIN = 49, dPSMAX = 53, dDPL = 57, dP1MAX = 63, dP3MIN = 69 };
enum FootCol { fNLC = 4, fB = 9, fD = 14, fT = 19, fBC = 24, fDC = 29, fHS = 34, fNP = 36,
               fS = 37, fBP = 42, fDP = 47, fDB = 51, fDD = 55, fDT = 59, fRBD = 63, fRDB = 67 };
enum LoadCol { lPS = 13, lMTS = 20, lVTS = 26, lMLS = 33, lVLS = 39, lPF = 46, lMTF = 53,
               lVTF = 59, lMLF = 66, lVLF = 72 };

const std::string kHeader = "*K72  12TEST PROBLEM\n";
// A footing line of type X: read and checked like a spread footing, but no
// driver runs, so the result holds the input as read.
const std::string kFooting = Line({{1, "2"}, {2, "X"}, {fNLC, "1"}, {fB, "10.0"}, {fD, "8.0"},
                                   {fT, "2.0"}, {fBC, "2.0"}, {fDC, "3.0"}});
const std::string kLoad = Line({{1, "3"}, {2, "1"}, {4, "DL"}, {lPS, "100.0"}, {lMTS, "10.0"},
                                {lVTS, "1.0"}, {lMLS, "20.0"}, {lVLS, "2.0"}, {lPF, "150.0"},
                                {lMTF, "15.0"}, {lVTF, "1.5"}, {lMLF, "30.0"}, {lVLF, "3.0"}});

TEST(DesignData, DefaultsInTheirOrder) {
  TestRun run = RunDeckText(kHeader + "1\n" + kFooting + kLoad);
  ASSERT_FALSE(run.failure);
  const DesignValues& s = run.last().values.design;
  EXPECT_EQ(s.mode, Mode::kInvestigate);
  EXPECT_EQ(s.method, Method::kLoadFactor);
  EXPECT_EQ(s.FPC, 3.0f);
  EXPECT_FLOAT_EQ(s.FC, 1.2f);  // 0.4 f'c
  EXPECT_EQ(s.FY, 40.0f);
  EXPECT_EQ(s.FS, 20.0f);
  // Ec = 57619.03 sqrt(3000) / 1000 = 3155.924 ksi; n = 29000 / Ec.
  EXPECT_NEAR(s.N, 9.189067f, 1e-5);
  EXPECT_EQ(s.WTS, 0.11f);
  EXPECT_EQ(s.CL, 3.0f);
  EXPECT_EQ(s.PSMIN, 2.5f);
  EXPECT_EQ(s.PSMAX, 5.0f);
  EXPECT_EQ(s.CP, 1.25f);
  EXPECT_EQ(s.DPL, 1.0f);
  EXPECT_EQ(s.ASP, 0.0f);
  EXPECT_EQ(s.P1MAX, 0.0f);
  // Every field that takes a default took it.
  for (int f = 0; f < kDefaultFields; ++f) EXPECT_TRUE(s.Defaulted(DefaultField(f))) << f;
  EXPECT_NEAR(s.SQFC, 0.05477226f, 1e-8);  // sqrt(3000 psi) in ksi
  EXPECT_NEAR(s.VC, 0.05203364f, 1e-8);    // 0.95 sqrt(f'c)
  // 1.2 x 7.5 sqrt(f'c) / (6 x 0.9 x 3): the minimum-steel coefficient.
  EXPECT_NEAR(s.ASMF, 0.03042903f, 1e-8);
  // 0.75 x 0.85 x 3 x 0.85 x 87 / (40 x 127): 0.75 of the balanced ratio.
  EXPECT_NEAR(s.RMAX, 0.02784043f, 1e-8);
  EXPECT_NE(run.report.find("  I   L   9.2   3.000  40.000   1.200  20.000  0.110"),
            std::string::npos);
}

TEST(DesignData, CodesAndServiceMethod) {
  TestRun run = RunDeckText(kHeader + "1dS\n" + kFooting + kLoad);
  EXPECT_EQ(run.last().design.mode, Mode::kInvestigate);  // only an upper-case D designs
  EXPECT_EQ(run.last().design.method, Method::kServiceLoad);
  EXPECT_FLOAT_EQ(run.last().design.ASMF, 0.135f);  // 2.25 FC / FS = 2.25 x 1.2 / 20
  run = RunDeckText(kHeader + Line({{1, "1"}, {2, "D"}, {3, "S"}, {dN, "7.5"}}) + kFooting +
                    kLoad);
  EXPECT_EQ(run.last().design.mode, Mode::kDesign);
  EXPECT_EQ(run.last().design.N, 7.5f);  // used as read
  EXPECT_FALSE(run.last().design.Defaulted(DefaultField::N));
}

// The deck messages of problem 12.
std::string Messages(const std::string& report) {
  std::string out;
  size_t pos = 0;
  while (pos < report.size()) {
    size_t end = report.find('\n', pos);
    std::string line = report.substr(pos, end - pos);
    if (line.find("PROBLEM   12") != std::string::npos) out += line + "\n";
    pos = end + 1;
  }
  return out;
}

TEST(FootingData, Checks) {
  const struct {
    std::string footing;
    bool design;
    const char* message;  // empty: accepted
  } cases[] = {
      {Line({{1, "2"}, {2, "S"}, {fNLC, "25"}, {fB, "8."}, {fD, "8."}, {fT, "2."}, {fDC, "2."}}),
       false, ""},
      {Line({{1, "2"}, {2, "S"}, {fNLC, "26"}, {fB, "8."}, {fD, "8."}, {fT, "2."}, {fDC, "2."}}),
       false, "0DATA ERROR IN LINE 2 PROBLEM   12\n"},
      {Line({{1, "2"}, {2, "S"}, {fB, "8."}, {fD, "8."}, {fT, "2."}, {fDC, "2."}}), false,
       "0DATA ERROR IN LINE 2 PROBLEM   12\n"},
      {Line({{1, "2"}, {2, "S"}, {fNLC, "1"}, {fB, "8."}, {fD, "8."}, {fDC, "2."}}), false,
       "0DATA ERROR IN LINE 2 PROBLEM   12\n"},
      {Line({{1, "2"}, {2, "S"}, {fNLC, "1"}, {fD, "8."}, {fT, "2."}, {fDC, "2."}}), false,
       "0DATA ERROR IN LINE 2 PROBLEM   12\n"},
      // Design: one positive plan step suffices; the ratio limits must
      // allow a square (sum at least 2).
      {Line({{1, "2"}, {2, "S"}, {fNLC, "1"}, {fB, "8."}, {fD, "8."}, {fT, "2."}, {fDC, "2."},
             {fDD, ".5"}, {fDT, ".5"}, {fRBD, "1.5"}, {fRDB, "0.5"}}),
       true, ""},
      {Line({{1, "2"}, {2, "S"}, {fNLC, "1"}, {fB, "8."}, {fD, "8."}, {fT, "2."}, {fDC, "2."},
             {fDT, ".5"}, {fRBD, "1.5"}, {fRDB, "0.5"}}),
       true, "0DATA ERROR IN LINE 2 PROBLEM   12\n"},
      {Line({{1, "2"}, {2, "S"}, {fNLC, "1"}, {fB, "8."}, {fD, "8."}, {fT, "2."}, {fDC, "2."},
             {fDB, ".5"}, {fDT, ".5"}, {fRBD, "1.0"}, {fRDB, "0.9"}}),
       true, "0DATA ERROR IN LINE 2 PROBLEM   12\n"},
      {Line({{1, "2"}, {2, "S"}, {fNLC, "1"}, {fB, "8."}, {fD, "8."}, {fT, "2."}, {fDC, "2."},
             {fDB, ".5"}, {fRBD, "1.0"}, {fRDB, "1.0"}}),
       true, "0DATA ERROR IN LINE 2 PROBLEM   12\n"},
      // Pile footings: a design needs no plan, an investigation does.
      {Line({{1, "2"}, {2, "P"}, {fNLC, "1"}, {fT, "3."}, {fDC, "2."}, {fDT, ".5"}}), true, ""},
      {Line({{1, "2"}, {2, "P"}, {fNLC, "1"}, {fD, "8."}, {fT, "3."}, {fDC, "2."}, {fBP, "2."},
             {fDP, "2."}}),
       false, "0DATA ERROR IN LINE 2 PROBLEM   12\n"},
      {Line({{1, "2"}, {2, "P"}, {fNLC, "1"}, {fB, "8."}, {fD, "8."}, {fT, "3."}, {fDC, "2."},
             {fBP, "2."}}),
       false, "0DATA ERROR IN LINE 2 PROBLEM   12\n"},
      {Line({{1, "2"}, {2, "P"}, {fNLC, "1"}, {fT, "3."}, {fDC, "2."}, {fNP, "26"}, {fDT, ".5"}}),
       true, "0DATA ERROR IN LINE 2 PROBLEM   12\n"},
      {Line({{1, "2"}, {2, "P"}, {fNLC, "1"}, {fT, "3."}, {fDC, "2."}, {fNP, "25"}, {fDT, ".5"}}),
       true, ""},
      // A column of no size.
      {Line({{1, "2"}, {2, "S"}, {fNLC, "1"}, {fB, "8."}, {fD, "8."}, {fT, "2."}, {fBC, "2."}}),
       false, "0DATA ERROR IN LINE 2 PROBLEM   12\n"},
  };
  for (const auto& c : cases) {
    std::string design = Line({{1, "1"}, {2, c.design ? "D" : "I"}, {dASP, "4.0"},
                               {dP1MAX, "60.0"}});
    std::string loads;
    for (int i = 0; i < 25; ++i) loads += kLoad;  // as many as any case asks for
    TestRun run = RunDeckText(kHeader + design + c.footing + loads);
    EXPECT_EQ(Messages(run.report), c.message) << c.footing;
  }
}

TEST(FootingData, DesignDataChecksAreReportedAsLineOne) {
  std::string footing = Line({{1, "2"}, {2, "S"}, {fNLC, "1"}, {fB, "8."}, {fD, "8."},
                              {fT, "2."}, {fDC, "2."}});
  TestRun run = RunDeckText(kHeader + "1\n" + footing + kLoad);
  EXPECT_EQ(Messages(run.report), "0DATA ERROR IN LINE 1 PROBLEM   12\n");
  // After both echoes and before the load heading.
  EXPECT_NE(run.report.find("FOOTING DATA"), std::string::npos);
  EXPECT_EQ(run.report.find("LOAD DATA"), std::string::npos);
  EXPECT_LT(run.report.find("FOOTING DATA"), run.report.find("DATA ERROR"));
}

TEST(FootingData, PilesRaisedToFourAndRoundColumn) {
  std::string footing = Line({{1, "2"}, {2, "P"}, {fNLC, "1"}, {fB, "8."}, {fD, "8."},
                              {fT, "3."}, {fDC, "2.0"}, {fNP, "2"}, {fBP, "2."}, {fDP, "2."}});
  TestRun run = RunDeckText(kHeader + Line({{1, "1"}, {dP1MAX, "60.0"}}) + footing + kLoad);
  const MethodValues& v = run.last().values;
  EXPECT_EQ(v.NP, 4);
  EXPECT_TRUE(v.piles_raised);
  EXPECT_TRUE(v.round_column);
  // The square of the area of a 2 ft circle: sqrt(pi) ft a side.
  EXPECT_NEAR(v.column.BC, 1.7724539f, 1e-6);
  EXPECT_EQ(v.column.DC, v.column.BC);
  EXPECT_NEAR(v.column.AC, 3.1415927f, 1e-6);
  EXPECT_NE(run.report.find("  P     1  8.000   8.000   3.000   0.000   2.000   0.000    2  0"),
            std::string::npos);
}

TEST(LoadData, QuarterTurn) {
  std::string footing = Line({{1, "2"}, {2, "X"}, {fNLC, "1"}, {fB, "10.0"}, {fD, "8.0"},
                              {fT, "2.0"}, {fBC, "2.0"}, {fDC, "3.0"}, {fS, "2"}});
  TestRun run = RunDeckText(kHeader + "1\n" + footing + kLoad);
  const MethodValues& v = run.last().values;
  EXPECT_EQ(v.column.BC, 3.0f);
  EXPECT_EQ(v.column.DC, 2.0f);
  EXPECT_EQ(v.column.HBC, 1.5f);
  EXPECT_EQ(v.column.HDC, 1.0f);
  EXPECT_EQ(v.column.AC, 6.0f);
  const LoadCase& c = v.loads[0];
  EXPECT_EQ(c.service.MT, 20.0f);
  EXPECT_EQ(c.service.ML, 10.0f);
  EXPECT_EQ(c.service.VT, 2.0f);
  EXPECT_EQ(c.service.VL, 1.0f);
  EXPECT_EQ(c.factored.MT, 30.0f);
  EXPECT_EQ(c.factored.VL, 1.5f);
  EXPECT_EQ(c.service.P, 100.0f);
  // The echoes show the values as read.
  EXPECT_NE(run.report.find("  1  DL    100.000   10.000   1.000   20.000   2.000  150.000   15.000"
                            "   1.500   30.000   3.000\n"),
            std::string::npos)
      << run.report;
}

TEST(LoadData, OutOfOrderAndEndOfDeck) {
  const struct {
    std::string deck;
    const char* message;
  } cases[] = {
      {kHeader + "1\n" + kFooting + "4" + kLoad.substr(1), "0DATA OUT OF ORDER LINE 4 PROBLEM   12\n"},
      {kHeader + "1\n", "0DATA OUT OF ORDER LINE 1 PROBLEM   12\n"},
      {kHeader + "1\n" + kFooting, "0DATA OUT OF ORDER LINE 1 PROBLEM   12\n"},
      {kHeader + "2\n", "0DATA OUT OF ORDER LINE 2 PROBLEM   12\n"},
      // The first data line of the run never came: no identifier to show.
      {kHeader, "0DATA OUT OF ORDER LINE   PROBLEM   12\n"},
  };
  for (const auto& c : cases) {
    TestRun run = RunDeckText(c.deck);
    EXPECT_FALSE(run.failure);
    EXPECT_EQ(Messages(run.report), c.message) << c.deck;
  }
  std::string three = Line({{1, "2"}, {2, "X"}, {fNLC, "3"}, {fB, "10.0"}, {fD, "8.0"},
                            {fT, "2.0"}, {fBC, "2.0"}, {fDC, "3.0"}});
  TestRun run = RunDeckText(kHeader + "1\n" + three + kLoad + kLoad);
  EXPECT_EQ(Messages(run.report), "0DATA OUT OF ORDER LINE 3 PROBLEM   12\n");
}

TEST(Deck, UnconvertibleFieldStopsTheRun) {
  std::string bad = kLoad;
  bad.replace(lMTS - 4, 4, "1x.5");
  TestRun run = RunDeckText(kHeader + "1\n" + kFooting + bad);
  ASSERT_TRUE(run.failure);
  EXPECT_EQ(run.failure->status, kExitDeck);
  EXPECT_NE(run.failure->message.find("test.dat:4: columns 14-20 (MTS): \"   1x.5\" is not a number"),
            std::string::npos)
      << run.failure->message;
  // Everything before it is in the report.
  EXPECT_NE(run.report.find("LOAD DATA"), std::string::npos);
}

TEST(Deck, CarriageReturnsBelongToTheLineEnd) {
  std::string lf = kHeader + "1\n" + kFooting + kLoad;
  std::string crlf;
  for (char c : lf) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  EXPECT_EQ(RunDeckText(crlf).report, RunDeckText(lf).report);
}

// The bars line of an investigation's existing bars, after the load lines.
enum BarsCol { bBOT = 5, bLSIZE = 7, bLNBAR = 10, bLSPAC = 15, bTSIZE = 17, bTNBAR = 20,
               bTSPAC = 25 };

TEST(BarsLine, ReadAfterTheLoadLines) {
  const std::string bars = Line({{1, "4"}, {bBOT, "TRAN"}, {bLSIZE, "11"}, {bLNBAR, "22"},
                                 {bTSIZE, "8"}, {bTSPAC, "6."}});
  TestRun run = RunDeckText(kHeader + "1\n" + kFooting + kLoad + bars + kHeader + "1\n" +
                            kFooting + kLoad);
  ASSERT_FALSE(run.failure);
  ASSERT_EQ(run.results.size(), 2u);
  const Problem& p = run.results[0].problem;
  EXPECT_EQ(p.end, ReadEnd::kReady);
  ASSERT_TRUE(p.has_bars);
  EXPECT_EQ(p.bars.BOT, Word::Of("TRAN"));
  EXPECT_EQ(p.bars.LSIZE, 11);
  EXPECT_EQ(p.bars.LNBAR, 22);
  EXPECT_EQ(p.bars.LSPAC, 0.0f);
  EXPECT_EQ(p.bars.TSIZE, 8);
  EXPECT_EQ(p.bars.TNBAR, 0);
  EXPECT_EQ(p.bars.TSPAC, 6.0f);
  // The next problem has none, and the deck reads on without a message.
  EXPECT_FALSE(run.results[1].problem.has_bars);
  EXPECT_EQ(Messages(run.report), "");
}

// Only a 4 followed by LONG or TRAN is a bars line: any other line after the
// load lines is read as a header line, as in a deck of old.
TEST(BarsLine, OtherLinesAfterTheLoadsReadAsBefore) {
  const struct {
    std::string line;
    std::string message;
  } cases[] = {
      {"4\n", "0DATA OUT OF ORDER LINE 3 PROBLEM     \n"},
      {"4long11 22\n", "0DATA OUT OF ORDER LINE 3 PROBLEM g11 \n"},
      {"4 LONG\n", "0DATA OUT OF ORDER LINE 3 PROBLEM NG  \n"},
      {"3LONG11 22\n", "0DATA OUT OF ORDER LINE 3 PROBLEM G11 \n"},
  };
  for (const auto& c : cases) {
    TestRun run = RunDeckText(kHeader + "1\n" + kFooting + kLoad + c.line);
    ASSERT_FALSE(run.failure);
    EXPECT_FALSE(run.results[0].problem.has_bars) << c.line;
    EXPECT_EQ(run.report.substr(run.report.find("0DATA")), c.message) << c.line;
  }
}

// A bars line the footing cannot have is a data error of line 4, and the
// problem is skipped; the identifier carries over to the next message.
TEST(BarsLine, DataErrorsOfLineFour) {
  const std::string spread = Line({{1, "2"}, {2, "S"}, {fNLC, "1"}, {fB, "10.0"}, {fD, "8.0"},
                                   {fT, "2.0"}, {fBC, "2.0"}, {fDC, "3.0"}});
  const std::string investigation = Line({{1, "1"}, {2, "I"}, {3, "S"}, {dASP, "4.0"}});
  const std::string design = Line({{1, "1"}, {2, "D"}, {3, "S"}, {dASP, "4.0"}});
  const std::string spread_design = Line({{1, "2"}, {2, "S"}, {fNLC, "1"}, {fB, "10.0"},
                                          {fD, "8.0"}, {fT, "2.0"}, {fBC, "2.0"}, {fDC, "3.0"},
                                          {fDB, ".5"}, {fDT, ".5"}, {fRBD, "1.5"},
                                          {fRDB, "1.5"}});
  const std::string good = Line({{1, "4"}, {bBOT, "LONG"}, {bLSIZE, "8"}, {bLNBAR, "12"}});
  const struct {
    std::string design_line;
    std::string bars;
    DataRule rule;
  } cases[] = {
      {design, good, DataRule::kBarsInDesign},
      {investigation, Line({{1, "4"}, {bBOT, "LONG"}}), DataRule::kNoBarsGiven},
      {investigation, Line({{1, "4"}, {bBOT, "LONG"}, {bLSIZE, "12"}, {bLNBAR, "8"}}),
       DataRule::kLongSize},
      {investigation, Line({{1, "4"}, {bBOT, "LONG"}, {bTSIZE, "1"}, {bTNBAR, "8"}}),
       DataRule::kTranSize},
      {investigation, Line({{1, "4"}, {bBOT, "LONG"}, {bLSIZE, "8"}}), DataRule::kLongAmount},
      {investigation,
       Line({{1, "4"}, {bBOT, "TRAN"}, {bTSIZE, "8"}, {bTNBAR, "12"}, {bTSPAC, "6."}}),
       DataRule::kTranAmount},
      {investigation, Line({{1, "4"}, {bBOT, "LONG"}, {bLSIZE, "8"}, {bLNBAR, "-2"}}),
       DataRule::kLongAmount},
      // A spacing wider than the footing's 96 in across D: no bar.
      {investigation, Line({{1, "4"}, {bBOT, "LONG"}, {bLSIZE, "8"}, {bLSPAC, "97."}}),
       DataRule::kLongAmount},
      // 69 bars #11 (1.41 in) take 97.3 in of the 96 across D; 68 take 95.9.
      {investigation, Line({{1, "4"}, {bBOT, "LONG"}, {bLSIZE, "11"}, {bLNBAR, "69"}}),
       DataRule::kLongFit},
      // 121 bars #8 (1 in) take 121 in of the 120 across B.
      {investigation, Line({{1, "4"}, {bBOT, "LONG"}, {bTSIZE, "8"}, {bTNBAR, "121"}}),
       DataRule::kTranFit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bars);
    const std::string& footing = c.design_line == design ? spread_design : spread;
    TestRun run = RunDeckText(kHeader + c.design_line + footing + kLoad + c.bars + "\n");
    ASSERT_FALSE(run.failure);
    const Problem& p = run.results[0].problem;
    EXPECT_EQ(p.end, ReadEnd::kDataError);
    EXPECT_EQ(FirstBroken(CheckBars(p.design, p.footing, p.bars)), c.rule);
    // The blank line after it is passed over by the skipping.
    EXPECT_EQ(Messages(run.report), "0DATA ERROR IN LINE 4 PROBLEM   12\n");
    EXPECT_NE(run.report.find("LOAD DATA"), std::string::npos);  // echoed before the message
  }
  for (const std::string& fits : {Line({{1, "4"}, {bBOT, "LONG"}, {bLSIZE, "11"}, {bLNBAR, "68"}}),
                                  Line({{1, "4"}, {bBOT, "TRAN"}, {bTSIZE, "8"}, {bTNBAR, "120"}}),
                                  Line({{1, "4"}, {bBOT, "TRAN"}, {bTSIZE, "2"}, {bTSPAC, "4."}})}) {
    TestRun run = RunDeckText(kHeader + investigation + spread + kLoad + fits);
    EXPECT_EQ(run.results[0].problem.end, ReadEnd::kReady) << fits;
  }
}

TEST(BarsLine, AFieldThatIsNotANumberStopsTheRun) {
  TestRun run = RunDeckText(kHeader + "1\n" + kFooting + kLoad + "4LONG1x 22\n");
  ASSERT_TRUE(run.failure);
  EXPECT_NE(run.failure->message.find("test.dat:5: columns 6-7 (LSIZE): \"1x\" is not a number"),
            std::string::npos)
      << run.failure->message;
}

}  // namespace
}  // namespace footing
