/*
 * Checks the two field judges against fixed cases and against the field parser over random fields.
 * It then runs small decks through ReaderModel to see where MayStop reports a possible stop and
 * when AtHeader holds. The decks are built from a few constant lines, so each case changes one
 * thing.
 */
#include "reader_model.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "fields/field.h"

namespace footing::bench {
namespace {

TEST(ReadsAsNumber, Fields) {
  const struct {
    const char* text;
    bool real, integer;
  } cases[] = {
      {"", true, true},           {"  12.5", true, false},   {"1 2.5", true, false},
      {"-", true, true},          {".", true, false},         {"  -15", true, true},
      {"1.5E2", true, false},     {"1.5d-2", true, false},    {"15.E+1", true, false},
      {"12.5.", false, false},    {"1,25", false, false},     {"1O0", false, false},
      {"\t12", false, false},     {"5-3", false, false},      {"E5", false, false},
      {"1.5E", false, false},     {"1.5E99", false, false},   {"3.0K", false, false},
      {"1234567890", false, false},
  };
  // Blanks read as zero, so "" and "-" pass both judges; "1234567890" has ten digits, and "1.5E99"
  // has an exponent above 28.
  for (const auto& c : cases) {
    EXPECT_EQ(ReadsAsReal(c.text), c.real) << '"' << c.text << '"';
    EXPECT_EQ(ReadsAsInteger(c.text), c.integer) << '"' << c.text << '"';
  }
}

// The model is never more lenient than the program: over many fields of
// the characters a spoiled deck puts into numeric columns, whatever it
// calls a number the program reads as one.
TEST(ReadsAsNumber, NeverMoreLenientThanTheProgram) {
  constexpr char kAlphabet[] = " 0123456789.-+EeDdOl,K\t";
  constexpr int kFields = 200000;
  constexpr int kWidest = 7;
  // A fixed seed keeps the drawn fields the same on every run.
  std::mt19937 engine(1);
  int numbers = 0;
  for (int i = 0; i < kFields; ++i) {
    std::string field(engine() % (kWidest + 1), ' ');
    // Field lengths run from 0 to kWidest, and sizeof minus one keeps the terminating null out of
    // the alphabet.
    for (char& c : field) c = kAlphabet[engine() % (sizeof kAlphabet - 1)];
    float real;
    int32_t integer;
    if (ReadsAsReal(field)) {
      // Only one direction is checked: a field the model accepts must parse, while the parser may
      // accept fields the model rejects.
      EXPECT_TRUE(ParseReal(field, 3, &real)) << '"' << field << '"';
      ++numbers;
    }
    if (ReadsAsInteger(field)) {
      EXPECT_TRUE(ParseInt(field, &integer)) << '"' << field << '"';
    }
  }
  // At least 4000 of the 200000 fields must be judged reals, so the test cannot pass by rejecting
  // nearly everything.
  EXPECT_GT(numbers, kFields / 50);
}

const char kHeader[] = "*K72   1TITLE";
const char kDesign[] = "1IS     3.0  40.0      20.00.12  4.0  3.0";
const char kFooting1[] = "2S 1 10.0  8.0  2.0  2.0  2.0  3.0";
// This line differs from kFooting1 only after the S, where the cases use 2 in place of 1 as the
// number of load lines.
const char kFooting2[] = "2S 2 10.0  8.0  2.0  2.0  2.0  3.0";
const char kLoad[] = "31DL    200.0               100.0        300.0               150.0";

TEST(ReaderModel, WhereTheRunMayStop) {
  const struct {
    const char* what;
    std::vector<std::string> lines;
    bool may_stop;
    size_t at;
  } cases[] = {
      {"a whole problem", {kHeader, kDesign, kFooting1, kLoad}, false, 0},
      {"a decimal comma", {kHeader, "1IS     3,0  40.0"}, true, 1},
      {"text read before the line identifier is judged", {kHeader, "9IS     3,0"}, true, 1},
      {"a load line missing: the next header read as a load line",
       {kHeader, kDesign, kFooting2, kLoad, "*K72   2ABUTMENT"}, true, 4},
      {"the same with a title of digits", {kHeader, kDesign, kFooting2, kLoad, "*K72   2 4417 3"},
       false, 0},
      {"a load line too many, read as a header",
       {kHeader, kDesign, kFooting1, kLoad, kLoad, "*K72   2ABUTMENT", kDesign, kFooting1, kLoad},
       false, 0},
      {"the checks of the footing line may pass: its load line is read",
       {kHeader, kDesign, "2S 1 10.0  8.0       2.0  2.0", "31DL    2O0.0"}, true, 3},
      {"a load line where the design line belongs: its identifier in N",
       {kHeader, kLoad, kDesign, kFooting1}, true, 1},
      {"a blank line within a problem: the rest is skipped",
       {kHeader, kDesign, "", kFooting1, "31DL    2O0.0"}, false, 0},
      {"lines before the first header are only looked at", {"TEXT 1,2 O", kHeader}, false, 0},
      {"odd bytes in the character fields",
       {"*K72  \x1b" "1TI\tTLE", kDesign, kFooting1, "3\t\xc3\xa9L    200.0"}, false, 0},
      {"odd bytes in a load identifier", {kHeader, kDesign, kFooting1, "3\t  \x1b   200.0"}, false,
       0},
      {"the same line where the design line belongs: the ESC falls in N",
       {kHeader, "3\t  \x1b   200.0"}, true, 1},
  };
  // With kFooting2 and a single load line, the branch where the footing checks pass reads the next
  // header as the second load line. Its letters stop that way at index 4, while a title of digits
  // reads as numbers.
  for (const auto& c : cases) {
    ReaderModel model;
    size_t at = 0;
    // at is compared only when a stop is expected, because Follow leaves it untouched otherwise.
    EXPECT_EQ(model.MayStop(c.lines, &at), c.may_stop) << c.what;
    if (c.may_stop) {
      EXPECT_EQ(at, c.at) << c.what;
    }
  }
}

// After kFooting2 and one kLoad, a blank line read as the second load line has no '3' in front, so
// that way also returns to seeking. The two ways then merge into the single header state.
TEST(ReaderModel, AtAHeaderOnlyWhenNoProblemCanBeOpen) {
  const struct {
    std::vector<std::string> lines;
    bool at_header;
  } cases[] = {
      {{}, true},
      {{kHeader, kDesign, kFooting1, kLoad}, true},
      {{kHeader, kDesign}, false},
      {{kHeader, kDesign, kFooting2, kLoad}, false},  // the last load line may still come
      {{kHeader, kDesign, kFooting2, kLoad, ""}, true},
      {{kHeader, kDesign, "1"}, true},  // out of order: skipping
  };
  for (const auto& c : cases) {
    ReaderModel model;
    model.Advance(c.lines);
    EXPECT_EQ(model.AtHeader(), c.at_header) << c.lines.size() << " lines";
  }
}

}  // namespace
}  // namespace footing::bench
