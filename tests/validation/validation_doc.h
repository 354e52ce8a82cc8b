// The rows of docs/validation.md. Each case of the validation compares a
// value the program computes with one known without it (a closed form, a
// published result, a solution of the statics worked here); the document
// lists every comparison as a row, and the tests that make the comparisons
// require each row to stand in the document exactly as they would write it,
// so that the table cannot drift from the program:
//
//   | id | quantity | expected | computed | difference | within | run by |
//
// `within` is the band the test allows around the expected value; `run by`
// names the deck and problem that the real binary runs, or the routine the
// case calls. The tests print the row they expected when it is missing.

#ifndef FOOTING_TESTS_VALIDATION_VALIDATION_DOC_H_
#define FOOTING_TESTS_VALIDATION_VALIDATION_DOC_H_

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace footing_test {

struct Comparison {
  std::string id;        // the case, as the document numbers it: "V2.1"
  std::string quantity;  // what is compared, with its unit: "P1 = P4, ksf"
  double expected = 0;
  int expected_decimals = 4;  // as the source gives it, or as the closed form is shown
  int computed_decimals = 4;
  double tolerance = 0;       // in the quantity's unit
  std::string run_by;         // "`soil_pressure.dat` 1", or a routine: "`CAPLF`"
};

// A number with `decimals` decimals; no sign on a zero.
inline std::string Fixed(double v, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  std::string s = text;
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

// The difference computed - expected, with two significant digits: the
// program's floats and a closed form in doubles differ in the seventh digit
// or so, which a fixed number of decimals would hide.
inline std::string Difference(double d) {
  if (d == 0) return "0";
  char text[32];
  std::snprintf(text, sizeof text, "%+.1e", d);
  return text;
}

inline std::string Band(double tolerance) {
  char text[32];
  std::snprintf(text, sizeof text, "±%g", tolerance);
  return text;
}

inline std::string DocRow(const Comparison& c, double computed) {
  return "| " + c.id + " | " + c.quantity + " | " + Fixed(c.expected, c.expected_decimals) +
         " | " + Fixed(computed, c.computed_decimals) + " | " +
         Difference(computed - c.expected) + " | " + Band(c.tolerance) + " | " + c.run_by + " |";
}

inline std::string ValidationDocument() {
  std::ifstream in(std::string(FOOTING_SOURCE_DIR) + "/docs/validation.md");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The comparison rows of the document (lines beginning "| V").
inline std::vector<std::string> DocumentRows(const std::string& doc) {
  std::vector<std::string> rows;
  std::istringstream in(doc);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("| V", 0) == 0) rows.push_back(line);
  }
  return rows;
}

// A row is run by a routine (a unit of the program called directly) when
// its last column names no deck.
inline bool RunByRoutine(std::string_view row) { return row.find(".dat`") == std::string_view::npos; }

}  // namespace footing_test

#endif  // FOOTING_TESTS_VALIDATION_VALIDATION_DOC_H_
