#include "report/check_words.h"

#include <cmath>

#include "check/finding.h"
#include "deck/deck_reader.h"
#include "markup/markup.h"

namespace footing {
namespace {

// Demands, capacities and ratios with the report's decimals.
constexpr int kDecimals = 3;

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool AllPrintable(std::string_view text) {
  for (char ch : text) {
    if (ch < ' ' || ch > '~') return false;
  }
  return true;
}

// `load case 1 "DL"`: the governing case and its identifier.
void AppendCase(const Result& r, const Check& c, std::string* out) {
  if (c.load_case < 1 || c.load_case > r.values.NLC) {
    *out += "no load case";
    return;
  }
  *out += "load case ";
  // At most kMaxLoadCases: two digits.
  if (c.load_case >= 10) *out += static_cast<char>('0' + c.load_case / 10);
  *out += static_cast<char>('0' + c.load_case % 10);
  *out += " \"";
  const std::string_view id = Trimmed(r.values.loads[c.load_case - 1].LDID.view());
  if (AllPrintable(id)) {
    *out += id;
  } else {
    *out += Printable(id);
  }
  *out += '"';
}

// A value the report could not print (not finite) is what the report
// prints for it: asterisks, never "nan" or "inf".
constexpr std::string_view kNoNumber = "****";

void AppendFixed(float value, std::string* out) {
  if (!std::isfinite(value)) {
    *out += kNoNumber;
    return;
  }
  char text[kFixedRoom];
  out->append(text, static_cast<size_t>(WriteFixed(text, value, kDecimals) - text));
}

bool HasRatio(const Check& c) { return c.ratio && std::isfinite(*c.ratio); }

}  // namespace

std::string CheckWords(const Check& c) {
  std::string words;
  AppendCheckWords(c, &words);
  return words;
}

void AppendCheckWords(const Check& c, std::string* out) {
  const size_t start = out->size();
  *out += c.name;
  for (size_t i = start; i < out->size(); ++i) {
    if ((*out)[i] == '-') (*out)[i] = ' ';
  }
  if (c.direction == "T") *out += " along D";
  if (c.direction == "L") *out += " along B";
}

std::string FailingRatio(float ratio) {
  char text[kFixedRoom];
  const std::string_view fixed(text, static_cast<size_t>(WriteFixed(text, ratio, kDecimals) - text));
  return fixed == "1.000" ? FormatValue(ratio) : std::string(fixed);
}

std::string CheckInBrief(const Check& c) {
  if (!std::isfinite(c.demand)) return CheckWords(c) + " " + std::string(kNoNumber);
  if (c.lower_bound) return CheckWords(c) + " below its capacity";
  if (!HasRatio(c)) return CheckWords(c) + " on no capacity";
  return CheckWords(c) + " " + FailingRatio(*c.ratio);
}

std::string CheckInFull(const Result& r, const Check& c) {
  std::string text;
  AppendCheckInFull(r, c, &text);
  return text;
}

void AppendCheckInFull(const Result& r, const Check& c, std::string* out) {
  AppendCheckWords(c, out);
  *out += ' ';
  AppendFixed(c.demand, out);
  // A demand that is no number is neither over nor below its capacity.
  if (!std::isfinite(c.demand)) {
    *out += " against its capacity ";
  } else {
    *out += c.lower_bound ? " below its capacity " : " over its capacity ";
  }
  AppendFixed(c.capacity, out);
  *out += ' ';
  *out += c.unit;
  if (HasRatio(c)) {
    *out += " (";
    *out += FailingRatio(*c.ratio);
    *out += ')';
  }
  *out += ", ";
  AppendCase(r, c, out);
}

}  // namespace footing
