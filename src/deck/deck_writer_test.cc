#include "deck/deck_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "deck/deck_reader.h"
#include "deck/problem_reader.h"
#include "fields/line_reader.h"
#include "problem/constants.h"

namespace footing {
namespace {

using Fit = FieldText::Fit;

FieldFormat Real(int width, int decimals) { return FieldFormat{false, width, decimals}; }
FieldFormat Integer(int width) { return FieldFormat{true, width, 0}; }

bool SameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(RealText, ShortestTextThatFitsAndReadsBack) {
  const struct {
    float value;
    FieldFormat format;
    const char* text;
    Fit fit;
    float written;
  } kCases[] = {
      {0.0f, Real(5, 3), "", Fit::kExact, 0.0f},            // blank: reads as zero
      {-0.0f, Real(5, 3), "-0.", Fit::kExact, -0.0f},        // the sign kept
      {12.5f, Real(5, 3), "12.5", Fit::kExact, 12.5f},
      {60.0f, Real(6, 3), "60.", Fit::kExact, 60.0f},        // a point, so no implied decimals
      {0.125f, Real(5, 3), "0.125", Fit::kExact, 0.125f},
      {0.1255f, Real(5, 3), ".1255", Fit::kExact, 0.1255f},  // the leading zero dropped to fit
      {9999.0f, Real(5, 3), "9999.", Fit::kExact, 9999.0f},  // the widest whole number
      {9e30f, Real(5, 3), "9.E30", Fit::kExact, 9e30f},      // a power of ten fits, written out not
      {-3.4e38f, Real(7, 3), "-3.4E38", Fit::kExact, -3.4e38f},
      {1e-45f, Real(6, 3), "1.E-45", Fit::kExact, 1e-45f},   // the least float
      {99.9996f, Real(7, 3), "99.9996", Fit::kExact, 99.9996f},
      // Only the implied decimals hold it: no point, as a deck would have it.
      {99.9f, Real(3, 1), "999", Fit::kExact, 99.9f},
      {10.5f, Real(3, 1), "105", Fit::kExact, 10.5f},
      {-0.01f, Real(3, 2), "-1", Fit::kExact, -0.01f},
      {12.125f, Real(5, 3), "12125", Fit::kExact, 12.125f},
      {99.996f, Real(5, 3), "99996", Fit::kExact, 99.996f},
      {9e27f, Real(4, 3), "9E30", Fit::kExact, 9e27f},
      {1e-33f, Real(5, 3), "1E-30", Fit::kExact, 1e-33f},
      {1e-5f, Real(4, 3), "1E-2", Fit::kExact, 1e-5f},
      // Rounded to the decimals the columns leave beside the whole part:
      // half to even.
      {3.14159f, Real(5, 3), "3.142", Fit::kRounded, 3.142f},
      {10.5f, Real(3, 2), "10.", Fit::kRounded, 10.0f},      // a tie: to the even 10
      {11.5f, Real(3, 2), "12.", Fit::kRounded, 12.0f},      // a tie: to the even 12
      {99.9996f, Real(5, 3), "100.0", Fit::kRounded, 100.0f},  // the carry takes a decimal's room
      {-99999.4f, Real(7, 3), "-99999.", Fit::kRounded, -99999.0f},
      {1.5e-7f, Real(4, 3), ".000", Fit::kRounded, 0.0f},    // too small for four columns
      {-1e-5f, Real(4, 3), "-.00", Fit::kRounded, -0.0f},
      // The whole part does not fit: never written.
      {99999.0f, Real(5, 3), "", Fit::kTooWide, 99999.0f},
      {-1234.0f, Real(5, 3), "", Fit::kTooWide, -1234.0f},
      {-1000.0f, Real(5, 3), "-1.E3", Fit::kExact, -1000.0f},  // but as a power of ten
      {123456.0f, Real(5, 3), "", Fit::kTooWide, 123456.0f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(ShortestText(c.value) + " in " + std::to_string(c.format.width) + " columns");
    FieldText t = RealText(c.value, c.format);
    EXPECT_EQ(t.fit, c.fit);
    EXPECT_EQ(t.text, c.text);
    if (c.fit != Fit::kTooWide) {
      EXPECT_TRUE(SameFloat(t.written, c.written)) << ShortestText(t.written);
    }
  }
}

TEST(IntegerText, DigitsAndSignInTheColumns) {
  const struct {
    int64_t value;
    int width;
    const char* text;
    Fit fit;
  } kCases[] = {
      {0, 2, "", Fit::kExact},    {4, 2, "4", Fit::kExact},         {99, 2, "99", Fit::kExact},
      {-9, 2, "-9", Fit::kExact}, {100, 2, "", Fit::kTooWide},      {-10, 2, "", Fit::kTooWide},
      {9, 1, "9", Fit::kExact},   {-1, 1, "", Fit::kTooWide},       {10, 1, "", Fit::kTooWide},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.value) + " in " + std::to_string(c.width));
    FieldText t = IntegerText(c.value, Integer(c.width));
    EXPECT_EQ(t.fit, c.fit);
    EXPECT_EQ(t.text, c.text);
  }
  EXPECT_EQ(TooWideMessage("\"NP\"", "100", Integer(2)),
            "\"NP\": 100 does not fit the 2 columns of its deck field (-9 to 99)");
  EXPECT_EQ(TooWideMessage("\"S\"", "10", Integer(1)),
            "\"S\": 10 does not fit the 1 column of its deck field (0 to 9)");
  EXPECT_EQ(TooWideMessage("\"B\"", "123456", Real(5, 3)),
            "\"B\": 123456 does not fit the 5 columns of its deck field");
}

// Builds a deck line from (last column, text) pairs, each text
// right-justified so that it ends in its column.
std::string Line(std::initializer_list<std::pair<int, const char*>> fields) {
  std::string line;
  for (const auto& [last, text] : fields) {
    const int first = last - static_cast<int>(std::string_view(text).size()) + 1;
    if (static_cast<int>(line.size()) < last) line.resize(static_cast<size_t>(last), ' ');
    line.replace(static_cast<size_t>(first - 1), static_cast<size_t>(last - first + 1), text);
  }
  return line + "\n";
}

Problem SpreadDesign() {
  Problem p{};
  p.PROBNO = Word::Of(" 201");
  p.TITLE.fill(' ');
  const std::string title = "ABUTMENT FOOTING";
  std::copy(title.begin(), title.end(), p.TITLE.begin());
  p.has_design = p.has_footing = true;
  p.design.IDMODE = kWordD;
  p.design.SLMODE = kWordL;
  p.design.FPC = 3.5f;
  p.design.FY = 60;
  p.design.WTS = 0.12f;
  p.design.ASP = 5;
  p.design.CL = 3;
  p.footing.SPTYPE = kWordS;
  p.footing.NLC = 2;
  p.footing.B = p.footing.D = 6;
  p.footing.T = 1.5f;
  p.footing.BC = 2;
  p.footing.DC = 3;
  p.footing.HS = 3;
  p.footing.NP = 4;
  p.footing.S = 2;
  p.footing.DB = p.footing.DD = 0.5f;
  p.footing.DT = 0.25f;
  p.footing.RBD = p.footing.RDB = 1.5f;
  p.loads[0].GR = Word::Of("1");
  p.loads[0].LDID = Word::Of("DL");
  p.loads[0].service = {300, 0, 0, 100, 0};
  p.loads[0].factored = {420, 0, 0, 140, 0};
  p.loads[1].GR = Word::Of("5");
  p.loads[1].LDID = Word::Of("EQ");
  p.loads[1].service = {400, -500, 20, 200, -0.0f};
  p.loads[1].factored = {520, 650, 26, 260, 13};
  p.loads_read = 2;
  return p;
}

// The columns of the deck tables: a field ends in its last column.
TEST(DeckLines, EachFieldInItsColumns) {
  ProblemLines lines = DeckLinesOf(SpreadDesign());
  EXPECT_TRUE(lines.ok());
  EXPECT_TRUE(lines.notes.empty());
  const std::string expected =
      "*K72 201ABUTMENT FOOTING\n" +
      Line({{1, "1"}, {2, "D"}, {3, "L"}, {11, "3.5"}, {17, "60."}, {31, "0.12"}, {36, "5."},
            {41, "3."}}) +
      Line({{1, "2"}, {2, "S"}, {4, "2"}, {9, "6."}, {14, "6."}, {19, "1.5"}, {24, "2."},
            {29, "3."}, {34, "3."}, {36, "4"}, {37, "2"}, {51, "0.5"}, {55, "0.5"}, {59, "0.25"},
            {63, "1.5"}, {67, "1.5"}}) +
      Line({{1, "3"}, {2, "1"}, {4, "DL"}, {13, "300."}, {33, "100."}, {46, "420."},
            {66, "140."}}) +
      Line({{1, "3"}, {2, "5"}, {4, "EQ"}, {13, "400."}, {20, "-500."}, {26, "20."}, {33, "200."},
            {39, "-0."}, {46, "520."}, {53, "650."}, {59, "26."}, {66, "260."}, {72, "13."}});
  EXPECT_EQ(lines.text, expected);
}

// What the deck reader reads from the lines is the problem written, each
// float to the bit; a rounded value reads as its rounding.
TEST(DeckLines, ReadBackAsWritten) {
  Problem p = SpreadDesign();
  p.design.P3MIN = -1234.0f;
  p.loads[0].service.MT = 1e30f;
  p.loads[1].factored.VT = 0.0001f;  // "0.0001" fits the six columns of VTF
  p.footing.T = 3.14159f;            // rounded to 3.142
  ProblemLines lines = DeckLinesOf(p);
  ASSERT_TRUE(lines.ok());
  ASSERT_EQ(lines.notes.size(), 1u);
  EXPECT_EQ(lines.notes[0].message,
            "\"T\": 3.14159 is rounded to 3.142 to fit the 5 columns of its deck field");

  MemorySource source(lines.text);
  Deck deck(&source, "written.dat");
  ProblemReader reader(&deck);
  Problem back;
  DeckMessage message;
  ASSERT_EQ(reader.Next(&back, &message), ProblemSource::Event::kProblem);
  EXPECT_EQ(back.end, ReadEnd::kReady);
  p.footing.T = 3.142f;
  EXPECT_EQ(back.PROBNO.view(), p.PROBNO.view());
  EXPECT_EQ(std::string(back.TITLE.data(), 72), std::string(p.TITLE.data(), 72));
  EXPECT_TRUE(back.design.IDMODE == p.design.IDMODE && back.design.SLMODE == p.design.SLMODE);
  for (DeckLine line : {DeckLine::kDesign, DeckLine::kFooting, DeckLine::kLoad}) {
    for (int i = 0; i < (line == DeckLine::kLoad ? 2 : 1); ++i) {
      for (const NumberField& f : NumberFields(line)) {
        SCOPED_TRACE(std::string(f.field->name) + " " + std::to_string(i));
        ConstNumberSlot a = SlotOf(std::as_const(back), line, f, i);
        ConstNumberSlot b = SlotOf(std::as_const(p), line, f, i);
        if (a.integer) {
          EXPECT_EQ(*a.integer, *b.integer);
        } else {
          EXPECT_TRUE(SameFloat(*a.real, *b.real)) << *a.real << " " << *b.real;
        }
      }
    }
  }
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(back.loads[i].GR == p.loads[i].GR);
    EXPECT_TRUE(back.loads[i].LDID == p.loads[i].LDID);
  }
}

TEST(DeckLines, FaultsNameTheField) {
  Problem p = SpreadDesign();
  p.TITLE[10] = '\n';
  p.PROBNO.c[3] = '\r';  // a carriage return may stand inside a line
  p.footing.B = 123456;
  p.loads[1].service.P = 1e7f;  // "1.E7" fits seven columns: no fault
  p.loads[1].factored.MT = -1234567.0f;
  ProblemLines lines = DeckLinesOf(p);
  EXPECT_FALSE(lines.ok());
  ASSERT_EQ(lines.notes.size(), 3u);
  EXPECT_EQ(lines.notes[0].message,
            "\"title\": a line feed cannot stand inside a deck line");
  EXPECT_EQ(lines.notes[1].message, "\"B\": 123456 does not fit the 5 columns of its deck field");
  EXPECT_EQ(lines.notes[2].message,
            "load case 2 \"MTF\": -1234567 does not fit the 7 columns of its deck field");
}

}  // namespace
}  // namespace footing
