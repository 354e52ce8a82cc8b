#include "export/results_csv.h"

#include <charconv>
#include <cmath>

#include "export/json_text.h"
#include "export/result_names.h"
#include "report/results.h"

namespace footing {
namespace {

constexpr std::string_view kHeader =
    "problem,title,kind,mode,method,outcome,B,D,T,P1/PA,NP,BP,DP,"
    "lower_count,lower_size,lower_spacing,lower_direction,"
    "upper_count,upper_size,upper_spacing,upper_direction,lower_bars,upper_bars\r\n";

// Cells after the outcome: B, D, T, P1/PA, NP, BP, DP, four per layer, and
// whether each layer's bars were given or designed.
constexpr int kResultCells = 7 + 2 * 4 + 2;

// U+FFFD REPLACEMENT CHARACTER, in UTF-8: for control characters.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsControl(unsigned char c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

void AddCell(std::string* out, std::string_view text) {
  *out += ',';
  *out += text;
}

void AddCell(std::string* out, float value) {
  *out += ',';
  if (std::isfinite(value)) *out += FloatText(value);
}

void AddCell(std::string* out, int32_t value) {
  char buf[16];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  *out += ',';
  out->append(buf, end);
}

void Layer(std::string* out, const DirectionResult& d) {
  AddCell(out, d.NBAR);
  AddCell(out, d.NSIZE);
  AddCell(out, d.SPAC);
  AddCell(out, CsvText(TrimRight(d.direction.view())));
}

// The bars of an existing footing (an investigation's bars line), or bars
// the program chose.
std::string_view Origin(const DirectionResult& d) { return d.given ? "given" : "designed"; }

}  // namespace

std::string CsvText(std::string_view bytes) {
  std::string text;
  bool quote = false;
  for (unsigned char c : bytes) {
    if (c == ',' || c == '"') quote = true;
    if (c == '"') text += '"';
    if (IsControl(c)) {
      text += kReplacement;
    } else if (c < 0x80) {
      text += static_cast<char>(c);
    } else {  // Latin-1 in UTF-8
      text += static_cast<char>(0xC0 | (c >> 6));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  if (!quote) return text;
  return '"' + text + '"';
}

std::string_view ResultsCsvHeader() { return kHeader; }

void AppendResultCsv(const Result& r, std::string* out) {
  const Problem& p = r.problem;
  *out += CsvText(ProblemNumber(p.PROBNO));
  AddCell(out, CsvText(Title(p.TITLE)));
  AddCell(out, KindName(r).value_or(""));
  AddCell(out, ModeName(r).value_or(""));
  AddCell(out, MethodName(r).value_or(""));
  AddCell(out, OutcomeName(r.outcome()));
  if (r.has_pages()) {
    const Footing& f = r.driver.footing;
    AddCell(out, f.B);
    AddCell(out, f.D);
    AddCell(out, f.T);
    // Empty where the report prints no number (the JSON says why).
    if (HowRatioPrints(r) == RatioPrint::kPrinted) {
      AddCell(out, r.ratio);
    } else {
      AddCell(out, std::string_view());
    }
    if (r.values.type == FootingType::kPile) {
      AddCell(out, f.NP);
      AddCell(out, f.BP);
      AddCell(out, f.DP);
    } else {
      out->append(3, ',');
    }
    Layer(out, r.reinforcement.lower);
    Layer(out, r.reinforcement.upper);
    AddCell(out, Origin(r.reinforcement.lower));
    AddCell(out, Origin(r.reinforcement.upper));
  } else {
    out->append(kResultCells, ',');
  }
  *out += "\r\n";
}

void AppendDeckMessageCsv(const DeckMessage& m, std::string* out) {
  *out += CsvText(ProblemNumber(m.PROBNO));
  // No title, kind, mode or method: the line is not a problem.
  out->append(5, ',');
  *out += kOutOfOrderName;
  out->append(kResultCells, ',');
  *out += "\r\n";
}

CsvResultsWriter::CsvResultsWriter(std::unique_ptr<OutputFile> file) : file_(std::move(file)) {
  file_->Write(kHeader);
}

void CsvResultsWriter::OutOfOrder(const DeckMessage& m) {
  row_.clear();
  AppendDeckMessageCsv(m, &row_);
  file_->Write(row_);
}

void CsvResultsWriter::Write(const Result& r) {
  row_.clear();
  AppendResultCsv(r, &row_);
  file_->Write(row_);
}

}  // namespace footing
