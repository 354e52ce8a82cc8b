// One problem in, one result out: everything the writers (the report, the
// JSON results, the HTML pages) need to say about a problem, as values. The
// run builds one Result per accepted header line (solve/solve.h) and hands
// it to each writer (solve/writer.h).
//
// The road of a problem: the deck gives a Problem (as read), its values are
// prepared (problem/prepare.h), a driver runs the load cases and sizes the
// footing (DriverOutcome), the reinforcement is designed (Reinforcement),
// and the Result holds all of it.

#ifndef FOOTING_SOLVE_RESULT_H_
#define FOOTING_SOLVE_RESULT_H_

#include <array>
#include <cstdint>

#include "loads/govern.h"
#include "piles/pilprp.h"
#include "problem/prepare.h"
#include "problem/problem.h"
#include "section/reinf.h"
#include "solve/history.h"
#include "spread/ftgeom.h"
#include "spread/soilp.h"

namespace footing {

// How a driver ended its problem.
enum class DriverEnd : uint8_t {
  kDone,       // the footing carries every case: the report pages follow
  kTrouble,    // "HAVING TROUBLE WITH FOOTING DESIGN"
  kSideRatio,  // "SIDE RATIOS TOO RESTRICTING FOR FOOTING"
  kUplift,     // uplift governs the pile footing
  kPileCount,  // no pattern of up to 25 piles suffices
};

struct DriverOutcome {
  DriverEnd end = DriverEnd::kDone;
  SoilStatus soil = SoilStatus::kOk;  // the soil solver's failure behind kTrouble, if any
  Footing footing;      // the final footing, or the footing at the failure
  GoverningTable table;
  int failed_case = 0;  // at a failure, the load case being processed (1-based)
  float uplift_P3 = 0;  // kUplift: the smallest pile load, kips
  float VPD = 0;        // load-factor method: punching stress of the last factored evaluation
  // The section and plan properties of the final footing: one of the two,
  // by the kind of footing.
  SpreadGeometry spread;
  PileGeometry piles;
  SectionDepths depths;  // of the final footing's section
};

// How a problem ended, as a whole.
enum class Outcome : uint8_t {
  kDesigned,      // a design, with its pages
  kInvestigated,  // an investigation, with its pages
  kNotRun,        // read completely, but its footing type is neither S nor P
  kOutOfOrder,    // a data line out of order
  kDataError,     // a check of the data failed
  kEndOfDeck,     // the deck ended inside the problem
  kFatal,         // a field could not be converted: the run stopped
  kTrouble,       // the driver's failures, as DriverEnd
  kSideRatio,
  kUplift,
  kPileCount,
};

struct Result {
  Problem problem;      // as read
  DesignValues design;  // when problem.has_design
  MethodValues values;  // when the problem was read to its end
  bool ran = false;     // a driver ran: `driver` holds its outcome
  DriverOutcome driver;
  Reinforcement reinforcement;  // when the driver succeeded
  float ratio = 0;      // P1/PA: the governing P1 over its allowable raised by its group factor
  // The moves of a design, when Solve was given a history to keep them in
  // (null otherwise); valid while that history is.
  const DesignHistory* history = nullptr;

  Outcome outcome() const;
  bool has_pages() const { return ran && driver.end == DriverEnd::kDone; }
};

}  // namespace footing

#endif  // FOOTING_SOLVE_RESULT_H_
