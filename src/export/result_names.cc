/*
 * Turns a Result into the words of its record: a fixed name for each outcome, and kind, mode and
 * method names that stay absent until the footing-data or design-data line was read; ProblemNumber
 * and TrimRight strip blanks by narrowing the view, without copying.
 */
#include "export/result_names.h"

namespace footing {

std::string_view OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::kDesigned:
      return "designed";
    case Outcome::kInvestigated:
      return "investigated";
    case Outcome::kNotRun:
      return "not-run";
    case Outcome::kOutOfOrder:
      return kOutOfOrderName;
    case Outcome::kDataError:
      return "data-error";
    case Outcome::kEndOfDeck:
      return "end-of-deck";
    case Outcome::kFatal:
      return "unreadable";
    case Outcome::kTrouble:
      return "trouble";
    case Outcome::kSideRatio:
      return "side-ratios";
    case Outcome::kUplift:
      return "uplift";
    case Outcome::kPileCount:
      return "pile-count";
  }
  // Reached only for a value outside the listed enumerators, such as one cast from an integer; it
  // is named trouble.
  return "trouble";
}

std::optional<std::string_view> KindName(const Result& r) {
  if (!r.problem.has_footing) return std::nullopt;
  const Word& type = r.problem.footing.SPTYPE;
  if (type == kWordS) return "spread";
  if (type == kWordP) return "pile";
  // A footing type other than S or P gives no kind.
  return std::nullopt;
}

std::optional<std::string_view> ModeName(const Result& r) {
  if (!r.problem.has_design) return std::nullopt;
  return r.design.is_design() ? "design" : "investigate";
}

std::optional<std::string_view> MethodName(const Result& r) {
  if (!r.problem.has_design) return std::nullopt;
  return r.design.is_service_load() ? "service-load" : "load-factor";
}

std::string_view ProblemNumber(const Word& PROBNO) {
  // Trailing blanks go first, then leading ones: "  12  " becomes "12", and an all-blank number
  // becomes empty.
  std::string_view text = TrimRight(PROBNO.view());
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace footing
