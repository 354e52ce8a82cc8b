#include "piles/patterns.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace footing {
namespace {

std::string Figure(double v, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*g", digits, v);
  return text;
}

// The pile-pattern page prints each pattern as the tables hold it: per
// direction its factor, its unit distances at the default spacings of
// 2.5 and 5.0 ft, its step, its two outer rows, the piles left on the
// centre line and its section moduli.
TEST(Patterns, DocumentAgrees) {
  const std::filesystem::path doc =
      std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "docs" / "patterns.md";
  std::ifstream in(doc);
  ASSERT_TRUE(in) << "cannot read " << doc;
  std::stringstream text;
  text << in.rdbuf();
  const std::string page = text.str();
  constexpr double kDefaultPSMIN = 2.5;  // ft
  constexpr double kDefaultPSMAX = 5.0;  // ft
  for (int np = kMinPiles; np <= NPMAX; ++np) {
    const Pattern& p = kPatterns[np];
    const struct {
      const char* unit;
      float factor, step, n1, n2, z1, z2;
      int k1, k2;
    } kDirections[] = {{"BP", p.FBP, p.BPSTEP, p.NB1, p.NB2, p.ZB1, p.ZB2, p.KB1, p.KB2},
                       {"DP", p.FDP, p.DPSTEP, p.ND1, p.ND2, p.ZD1, p.ZD2, p.KD1, p.KD2}};
    for (const auto& d : kDirections) {
      std::string second = "none";
      std::string z2 = Figure(d.z2, 7) + " (no row)";
      if (d.n2 != 0) {
        second = "± " + Figure(d.n2, 7) + " " + d.unit + ", " + std::to_string(d.k2);
        z2 = Figure(d.z2, 7);
      }
      std::string row = "| " + std::to_string(np) + " | " + Figure(d.factor, 7) + " | " +
                        Figure(d.factor * kDefaultPSMIN, 4) + " to " +
                        Figure(d.factor * kDefaultPSMAX, 4) + " | " + Figure(d.step, 7) +
                        " | ± " + Figure(d.n1, 7) + " " + d.unit + ", " +
                        std::to_string(d.k1) + " | " + second + " | " +
                        std::to_string(np - 2 * (d.k1 + d.k2)) + " | " + Figure(d.z1, 7) +
                        " | " + z2 + " |\n";
      EXPECT_NE(page.find(row), std::string::npos) << "expected row:\n" << row;
    }
  }
}

}  // namespace
}  // namespace footing
