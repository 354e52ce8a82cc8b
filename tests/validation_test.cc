// The validation of docs/validation.md that runs through the real binary:
// decks in tests/validation/ whose results are known without this program
// (closed forms of a rigid base and a rigid pile cap, a solution of the
// statics worked here, published results), run as a user runs them, their
// JSON results read back (the same floats the report prints rounded). Each
// comparison fails when the program leaves the known value by more than its
// band, and the document's row of it must read as the comparison makes it.
// The capacities are checked at the routines (tests/validation/).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "session.h"
#include "validation/validation_doc.h"

namespace footing_test {
namespace {

using Json = nlohmann::json;

const std::string kDecks = std::string(FOOTING_SOURCE_DIR) + "/tests/validation/";
constexpr double kConcrete = 0.15;  // unit weight of concrete, kcf

// The records of a deck's JSON results, by problem number.
std::map<std::string, Json> Records(const std::string& deck) {
  ScratchDir dir;
  Outcome o = RunWithoutTerminal(
      {{"-q", kDecks + deck, "out.rpt", "--json", "out.jsonl"}, dir.path(), ""}, "");
  EXPECT_EQ(o.exit_status, 0) << deck << ": " << o.stderr_text;
  std::map<std::string, Json> records;
  std::istringstream lines(ReadFile(dir.File("out.jsonl")));
  std::string line;
  std::getline(lines, line);  // the header
  while (std::getline(lines, line)) {
    Json r = Json::parse(line);
    records[r["problem"].get<std::string>()] = r;
  }
  return records;
}

// A value of a problem's record: a cell of a governing row (0 MAX.P1 to 6
// MAX.P3), or anything else the record holds.
double Cell(const Json& r, int row, const char* cell) { return r["governing"][row][cell]; }
double P(const Json& r, const char* corner) { return Cell(r, 0, corner); }

// Corner pressures (P1, P2, P3, P4) of a rigid base B x D in full contact,
// q = PT/(B D) (1 +- 6 eB/B +- 6 eD/D).
std::array<double, 4> FullContact(double B, double D, double PT, double MLB, double MTB) {
  const double q = PT / (B * D), x = 6 * MLB / (PT * B), y = 6 * MTB / (PT * D);
  return {q * (1 + x + y), q * (1 - x + y), q * (1 - x - y), q * (1 + x - y)};
}

// The pressure plane a + b u + c v under a rigid base B x D (u along B, v
// along D from the centre) that carries PT, MLB and MTB with no tension:
// the part of the plane above zero, integrated over the plan, must give the
// three. Solved here by Newton's method on (a, b, c), the contact area being
// the plan clipped by the zero line and the integrals those of a linear
// function over its triangles; independent of the program's iteration on
// the contact area's properties. Returns the plane's corner values P1..P4.
class RigidBase {
 public:
  RigidBase(double B, double D) : B_(B), D_(D) {}

  std::array<double, 4> Corners(double PT, double MLB, double MTB) const {
    std::array<double, 3> x = {PT / (B_ * D_), 12 * MLB / (B_ * B_ * B_ * D_),
                               12 * MTB / (B_ * D_ * D_ * D_)};
    const std::array<double, 3> target = {PT, MLB, MTB};
    constexpr int kNewtonLimit = 100;
    for (int it = 0; it < kNewtonLimit; ++it) {
      std::array<double, 3> r = Residual(x, target);
      if (Norm(r) < 1e-12 * PT) break;
      std::array<std::array<double, 3>, 3> J;
      for (int k = 0; k < 3; ++k) {
        const double h = 1e-7 * std::max(1.0, std::fabs(x[k]));
        std::array<double, 3> up = x, down = x;
        up[k] += h;
        down[k] -= h;
        const std::array<double, 3> fu = Integrals(up), fd = Integrals(down);
        for (int i = 0; i < 3; ++i) J[i][k] = (fu[i] - fd[i]) / (2 * h);
      }
      const std::array<double, 3> dx = Solve(J, {-r[0], -r[1], -r[2]});
      double step = 1;  // halved while it does not bring the residual down
      for (int halving = 0; halving < 30; ++halving, step /= 2) {
        std::array<double, 3> next = {x[0] + step * dx[0], x[1] + step * dx[1],
                                      x[2] + step * dx[2]};
        if (Norm(Residual(next, target)) < Norm(r)) break;
      }
      for (int i = 0; i < 3; ++i) x[i] += step * dx[i];
    }
    const double a = x[0], bu = x[1] * B_ / 2, cv = x[2] * D_ / 2;
    return {a + bu + cv, a - bu + cv, a - bu - cv, a + bu - cv};
  }

