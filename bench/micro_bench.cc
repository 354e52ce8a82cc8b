// micro_bench: the inner routines of the program, one at a time.
//
// From the bottom up: writing and reading one fixed-column field
// (FormatReal, ParseReal), one report line through a Report whose sink
// discards the bytes, one deck line read with its layout, the soil-pressure
// solver SOILP with the whole base in contact and with the base partly
// lifted off, the reinforcement of one direction (DESDIR) and of both
// (REINF), the two drivers SPREAD and PILDRV on a few representative
// problems, and RunProblems on an in-memory deck of 100 generated problems,
// with the report alone and with the JSON results besides.
//
// The problems are read from their deck lines by the program's own reader
// and prepared into their method values, so the set-up is what the run does
// before it calls a driver; the timing covers only the routine named.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "solve/run.h"
#include "solve/solve.h"
#include "deck/deck_reader.h"
#include "deck/problem_reader.h"
#include "deck_gen.h"
#include "export/json_text.h"
#include "export/results_json.h"
#include "fields/field.h"
#include "fields/layout.h"
#include "fields/line.h"
#include "fields/line_reader.h"
#include "fields/report.h"
#include "loads/govern.h"
#include "solve/pildrv.h"
#include "section/reinf.h"
#include "spread/ftgeom.h"
#include "spread/soilp.h"
#include "report/report_writer.h"
#include "solve/spread.h"

