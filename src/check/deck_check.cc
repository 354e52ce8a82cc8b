#include "check/deck_check.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "deck/catalogue.h"
#include "deck/data_rules.h"
#include "deck/deck_reader.h"
#include "deck/problem_fields.h"
#include "fields/field.h"
#include "problem/constants.h"
#include "problem/prepare.h"

namespace footing {
namespace {

constexpr std::string_view kCode = "*K72";

// The most distinct non-printing bytes a finding names.
constexpr size_t kNamedBytes = 4;

// One field of a line, read as the run reads it.
struct FieldRead {
  const DeckField* field = nullptr;
  std::string_view text;  // its columns as the line holds them (fewer when the line is short)
  char kind = 'A';        // A, I or F, from the catalogue's format
  int decimals = 0;       // implied decimals of an F field
  bool converted = true;
  float value = 0;        // an I or F field's value (0 when it did not convert)
  int32_t integer = 0;    // an I field's value
  bool flagged = false;   // a finding was made on it: no second one
  // Its shape, for the signs of a number typed out of its columns.
  bool is_blank = true;
  bool point = false;        // a decimal point
  bool exponent = false;     // an exponent letter E or D, either case
  bool inner_blank = false;  // a blank between the characters of a number

  bool numeric() const { return kind != 'A'; }
  bool blank() const { return is_blank; }
  char first() const { return text.empty() ? ' ' : text[0]; }
  std::string label() const {
    return std::string(field->label.empty() ? field->name : field->label);
  }
};

// A line and its fields, which look into its text: it stays where it was
// made (it is handed on by pointer).
struct LineRead {
  LineRead() = default;
  LineRead(const LineRead&) = delete;
  LineRead& operator=(const LineRead&) = delete;

  DeckLine kind = DeckLine::kHeader;
  int number = 0;
  std::string text;
  std::vector<FieldRead> fields;

