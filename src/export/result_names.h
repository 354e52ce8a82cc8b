// The words of a problem's record in the machine-readable results (JSON
// Lines and CSV): how the problem ended, its kind, mode and method, and the
// deck's text fields as the records show them.
//
// How a problem ended (`outcome`):
//   designed, investigated   the driver sized or checked the footing: pages and results
//   data-error               "DATA ERROR IN LINE x PROBLEM nnnn"
//   out-of-order             "DATA OUT OF ORDER LINE x PROBLEM nnnn"; also the record of
//                            a line where a header was due that is not one
//   end-of-deck              the deck ended inside the problem (the report says
//                            "DATA OUT OF ORDER ...")
//   not-run                  the footing type is neither S nor P: read and echoed, not
//                            analysed, no message
//   unreadable               a field could not be read as a number, or the deck could
//                            not be read on: the run stopped in this problem
//   trouble, side-ratios, uplift, pile-count   the driver's failures

#ifndef FOOTING_EXPORT_RESULT_NAMES_H_
#define FOOTING_EXPORT_RESULT_NAMES_H_

#include <array>
#include <optional>
#include <string_view>

#include "solve/result.h"

namespace footing {

std::string_view OutcomeName(Outcome outcome);
inline constexpr std::string_view kOutOfOrderName = "out-of-order";

// "spread" or "pile"; none before the footing-data line, or when the footing
// type is neither S nor P.
std::optional<std::string_view> KindName(const Result& r);
// "design" or "investigate"; none before the design-data line.
std::optional<std::string_view> ModeName(const Result& r);
// "service-load" or "load-factor"; none before the design-data line.
std::optional<std::string_view> MethodName(const Result& r);

// The problem number without its leading and trailing blanks.
std::string_view ProblemNumber(const Word& PROBNO);
// Text without its trailing blanks: titles and load identifiers.
std::string_view TrimRight(std::string_view text);
inline std::string_view Title(const std::array<char, 72>& TITLE) {
  return TrimRight(std::string_view(TITLE.data(), TITLE.size()));
}

}  // namespace footing

#endif  // FOOTING_EXPORT_RESULT_NAMES_H_
