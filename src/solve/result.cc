/*
 * Derives one Outcome for a problem from a fixed order of tests: an early stop in reading decides
 * first, then whether a driver ran, then how the driver ended and whether the values asked for a
 * design.
 */
#include "solve/result.h"

namespace footing {

Outcome Result::outcome() const {
  switch (problem.end) {
    case ReadEnd::kOutOfOrder:
      return Outcome::kOutOfOrder;
    case ReadEnd::kDataError:
      return Outcome::kDataError;
    case ReadEnd::kEndOfDeck:
      return Outcome::kEndOfDeck;
    case ReadEnd::kFatal:
      return Outcome::kFatal;
    case ReadEnd::kReady:
      break;
  }
  // Reading reached kReady but no driver ran, so no driver end is consulted.
  if (!ran) return Outcome::kNotRun;
  switch (driver.end) {
    case DriverEnd::kDone:
      return values.is_design() ? Outcome::kDesigned : Outcome::kInvestigated;
    case DriverEnd::kTrouble:
      return Outcome::kTrouble;
    case DriverEnd::kSideRatio:
      return Outcome::kSideRatio;
    case DriverEnd::kUplift:
      return Outcome::kUplift;
    case DriverEnd::kPileCount:
      return Outcome::kPileCount;
  }
  // Reached only when driver.end holds a value outside the listed enumerators; that is reported as
  // trouble.
  return Outcome::kTrouble;
}

}  // namespace footing