 private:
  struct Point {
    double u, v;
  };

  // Integrals of q, q u and q v over the part of the plan where q >= 0.
  std::array<double, 3> Integrals(const std::array<double, 3>& x) const {
    auto q = [&](const Point& p) { return x[0] + x[1] * p.u + x[2] * p.v; };
    const std::vector<Point> plan = {
        {B_ / 2, D_ / 2}, {-B_ / 2, D_ / 2}, {-B_ / 2, -D_ / 2}, {B_ / 2, -D_ / 2}};
    std::vector<Point> contact;  // the plan clipped to q >= 0
    for (size_t i = 0; i < plan.size(); ++i) {
      const Point& p = plan[i];
      const Point& n = plan[(i + 1) % plan.size()];
      if (q(p) >= 0) contact.push_back(p);
      if ((q(p) >= 0) != (q(n) >= 0)) {
        const double t = q(p) / (q(p) - q(n));
        contact.push_back({p.u + t * (n.u - p.u), p.v + t * (n.v - p.v)});
      }
    }
    std::array<double, 3> sum = {0, 0, 0};
    for (size_t i = 1; i + 1 < contact.size(); ++i) {
      const Point t[3] = {contact[0], contact[i], contact[i + 1]};
      const double area =
          0.5 * ((t[1].u - t[0].u) * (t[2].v - t[0].v) - (t[2].u - t[0].u) * (t[1].v - t[0].v));
      double sq = 0, su = 0, sv = 0, squ = 0, sqv = 0;
      for (const Point& p : t) {
        sq += q(p);
        su += p.u;
        sv += p.v;
        squ += q(p) * p.u;
        sqv += q(p) * p.v;
      }
      // Over a triangle: the integral of a linear f is A (f1 + f2 + f3)/3,
      // that of a product of two, A/12 (sum f g + sum f sum g).
      sum[0] += area * sq / 3;
      sum[1] += area / 12 * (squ + sq * su);
      sum[2] += area / 12 * (sqv + sq * sv);
    }
    return sum;
  }
  std::array<double, 3> Residual(const std::array<double, 3>& x,
                                 const std::array<double, 3>& target) const {
    const std::array<double, 3> f = Integrals(x);
    return {f[0] - target[0], f[1] - target[1], f[2] - target[2]};
  }
  static double Norm(const std::array<double, 3>& r) {
    return std::max({std::fabs(r[0]), std::fabs(r[1]), std::fabs(r[2])});
  }
  // J dx = r by Cramer's rule.
  static std::array<double, 3> Solve(const std::array<std::array<double, 3>, 3>& J,
                                     const std::array<double, 3>& r) {
    auto det = [](const std::array<std::array<double, 3>, 3>& m) {
      return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
             m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
             m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    const double d = det(J);
    std::array<double, 3> x;
    for (int k = 0; k < 3; ++k) {
      std::array<std::array<double, 3>, 3> m = J;
      for (int i = 0; i < 3; ++i) m[i][k] = r[i];
      x[k] = det(m) / d;
    }
    return x;
  }

  double B_, D_;
};

// A comparison with the value the program gives for it.
struct Case {
  Comparison c;
  std::string deck, problem;
  std::function<double(const Json&)> computed;
};

// The zero-pressure line's intercept on edge 1-2 (from corner 1 along B)
// and on edge 1-4 (along D), from the corner values, as the line is drawn
// through them: the extent of the contact along each edge.
double ContactAlongB(const Json& r, double B) { return B * P(r, "P1") / (P(r, "P1") - P(r, "P2")); }
double ContactAlongD(const Json& r, double D) { return D * P(r, "P1") / (P(r, "P1") - P(r, "P4")); }

// V1 and V2: a concentric load, and a load along B inside, at and beyond
// the kern; the weight of the footing (0.15 T ksf, no soil on it) is part
// of PT, and the deck's column load is PT less it.
std::vector<Case> UniaxialCases() {
  const std::string deck = "soil_pressure.dat";
  std::vector<Case> cases;
  auto add = [&](std::string id, std::string quantity, double expected, int decimals,
                 std::string problem, std::function<double(const Json&)> computed) {
    cases.push_back({{id, quantity, expected, decimals, decimals, 0.0005,
                      "`" + deck + "` " + problem},
                     deck, problem, computed});
  };
  // V1: 10 x 10 x 2 ft under a 2 ft square column, PT = 400 kips, cover 3 in.
  const double q = 4.0, net = q - kConcrete * 2.0;
  const double d = (12 * 2.0 - 3.0 - 0.375) / 12;  // effective depth, ft
  const double cantilever = (10.0 - 2.0) / 2, side = 2.0 + d;
  add("V1", "P1, ksf", q, 4, "1", [](const Json& r) { return P(r, "P1"); });
  add("V1", "P3, ksf", q, 4, "1", [](const Json& r) { return P(r, "P3"); });
  add("V1", "moment at the column face, kip-ft/ft", net * cantilever * cantilever / 2, 4, "1",
      [](const Json& r) { return Cell(r, 4, "MTF"); });
  add("V1", "beam shear at d from the face, kips/ft", net * (cantilever - d), 4, "1",
      [](const Json& r) { return Cell(r, 5, "VBF"); });
  add("V1", "punching shear at d/2, kips/ft", (370.0 - net * side * side) / (4 * side), 4, "1",
      [](const Json& r) { return Cell(r, 3, "VPF"); });
  // V2.1: 10 x 8 ft, PT = 400 kips at eB = 1 ft = 0.10 B.
  const std::array<double, 4> inside = FullContact(10, 8, 400, 400, 0);
  add("V2.1", "P1 = P4, ksf", inside[0], 4, "2", [](const Json& r) { return P(r, "P1"); });
  add("V2.1", "P2 = P3, ksf", inside[2], 4, "2", [](const Json& r) { return P(r, "P3"); });
  // V2.2: 12 x 8 ft, eB = 2 ft = B/6: the triangle just reaches the far edge.
  add("V2.2", "P1 = P4, ksf", 2 * 400.0 / (12 * 8), 4, "3", [](const Json& r) { return P(r, "P1"); });
  add("V2.2", "P2 = P3, ksf", 0, 4, "3", [](const Json& r) { return P(r, "P3"); });
  // V2.3, V2.4: 12 x 8 ft, eB = 3 ft and 4.8 ft: q = 2 PT / (3 D (B/2 - e))
  // over a length 3 (B/2 - e).
  for (auto [id, problem, e] : {std::tuple{"V2.3", "4", 3.0}, std::tuple{"V2.4", "5", 4.8}}) {
    add(id, "P1 = P4, ksf", 2 * 400.0 / (3 * 8 * (6 - e)), 4, problem,
        [](const Json& r) { return P(r, "P1"); });
    add(id, "contact length along B, ft", 3 * (6 - e), 4, problem,
        [](const Json& r) { return ContactAlongB(r, 12); });
  }
  return cases;
}

// V3: loads about both axes. V3.1 lifts one corner (a five-sided contact
// area, solved above); V3.2 leaves one corner in contact, the contact a
// right triangle with legs 4a and 4b, a = B/2 - eB, b = D/2 - eD, under
// q = 3 PT / (8 a b).
std::vector<Case> BiaxialCases() {
  const std::string deck = "soil_pressure.dat";
  std::vector<Case> cases;
  auto add = [&](std::string id, std::string quantity, double expected, std::string problem,
                 std::function<double(const Json&)> computed) {
    cases.push_back({{id, quantity, expected, 4, 4, 0.0005, "`" + deck + "` " + problem}, deck,
                     problem, computed});
  };
  const std::array<double, 4> lifted = RigidBase(10, 8).Corners(400, 800, 600);
  const char* names[] = {"P1", "P2", "P3", "P4"};
  for (int i = 0; i < 4; ++i) {
    add("V3.1", std::string(names[i]) + ", ksf", lifted[i], "6",
        [name = names[i]](const Json& r) { return P(r, name); });
  }
  const double a = 5 - 3.0, b = 4 - 2.4;
  add("V3.2", "P1, ksf", 3 * 400.0 / (8 * a * b), "7", [](const Json& r) { return P(r, "P1"); });
  add("V3.2", "contact along B, ft", 4 * a, "7", [](const Json& r) { return ContactAlongB(r, 10); });
  add("V3.2", "contact along D, ft", 4 * b, "7", [](const Json& r) { return ContactAlongD(r, 8); });
  return cases;
}

// V3.3 to V3.7: five cases of a public program's report, a base of
// 7.02 m (x) by 6.75 m (y), loads in tonnes, pressures in t/m2, corners
// numbered as this program numbers them. The deck keeps the source's
// eccentricity ratios on a base of 23.03 x 22.15 ft (7.02 and 6.75 m in
// feet, to the deck's two decimals) under N converted to kips
// (1 t = 2.2046226 kips) less the footing's own weight; a pressure then
// converts by the ratio of the mean pressures, PT/(B D) over N/(Lx Ly).
std::vector<Case> PublicProgramCases() {
  const std::string deck = "biaxial_public.dat";
  struct Source {
    const char* id;
    const char* problem;
    double N;                // t
    std::array<double, 4> s;  // t/m2, NaN where the corner has lifted
    double PS;               // kips, the deck's column load
  };
  const double lifted = std::nan("");
  const Source sources[] = {
      {"V3.3", "11", 553.04, {16.4209, 14.5627, 6.9215, 8.7797}, 1142.73},
      {"V3.4", "12", 595.75, {27.3029, 25.3563, lifted, lifted}, 1236.89},
      {"V3.5", "13", 476.80, {15.5553, 15.1567, 4.5692, 4.9678}, 974.647},
      {"V3.6", "14", 521.71, {29.5142, 29.0960, lifted, lifted}, 1073.66},
      {"V3.7", "15", 420.30, {16.2890, 14.6079, 1.4508, 3.1319}, 850.086},
  };
  const double Lx = 7.02, Ly = 6.75, B = 23.03, D = 22.15, T = 1.0;
  const char* names[] = {"P1", "P2", "P3", "P4"};
  std::vector<Case> cases;
  for (const Source& src : sources) {
    const double PT = src.PS + B * D * T * kConcrete;
    const double factor = (PT / (B * D)) / (src.N / (Lx * Ly));
    for (int i = 0; i < 4; ++i) {
      if (std::isnan(src.s[i])) continue;
      cases.push_back({{src.id, std::string(names[i]) + ", ksf", src.s[i] * factor, 4, 4, 0.0005,
                        "`" + deck + "` " + src.problem},
                       deck, src.problem, [name = names[i]](const Json& r) { return P(r, name); }});
    }
  }
  return cases;
}

// V4: rigid caps on vertical piles of one size: P_i = P/n + ML x_i / sum x^2
// + MT y_i / sum y^2, with x along B and y along D from the group's centre
// and P the column load with the cap's weight; the sums are taken here over
// every pile of the grid, not from the program's pattern tables.
std::vector<Case> PileCases() {
  const std::string deck = "pile_loads.dat";
  struct Group {
    const char* id;
    const char* problem;
    std::vector<double> xs, ys;  // the grid's distinct coordinates; every (x, y) is a pile
    double PT, MLB, MTB;
  };
  const Group groups[] = {
      // 4 piles at (+-3, +-2) ft: 100 short tons at ex = 2 ft, ey = 1 ft.
      {"V4.1", "21", {-3, 3}, {-2, 2}, 200, 400, 200},
      // 4 x 4 piles at +-1.5, +-4.5 ft along B and +-2, +-6 ft along D;
      // MT = 1050 kip-ft with VT = 50 kips over T = 3 ft.
      {"V4.2", "22", {-4.5, -1.5, 1.5, 4.5}, {-6, -2, 2, 6}, 1600, 800, 1050 + 3 * 50},
      // 3 x 3 piles at 0, +-3 ft each way.
      {"V4.3", "23", {-3, 0, 3}, {-3, 0, 3}, 900, 360, 180},
  };
  std::vector<Case> cases;
  for (const Group& g : groups) {
    double sx2 = 0, sy2 = 0;
    for (double x : g.xs) {
      for (double y : g.ys) {
        sx2 += x * x;
        sy2 += y * y;
      }
    }
    const double n = static_cast<double>(g.xs.size() * g.ys.size());
    const double x = g.xs.back(), y = g.ys.back();
    const double at[4] = {g.PT / n + g.MLB * x / sx2 + g.MTB * y / sy2,
                          g.PT / n - g.MLB * x / sx2 + g.MTB * y / sy2,
                          g.PT / n - g.MLB * x / sx2 - g.MTB * y / sy2,
                          g.PT / n + g.MLB * x / sx2 - g.MTB * y / sy2};
    const char* names[] = {"P1", "P2", "P3", "P4"};
    for (int i = 0; i < 4; ++i) {
      cases.push_back({{g.id, std::string(names[i]) + ", kips", at[i], 3, 3, 0.0005,
                        "`" + deck + "` " + g.problem},
                       deck, g.problem, [name = names[i]](const Json& r) { return P(r, name); }});
    }
  }
  return cases;
}

// V6.1: the demands of the published worked example, whose figures are
// rounded to whole kips and kip-ft (the pressure to 0.01 ksf): factored
// 912 kips on 11.17 ft square, net pressure 7.31 ksf; at the column face
// 954 kip-ft; one way at d = 28 in, 204 kips; punching on 4 x 46 in,
// 805 kips. The program's forces are per foot: times the width, or the
// perimeter; its corner pressure less the footing's own 0.15 T.
std::vector<Case> WorkedExampleCases() {
  const std::string deck = "worked_example.dat";
  const double B = 11.17, T = 2.667, perimeter = 4 * 46.0 / 12;
  auto add = [&](std::string quantity, double expected, int expected_decimals,
                 int computed_decimals, double band, std::function<double(const Json&)> f) {
    return Case{{"V6.1", quantity, expected, expected_decimals, computed_decimals, band,
                 "`" + deck + "` 31"},
                deck, "31", f};
  };
  return {
      add("factored net pressure, ksf", 7.31, 2, 3, 0.01,
          [=](const Json& r) { return Cell(r, 4, "P1") - kConcrete * T; }),
      add("moment at the column face, kip-ft", 954, 0, 1, 1,
          [=](const Json& r) { return Cell(r, 4, "MTF") * B; }),
      add("one-way shear at d, kips", 204, 0, 1, 1,
          [=](const Json& r) { return Cell(r, 5, "VBF") * B; }),
      add("punching shear at d/2, kips", 805, 0, 1, 1,
          [=](const Json& r) { return Cell(r, 3, "VPF") * perimeter; }),
  };
}

// V7: a footing 10 x 8 ft under a 1 x 3 ft wall column, 250 kips
// concentric, and the same with the column sides exchanged: the moment at
// each face is q L^2 / 2 with q = P / (B D), the footing's own weight
// cancelling its share of the pressure, and L the cantilever.
std::vector<Case> ColumnSideCases() {
  const std::string deck = "column_sides.dat";
  const double q = 250.0 / 80;
  auto moment = [=](double L) { return q * L * L / 2; };
  auto add = [&](const char* problem, const char* quantity, double L, int row) {
    return Case{{"V7", std::string(quantity) + ", kip-ft/ft", moment(L), 4, 4, 0.0005,
                 "`" + deck + "` " + problem},
                deck, problem, [row](const Json& r) { return Cell(r, row, "MTF"); }};
  };
  return {
      add("41", "FML, BC = 1 ft", (10 - 1.0) / 2, 4), add("41", "FMT, DC = 3 ft", (8 - 3.0) / 2, 1),
      add("42", "FML, BC = 3 ft", (10 - 3.0) / 2, 4), add("42", "FMT, DC = 1 ft", (8 - 1.0) / 2, 1),
  };
}

std::vector<Case> AllCases() {
  std::vector<Case> all;
  for (auto part : {UniaxialCases, BiaxialCases, PublicProgramCases, PileCases,
                    WorkedExampleCases, ColumnSideCases}) {
    for (Case& c : part()) all.push_back(std::move(c));
  }
  return all;
}

// Each case's value as the binary computes it, each deck run once.
std::vector<double> Computed(const std::vector<Case>& cases) {
  std::map<std::string, std::map<std::string, Json>> runs;
  std::vector<double> values;
  for (const Case& c : cases) {
    if (!runs.count(c.deck)) runs[c.deck] = Records(c.deck);
    const Json& r = runs[c.deck][c.problem];
    EXPECT_EQ(r["outcome"], "investigated") << c.deck << " " << c.problem;
    values.push_back(r["governing"].is_array() ? c.computed(r) : std::nan(""));
  }
  return values;
}

TEST(Validation, TheBinaryAgreesWithKnownResults) {
  const std::vector<Case> cases = AllCases();
  const std::vector<double> values = Computed(cases);
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_NEAR(values[i], cases[i].c.expected, cases[i].c.tolerance)
        << cases[i].c.id << " " << cases[i].c.quantity;
  }
}

// Every row of docs/validation.md that runs a deck is one of these
// comparisons, as they make it.
TEST(Validation, DocumentRowsOfTheDecks) {
  const std::string doc = ValidationDocument();
  ASSERT_FALSE(doc.empty()) << "cannot read docs/validation.md";
  const std::vector<Case> cases = AllCases();
  const std::vector<double> values = Computed(cases);
  std::set<std::string> made;
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::string row = DocRow(cases[i].c, values[i]);
    made.insert(row);
    EXPECT_NE(doc.find(row + "\n"), std::string::npos) << "expected row:\n" << row;
  }
  for (const std::string& row : DocumentRows(doc)) {
    if (!RunByRoutine(row)) {
      EXPECT_TRUE(made.count(row)) << "a row no test makes:\n" << row;
    }
  }
}

// docs/deck.md shows what exchanging BC and DC does to the bars with the
// two problems of column_sides.dat: its table must give their report.
TEST(Validation, DeckDocumentShowsTheColumnSidesCase) {
  std::map<std::string, Json> runs = Records("column_sides.dat");
  auto bars = [](const Json& layer) {
    char text[64];
    std::snprintf(text, sizeof text, "%d #%d @ %.3f", layer["count"].get<int>(),
                  layer["size"].get<int>(), layer["spacing"].get<double>());
    return std::string(text);
  };
  auto row = [&](const char* problem, const std::string& label, const char* along_b,
                 const char* along_d) {
    const Json& r = runs[problem];
    const Json& result = r["result"];
    const Json& lng = result["lower"]["direction"] == "LONG" ? result["lower"] : result["upper"];
    const Json& tran = result["lower"]["direction"] == "TRAN" ? result["lower"] : result["upper"];
    return "| " + label + " | " + along_b + " | " + Fixed(Cell(r, 4, "MTF"), 2) + " | " + along_d +
           " | " + Fixed(Cell(r, 1, "MTF"), 2) + " | " + bars(lng) + " | " + bars(tran) + " |";
  };
  std::ifstream in(std::string(FOOTING_SOURCE_DIR) + "/docs/deck.md");
  std::stringstream text;
  text << in.rdbuf();
  for (const std::string& expected :
       {row("41", "BC = 1, DC = 3 (the column's 3 ft across the bridge)", "4.5 ft", "2.5 ft"),
        row("42", "BC = 3, DC = 1 (exchanged)", "3.5 ft", "3.5 ft")}) {
    EXPECT_NE(text.str().find(expected + "\n"), std::string::npos) << "expected row:\n"
                                                                    << expected;
  }
}

}  // namespace
}  // namespace footing_test
