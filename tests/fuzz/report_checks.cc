#include "report_checks.h"

#include <array>
#include <cstdio>

namespace footing_fuzz {
namespace {

// A report line: the carriage-control character, then 132 print positions.
constexpr size_t kMaxLine = 1 + 132;
constexpr std::string_view kCarriageControls = " 01";

// The first line of a page header: '0',9A1,33X,'KESTLAN DEPARTMENT OF
// TRANSPORTATION',... (the run date in print positions 1-9).
constexpr size_t kAgencyColumn = 1 + 9 + 33;
constexpr std::string_view kAgency = "KESTLAN DEPARTMENT OF TRANSPORTATION";

// The deck code of a header line, columns 1-4.
constexpr std::string_view kDeckCode = "*K72";

// The echo headings; the line after each holds the values:
//   design  ' ',1X,A1,3X,A1,...          the method S/L in print position 6
//   footing ' ',1X,A1,4X,I2,F7.3,5F8.3,I5,I3,...   S in positions 61-63
//   loads   ' ',1X,A1,2X,A4,2(2F9.3,F8.3,F9.3,F8.3), one line per case:
//           the group in 2, the identifier in 5-8, the service loads in
//           9-51 and the factored loads in 52-94
constexpr std::string_view kDesignHeading = " I/D S/L";
constexpr std::string_view kFootingHeading = " S/P  NLC";
constexpr std::string_view kLoadHeading = " GR. LDID";
constexpr size_t kMethodColumn = 6;
constexpr size_t kSColumn = 61, kSWidth = 3;
constexpr size_t kEchoGroup = 2, kEchoIdentifier = 5, kEchoService = 9, kEchoFactored = 52;
constexpr size_t kEchoLength = 95;

// The design-loads page: its title line, a column heading, then seven rows
//   '0',2X,A1,1X,A4,2X,2F9.3,F8.3,F9.3,8F8.3,2X,A6
// the group in print position 3, the identifier in 5-8, the loads P, MT,
// VT, ML, VL in 11-53 (the formats of the echo), the label in 112-117; a
// blank row is '0', 111 blanks and the label.
constexpr std::string_view kLoadsPageTitle = "FOOTING DESIGN LOADS";
constexpr size_t kLoadsPageTitleColumn = 1 + 56;
constexpr size_t kRowGroup = 3, kRowIdentifier = 5, kRowLoads = 11, kRowLabel = 112;
constexpr size_t kRowLength = kRowLabel + 6;
constexpr size_t kIdentifierWidth = 4, kLoadsWidth = 43;
// Within the 43 characters of the loads: P F9.3, MT F9.3, VT F8.3, ML F9.3,
// VL F8.3.
constexpr size_t kP = 0, kMT = 9, kVT = 18, kML = 26, kVL = 35, kLoadsEnd = 43;
constexpr std::array<std::string_view, 7> kLabels = {"MAX.P1", "MAX.MT", "MAX.VT", "MAX.VP",
                                                     "MAX.ML", "MAX.VL", "MAX.P3"};
// MAX.P1 and MAX.P3 judge the soil or the piles: always the service loads.
constexpr size_t kFirstSectionRow = 1, kLastSectionRow = 5;

std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

bool StartsWith(std::string_view line, std::string_view prefix) {
  return line.substr(0, prefix.size()) == prefix;
}

bool Blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

bool IsPageHeader(std::string_view line) {
  return line.size() >= kAgencyColumn + kAgency.size() && line[0] == '0' &&
         Blank(line.substr(10, kAgencyColumn - 10)) &&
         line.substr(kAgencyColumn, kAgency.size()) == kAgency;
}

bool IsLoadsPageTitle(std::string_view line) {
  return line.size() == kLoadsPageTitleColumn + kLoadsPageTitle.size() && line[0] == '1' &&
         Blank(line.substr(1, kLoadsPageTitleColumn - 1)) &&
         line.substr(kLoadsPageTitleColumn) == kLoadsPageTitle;
}

// The loads of a row with T and L traded: P, ML, VL, MT, VT.
std::string Traded(std::string_view loads) {
  std::string t(loads.substr(kP, kMT - kP));
  t += loads.substr(kML, kVL - kML);
  t += loads.substr(kVL, kLoadsEnd - kVL);
  t += loads.substr(kMT, kVT - kMT);
  t += loads.substr(kVT, kML - kVT);
  return t;
}

std::string Described(int problem, std::string_view what, std::string_view line) {
  char head[64];
  std::snprintf(head, sizeof head, "problem %d of the report: ", problem);
  return std::string(head) + std::string(what) + ":\n" + std::string(line);
}

// The governing rows of one problem's part of the report.
std::optional<std::string> CheckSection(std::string_view section, int problem) {
  const std::vector<std::string_view> lines = LinesOf(section);
  char method = 0;
  bool rotated = false;
  std::vector<std::string_view> echoes;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    const bool has_next = i + 1 < lines.size();
    if (StartsWith(line, kDesignHeading) && has_next && lines[i + 1].size() > kMethodColumn) {
      method = lines[i + 1][kMethodColumn];
    } else if (StartsWith(line, kFootingHeading) && has_next &&
               lines[i + 1].size() >= kSColumn + kSWidth) {
      rotated = lines[i + 1].substr(kSColumn, kSWidth) == "  2";
    } else if (StartsWith(line, kLoadHeading)) {
      for (size_t j = i + 1; j < lines.size() && StartsWith(lines[j], " "); ++j) {
        if (lines[j].size() != kEchoLength) {
          return Described(problem, "a load echo of the wrong length", lines[j]);
        }
        echoes.push_back(lines[j]);
      }
    } else if (IsLoadsPageTitle(line)) {
      if (method != 'S' && method != 'L') {
        return Described(problem, "a design-loads page without the method echoed", line);
      }
      if (i + 1 + kLabels.size() >= lines.size()) {
        return Described(problem, "a design-loads page cut short", line);
      }
      for (size_t k = 0; k < kLabels.size(); ++k) {
        std::string_view row = lines[i + 2 + k];
        if (row == "0" + std::string(kRowLabel - 1, ' ') + std::string(kLabels[k])) continue;
        if (row.size() != kRowLength || row[0] != '0' ||
            row.substr(kRowLabel) != kLabels[k]) {
          return Described(problem, "not the governing row " + std::string(kLabels[k]), row);
        }
        const bool factored = method == 'L' && k >= kFirstSectionRow && k <= kLastSectionRow;
        std::string loads(row.substr(kRowLoads, kLoadsWidth));
        if (rotated) loads = Traded(loads);  // back to the order of the echo
        bool found = false;
        for (std::string_view echo : echoes) {
          found = found || (echo[kEchoGroup] == row[kRowGroup] &&
                            echo.substr(kEchoIdentifier, kIdentifierWidth) ==
                                row.substr(kRowIdentifier, kIdentifierWidth) &&
                            echo.substr(factored ? kEchoFactored : kEchoService, kLoadsWidth) ==
                                loads);
        }
        if (!found) {
          return Described(problem,
                           "the " + std::string(kLabels[k]) +
                               " row carries loads of no load case of its problem",
                           row);
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckLines(std::string_view report) {
  size_t start = 0;
  int number = 0;
  while (start < report.size()) {
    ++number;
    size_t end = report.find('\n', start);
    char where[48];
    std::snprintf(where, sizeof where, "report line %d: ", number);
    if (end == std::string_view::npos) return std::string(where) + "the last line has no line end";
    std::string_view line = report.substr(start, end - start);
    if (line.empty() || kCarriageControls.find(line[0]) == std::string_view::npos) {
      return std::string(where) + "no carriage-control character: " + std::string(line);
    }
    if (line.size() > kMaxLine) return std::string(where) + "longer than the printer's line";
    for (unsigned char c : line) {
      if (c < 0x20 || c >= 0x7F) {
        std::snprintf(where, sizeof where, "report line %d: byte 0x%02X", number, c);
        return std::string(where);
      }
    }
    start = end + 1;
  }
  return std::nullopt;
}

std::optional<std::string> CheckGoverningRows(std::string_view report) {
  std::string_view lead;
  const std::vector<std::string_view> sections = ReportSections(report, &lead);
  for (size_t i = 0; i < sections.size(); ++i) {
    if (std::optional<std::string> fault = CheckSection(sections[i], static_cast<int>(i) + 1)) {
      return fault;
    }
  }
  return std::nullopt;
}

std::optional<std::string> CheckReport(std::string_view report) {
  if (std::optional<std::string> fault = CheckLines(report)) return fault;
  return CheckGoverningRows(report);
}

namespace {

// Cuts `text` before every line for which `starts_part` holds.
template <typename Pred>
std::vector<std::string_view> CutBefore(std::string_view text, Pred starts_part,
                                        std::string_view* lead) {
  std::vector<size_t> starts;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    if (starts_part(text.substr(pos, end - pos))) starts.push_back(pos);
    pos = end + 1;
  }
  *lead = text.substr(0, starts.empty() ? text.size() : starts.front());
  std::vector<std::string_view> parts;
  for (size_t i = 0; i < starts.size(); ++i) {
    size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
    parts.push_back(text.substr(starts[i], end - starts[i]));
  }
  return parts;
}

}  // namespace

std::vector<std::string_view> ProblemPieces(std::string_view deck, std::string_view* lead) {
  return CutBefore(deck, [](std::string_view line) { return StartsWith(line, kDeckCode); }, lead);
}

std::vector<std::string_view> ReportSections(std::string_view report, std::string_view* lead) {
  return CutBefore(report, IsPageHeader, lead);
}

}  // namespace footing_fuzz