  FieldRead& at(std::string_view name) {
    for (FieldRead& f : fields) {
      const std::string_view n = f.field->name;
      if (n.size() == name.size() && n[0] == name[0] && n == name) return f;
    }
    return fields.front();  // the catalogue names every field asked for
  }
  const FieldRead* FirstUnconverted() const {
    for (const FieldRead& f : fields) {
      if (!f.converted) return &f;
    }
    return nullptr;
  }
};
using LinePtr = std::unique_ptr<LineRead>;

// How each field of a line is read: the catalogue's format taken apart once.
struct FieldColumns {
  const DeckField* field;
  char kind;     // A, I or F
  int decimals;  // of an F field
  size_t column;  // from 0
  size_t width;
};

std::vector<FieldColumns> ColumnsOf(DeckLine line) {
  std::vector<FieldColumns> fields;
  for (const DeckField& f : CatalogueLine(line)) {
    FieldColumns place{&f, 'A', 0, static_cast<size_t>(f.first_column - 1),
                       static_cast<size_t>(f.last_column - f.first_column + 1)};
    const std::string_view format = f.format;  // "F5.3", "I2", "18A4"
    const size_t letter = format.find_first_not_of("0123456789");
    if (letter != std::string_view::npos) place.kind = format[letter];
    const size_t point = format.find('.');
    if (point != std::string_view::npos) {
      std::from_chars(format.data() + point + 1, format.data() + format.size(), place.decimals);
    }
    fields.push_back(place);
  }
  return fields;
}

const std::vector<FieldColumns>& FieldsOf(DeckLine line) {
  static const std::vector<FieldColumns> kLines[] = {
      ColumnsOf(DeckLine::kHeader), ColumnsOf(DeckLine::kDesign), ColumnsOf(DeckLine::kFooting),
      ColumnsOf(DeckLine::kLoad)};
  return kLines[static_cast<int>(line)];
}

// One pass over the characters of a field.
void Shape(FieldRead* f) {
  size_t begin = std::string_view::npos;  // the first character after blanks and signs
  size_t last = 0;                        // the last character that is not a blank
  for (size_t i = 0; i < f->text.size(); ++i) {
    const char c = f->text[i];
    if (c == ' ') continue;
    f->is_blank = false;
    last = i;
    if (begin == std::string_view::npos && c != '+' && c != '-') begin = i;
    if (c == '.') f->point = true;
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') f->exponent = true;
  }
  for (size_t i = begin; begin != std::string_view::npos && i < last; ++i) {
    if (f->text[i] == ' ') f->inner_blank = true;
  }
}

// Every field of the line, by the catalogue, with the run's reading rules,
// into `r` (its storage reused).
void ReadLineInto(LineRead* r, DeckLine kind, int number, std::string_view text) {
  r->kind = kind;
  r->number = number;
  r->text.assign(text);
  r->fields.clear();
  const std::string_view line = r->text;
  const std::vector<FieldColumns>& fields = FieldsOf(kind);
  for (const FieldColumns& place : fields) {
    FieldRead fr;
    fr.field = place.field;
    fr.kind = place.kind;
    fr.decimals = place.decimals;
    if (place.column < line.size()) fr.text = line.substr(place.column, place.width);
    Shape(&fr);
    if (fr.kind == 'F') {
      fr.converted = ParseReal(fr.text, fr.decimals, &fr.value);
      if (!fr.converted) fr.value = 0;
    } else if (fr.kind == 'I') {
      fr.converted = ParseInt(fr.text, &fr.integer);
      if (!fr.converted) fr.integer = 0;
      fr.value = static_cast<float>(fr.integer);
    }
    r->fields.push_back(fr);
  }
}

LinePtr ReadLine(DeckLine kind, int number, std::string_view text) {
  LinePtr r = std::make_unique<LineRead>();
  ReadLineInto(r.get(), kind, number, text);
  return r;
}

std::string_view LineName(DeckLine kind) {
  switch (kind) {
    case DeckLine::kHeader:
      return "header line";
    case DeckLine::kDesign:
      return "design-data line (1)";
    case DeckLine::kFooting:
      return "footing-data line (2)";
    case DeckLine::kLoad:
      return "load line (3)";
  }
  return "";
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsHeader(std::string_view text) { return text.substr(0, kCode.size()) == kCode; }

// What a line is, for a line out of order.
std::string DescribeLine(std::string_view text) {
  if (text.find_first_not_of(' ') == std::string_view::npos) return "this line is blank";
  std::string_view start = text.substr(0, kCode.size());
  if (start.size() == kCode.size() &&
      std::equal(start.begin(), start.end(), kCode.begin(),
                 [](char a, char b) { return Upper(a) == b; })) {
    return "this line begins with " + Printable(start) +
           ", which is not the deck code *K72 (it needs exactly these four characters)";
  }
  switch (text[0]) {
    case '1':
      return "this is a design-data line (1)";
    case '2':
      return "this is a footing-data line (2)";
    case '3':
      return "this is a load line (3)";
  }
  return "this line begins with '" + Printable(text.substr(0, 1)) + "'";
}

// What the run does with a line it reads with the layout of `kind` and
// finds out of order: stop at a field it cannot convert, or report the line
// and skip to the next header line (`skipped`: "the next header line", or
// what else the skipping loses).
std::string RunOnLineOutOfOrder(DeckLine kind, std::string_view text,
                                std::string_view skipped = "the next header line") {
  LinePtr as_read = ReadLine(kind, 0, text);
  if (const FieldRead* bad = as_read->FirstUnconverted()) {
    return "the run reads it as the " + std::string(LineName(kind)) + " and stops: columns " +
           std::to_string(bad->field->first_column) + "-" +
           std::to_string(bad->field->last_column) + " (" + bad->label() + ") \"" +
           Printable(bad->text) + "\" are not a number";
  }
  return "the run reports DATA OUT OF ORDER and skips to " + std::string(skipped);
}

std::string WithUnit(float value, const DeckField& f) {
  std::string text = FormatValue(value);
  if (f.unit != Unit::kNone) text += " " + std::string(UnitName(f.unit));
  return text;
}

// "FPC 0.003 ksi", "NLC 26", "HS is blank".
std::string Stated(const FieldRead& f) {
  if (f.blank()) return f.label() + " is blank";
  return f.label() + " " + WithUnit(f.value, *f.field);
}

std::string RangeText(const DeckField& f) {
  std::string text = FormatValue(f.range.low) + " to " + FormatValue(f.range.high);
  if (f.unit != Unit::kNone) text += " " + std::string(UnitName(f.unit));
  return text;
}

// The footing types, mode and method a problem is, for the catalogue's
// "where it matters". A type that is neither S nor P (in either case) is
// taken as either, so that only the fields of every footing type count.
struct ProblemKind {
  uint8_t kinds = 0;
  uint8_t method = kLoadFactor;
  bool Uses(const DeckField& f) const {
    return (f.applies & kinds) == kinds && (f.methods & method) != 0;
  }
};

ProblemKind KindOf(const DesignData& d, const FootingData* f) {
  const bool design = d.IDMODE == kWordD;
  const char type = f ? Upper(f->SPTYPE.first()) : ' ';
  const uint8_t spread = design ? kSpreadDesign : kSpreadInvestigation;
  const uint8_t pile = design ? kPileDesign : kPileInvestigation;
  ProblemKind k;
  k.kinds = type == 'S' ? spread : type == 'P' ? pile : static_cast<uint8_t>(spread | pile);
  k.method = d.SLMODE == kWordS ? kServiceLoad : kLoadFactor;
  return k;
}

// The values of a data line's numbers, put where the run keeps them.
void ValuesInto(LineRead& r, DeckLine line, Problem* p) {
  for (const NumberField& n : NumberFields(line)) {
    const FieldRead& f = r.at(n.field->name);
    NumberSlot slot = SlotOf(*p, line, n);
    if (slot.real) *slot.real = f.value;
    if (slot.integer) *slot.integer = f.integer;
  }
}

DesignData DesignOf(LineRead& r) {
  Problem p;
  ValuesInto(r, DeckLine::kDesign, &p);
  p.design.IDMODE = Word::Of(r.at("IDMODE").text);
  p.design.SLMODE = Word::Of(r.at("SLMODE").text);
  return p.design;
}

FootingData FootingOf(LineRead& r) {
  Problem p;
  ValuesInto(r, DeckLine::kFooting, &p);
  p.footing.SPTYPE = Word::Of(r.at("SPTYPE").text);
  p.footing.NLC = r.at("NLC").integer;
  return p.footing;
}

// The value a defaulted design field takes, as the run prepares it.
float DefaultedValue(const DesignValues& v, std::string_view name) {
  const struct {
    std::string_view name;
    float DesignValues::*member;
  } kFields[] = {{"N", &DesignValues::N},         {"FPC", &DesignValues::FPC},
                 {"FY", &DesignValues::FY},       {"FC", &DesignValues::FC},
                 {"FS", &DesignValues::FS},       {"WTS", &DesignValues::WTS},
                 {"CL", &DesignValues::CL},       {"CP", &DesignValues::CP},
                 {"PSMIN", &DesignValues::PSMIN}, {"PSMAX", &DesignValues::PSMAX},
                 {"DPL", &DesignValues::DPL}};
  for (const auto& f : kFields) {
    if (f.name == name) return v.*f.member;
  }
  return 0;
}

}  // namespace

// The check's state as it goes through the lines of a deck.
class Checker {
 public:
  Checker(const FindingSink& sink, bool notes) : sink_(sink), notes_(notes) {}

