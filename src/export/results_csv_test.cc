/*
 * Tests CsvText's quoting, Latin-1 to UTF-8 conversion and control replacement, then rows built
 * from a small spread-footing deck run through RunDeckText, with variants for a data error, a
 * ratio printed as asterisks, and a deck-message row.
 */
#include "export/results_csv.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/run_testing.h"

namespace footing {
namespace {

TEST(ResultsCsv, TextCells) {
  const struct {
    std::string_view bytes;
    const char* cell;
  } kCases[] = {
      {"PIER 3", "PIER 3"},
      {"PIER 3, BENT 2", "\"PIER 3, BENT 2\""},
      {"SAY \"HI\"", "\"SAY \"\"HI\"\"\""},
      {"\"", "\"\"\"\""},
      {"", ""},
      {"\xe9t\xe9", "\xc3\xa9t\xc3\xa9"},  // Latin-1 into UTF-8
      {"A\tB\r\n",
       "A\xef\xbf\xbd"
       "B\xef\xbf\xbd\xef\xbf\xbd"},  // controls: U+FFFD
  };
  for (const auto& c : kCases) EXPECT_EQ(CsvText(c.bytes), c.cell) << c.cell;
}

const char kSpread[] =
    "*K72   1TEN BY EIGHT\n"
    "1IS     3.0  40.0      20.00.12  4.0  3.0\n"
    "2S 1 10.0  8.0  2.0  2.0  2.0  3.0\n"
    "32DL    200.0               100.0        300.0               150.0\n";

TEST(ResultsCsv, Rows) {
  EXPECT_EQ(ResultsCsvHeader(),
            "problem,title,kind,mode,method,outcome,B,D,T,P1/PA,NP,BP,DP,"
            "lower_count,lower_size,lower_spacing,lower_direction,"
            "upper_count,upper_size,upper_spacing,upper_direction,lower_bars,upper_bars\r\n");

  std::string row;
  AppendResultCsv(RunDeckText(kSpread).last(), &row);
  // The size of an investigation is the size given; no piles.
  EXPECT_EQ(row.substr(0, row.find(",10,8,2,") + 8),
            "1,TEN BY EIGHT,spread,investigate,service-load,investigated,10,8,2,");
  EXPECT_NE(row.find(",,,,"), std::string::npos);  // NP, BP, DP empty
  EXPECT_TRUE(row.ends_with(",TRAN,designed,designed\r\n"));

  std::string deck = kSpread;
  deck.replace(deck.find("2S 1"), 4, "2S 0");  // NLC 0: a data error
  row.clear();
  AppendResultCsv(RunDeckText(deck).last(), &row);
  // Without a results table the outcome is followed by 17 empty cells, one per column from B to
  // upper_bars.
  EXPECT_EQ(row, "1,TEN BY EIGHT,spread,investigate,service-load,data-error,,,,,,,,,,,,,,,,,\r\n");

  // A P1/PA the report prints as asterisks (a ratio of some 1,250) is an
  // empty cell.
  deck = kSpread;
  deck.replace(deck.find("32DL    200.0"), 13, "32DL    4.0E5");
  row.clear();
  AppendResultCsv(RunDeckText(deck).last(), &row);
  // After T come four empty cells: P1/PA, then NP, BP and DP of a spread footing.
  EXPECT_NE(row.find(",investigated,10,8,2,,,,,"), std::string::npos) << row;

  row.clear();
  AppendDeckMessageCsv(DeckMessage{DeckMessage::Kind::kOutOfOrder, '3', Word::Of("  12")}, &row);
  // The blanks of "  12" are dropped; title, kind, mode and method stay empty.
  EXPECT_EQ(row, "12,,,,,out-of-order,,,,,,,,,,,,,,,,,\r\n");
}

}  // namespace
}  // namespace footing