namespace footing {
namespace {

// A report sink that counts the bytes and keeps none.
class NullSink : public ByteSink {
 public:
  bool Write(const char*, size_t n) override {
    bytes += n;
    return true;
  }
  size_t bytes = 0;
};

[[noreturn]] void SetupFailed(const char* what) {
  std::fprintf(stderr, "micro_bench: set-up failed: %s\n", what);
  std::abort();
}

// One deck line from (last column, text) pairs: each text right-justified so
// that it ends in its last column, the way the deck layouts are given.
std::string Card(std::initializer_list<std::pair<int, std::string_view>> fields) {
  std::string line;
  for (const auto& [last, text] : fields) {
    size_t first = static_cast<size_t>(last) - text.size();
    if (line.size() < static_cast<size_t>(last)) line.resize(static_cast<size_t>(last), ' ');
    line.replace(first, text.size(), text);
  }
  return line + "\n";
}

// ---- Representative problems: design-data, footing-data and load lines ------

// Spread footing investigated by the service-load method: 10 x 12 ft, 2.5 ft
// thick, 2.5 ft square column, ASP 4 ksf, four load cases.
const std::string kSpreadInvestigation =
    Card({{1, "1"}, {2, "I"}, {3, "S"}, {11, "3.0"}, {17, "40.0"}, {36, "4.0"}}) +
    Card({{1, "2"}, {2, "S"}, {4, "4"}, {9, "10.00"}, {14, "12.00"}, {19, "2.50"},
          {24, "2.50"}, {29, "2.50"}, {34, "3.00"}}) +
    Card({{1, "3"}, {2, "1"}, {6, "DL"}, {13, "300.0"}, {20, "120.0"}, {26, "5.0"},
          {33, "80.0"}, {39, "3.0"}}) +
    Card({{1, "3"}, {2, "1"}, {6, "DL+L"}, {13, "380.0"}, {20, "160.0"}, {26, "8.0"},
          {33, "140.0"}, {39, "4.0"}}) +
    Card({{1, "3"}, {2, "2"}, {6, "WIND"}, {13, "320.0"}, {20, "420.0"}, {26, "20.0"},
          {33, "90.0"}, {39, "6.0"}}) +
    Card({{1, "3"}, {2, "3"}, {6, "TEMP"}, {13, "340.0"}, {20, "60.0"}, {26, "2.0"},
          {33, "310.0"}, {39, "12.0"}});

// Spread footing designed by the load-factor method from 6 x 6 x 1.5 ft in
// steps of 0.5 ft (plan) and 0.25 ft (thickness), ASP 6 ksf, eight cases.
std::string SpreadDesignLines() {
  std::string lines =
      Card({{1, "1"}, {2, "D"}, {3, "L"}, {11, "4.0"}, {17, "60.0"}, {36, "6.0"}}) +
      Card({{1, "2"}, {2, "S"}, {4, "8"}, {9, "6.00"}, {14, "6.00"}, {19, "1.50"},
            {24, "3.00"}, {29, "3.00"}, {34, "4.00"}, {51, "0.50"}, {55, "0.50"},
            {59, "0.25"}, {63, "1.50"}, {67, "1.50"}});
  // Axial load, moments T and L (service); factored values 1.5 times.
  static constexpr const char* kLoads[8][4] = {
      {"DL", "900.0", "300.0", "150.0"},   {"DL+L", "1200.0", "450.0", "380.0"},
      {"LL1", "1000.0", "-600.0", "90.0"},  {"LL2", "1050.0", "120.0", "-700.0"},
      {"WIND", "950.0", "1100.0", "200.0"}, {"W+LL", "1150.0", "800.0", "650.0"},
      {"BRAK", "1000.0", "250.0", "900.0"}, {"TEMP", "980.0", "-150.0", "300.0"},
  };
  static constexpr const char* kFactored[8][3] = {
      {"1350.0", "450.0", "225.0"},  {"1800.0", "675.0", "570.0"},
      {"1500.0", "-900.0", "135.0"}, {"1575.0", "180.0", "-1050.0"},
      {"1425.0", "1650.0", "300.0"}, {"1725.0", "1200.0", "975.0"},
      {"1500.0", "375.0", "1350.0"}, {"1470.0", "-225.0", "450.0"},
  };
  for (int i = 0; i < 8; ++i) {
    lines += Card({{1, "3"}, {2, i < 4 ? "1" : "2"}, {6, kLoads[i][0]}, {13, kLoads[i][1]},
                   {20, kLoads[i][2]}, {26, "10.0"}, {33, kLoads[i][3]}, {39, "8.0"},
                   {46, kFactored[i][0]}, {53, kFactored[i][1]}, {59, "15.0"},
                   {66, kFactored[i][2]}, {72, "12.0"}});
  }
  return lines;
}
const std::string kSpreadDesign = SpreadDesignLines();

// Pile footing investigated by the service-load method: nine piles on a
// 3 ft grid, 9 x 9 x 3 ft, P1 MAX 100 kips, P3 MIN -20 kips, four cases.
const std::string kPileInvestigation =
    Card({{1, "1"}, {2, "I"}, {3, "S"}, {11, "3.0"}, {17, "40.0"}, {63, "100.0"},
          {69, "-20.0"}}) +
    Card({{1, "2"}, {2, "P"}, {4, "4"}, {9, "9.00"}, {14, "9.00"}, {19, "3.00"},
          {24, "3.00"}, {29, "3.00"}, {34, "2.00"}, {36, "9"}, {42, "3.000"}, {47, "3.000"}}) +
    Card({{1, "3"}, {2, "1"}, {6, "DL"}, {13, "600.0"}, {20, "200.0"}, {26, "5.0"},
          {33, "150.0"}, {39, "4.0"}}) +
    Card({{1, "3"}, {2, "1"}, {6, "DL+L"}, {13, "720.0"}, {20, "300.0"}, {26, "8.0"},
          {33, "260.0"}, {39, "6.0"}}) +
    Card({{1, "3"}, {2, "2"}, {6, "WIND"}, {13, "640.0"}, {20, "650.0"}, {26, "25.0"},
          {33, "100.0"}, {39, "5.0"}}) +
    Card({{1, "3"}, {2, "3"}, {6, "TEMP"}, {13, "660.0"}, {20, "90.0"}, {26, "3.0"},
          {33, "480.0"}, {39, "15.0"}});

// Pile footing designed by the load-factor method from four piles and a
// 2.5 ft cap in steps of 0.5 ft, P1 MAX 80 kips, P3 MIN 0, six cases.
std::string PileDesignLines() {
  std::string lines =
      Card({{1, "1"}, {2, "D"}, {3, "L"}, {11, "4.0"}, {17, "60.0"}, {63, "80.0"},
            {69, "0.0"}}) +
      Card({{1, "2"}, {2, "P"}, {4, "6"}, {19, "2.50"}, {24, "3.00"}, {29, "3.00"},
            {34, "2.00"}, {59, "0.50"}});
  static constexpr const char* kLoads[6][7] = {
      // id, PS, MTS, MLS, PF, MTF, MLF
      {"DL", "700.0", "150.0", "100.0", "980.0", "210.0", "140.0"},
      {"DL+L", "900.0", "250.0", "300.0", "1350.0", "375.0", "450.0"},
      {"LL1", "820.0", "-400.0", "60.0", "1230.0", "-600.0", "90.0"},
      {"WIND", "760.0", "700.0", "150.0", "1064.0", "980.0", "210.0"},
      {"BRAK", "800.0", "200.0", "550.0", "1120.0", "280.0", "770.0"},
      {"TEMP", "780.0", "-100.0", "250.0", "1092.0", "-140.0", "350.0"},
  };
  for (int i = 0; i < 6; ++i) {
    lines += Card({{1, "3"}, {2, i < 3 ? "1" : "2"}, {6, kLoads[i][0]}, {13, kLoads[i][1]},
                   {20, kLoads[i][2]}, {26, "12.0"}, {33, kLoads[i][3]}, {39, "9.0"},
                   {46, kLoads[i][4]}, {53, kLoads[i][5]}, {59, "17.0"},
                   {66, kLoads[i][6]}, {72, "13.0"}});
  }
  return lines;
}
const std::string kPileDesign = PileDesignLines();

// The problem of `lines` read and prepared: the values a driver starts from.
MethodValues ReadyProblem(const std::string& lines) {
  const std::string text = "*K72   1\n" + lines;
  MemorySource source(text);
  Deck deck(&source, "micro_bench");
  ProblemReader reader(&deck);
  Problem problem;
  DeckMessage message;
  if (reader.Next(&problem, &message) != ProblemReader::Event::kProblem ||
      problem.end != ReadEnd::kReady) {
    SetupFailed("a problem's lines were not accepted");
  }
  return Prepare(problem);
}

// A spread footing after its driver has run: governing loads and the depths
// of its final size.
DriverOutcome SolvedSpread(const MethodValues& v) {
  DriverOutcome d = SPREAD(v);
  if (d.end != DriverEnd::kDone) SetupFailed("a representative problem did not solve");
  return d;
}

// ---- Fields and lines -----------------------------------------------------------

struct FormatCase {
  float value;
  int width, decimals;
};
// Echo and results fields: loads, dimensions, a small ratio, a negative
// value, one that rounds up into a new digit and one too wide (asterisks).
constexpr FormatCase kFormatCases[] = {
    {1489.0f, 9, 3},  {-33.9f, 8, 3},  {21.0f, 7, 3},   {1.132f, 7, 3},
    {0.4999999f, 6, 3}, {9.9996f, 8, 3}, {7.1f, 6, 1}, {123456.7f, 6, 3},
};

void BM_FormatReal(benchmark::State& state) {
  char out[16];
  for (auto _ : state) {
    for (const FormatCase& c : kFormatCases) {
      FormatReal(c.value, c.width, c.decimals, out);
      benchmark::DoNotOptimize(out);
    }
  }
  state.SetItemsProcessed(state.iterations() * std::size(kFormatCases));
}
BENCHMARK(BM_FormatReal);

struct ParseCase {
  std::string_view text;
  int decimals;
};
// Deck fields: loads, a blank, implied decimals, embedded blanks, an exponent.
constexpr ParseCase kParseCases[] = {
    {"1489.0", 3}, {" 2218.6", 3}, {"  -33.9", 3}, {"     ", 3},
    {"12500", 3},  {" .110", 3},   {"1 2 5", 3},   {" 1.5E2", 3},
};

void BM_ParseReal(benchmark::State& state) {
  float v = 0;
  for (auto _ : state) {
    for (const ParseCase& c : kParseCases) {
      bool ok = ParseReal(c.text, c.decimals, &v);
      benchmark::DoNotOptimize(ok);
      benchmark::DoNotOptimize(v);
    }
  }
  state.SetItemsProcessed(state.iterations() * std::size(kParseCases));
}
BENCHMARK(BM_ParseReal);

// The LOAD DATA echo line: two characters, a word and ten reals.
const Layout kLoadEcho("' ',1X,A1,2X,A4,2(2F9.3,F8.3,F9.3,F8.3)");

void BM_ReportLine(benchmark::State& state) {
  NullSink sink;
  Report report(&sink);
  const Word group = Word::Of("1");
  const Word id = Word::Of("DL+L");
  for (auto _ : state) {
    report.Write(kLoadEcho, {group, id, 1354.9f, 2628.5f, 18.0f, -406.4f, 75.8f, 1761.3f,
                             3417.0f, 23.4f, -528.3f, 98.5f});
  }
  report.Flush();
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(sink.bytes));
}
BENCHMARK(BM_ReportLine);

// A load line read with its layout into a load case's cells.
const Layout kLoadLine("2A1,A4,2(2F7.3,F6.3,F7.3,F6.3)");

void BM_ReadLoadLine(benchmark::State& state) {
  const std::string_view line =
      "31DL   1489.0 2218.6 -33.9 2605.7 -88.2 2144.1 3194.7 -48.8 3752.2-127.0";
  Word lineid, group, id;
  float v[10];
  const Dest dests[] = {Dest(&lineid), Dest(&group), Dest(&id),   Dest(&v[0]), Dest(&v[1]),
                        Dest(&v[2]),   Dest(&v[3]),  Dest(&v[4]), Dest(&v[5]), Dest(&v[6]),
                        Dest(&v[7]),   Dest(&v[8]),  Dest(&v[9])};
  for (auto _ : state) {
    std::optional<FieldError> e = ReadLayout(kLoadLine, line, dests);
    benchmark::DoNotOptimize(e);
    benchmark::DoNotOptimize(v);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadLoadLine);

// ---- Soil pressures -------------------------------------------------------------

// The 10 x 12 ft investigated footing under one load case.
struct SoilCase {
  MethodValues v = ReadyProblem(kSpreadInvestigation);
  Footing f = v.start();
  SpreadGeometry g = FTGEOM(f, v.design.CL, v.column.AC, v.WSH);
  Loads loads;
  SoilCase(float P, float MT, float ML) : loads{P, MT, 0.0f, ML, 0.0f} {}
  // The pressure at corner 3 if the whole base were in contact, ksf.
  float FullPlanP3() const {
    float PT = loads.P + g.WF;
    return PT / g.FAREA - std::fabs(loads.ML) * g.HB / g.XIB -
           std::fabs(loads.MT) * g.HD / g.XID;
  }
};

void RunSoil(benchmark::State& state, const SoilCase& c, bool partial) {
  if (partial != (c.FullPlanP3() < 0)) SetupFailed("the case has the wrong kind of contact");
  if (SOILP(c.loads, c.f, c.g).status != SoilStatus::kOk) SetupFailed("SOILP found the case unstable");
  for (auto _ : state) {
    SoilPressures p = SOILP(c.loads, c.f, c.g);
    benchmark::DoNotOptimize(p);
  }
  state.SetItemsProcessed(state.iterations());
}

// Resultant inside the kern: one pass, the plane over the whole base.
void BM_SOILP_FullContact(benchmark::State& state) {
  RunSoil(state, SoilCase(400.0f, 150.0f, 120.0f), false);
}
BENCHMARK(BM_SOILP_FullContact);

// Resultant outside the kern about both axes: the zero-pressure line is
// found by iteration.
void BM_SOILP_PartialContact(benchmark::State& state) {
  RunSoil(state, SoilCase(400.0f, 900.0f, 1100.0f), true);
}
BENCHMARK(BM_SOILP_PartialContact);

// ---- Reinforcement ------------------------------------------------------------------

DesignStresses StressesOf(const MethodValues& v, const DriverOutcome& d) {
  DesignStresses s = LoadFactorStresses(v.design);
  s.VPD = d.VPD;
  if (v.is_service_load()) {
    s = ServiceStresses(v.design, 1.0f, 1.0f,
                        ServicePunchingCoefficient(d.depths.BETA) * v.design.SQFC);
  }
  return s;
}

void RunDesdir(benchmark::State& state, const std::string& lines) {
  const MethodValues v = ReadyProblem(lines);
  const DriverOutcome d = SolvedSpread(v);
  const float M = d.table[GovRow::kMaxML][Cell::FML];
  const DesignStresses stresses = StressesOf(v, d);
  for (auto _ : state) {
    DirectionResult r =
        DESDIR(M, d.footing.D, d.depths.DBAR, d.depths.DS, d.depths.HSQ, v.design, stresses);
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_DESDIR_ServiceLoad(benchmark::State& state) { RunDesdir(state, kSpreadInvestigation); }
BENCHMARK(BM_DESDIR_ServiceLoad);

void BM_DESDIR_LoadFactor(benchmark::State& state) { RunDesdir(state, kSpreadDesign); }
BENCHMARK(BM_DESDIR_LoadFactor);

// Both directions.
void BM_REINF(benchmark::State& state) {
  const MethodValues v = ReadyProblem(kSpreadDesign);
  const DriverOutcome d = SolvedSpread(v);
  for (auto _ : state) {
    Reinforcement r = REINF(d.table, d.footing.B, d.footing.D, d.depths, v.design, d.VPD);
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_REINF);

// ---- Drivers --------------------------------------------------------------------------

// One problem from its prepared values through the driver.
void RunDriver(benchmark::State& state, const std::string& lines,
               DriverOutcome (*driver)(const MethodValues&)) {
  const MethodValues v = ReadyProblem(lines);
  if (driver(v).end != DriverEnd::kDone) SetupFailed("a representative problem did not solve");
  for (auto _ : state) {
    DriverOutcome d = driver(v);
    benchmark::DoNotOptimize(d.end);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_SPREAD_InvestigationService(benchmark::State& state) {
  RunDriver(state, kSpreadInvestigation, SPREAD);
}
BENCHMARK(BM_SPREAD_InvestigationService);

void BM_SPREAD_DesignLoadFactor(benchmark::State& state) {
  RunDriver(state, kSpreadDesign, SPREAD);
}
BENCHMARK(BM_SPREAD_DesignLoadFactor);

void BM_PILDRV_InvestigationService(benchmark::State& state) {
  RunDriver(state, kPileInvestigation, PILDRV);
}
BENCHMARK(BM_PILDRV_InvestigationService);

void BM_PILDRV_DesignLoadFactor(benchmark::State& state) {
  RunDriver(state, kPileDesign, PILDRV);
}
BENCHMARK(BM_PILDRV_DesignLoadFactor);

// ---- The problem loop ------------------------------------------------------------------

constexpr int kLoopProblems = 100;

// The whole run on an in-memory deck: header, reading and echo, driver and
// report pages of every problem, into a sink that discards the report.
void BM_RunProblems(benchmark::State& state) {
  const std::string deck_text = bench::GenerateDeck(kLoopProblems);
  const RunClock clock{};  // a fixed run date and time
  size_t report_bytes = 0;
  for (auto _ : state) {
    MemorySource source(deck_text);
    Deck deck(&source, "micro_bench");
    NullSink sink;
    Report report(&sink);
    ReportWriter writer(&report, clock);
    ResultWriter* const writers[] = {&writer};
    std::optional<Failure> failure = RunProblems(deck, writers);
    if (failure) SetupFailed(failure->message.c_str());
    report.Flush();
    report_bytes += sink.bytes;
  }
  state.SetItemsProcessed(state.iterations() * kLoopProblems);
  state.SetBytesProcessed(static_cast<int64_t>(report_bytes));
}
BENCHMARK(BM_RunProblems);

// The JSON results of the run, written into memory and dropped with each
// problem: their cost beside the report's.
class JsonRecords final : public ResultWriter {
 public:
  void OutOfOrder(const DeckMessage& m) override {
    text_.Clear();
    WriteDeckMessageJson(m, &text_);
    bytes += text_.size();
  }
  void Write(const Result& r) override {
    text_.Clear();
    WriteResultJson(r, &text_);
    bytes += text_.size();
  }
  size_t bytes = 0;

 private:
  JsonText text_;
};

void BM_RunProblemsWithJson(benchmark::State& state) {
  const std::string deck_text = bench::GenerateDeck(kLoopProblems);
  const RunClock clock{};
  size_t bytes = 0;
  for (auto _ : state) {
    MemorySource source(deck_text);
    Deck deck(&source, "micro_bench");
    NullSink sink;
    Report report(&sink);
    ReportWriter writer(&report, clock);
    JsonRecords json;
    ResultWriter* const writers[] = {&writer, &json};
    std::optional<Failure> failure = RunProblems(deck, writers);
    if (failure) SetupFailed(failure->message.c_str());
    report.Flush();
    bytes += sink.bytes + json.bytes;
  }
  state.SetItemsProcessed(state.iterations() * kLoopProblems);
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_RunProblemsWithJson);

}  // namespace
}  // namespace footing

BENCHMARK_MAIN();
