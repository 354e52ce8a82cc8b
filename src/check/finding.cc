#include "check/finding.h"

#include <algorithm>
#include <cmath>

#include "deck/deck_reader.h"
#include "fields/float_text.h"

namespace footing {
namespace {

// No field of the deck lies beyond column 80: a line is shown up to there.
constexpr int kShownColumns = 80;

// Fixed notation reads best for the values of a deck; beyond these
// magnitudes the exponent form is shorter and clearer.
constexpr float kSmallestFixed = 1e-4f;
constexpr float kLargestFixed = 1e9f;

// The line of a finding up to its last non-blank column (at most
// kShownColumns), or to the end of the field, with carets under the field.
// Unprintable bytes are shown escaped, the carets widened with them.
void AppendLineAndCarets(const Finding& f, std::string* out) {
  int shown = std::min(static_cast<int>(f.text.size()), kShownColumns);
  while (shown > 0 && f.text[shown - 1] == ' ') --shown;
  shown = std::max(shown, f.last_column);
  const bool carets = f.first_column > 0;
  const std::string_view text(f.text.data(), std::min(f.text.size(), static_cast<size_t>(shown)));
  auto prints = [](char c) { return c >= 0x20 && c < 0x7F; };
  if (std::all_of(text.begin(), text.end(), prints) &&
      (!carets || f.first_column <= f.last_column)) {
    // The usual case: every byte as it stands, a column each.
    *out += "  ";
    *out += text;
    out->append(static_cast<size_t>(shown) - text.size(), ' ');
    *out += '\n';
    if (!carets) return;
    *out += "  ";
    out->append(static_cast<size_t>(f.first_column - 1), ' ');
    out->append(static_cast<size_t>(f.last_column - f.first_column + 1), '^');
    *out += '\n';
    return;
  }
  std::string line;
  std::string marks;
  for (int col = 1; col <= shown; ++col) {
    const char c = col <= static_cast<int>(f.text.size()) ? f.text[col - 1] : ' ';
    const size_t before = line.size();
    if (prints(c)) {
      line += c;
    } else {
      line += Printable(std::string_view(&c, 1));
    }
    const bool marked = carets && col >= f.first_column && col <= f.last_column;
    if (col <= f.last_column) marks.append(line.size() - before, marked ? '^' : ' ');
  }
  *out += "  " + line + "\n";
  if (carets) *out += "  " + marks + "\n";
}

}  // namespace

std::string_view SeverityName(Severity s) {
  switch (s) {
    case Severity::kError:
      return "error";
    case Severity::kWarning:
      return "warning";
    case Severity::kNote:
      return "note";
  }
  return "note";
}

std::string FormatValue(float value) {
  const float magnitude = std::fabs(value);
  const bool fixed = value == 0 || (magnitude >= kSmallestFixed && magnitude < kLargestFixed);
  std::string out = fixed ? ShortestFixedText(value) : ShortestText(value);
  if (out == "-0") out = "0";
  return out;
}

std::string FormatFinding(std::string_view deck, const Finding& f) {
  std::string out(deck);
  if (f.line > 0) {
    out += ':';
    out += std::to_string(f.line);
  }
  out += ": ";
  if (!f.place.empty()) {
    out += f.place + ": " + std::string(SeverityName(f.severity)) + ": " + f.message + "\n";
    return out;
  }
  if (f.first_column > 0) {
    out += f.first_column == f.last_column
               ? "column " + std::to_string(f.first_column)
               : "columns " + std::to_string(f.first_column) + "-" + std::to_string(f.last_column);
    if (!f.field.empty()) out += " (" + f.field + ")";
    out += ": ";
  }
  out += SeverityName(f.severity);
  out += ": " + f.message + "\n";
  if (f.line == 0) return out;

  AppendLineAndCarets(f, &out);
  return out;
}

}  // namespace footing