  void Line(int number, std::string_view text);
  void End();
  int problems() const { return problems_; }

 private:
  enum class Due { kHeader, kSkipping, kDesign, kFooting, kLoad };

  void Add(Severity s, const LineRead& line, int first, int last, std::string field,
           std::string message);
  void Add(Severity s, const LineRead& line, FieldRead& f, std::string message);
  void Flush();

  void StartProblem(int number, std::string_view text);
  void HeaderTooEarly(int number, std::string_view text);
  void NotAHeader(int number, std::string_view text);
  void WrongDataLine(const LineRead& line);
  void EndSkipping();

  void DataLine(DeckLine kind, int number, std::string_view text);
  void DesignLine(LinePtr line);
  void FootingLine(LinePtr line);
  void LoadLine(LineRead& line);

  // Field checks.
  void NotNumbers(LineRead& line);
  void Unprintable(LineRead& line, std::string_view name);
  void Readings(LineRead& line);
  void Ranges(LineRead& line, const ProblemKind& kind);
  void DesignValuesChecks(const ProblemKind& kind);
  void DataErrors(const DesignData& d, const FootingData& f);
  void FootingNotes(const DesignData& d, const FootingData& f);

  const FindingSink sink_;  // a copy: a checker may outlive the sink it was given
  const bool notes_;  // notes are wanted
  std::vector<Finding> pending_;  // of the problem being read
  int problems_ = 0;
  Due due_ = Due::kHeader;

  // The problem being read.
  std::string name_;  // "problem 201"
  LinePtr header_;
  LinePtr design_;
  bool design_checked_ = false;
  LinePtr footing_;
  LineRead load_;  // the load line being read
  ProblemKind kind_;  // once the footing-data line is read
  int nlc_ = 0;
  int loads_read_ = 0;

  // The last problem read to its last load line: an extra load line is its.
  std::string complete_name_;
  int complete_nlc_ = 0;

