// What a report must be, whatever deck it came from, checked on its text as
// a reader sees it; and the cutting of a deck into its problems and of a
// report into the parts of its problems, for the check that each problem's
// part is what the problem gives when run alone. The fuzz targets run every
// input through these; the checks return what is wrong as text (nothing
// when all is well) so that a finding says why it is one.
//
// A report is lines for a line printer: each begins with its
// carriage-control character (blank, 0 or 1), holds printable ASCII only,
// is at most 133 characters long (the control character and 132 print
// positions) and ends with a line feed.
//
// The governing rows of a problem's FOOTING DESIGN LOADS page, MAX.P1 to
// MAX.P3, each either carry a load case of that problem or are blank:
//
//   0  G LDID       P        MT      VT       ML      VL      P4 ...  VPF     LOAD
//   0  1 DL+L    520.000   60.000   0.000  150.000   5.000   4.481 ... 25.135  MAX.P1
//   0                                                ...                      MAX.MT
//
// A filled row repeats, in the same formats, the group, the identifier and
// the five loads of one line of the problem's LOAD DATA echo: the service
// loads for MAX.P1 and MAX.P3 and for every row of the service-load method,
// the factored loads for the section rows of the load-factor method, with
// the T and L loads traded when the footing is turned (S = 2). A blank row
// holds its label alone in its place.

#ifndef FOOTING_TESTS_FUZZ_REPORT_CHECKS_H_
#define FOOTING_TESTS_FUZZ_REPORT_CHECKS_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace footing_fuzz {

// The first fault of the report's lines: control character, bytes, length,
// line end.
std::optional<std::string> CheckLines(std::string_view report);

// The first governing row of any problem of the report that neither
// carries a load case of its problem nor is blank.
std::optional<std::string> CheckGoverningRows(std::string_view report);

// Both of the above.
std::optional<std::string> CheckReport(std::string_view report);

// The deck cut before each header line ("*K72" in columns 1-4): the text
// before the first header goes to *lead, then one piece per header.
std::vector<std::string_view> ProblemPieces(std::string_view deck, std::string_view* lead);

// The report cut before each page header: the text before the first (the
// lines where a header was due that is not one) goes to *lead, then one
// part per problem.
std::vector<std::string_view> ReportSections(std::string_view report, std::string_view* lead);

}  // namespace footing_fuzz

#endif  // FOOTING_TESTS_FUZZ_REPORT_CHECKS_H_
