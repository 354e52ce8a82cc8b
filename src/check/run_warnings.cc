/*
 * Each finding the DeckChecker reports reaches Print, which counts it and prints only the first
 * kRunWarningLimit. Finish ends the checker, so the last problem's findings come through, and then
 * says how many went unprinted.
 */
#include "check/run_warnings.h"

namespace footing {

RunWarnings::RunWarnings(std::string name, std::FILE* out)
    : name_(std::move(name)),
      out_(out),
      checker_([this](const Finding& f) { Print(f); }, kWarnings) {}

void RunWarnings::Print(const Finding& f) {
  if (++warnings_ <= kRunWarningLimit) std::fputs(FormatFinding(name_, f).c_str(), out_);
}

void RunWarnings::Finish() {
  checker_.End();
  if (warnings_ > kRunWarningLimit) {
    std::fprintf(out_, "footing: %d more warnings in %s; footing check lists them all\n",
                 warnings_ - kRunWarningLimit, name_.c_str());
  }
  std::fflush(out_);
}

}  // namespace footing
