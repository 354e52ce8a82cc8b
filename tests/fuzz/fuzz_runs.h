// The runs the fuzz targets make of a deck, and the properties that must
// hold for every one of them. A property that does not hold is a finding:
// it is described on standard error and the process stops, so that
// libFuzzer keeps the input.
//
// Every report is dated by one fixed clock, so that two runs of a deck can
// be compared byte for byte and a finding reproduces exactly.

#ifndef FOOTING_TESTS_FUZZ_FUZZ_RUNS_H_
#define FOOTING_TESTS_FUZZ_FUZZ_RUNS_H_

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "solve/run.h"

namespace footing_fuzz {

// 05-MAR-08 14:07:59 UTC, as seconds since 1970 (SOURCE_DATE_EPOCH for the
// program) and as the broken-down time the problem loop is given.
constexpr std::time_t kFixedEpoch = 1204726079;
std::tm FixedClock();

struct MemoryRun {
  bool deck = true;  // read as a deck; false: as a JSON problem file
  std::string report;
  std::optional<footing::Failure> failure;
  int problems = 0;  // accepted header lines
  int messages = 0;  // data messages: lines out of order, data errors, decks ended early
};

// The problem loop on a deck (or a JSON problem file) held in memory (named
// `name` in diagnostics),
// the report in memory. Every Result is also handed to the checks of the
// results (solve/checks.h), so that the sanitizers watch them too, and a
// design that ends on a footing failing a check or a load case is a
// finding (testing/design_property.h).
MemoryRun RunInMemory(std::string_view deck, const std::string& name);

// Describes a finding on standard error and stops the process.
[[noreturn]] void Finding(const std::string& what, std::string_view details = {});

// What every run must be: a report that passes the report checks
// (report_checks.h), and a failure, if any, that says why; in memory the
// only failure there can be is a deck field that is not a number.
void CheckRun(const MemoryRun& run);

// For a deck of two or more problems that read without data messages: each
// problem's part of the report is the report of that problem run alone (of
// a long deck, the problems at its ends and those whose lines cross a chunk
// of its reading). A JSON problem file is not cut into problems here.
void CheckIndependence(std::string_view deck, const MemoryRun& whole);

}  // namespace footing_fuzz

#endif  // FOOTING_TESTS_FUZZ_FUZZ_RUNS_H_
