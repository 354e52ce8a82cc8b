#include "check/finding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace footing {
namespace {

TEST(FormatValue, ShortestFormThatReadsBack) {
  const struct {
    float value;
    const char *text;
  } cases[] = {
      {0.003f, "0.003"},
      {35.0f, "35"},
      {-100000.0f, "-100000"},
      {2.6586807f, "2.6586807"},
      {0.0001f, "0.0001"},
      {1e-5f, "1e-05"},
      {9e27f, "9e+27"},
      {-0.0f, "0"},
      {123456789.0f, "123456792"}, // the float nearest, as read from the deck
  };
  for (const auto &c : cases)
    EXPECT_EQ(FormatValue(c.value), c.text) << c.text;
}

TEST(FormatFinding, PlaceMessageLineAndCarets) {
  const struct {
    Finding finding;
    const char *text;
  } cases[] = {
      {{Severity::kWarning, 3, 7, 11, "FPC", "it is read as 0.003 ksi",
        "1IS     3  40.0", ""},
       "deck.dat:3: columns 7-11 (FPC): warning: it is read as 0.003 ksi\n"
       "  1IS     3  40.0\n"
       "        ^^^^^\n"},
      // One column; a TAB shown escaped, the carets as wide.
      {{Severity::kError, 4, 3, 3, "LDID", "m", "31\tL   200.0   ", ""},
       "deck.dat:4: column 3 (LDID): error: m\n"
       "  31\\tL   200.0\n"
       "    ^^\n"},
      // A byte from 0x80 shown escaped, the carets as wide; the blanks
      // after the last field left out.
      {{Severity::kWarning, 1, 9, 10, "TITLE", "m", "*K72   1\xE9T   ", ""},
       "deck.dat:1: columns 9-10 (TITLE): warning: m\n"
       "  *K72   1\\xE9T\n"
       "          ^^^^^\n"},
      // A field beyond the end of the line: the line is shown up to it.
      {{Severity::kNote, 2, 8, 9, "N", "m", "1IS", ""},
       "deck.dat:2: columns 8-9 (N): note: m\n"
       "  1IS      \n"
       "         ^^\n"},
      // The line as a whole; the deck as a whole.
      {{Severity::kNote, 5, 0, 0, "", "m", "31DL", ""},
       "deck.dat:5: note: m\n  31DL\n"},
      {{Severity::kWarning, 0, 0, 0, "", "m", "", ""},
       "deck.dat: warning: m\n"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(FormatFinding("deck.dat", c.finding), c.text);
}

} // namespace
} // namespace footing