  // Lines skipped up to the next header.
  int skip_first_ = 0;
  int skip_last_ = 0;
  std::string skip_text_;
};

void Checker::Add(Severity s, const LineRead& line, int first, int last, std::string field,
                  std::string message) {
  if (s == Severity::kNote && !notes_) return;
  Finding f;
  f.severity = s;
  f.line = line.number;
  f.first_column = first;
  f.last_column = last;
  f.field = std::move(field);
  f.message = std::move(message);
  f.text = line.text;
  pending_.push_back(std::move(f));
}

void Checker::Add(Severity s, const LineRead& line, FieldRead& f, std::string message) {
  f.flagged = true;
  Add(s, line, f.field->first_column, f.field->last_column, f.label(), std::move(message));
}

void Checker::Flush() {
  if (design_ && !design_checked_) {
    // The footing-data line never came: the design data are checked for
    // every kind of footing.
    design_checked_ = true;
    DesignValuesChecks(KindOf(DesignOf(*design_), nullptr));
  }
  std::stable_sort(pending_.begin(), pending_.end(), [](const Finding& a, const Finding& b) {
    return a.line != b.line ? a.line < b.line : a.first_column < b.first_column;
  });
  for (const Finding& f : pending_) sink_(f);
  pending_.clear();
}

void Checker::Line(int number, std::string_view text) {
  const bool header = IsHeader(text);
  switch (due_) {
    case Due::kHeader:
      if (header) return StartProblem(number, text);
      NotAHeader(number, text);
      due_ = Due::kSkipping;
      return;
    case Due::kSkipping:
      if (header) {
        EndSkipping();
        return StartProblem(number, text);
      }
      if (skip_first_ == 0) {
        skip_first_ = number;
        skip_text_ = std::string(text);
      }
      skip_last_ = number;
      return;
    case Due::kDesign:
      if (header) return HeaderTooEarly(number, text);
      return DataLine(DeckLine::kDesign, number, text);
    case Due::kFooting:
      if (header) return HeaderTooEarly(number, text);
      return DataLine(DeckLine::kFooting, number, text);
    case Due::kLoad:
      if (header) return HeaderTooEarly(number, text);
      return DataLine(DeckLine::kLoad, number, text);
  }
}

void Checker::End() {
  std::string missing;
  switch (due_) {
    case Due::kDesign:
      missing = "its design-data line (1), footing-data line (2) and load lines are missing";
      break;
    case Due::kFooting:
      missing = "its footing-data line (2) and load lines are missing";
      break;
    case Due::kLoad:
      missing = nlc_ - loads_read_ == 1
                    ? "load line " + std::to_string(nlc_) + " of its NLC of " +
                          std::to_string(nlc_) + " is missing"
                    : "load lines " + std::to_string(loads_read_ + 1) + " to " +
                          std::to_string(nlc_) + " of its NLC of " + std::to_string(nlc_) +
                          " are missing";
      break;
    case Due::kSkipping:
      EndSkipping();
      break;
    case Due::kHeader:
      break;
  }
  if (!missing.empty()) {
    const DeckField& probno = *FindField(DeckLine::kHeader, "PROBNO");
    Add(Severity::kError, *header_, probno.first_column, probno.last_column,
        std::string(probno.label),
        "the deck ends inside " + name_ + ": " + missing +
            "; the run reports DATA OUT OF ORDER for it and ends");
  }
  Flush();
}

void Checker::StartProblem(int number, std::string_view text) {
  Flush();
  ++problems_;
  header_ = ReadLine(DeckLine::kHeader, number, text);
  std::string probno = Printable(header_->at("PROBNO").text);
  probno.erase(0, probno.find_first_not_of(' '));
  probno.erase(probno.find_last_not_of(' ') + 1);
  name_ = probno.empty() ? "the problem of line " + std::to_string(number) : "problem " + probno;
  design_.reset();
  design_checked_ = false;
  footing_.reset();
  nlc_ = 0;
  loads_read_ = 0;
  complete_name_.clear();
  due_ = Due::kDesign;
  Unprintable(*header_, "PROBNO");
  Unprintable(*header_, "TITLE");
}

void Checker::HeaderTooEarly(int number, std::string_view text) {
  const DeckLine kind = due_ == Due::kDesign    ? DeckLine::kDesign
                        : due_ == Due::kFooting ? DeckLine::kFooting
                                                : DeckLine::kLoad;
  std::string what;
  if (kind == DeckLine::kLoad) {
    what = name_ + " has fewer load lines than its NLC of " + std::to_string(nlc_) + ": load line " +
           std::to_string(loads_read_ + 1) + " was due, and this header line came too early";
  } else {
    what = name_ + " has no " + std::string(LineName(kind)) +
           ": this header line came where it was due";
  }
  LinePtr line = ReadLine(DeckLine::kHeader, number, text);
  Add(Severity::kError, *line, 1, static_cast<int>(kCode.size()), "CODE",
      what + "; " +
          RunOnLineOutOfOrder(kind, text,
                              "the header line after it, losing the problem this one begins"));
  StartProblem(number, text);
}

void Checker::NotAHeader(int number, std::string_view text) {
  LineRead line;
  line.number = number;
  line.text = std::string(text);
  std::string what = "line out of order: the header line of a problem (*K72 in columns 1-4) was "
                     "due; " + DescribeLine(text);
  if (!text.empty() && text[0] == '3' && !complete_name_.empty()) {
    what += ": " + complete_name_ + " has more load lines than its NLC of " +
            std::to_string(complete_nlc_);
  }
  if (problems_ == 0) what += " (a deck begins with the header line of its first problem)";
  Add(Severity::kError, line, 1, 1, "", what + "; " +
      RunOnLineOutOfOrder(DeckLine::kHeader, text));
  complete_name_.clear();
  skip_first_ = 0;
}

void Checker::WrongDataLine(const LineRead& line) {
  Add(Severity::kError, line, 1, 1, "",
      "line out of order: the " + std::string(LineName(line.kind)) + " of " + name_ +
          " was due; " + DescribeLine(line.text) + "; " +
          RunOnLineOutOfOrder(line.kind, line.text));
  skip_first_ = 0;
}

void Checker::EndSkipping() {
  if (skip_first_ == 0) return;
  LineRead line;
  line.number = skip_first_;
  line.text = skip_text_;
  Add(Severity::kNote, line, 0, 0, "",
      skip_first_ == skip_last_
          ? "line " + std::to_string(skip_first_) + " is skipped, up to the next header line"
          : "lines " + std::to_string(skip_first_) + " to " + std::to_string(skip_last_) +
                " are skipped, up to the next header line");
  skip_first_ = 0;
}

void Checker::DataLine(DeckLine kind, int number, std::string_view text) {
  // The design and footing lines are kept with their problem; a load line
  // is read into the same storage each time.
  LinePtr kept = kind == DeckLine::kLoad ? nullptr : ReadLine(kind, number, text);
  if (!kept) ReadLineInto(&load_, kind, number, text);
  LineRead* line = kept ? kept.get() : &load_;
  const char id = kind == DeckLine::kDesign ? '1' : kind == DeckLine::kFooting ? '2' : '3';
  if (line->fields.front().first() != id) {
    WrongDataLine(*line);
    due_ = Due::kSkipping;
    return;
  }
  NotNumbers(*line);
  switch (kind) {
    case DeckLine::kDesign:
      return DesignLine(std::move(kept));
    case DeckLine::kFooting:
      return FootingLine(std::move(kept));
    case DeckLine::kLoad:
      return LoadLine(load_);
    case DeckLine::kHeader:
      return;
  }
}

void Checker::DesignLine(LinePtr read) {
  LineRead& line = *read;
  FieldRead& mode = line.at("IDMODE");
  const char m = mode.first();
  if (m == 'd') {
    Add(Severity::kWarning, line, mode,
        "lower-case 'd' is read as an investigation: only an upper-case D designs");
  } else if (m != 'D' && m != 'I' && m != ' ') {
    Add(Severity::kWarning, line, mode,
        "'" + Printable(mode.text) +
            "' is read as an investigation: D designs, I or a blank investigates");
  }
  FieldRead& method = line.at("SLMODE");
  const char s = method.first();
  if (s == 's') {
    Add(Severity::kWarning, line, method,
        "lower-case 's' is read as the load-factor method: only an upper-case S selects the "
        "service-load method");
  } else if (s != 'S' && s != 'L' && s != ' ') {
    Add(Severity::kWarning, line, method,
        "'" + Printable(method.text) +
            "' is read as the load-factor method: S selects the service-load method, L or a "
            "blank the load-factor method");
  }
  Readings(line);
  design_ = std::move(read);
  design_checked_ = false;
  due_ = Due::kFooting;
}

void Checker::FootingLine(LinePtr read) {
  LineRead& line = *read;
  FieldRead& type = line.at("SPTYPE");
  const char t = type.first();
  if (t == 's' || t == 'p') {
    Add(Severity::kWarning, line, type,
        std::string("lower-case '") + t +
            "' is no footing type: the problem is read and echoed but not analysed (S spread "
            "footing, P pile footing)");
  } else if (t != 'S' && t != 'P') {
    Add(Severity::kError, line, type,
        (t == ' ' ? std::string("the footing type is blank")
                  : "footing type '" + Printable(type.text) + "' is neither S nor P") +
            ": the problem is read and echoed but not analysed");
  }
  Readings(line);

  DesignData d = DesignOf(*design_);
  FootingData f = FootingOf(line);
  footing_ = std::move(read);
  kind_ = KindOf(d, &f);
  DataErrors(d, f);
  FootingNotes(d, f);
  design_checked_ = true;
  DesignValuesChecks(kind_);
  Ranges(*footing_, kind_);

  if (f.NLC >= 1 && f.NLC <= kMaxLoadCases && footing_->at("NLC").converted) {
    nlc_ = f.NLC;
    due_ = Due::kLoad;
  } else {
    skip_first_ = 0;
    due_ = Due::kSkipping;
  }
}

void Checker::LoadLine(LineRead& line) {
  FieldRead& group = line.at("GR");
  const char g = group.first();
  if (!(g >= '1' && g <= '5') && g != 'A' && g != ' ') {
    Add(Severity::kWarning, line, group,
        "load group '" + Printable(group.text) +
            "' is not 1 to 5 or A: the group factor 1.0 is used");
  }
  Unprintable(line, "LDID");
  Readings(line);
  Ranges(line, kind_);
  ++loads_read_;
  if (loads_read_ == nlc_) {
    complete_name_ = name_;
    complete_nlc_ = nlc_;
    due_ = Due::kHeader;
  }
}

void Checker::NotNumbers(LineRead& line) {
  for (FieldRead& f : line.fields) {
    if (f.converted) continue;
    std::string text(f.text);
    text.resize(static_cast<size_t>(f.field->last_column - f.field->first_column + 1), ' ');
    std::string message = "\"" + Printable(text) + "\" is not a number";
    if (text.find('\t') != std::string::npos) message += " (a TAB is not a blank)";
    Add(Severity::kError, line, f, message + ": the run stops here");
  }
}

void Checker::Unprintable(LineRead& line, std::string_view name) {
  FieldRead& f = line.at(name);
  int first = 0;
  int last = 0;
  std::string named;
  size_t distinct = 0;
  std::string seen;
  for (size_t i = 0; i < f.text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(f.text[i]);
    if (c >= 0x20 && c < 0x7F) continue;
    const int column = f.field->first_column + static_cast<int>(i);
    if (first == 0) first = column;
    last = column;
    if (seen.find(static_cast<char>(c)) != std::string::npos) continue;
    seen += static_cast<char>(c);
    if (++distinct > kNamedBytes) continue;
    if (!named.empty()) named += ", ";
    named += c == '\t' ? std::string("a TAB") : Printable(std::string_view(&f.text[i], 1));
  }
  if (first == 0) return;
  if (distinct > kNamedBytes) named += ", ...";
  f.flagged = true;
  Add(Severity::kWarning, line, first, last, f.label(),
      "non-printing character (" + named + ") in " + f.label() +
          ": the report prints it as a blank");
}

// The signs of a number typed out of its columns, or written without its
// decimal point.
void Checker::Readings(LineRead& line) {
  bool points = false;  // some number of the line carries a decimal point
  for (const FieldRead& f : line.fields) {
    if (f.numeric() && f.converted && f.point) points = true;
  }
  const FieldRead* previous = nullptr;
  for (FieldRead& f : line.fields) {
    const FieldRead* before = previous;
    previous = &f;
    if (!f.numeric() || !f.converted || f.blank() || f.flagged) continue;
    const std::string_view text = f.text;
    auto read_as = [&] { return WithUnit(f.value, *f.field); };

    if (f.inner_blank) {
      Add(Severity::kWarning, line, f,
          "the blanks inside \"" + Printable(text) + "\" are ignored: it is read as " + read_as());
      continue;
    }

    if (text[0] == '.' && before && before->numeric() && before->converted &&
        before->field->last_column + 1 == f.field->first_column &&
        before->text.size() == static_cast<size_t>(before->field->last_column -
                                                   before->field->first_column + 1) &&
        before->text.back() >= '0' && before->text.back() <= '9' && !before->point &&
        !before->exponent) {
      Add(Severity::kWarning, line, f,
          "begins with a decimal point right after " + before->label() + " ends in a digit (\"" +
              Printable(before->text) + "\" then \"" + Printable(text) +
              "\"): is the line typed out of its columns? " + before->label() + " is read as " +
              WithUnit(before->value, *before->field) + ", " + f.label() + " as " + read_as());
      continue;
    }

    if (f.kind == 'F' && !f.point) {
      float with_point = 0;
      if (ParseReal(text, 0, &with_point) && with_point != f.value) {
        std::string message = "\"" + Printable(text) + "\" has no decimal point: it is read as " +
                              read_as() + ", its last " + std::to_string(f.decimals) +
                              (f.decimals == 1 ? " digit" : " digits") + " taken as decimals (" +
                              std::string(f.field->format) + "); with a point it would be " +
                              WithUnit(with_point, *f.field);
        if (points) {
          message += ". The other numbers of this line carry decimal points: is the line typed "
                     "out of its columns?";
        }
        Add(Severity::kWarning, line, f, message);
      }
    }
  }
}

// Values outside the range an engineer would use, of the fields that matter
// to the problem. Zero is left to the defaults, the blank meanings and the
// data errors; so are negative values of fields with a default.
void Checker::Ranges(LineRead& line, const ProblemKind& kind) {
  for (FieldRead& f : line.fields) {
    const DeckField& c = *f.field;
    if (!c.range.given || !f.converted || f.flagged || f.value == 0) continue;
    if (f.value >= c.range.low && f.value <= c.range.high) continue;
    if (c.fallback.zero_or_negative && f.value < 0) continue;
    if (f.blank() || !kind.Uses(c)) continue;
    if (c.name == "NLC" || c.name == "NP") continue;  // data errors and pattern sizes
    Add(Severity::kWarning, line, f,
        Stated(f) + " is outside " + RangeText(c) + ", the range an engineer would use");
  }
}

void Checker::DesignValuesChecks(const ProblemKind& kind) {
  LineRead& line = *design_;
  const DesignValues v = PrepareDesign(DesignOf(line));
  for (FieldRead& f : line.fields) {
    const DeckField& c = *f.field;
    if (!notes_) break;
    if (!c.fallback.zero_or_negative || !f.converted || !kind.Uses(c)) continue;
    if (f.value > 0) continue;
    const std::string value = WithUnit(DefaultedValue(v, c.name), c);
    const bool formula = c.fallback.low != c.fallback.high;
    const std::string stated =
        f.blank() ? f.label() + " is blank"
        : f.value == 0 ? f.label() + " is 0"
                       : f.label() + " " + WithUnit(f.value, c) + " is negative";
    Add(Severity::kNote, line, f,
        stated + ": the default " +
            (formula ? std::string(c.fallback.text) + " = " + value : value) + " is used");
  }
  Ranges(line, kind);
}

// The footing checks of the run, each failing one named at its field. The
// run stops at the first and reports a data error of the problem; all are
// listed here.
void Checker::DataErrors(const DesignData& d, const FootingData& f) {
  LineRead& line = *footing_;
  const std::string skipped = " (a data error: the run skips the problem)";
  int named = 0;
  auto fails = [&](LineRead& on, std::string_view name, const std::string& why) {
    FieldRead& field = on.at(name);
    ++named;
    if (!field.converted) return;  // already an error
    Add(Severity::kError, on, field, why + skipped);
  };
  auto stated = [&](std::string_view name) { return Stated(line.at(name)); };
  const bool designing = d.IDMODE == kWordD;
  const bool pile = f.SPTYPE == kWordP;

  if (f.T <= 0) fails(line, "T", stated("T") + ": the footing needs a thickness");
  if (f.NLC <= 0 || f.NLC > kMaxLoadCases) {
    fails(line, "NLC", stated("NLC") + ": a problem has 1 to " +
                           std::to_string(kMaxLoadCases) + " load cases");
  }
  const char* const plan =
      pile                 ? ": a pile investigation needs the footing's plan"
      : f.SPTYPE == kWordS ? ": a spread footing needs its plan"
                           : ": a footing of any type but P is checked as a spread footing, which "
                             "needs its plan";
  if (!pile || !designing) {
    if (f.B <= 0) fails(line, "B", stated("B") + plan);
    if (f.D <= 0) fails(line, "D", stated("D") + plan);
    if (f.B > 0 && f.D > 0 && f.B * f.D <= 0) fails(line, "B", "B x D is no area" + std::string(plan));
  }
  if (!pile && designing) {
    if (f.DB <= 0 && f.DD <= 0) {
      fails(line, "DB", "neither DB nor DD is positive: a spread design needs a step of B, of D "
                        "or of both");
    }
    if (f.DT <= 0) fails(line, "DT", stated("DT") + ": a design needs a step of T");
    if (f.RBD <= 0) fails(line, "RBD", stated("RBD") + ": a spread design needs a side-ratio limit");
    if (f.RDB <= 0) fails(line, "RDB", stated("RDB") + ": a spread design needs a side-ratio limit");
    if (f.RBD > 0 && f.RDB > 0 && f.RBD + f.RDB < 2.0f) {
      fails(line, "RBD", "R B/D + R D/B is " + FormatValue(f.RBD + f.RDB) +
                             ", below 2: not even a square footing is allowed");
    }
  }
  if (pile) {
    if (f.NP > NPMAX) {
      fails(line, "NP", stated("NP") + ": no pattern has more than " + std::to_string(NPMAX) +
                            " piles");
    }
    if (designing && f.DT <= 0) fails(line, "DT", stated("DT") + ": a design needs a step of T");
    if (!designing) {
      if (f.BP <= 0) fails(line, "BP", stated("BP") + ": a pile investigation needs the pattern's "
                                                      "unit distances");
      if (f.DP <= 0) fails(line, "DP", stated("DP") + ": a pile investigation needs the pattern's "
                                                      "unit distances");
      if (f.BP > 0 && f.DP > 0 && f.BP * f.DP <= 0) fails(line, "BP", "BP x DP is no area");
    }
  }
  const float side = f.BC == 0 ? std::sqrt(kPiOver4 * f.DC * f.DC) : f.BC;
  const float other = f.BC == 0 ? side : f.DC;
  if (side * other <= 0) {
    if (f.BC == 0) {
      fails(line, "DC", stated("DC") + " and BC blank: the column needs its sides, or DC as the "
                                       "diameter of a round column");
    } else if (f.BC < 0) {
      fails(line, "BC", stated("BC") + ": the column needs its sides");
    } else {
      fails(line, "DC", stated("DC") + ": the column needs its sides");
    }
  }
  if (f.SPTYPE == kWordS && d.ASP <= 0) {
    fails(*design_, "ASP", Stated(design_->at("ASP")) + ": a spread footing needs an allowable "
                                                        "soil pressure");
  }
  if (pile && d.P1MAX <= 0) {
    fails(*design_, "P1MAX", Stated(design_->at("P1MAX")) + ": a pile footing needs the largest "
                                                            "allowed pile load");
  }

  // Every failing check of the run is named above; should the run's checks
  // ever find more, the problem is still reported.
  if (named == 0 && CheckData(d, f) != 0) {
    Add(Severity::kError, line, 1, 1, "", "the footing data fail a check" + skipped);
  }
}

// What the run replaces or reads as the other choice on the footing-data line.
void Checker::FootingNotes(const DesignData& d, const FootingData& f) {
  LineRead& line = *footing_;
  const bool designing = d.IDMODE == kWordD;
  const bool pile = Upper(f.SPTYPE.first()) == 'P';

  FieldRead& np = line.at("NP");
  if (pile && np.converted && f.NP < kMinPiles) {
    const std::string stated = Stated(np) + (np.blank() ? "" : ", below " + std::to_string(kMinPiles));
    if (designing) {
      Add(Severity::kNote, line, np,
          stated + ": the design starts from " + std::to_string(kMinPiles) + " piles");
    } else {
      Add(Severity::kWarning, line, np,
          stated + ": the investigation takes " + std::to_string(kMinPiles) + " piles");
    }
  }

  FieldRead& option = line.at("S");
  if (option.converted && (f.S < 0 || f.S > 2)) {
    Add(Severity::kWarning, line, option,
        "option " + std::to_string(f.S) + " is no option (1 or 2, or a blank for none): it has "
        "no effect");
  }

  if (!pile && designing) {
    for (const char* step : {"DB", "DD"}) {
      FieldRead& s = line.at(step);
      if (!s.converted || s.flagged || s.value >= 0) continue;
      Add(Severity::kWarning, line, s,
          Stated(s) + " is negative: a design step must be positive (a blank leaves " +
              (std::string_view(step) == "DB" ? "B" : "D") + " as it is)");
    }
  }

  FieldRead& bc = line.at("BC");
  FieldRead& dc = line.at("DC");
  if (bc.converted && dc.converted && f.BC == 0 && f.DC > 0) {
    const float side = std::sqrt(kPiOver4 * f.DC * f.DC);
    Add(Severity::kNote, line, bc,
        "BC is blank: the column is round, of diameter DC " + WithUnit(f.DC, *dc.field) +
            ", taken as the square of equal area, " + WithUnit(side, *dc.field) + " a side");
  }
}

LineChecker::LineChecker(const FindingSink& sink, bool notes)
    : checker_(std::make_unique<Checker>(sink, notes)) {}

LineChecker::~LineChecker() = default;

void LineChecker::Line(int number, std::string_view text) { checker_->Line(number, text); }

int LineChecker::End() {
  checker_->End();
  return checker_->problems();
}

DeckCheck CheckDeck(ByteSource* source, const FindingSink& sink, bool notes) {
  LineReader reader(source);
  Checker checker(sink, notes);
  std::string_view line;
  while (reader.Next(&line)) checker.Line(reader.line_number(), line);
  DeckCheck result;
  result.read_failed = reader.failed();
  if (result.read_failed) result.error = reader.error();
  checker.End();
  result.problems = checker.problems();
  return result;
}

}  // namespace footing
