#include "check/deck_check.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <span>
#include <vector>

#include "deck/catalogue.h"
#include "deck/data_rules.h"
#include "deck/deck_reader.h"
#include "deck/problem_fields.h"
#include "fields/field.h"
#include "problem/constants.h"
#include "problem/prepare.h"
#include "section/reinf.h"

namespace footing {
namespace {

constexpr std::string_view kCode = "*K72";

// No field of the deck lies beyond column 80, and a finding shows a line up
// to there.
constexpr size_t kShownColumns = 80;

// What the run does with a problem whose header line it read as a line of
// the problem before.
const std::string kLost =
    "the run has lost this problem, reading its header line as a line of the problem before, "
    "and passes its lines over";

// The most distinct non-printing bytes a finding names.
constexpr size_t kNamedBytes = 4;

// The option digits that select: 0 (or a blank) none, 1 and 2.
constexpr int32_t kLastOption = 2;

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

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
    case DeckLine::kBars:
      return "bars line (4)";
  }
  return "";
}

// The columns of a field as the line holds them (fewer when it is short).
std::string_view FieldText(std::string_view line, const DeckField& f) {
  const size_t first = static_cast<size_t>(f.first_column - 1);
  if (first >= line.size()) return {};
  return line.substr(first, static_cast<size_t>(f.last_column - f.first_column + 1));
}

bool Blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// What a line is, for a line out of order.
std::string DescribeLine(std::string_view text) {
  if (Blank(text)) return "this line is blank";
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
    case '4':
      return "this line begins with 4, but a bars line has LONG or TRAN in columns 2-5 (and "
             "follows the load lines of an investigation)";
  }
  return "this line begins with '" + Printable(text.substr(0, 1)) + "'";
}

// What the run does with a line it reads as a line of `kind` and finds out
// of order: stop at the first field it cannot convert, or report the line
// and skip to the next header line (`skipped`: "the next header line", or
// what else the skipping loses).
std::string RunOnLineOutOfOrder(DeckLine kind, const LineReading& r,
                                std::string_view skipped = "the next header line") {
  if (r.errors.empty()) {
    return "the run reports DATA OUT OF ORDER and skips to " + std::string(skipped);
  }
  const FieldError& bad = r.errors.front();
  const std::string_view text =
      r.text.substr(std::min(r.text.size(), static_cast<size_t>(bad.first_column - 1)),
                    static_cast<size_t>(bad.last_column - bad.first_column + 1));
  return "the run reads it as the " + std::string(LineName(kind)) + " and stops: columns " +
         std::to_string(bad.first_column) + "-" + std::to_string(bad.last_column) + " (" +
         bad.name + ") \"" + Printable(text) + "\" are not a number";
}

std::string WithUnit(float value, const DeckField& f) {
  std::string text = FormatValue(value);
  if (f.unit != Unit::kNone) text += " " + std::string(UnitName(f.unit));
  return text;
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
  uint8_t kinds = kEveryProblem;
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

// The shape of a number's text, for the signs of a number typed out of its
// columns.
struct Shape {
  bool point = false;        // a decimal point
  bool exponent = false;     // an exponent letter E or D, either case
  bool inner_blank = false;  // a blank between the characters of a number
};

Shape ShapeOf(std::string_view text) {
  Shape s;
  size_t begin = std::string_view::npos;  // the first character after blanks and signs
  size_t last = 0;                        // the last character that is not a blank
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ') continue;
    last = i;
    if (begin == std::string_view::npos && c != '+' && c != '-') begin = i;
    if (c == '.') s.point = true;
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') s.exponent = true;
  }
  for (size_t i = begin; begin != std::string_view::npos && i < last; ++i) {
    if (text[i] == ' ') s.inner_blank = true;
  }
  return s;
}

// A byte that does not print (below 0x20, 0x7F and above), looked at
// sixteen bytes at a time (GCC's and Clang's vector extension): as signed
// chars, the bytes from 0x80 are below 0x20 too.
bool AnyUnprintable(std::string_view text) {
  using Bytes16 = signed char __attribute__((vector_size(16)));
  constexpr size_t kWidth = sizeof(Bytes16);
  Bytes16 bad{};
  auto look = [&bad](const char* bytes) {
    Bytes16 v;
    std::memcpy(&v, bytes, kWidth);
    bad |= (v < ' ') | (v == 0x7F);
  };
  const char* p = text.data();
  size_t left = text.size();
  for (; left >= kWidth; p += kWidth, left -= kWidth) look(p);
  if (left > 0) {  // the rest, filled out with blanks
    char rest[kWidth];
    std::memset(rest, ' ', kWidth);
    std::memcpy(rest, p, left);
    look(rest);
  }
  uint64_t halves[2];
  std::memcpy(halves, &bad, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

// The fields the checker names, found in the catalogue once.
struct Named {
  const DeckField& Of(DeckLine line, std::string_view name) { return *FindField(line, name); }
  const DeckField &probno = Of(DeckLine::kHeader, "PROBNO"),
                  &title = Of(DeckLine::kHeader, "TITLE");
  const DeckField &idmode = Of(DeckLine::kDesign, "IDMODE"),
                  &slmode = Of(DeckLine::kDesign, "SLMODE");
  const DeckField &sptype = Of(DeckLine::kFooting, "SPTYPE"), &nlc = Of(DeckLine::kFooting, "NLC");
  const DeckField &B = Of(DeckLine::kFooting, "B"), &D = Of(DeckLine::kFooting, "D");
  const DeckField &BC = Of(DeckLine::kFooting, "BC"), &DC = Of(DeckLine::kFooting, "DC");
  const DeckField &NP = Of(DeckLine::kFooting, "NP"), &S = Of(DeckLine::kFooting, "S");
  const DeckField &BP = Of(DeckLine::kFooting, "BP"), &DP = Of(DeckLine::kFooting, "DP");
  const DeckField &DB = Of(DeckLine::kFooting, "DB"), &DD = Of(DeckLine::kFooting, "DD");
  const DeckField &GR = Of(DeckLine::kLoad, "GR"), &LDID = Of(DeckLine::kLoad, "LDID");
  const DeckField& CP = Of(DeckLine::kDesign, "CP");
};
const Named& Fields() {
  static const Named named;
  return named;
}

// Where the real of each field lives in a Problem, as a byte offset (of the
// first load case for a load field; -1 for a field that is not a real): the
// ranges of a line are judged on every line the run reads, so the values
// are taken straight from their places.
std::vector<int> FloatPlaces() {
  Problem p;
  std::vector<int> places;
  for (const DeckField& f : Catalogue()) {
    const NumberSlot slot = SlotOf(p, f, 0);
    places.push_back(slot.real ? static_cast<int>(reinterpret_cast<char*>(slot.real) -
                                                   reinterpret_cast<char*>(&p))
                               : -1);
  }
  return places;
}

// What the check looks at on every line the run reads, found once: the
// fields whose range is checked (NLC and NP have data errors and pattern
// sizes instead), with the place of their value; and the magnitude within
// which every one of a line is within its range, when they share one (a
// line whose values are all within it needs no field looked at).
//
// The values of a line lie in one stretch of the problem (of the load case,
// for a load line), the odd integer or code among them: the stretch is
// compared four reals at a time with the range of the field in each slot,
// so that a line within its ranges (most lines) has no field looked at one
// by one.
// The most fields of a line, and the longest stretch, in reals.
constexpr size_t kMostLineFields = 20;
constexpr size_t kMostSlots = 24;
struct LineChecks {
  size_t count = 0;
  std::array<const DeckField*, kMostLineFields> field{};
  std::array<int, kMostLineFields> place{};  // FloatPlaces
  std::array<float, kMostLineFields> low{};
  std::array<float, kMostLineFields> high{};
  float bound = 0;
  // The stretch: where it begins, its length (0: none, the fields looked
  // at one by one), and of each slot the range and whether a field whose
  // range is checked lies there (-1) or not (0).
  int first_place = 0;
  size_t slots = 0;
  std::array<float, kMostSlots> slot_low{}, slot_high{};
  std::array<int32_t, kMostSlots> slot_checked{};
};

// The stretch of the values of `checks`.
void FindStretch(LineChecks* checks) {
  if (checks->count == 0) return;
  const auto [first, last] =
      std::minmax_element(checks->place.begin(), checks->place.begin() + checks->count);
  const size_t slots = static_cast<size_t>(*last - *first) / sizeof(float) + 1;
  if (slots > kMostSlots) return;
  checks->first_place = *first;
  checks->slots = slots;
  for (size_t i = 0; i < checks->count; ++i) {
    const size_t slot = static_cast<size_t>(checks->place[i] - *first) / sizeof(float);
    checks->slot_low[slot] = checks->low[i];
    checks->slot_high[slot] = checks->high[i];
    checks->slot_checked[slot] = -1;
  }
}

LineChecks LineChecksOf(DeckLine line, const std::vector<int>& places) {
  LineChecks checks;
  checks.bound = -1;
  for (const DeckField& f : CatalogueLine(line)) {
    // The ranges are judged on reals (the bar sizes and counts of the bars
    // line have data rules instead).
    const int place = places[static_cast<size_t>(&f - Catalogue().data())];
    if (!f.range.given || f.name == "NLC" || f.name == "NP" || place < 0) continue;
    const size_t i = checks.count++;
    checks.field[i] = &f;
    checks.place[i] = place;
    checks.low[i] = f.range.low;
    checks.high[i] = f.range.high;
    if (checks.bound < 0) checks.bound = f.range.high;
    if (f.range.low != -checks.bound || f.range.high != checks.bound) checks.bound = 0;
  }
  if (checks.bound < 0) checks.bound = 0;
  FindStretch(&checks);
  return checks;
}

// The checks of every line, by DeckLine.
std::span<const LineChecks> EveryLineChecks() {
  static const std::vector<int> places = FloatPlaces();
  static const LineChecks kLines[] = {
      LineChecksOf(DeckLine::kHeader, places), LineChecksOf(DeckLine::kDesign, places),
      LineChecksOf(DeckLine::kFooting, places), LineChecksOf(DeckLine::kLoad, places),
      LineChecksOf(DeckLine::kBars, places)};
  return kLines;
}

const LineChecks& ChecksOf(DeckLine line) { return EveryLineChecks()[static_cast<size_t>(line)]; }

// Four reals compared at once: GCC's and Clang's vector extension.
using Floats4 = float __attribute__((vector_size(16)));
using Ints4 = int32_t __attribute__((vector_size(16)));
constexpr size_t kLanes = 4;

// Whether every load of a load case as read is within +-bound: a load line
// whose loads are needs none of them looked at. The ten loads lie one after
// the other, and are compared four at a time (0-3, 4-7 and 6-9) by their
// bits: the magnitudes of reals are in the order of their bits without the
// sign, a NaN above them all.
bool LoadsWithin(const LoadCase& c, float bound) {
  static_assert(offsetof(LoadCase, factored) == offsetof(LoadCase, service) + sizeof(Loads) &&
                sizeof(Loads) == 5 * sizeof(float));
  constexpr size_t kLoads = 10;
  constexpr int32_t kMagnitude = 0x7FFFFFFF;  // every bit but the sign
  int32_t bound_bits;
  std::memcpy(&bound_bits, &bound, sizeof bound_bits);
  bound_bits &= kMagnitude;
  const char* const loads = reinterpret_cast<const char*>(&c.service);
  Ints4 outside{};
  for (size_t first : {size_t{0}, kLanes, kLoads - kLanes}) {
    Ints4 v;
    std::memcpy(&v, loads + first * sizeof(float), sizeof v);
    outside |= (v & kMagnitude) > bound_bits;
  }
  uint64_t halves[2];
  std::memcpy(halves, &outside, sizeof halves);
  return (halves[0] | halves[1]) == 0;
}

// Whether a value of the line (at `values`: the problem, or its load case)
// may be outside its field's range, zero aside: Ranges looks at each field
// of a line that may.
bool AnyOutside(const LineChecks& checks, const char* values) {
  static_assert(kMostSlots % kLanes == 0);
  if (checks.slots == 0) return true;
  std::array<float, kMostSlots> value{};
  std::memcpy(value.data(), values + checks.first_place, checks.slots * sizeof(float));
  Ints4 outside{};
  for (size_t i = 0; i < checks.slots; i += kLanes) {
    Floats4 v, low, high;
    Ints4 checked;
    std::memcpy(&v, &value[i], sizeof v);
    std::memcpy(&low, &checks.slot_low[i], sizeof low);
    std::memcpy(&high, &checks.slot_high[i], sizeof high);
    std::memcpy(&checked, &checks.slot_checked[i], sizeof checked);
    outside |= checked & (v != 0) & ~((v >= low) & (v <= high));
  }
  uint64_t halves[2];
  std::memcpy(halves, &outside, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

float ValueOf(const Problem& p, const DeckField& f, int load) {
  static const std::vector<int> kPlaces = FloatPlaces();
  const int place = kPlaces[static_cast<size_t>(&f - Catalogue().data())];
  if (place < 0) return ReadValue(p, f, load);
  const size_t at = static_cast<size_t>(place) +
                    (f.line == DeckLine::kLoad ? static_cast<size_t>(load) * sizeof(LoadCase) : 0);
  float value;
  std::memcpy(&value, reinterpret_cast<const char*>(&p) + at, sizeof value);
  return value;
}

}  // namespace

// A line being judged: its text, where its values went, and the fields that
// already have a finding (by their place on the line), for a field gets at
// most one.
struct Judged {
  DeckLine kind = DeckLine::kHeader;
  int number = 0;
  std::string_view text;
  std::array<char, kShownColumns> kept;  // the text, when the line is judged again later
  const Problem* problem = nullptr;
  int load = 0;
  std::vector<FieldError> errors;
  bool doubtful = false;
  // Every value within +-the bound of its LineChecks (a load line's alone
  // is looked at for this).
  bool within_bound = false;
  uint32_t flagged = 0;

  void Take(const TappedLine& t, bool keep) {
    kind = t.kind;
    number = t.reading->number;
    problem = t.problem;
    load = t.load;
    errors.clear();
    if (!t.reading->errors.empty()) {
      errors.assign(t.reading->errors.begin(), t.reading->errors.end());
    }
    doubtful = t.reading->notes.doubtful;
    within_bound = t.problem && t.kind == DeckLine::kLoad &&
                   LoadsWithin(t.problem->loads[static_cast<size_t>(t.load)],
                               ChecksOf(DeckLine::kLoad).bound);
    flagged = 0;
    text = t.reading->text;
    if (keep) {
      // The columns a field or a finding can show: no field lies beyond them.
      const size_t kept_length = std::min(text.size(), kept.size());
      if (kept_length > 0) std::memcpy(kept.data(), text.data(), kept_length);
      text = std::string_view(kept.data(), kept_length);
    }
  }
  static size_t Index(const DeckField& f) {
    return static_cast<size_t>(&f - CatalogueLine(f.line).data());
  }
  bool Flagged(const DeckField& f) const { return flagged >> Index(f) & 1u; }
  void Flag(const DeckField& f) { flagged |= 1u << Index(f); }
  bool Converted(const DeckField& f) const {
    if (errors.empty()) return true;
    for (const FieldError& e : errors) {
      if (e.first_column == f.first_column) return false;
    }
    return true;
  }
  float Value(const DeckField& f) const { return ValueOf(*problem, f, load); }
  std::string_view Text(const DeckField& f) const { return FieldText(text, f); }
};

// The check's state as it goes through what the reader reads.
class Checker {
 public:
  Checker(FindingSink sink, uint8_t wanted)
      : sink_(std::move(sink)),
        wanted_(wanted),
        n_(Fields()),
        line_checks_(EveryLineChecks()),
        load_bound_(ChecksOf(DeckLine::kLoad).bound),
        group_at_(static_cast<size_t>(n_.GR.first_column - 1)),
        id_first_(static_cast<size_t>(n_.LDID.first_column - 1)),
        id_end_(static_cast<size_t>(n_.LDID.last_column)) {}

  void Line(const TappedLine& t);
  void ProblemRead(const Problem& p);
  void End();
  int problems() const { return problems_; }

 private:
  bool Wants(Severity s) const { return wanted_ & (1u << static_cast<int>(s)); }
  void Add(Severity s, const Judged& line, int first, int last, std::string_view field,
           std::string message);
  void Add(Severity s, Judged& line, const DeckField& f, std::string message);
  void Flush();

  // The lines by what the reader took them for: every line but the plain
  // load lines, kept apart from them so that those cost a few instructions.
  [[gnu::noinline]] void AnyLine(const TappedLine& t);
  void StartProblem(const TappedLine& t);
  void DesignLine(const TappedLine& t);
  void FootingLine(const TappedLine& t);
  void LoadLine(const TappedLine& t, bool passed);
  void BarsLine(const TappedLine& t);
  void BarSpacing(Word direction, float L);
  void CountLoad();  // a load line of the problem read as due
  [[gnu::always_inline]] inline bool PlainLoad(const TappedLine& t) const;
  void Judge(const TappedLine& t, bool passed);  // a load line
  void WrongDataLine(const TappedLine& t);
  void HeaderTooEarly(const TappedLine& t);
  void NotAHeader(const TappedLine& t);
  void Skipped(const TappedLine& t);
  void EndSkipping();
  void DeckEnds(const Problem& p);

  // Field checks.
  void NotNumbers(Judged& line, bool passed = false);
  void Unprintable(Judged& line, const DeckField& f);
  void Readings(Judged& line);
  bool Reading(Judged& line, const DeckField& f, const DeckField* before, bool points);
  void Ranges(Judged& line, const ProblemKind& kind);
  void DesignValuesChecks(const ProblemKind& kind);
  void DataErrors(BrokenRules broken);
  void RuleError(DataRule rule, BrokenRules broken);
  std::string RuleWords(DataRule rule, const std::string& stated) const;
  void FootingNotes();
  void PileRowNotes();
  void Code(Judged& line, const DeckField& f);

  std::string Stated(const Judged& line, const DeckField& f) const;
  Judged& LineOf(const DeckField& f) { return f.line == DeckLine::kDesign ? design_ : footing_; }

  const FindingSink sink_;
  const uint8_t wanted_;  // kErrors | kWarnings | kNotes
  // The fields named and the range checks of each line, found once.
  const Named& n_;
  const std::span<const LineChecks> line_checks_;  // by DeckLine
  // What every load line is looked at for, found once: the range every
  // load has, and the columns of the group and the identifier (0-based).
  const float load_bound_;
  const size_t group_at_, id_first_, id_end_;
  std::vector<Finding> pending_;  // of the problem being read
  int problems_ = 0;

  // The problem being read.
  std::string Name() const;  // "problem 201"
  // The run has lost the problem: it read its header line as a line of the
  // problem before, and passes its lines over.
  bool lost_ = false;
  int early_header_line_ = 0;  // the last header line that came too early
  Judged header_;
  bool has_design_ = false;
  bool design_checked_ = false;
  Judged design_;
  bool has_footing_ = false;
  Judged footing_;
  Judged load_;
  Judged bars_;
  ProblemKind kind_;  // once the footing-data line is read
  int nlc_ = 0;
  int loads_read_ = 0;

  // The problem just read to its last load line: an extra load line is its.
  bool complete_ = false;
  int complete_nlc_ = 0;

  // Lines skipped up to the next header.
  int skip_first_ = 0;
  int skip_last_ = 0;
  std::string skip_text_;
};

void Checker::Add(Severity s, const Judged& line, int first, int last, std::string_view field,
                  std::string message) {
  if (!Wants(s)) return;
  Finding f;
  f.severity = s;
  f.line = line.number;
  f.first_column = first;
  f.last_column = last;
  f.field = std::string(field);
  f.message = std::move(message);
  f.text = std::string(line.text);
  pending_.push_back(std::move(f));
}

void Checker::Add(Severity s, Judged& line, const DeckField& f, std::string message) {
  line.Flag(f);
  Add(s, line, f.first_column, f.last_column, LabelOf(f), std::move(message));
}

void Checker::Flush() {
  if (has_design_ && !design_checked_) {
    // The footing-data line never came: the design data are checked for
    // every kind of footing.
    design_checked_ = true;
    DesignValuesChecks(KindOf(design_.problem->design, nullptr));
  }
  if (pending_.empty()) return;
  if (pending_.size() > 1) {
    std::stable_sort(pending_.begin(), pending_.end(), [](const Finding& a, const Finding& b) {
      return a.line != b.line ? a.line < b.line : a.first_column < b.first_column;
    });
  }
  for (const Finding& f : pending_) sink_(f);
  pending_.clear();
}

void Checker::Line(const TappedLine& t) {
  // Most lines of a deck: a load line read as due with no sign of a finding.
  if (t.role == LineRole::kData && t.kind == DeckLine::kLoad && skip_first_ == 0 &&
      PlainLoad(t)) {
    return CountLoad();
  }
  AnyLine(t);
}

void Checker::AnyLine(const TappedLine& t) {
  if (skip_first_ != 0 && t.role != LineRole::kSkipped) EndSkipping();
  switch (t.role) {
    case LineRole::kHeader:
      return StartProblem(t);
    case LineRole::kData:
      if (t.kind == DeckLine::kDesign) return DesignLine(t);
      if (t.kind == DeckLine::kFooting) return FootingLine(t);
      if (t.kind == DeckLine::kBars) return BarsLine(t);
      return LoadLine(t, false);
    case LineRole::kPassedLoad:
      return LoadLine(t, true);
    case LineRole::kWrongData:
      return WrongDataLine(t);
    case LineRole::kEarlyHeader:
      return HeaderTooEarly(t);
    case LineRole::kNotHeader:
      return NotAHeader(t);
    case LineRole::kSkipped:
      return Skipped(t);
  }
}

void Checker::ProblemRead(const Problem& p) {
  if (p.end == ReadEnd::kEndOfDeck) DeckEnds(p);
}

void Checker::End() {
  EndSkipping();
  Flush();
}

void Checker::StartProblem(const TappedLine& t) {
  Flush();
  ++problems_;
  header_.Take(t, true);
  lost_ = header_.number == early_header_line_;
  has_design_ = has_footing_ = design_checked_ = false;
  nlc_ = 0;
  loads_read_ = 0;
  complete_ = false;
  // The problem number and the title, looked at as one stretch first.
  const size_t number_at = static_cast<size_t>(n_.probno.first_column - 1);
  if (number_at < header_.text.size() && AnyUnprintable(header_.text.substr(number_at))) {
    Unprintable(header_, n_.probno);
    Unprintable(header_, n_.title);
  }
}

void Checker::DesignLine(const TappedLine& t) {
  design_.Take(t, true);
  has_design_ = true;
  design_checked_ = false;
  NotNumbers(design_);
  Code(design_, n_.idmode);
  Code(design_, n_.slmode);
  Readings(design_);
}

void Checker::FootingLine(const TappedLine& t) {
  footing_.Take(t, false);
  has_footing_ = true;
  NotNumbers(footing_);
  Code(footing_, n_.sptype);
  Readings(footing_);
  const Problem& p = *footing_.problem;
  kind_ = KindOf(p.design, &p.footing);
  DataErrors(t.rules);
  FootingNotes();
  design_checked_ = true;
  DesignValuesChecks(kind_);
  Ranges(footing_, kind_);
  nlc_ = footing_.Converted(n_.nlc) ? p.footing.NLC : 0;
}

// The bars line of an investigation's existing bars: its fields, the rules
// that make the run skip the problem (each at its field), and bars closer
// than a design would place them.
void Checker::BarsLine(const TappedLine& t) {
  bars_.Take(t, false);
  NotNumbers(bars_);
  Readings(bars_);
  Ranges(bars_, kind_);
  const Problem& p = *bars_.problem;
  const BrokenRules broken = CheckBars(p.design, p.footing, p.bars);
  for (int i = static_cast<int>(DataRule::kBarsInDesign); i < kDataRules; ++i) {
    const DataRule rule = static_cast<DataRule>(i);
    if (!Breaks(broken, rule)) continue;
    const DeckField& field = *FindField(DeckLine::kBars, RuleField(rule));
    if (!bars_.Converted(field) || bars_.Flagged(field)) continue;
    Add(Severity::kError, bars_, field,
        RuleWords(rule, Stated(bars_, field)) + " (a data error: the run skips the problem)");
  }
  if (broken != 0) return;
  BarSpacing(kLong, p.footing.D);
  BarSpacing(kTran, p.footing.B);
}

// A design keeps its bars at least their size number in inches apart (#8
// at 8 in): given bars closer than that are worth a second look.
void Checker::BarSpacing(Word direction, float L) {
  const GivenBars g = GivenOf(bars_.problem->bars, direction, L);
  if (!g.given || g.NBAR < 2 || !(g.SPAC < static_cast<float>(g.NSIZE))) return;
  const bool is_long = direction == kLong;
  const DeckField& field =
      *FindField(DeckLine::kBars, is_long ? (bars_.problem->bars.LNBAR != 0 ? "LNBAR" : "LSPAC")
                                          : (bars_.problem->bars.TNBAR != 0 ? "TNBAR" : "TSPAC"));
  if (bars_.Flagged(field)) return;
  Add(Severity::kWarning, bars_, field,
      std::to_string(g.NBAR) + " bars #" + std::to_string(g.NSIZE) + " at " + FormatValue(g.SPAC) +
          " in across " + (is_long ? "D" : "B") + ": closer than the " +
          std::to_string(g.NSIZE) + " in a design keeps between #" + std::to_string(g.NSIZE) +
          " bars (its spacing at least the size number in inches)");
}

// A load line shows no sign of a finding when its fields read whole and
// plain, its group and identifier are what they should be, and its largest
// load is within the range every load has: most lines of a deck, passed
// over at once.
inline bool Checker::PlainLoad(const TappedLine& t) const {
  const LineReading& r = *t.reading;
  if (!r.errors.empty() || r.notes.doubtful ||
      !LoadsWithin(t.problem->loads[static_cast<size_t>(t.load)], load_bound_)) {
    return false;
  }
  const std::string_view text = r.text;
  // A short line, or an identifier not of one word: judged in full.
  if (text.size() < id_end_ || id_end_ - id_first_ != sizeof(uint32_t)) return false;
  const char g = text[group_at_];
  if (!((g >= '1' && g <= '5') || g == 'A' || g == ' ')) return false;
  // The identifier's four bytes, each printable ASCII.
  uint32_t w;
  std::memcpy(&w, text.data() + id_first_, sizeof w);
  constexpr uint32_t kOnes = 0x01010101;
  constexpr uint32_t kHighs = 0x80808080;
  const uint32_t x = w ^ (kOnes * 0x7F);
  if (((w & kHighs) | ((w - kOnes * 0x20) & ~w & kHighs) | ((x - kOnes) & ~x & kHighs)) != 0) {
    return false;
  }
  return true;
}

void Checker::LoadLine(const TappedLine& t, bool passed) {
  if (!PlainLoad(t)) Judge(t, passed);
  if (!passed) CountLoad();
}

void Checker::CountLoad() {
  if (++loads_read_ == nlc_) {
    complete_ = true;
    complete_nlc_ = nlc_;
  }
}

void Checker::Judge(const TappedLine& t, bool passed) {
  load_.Take(t, false);
  NotNumbers(load_, passed);
  Code(load_, n_.GR);
  Unprintable(load_, n_.LDID);
  Readings(load_);
  Ranges(load_, kind_);
}

void Checker::WrongDataLine(const TappedLine& t) {
  Judged line;
  line.Take(t, false);
  Add(Severity::kError, line, 1, 1, "",
      "line out of order: the " + std::string(LineName(t.kind)) + " of " + Name() +
          " was due; " + DescribeLine(line.text) + "; " +
          (lost_ ? kLost : RunOnLineOutOfOrder(t.kind, *t.reading)));
}

void Checker::HeaderTooEarly(const TappedLine& t) {
  // A lost problem's fault is named at its own header line: the run takes
  // this header line up as it comes.
  const std::string header =
      lost_ ? "the header line of line " + std::to_string(t.reading->number) : "this header line";
  std::string what;
  if (t.kind == DeckLine::kLoad) {
    what = Name() + " has fewer load lines than its NLC of " + std::to_string(nlc_) +
           ": load line " + std::to_string(loads_read_ + 1) + " was due, and " + header +
           " came too early";
  } else {
    what = Name() + " has no " + std::string(LineName(t.kind)) + ": " + header +
           " came where it was due";
  }
  if (lost_) {
    const DeckField& probno = n_.probno;
    Add(Severity::kError, header_, probno.first_column, probno.last_column, probno.label,
        what + "; " + kLost);
    return;
  }
  early_header_line_ = t.reading->number;  // the run loses the problem it begins
  Judged line;
  line.Take(t, false);
  Add(Severity::kError, line, 1, static_cast<int>(kCode.size()), "CODE",
      what + "; " +
          RunOnLineOutOfOrder(t.kind, *t.reading,
                              "the header line after it, losing the problem this one begins"));
}

void Checker::NotAHeader(const TappedLine& t) {
  Judged line;
  line.Take(t, false);
  std::string what = "line out of order: the header line of a problem (*K72 in columns 1-4) was "
                     "due; " + DescribeLine(line.text);
  if (!line.text.empty() && line.text[0] == '3' && complete_) {
    what += ": " + Name() + " has more load lines than its NLC of " +
            std::to_string(complete_nlc_);
  }
  if (problems_ == 0) what += " (a deck begins with the header line of its first problem)";
  Add(Severity::kError, line, 1, 1, "", what + "; " + RunOnLineOutOfOrder(t.kind, *t.reading));
  complete_ = false;
}

void Checker::Skipped(const TappedLine& t) {
  if (skip_first_ == 0) {
    skip_first_ = t.reading->number;
    skip_text_ = std::string(t.reading->text);
  }
  skip_last_ = t.reading->number;
}

void Checker::EndSkipping() {
  if (skip_first_ == 0) return;
  Judged line;
  line.number = skip_first_;
  line.text = skip_text_;
  Add(Severity::kNote, line, 0, 0, "",
      skip_first_ == skip_last_
          ? "line " + std::to_string(skip_first_) + " is skipped, up to the next header line"
          : "lines " + std::to_string(skip_first_) + " to " + std::to_string(skip_last_) +
                " are skipped, up to the next header line");
  skip_first_ = 0;
}

void Checker::DeckEnds(const Problem& p) {
  std::string missing;
  if (!p.has_design) {
    missing = "its design-data line (1), footing-data line (2) and load lines are missing";
  } else if (!p.has_footing) {
    missing = "its footing-data line (2) and load lines are missing";
  } else if (nlc_ - loads_read_ == 1) {
    missing = "load line " + std::to_string(nlc_) + " of its NLC of " + std::to_string(nlc_) +
              " is missing";
  } else {
    missing = "load lines " + std::to_string(loads_read_ + 1) + " to " + std::to_string(nlc_) +
              " of its NLC of " + std::to_string(nlc_) + " are missing";
  }
  const DeckField& probno = n_.probno;
  Add(Severity::kError, header_, probno.first_column, probno.last_column, probno.label,
      "the deck ends inside " + Name() + ": " + missing + "; " +
          (lost_ ? kLost : "the run reports DATA OUT OF ORDER for it and ends"));
}

std::string Checker::Name() const {
  std::string probno = Printable(header_.Text(n_.probno));
  probno.erase(0, probno.find_first_not_of(' '));
  probno.erase(probno.find_last_not_of(' ') + 1);
  return probno.empty() ? "the problem of line " + std::to_string(header_.number)
                        : "problem " + probno;
}

// ---- Field checks ------------------------------------------------------

// "FPC 0.003 ksi", "NLC 26", "HS is blank".
std::string Checker::Stated(const Judged& line, const DeckField& f) const {
  if (Blank(line.Text(f))) return std::string(LabelOf(f)) + " is blank";
  return std::string(LabelOf(f)) + " " + WithUnit(line.Value(f), f);
}

void Checker::NotNumbers(Judged& line, bool passed) {
  for (const FieldError& e : line.errors) {
    for (const DeckField& f : CatalogueLine(line.kind)) {
      if (f.first_column != e.first_column) continue;
      std::string message(1, '"');
      message += Printable(e.text);
      message += "\" is not a number";
      if (e.text.find('\t') != std::string::npos) message += " (a TAB is not a blank)";
      Add(Severity::kError, line, f,
          message + (passed || lost_ ? ": the run passes the line over with its problem now, "
                                       "and stops here once the problem reads"
                                     : ": the run stops here"));
    }
  }
}

void Checker::Unprintable(Judged& line, const DeckField& f) {
  const std::string_view text = line.Text(f);
  if (!AnyUnprintable(text)) return;
  int first = 0;
  int last = 0;
  std::string named;
  size_t distinct = 0;
  std::string seen;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) continue;
    const int column = f.first_column + static_cast<int>(i);
    if (first == 0) first = column;
    last = column;
    if (seen.find(static_cast<char>(c)) != std::string::npos) continue;
    seen += static_cast<char>(c);
    if (++distinct > kNamedBytes) continue;
    if (!named.empty()) named += ", ";
    named += c == '\t' ? std::string("a TAB") : Printable(text.substr(i, 1));
  }
  if (distinct > kNamedBytes) named += ", ...";
  line.Flag(f);
  Add(Severity::kWarning, line, first, last, LabelOf(f),
      "non-printing character (" + named + ") in " + std::string(LabelOf(f)) +
          ": the report prints it as a blank");
}

// The code letters: a letter read as the other choice, a type that is no
// type, a load group outside 1-5 and A, an option that is none.
void Checker::Code(Judged& line, const DeckField& f) {
  // The code as read: the first character of its word (a blank past the
  // end of the line).
  const char c = WordOf(*line.problem, f, line.load)->first();
  const Named& n = n_;
  const bool selects = &f == &n.idmode   ? c == 'D' || c == 'I' || c == ' '
                       : &f == &n.slmode ? c == 'S' || c == 'L' || c == ' '
                       : &f == &n.sptype ? Analysed(line.problem->footing)
                                         : (c >= '1' && c <= '5') || c == 'A' || c == ' ';
  if (selects) return;
  const std::string_view text = line.Text(f);
  if (&f == &n.GR) {
    Add(Severity::kWarning, line, f,
        "load group '" + Printable(text) + "' is not 1 to 5 or A: the group factor 1.0 is used");
    return;
  }
  const std::string quoted = "'" + Printable(text.substr(0, 1)) + "'";
  if (&f == &n.idmode) {
    Add(Severity::kWarning, line, f,
        c == 'd' ? "lower-case 'd' is read as an investigation: only an upper-case D designs"
                 : quoted + " is read as an investigation: D designs, I or a blank investigates");
  } else if (&f == &n.slmode) {
    Add(Severity::kWarning, line, f,
        c == 's' ? "lower-case 's' is read as the load-factor method: only an upper-case S "
                   "selects the service-load method"
                 : quoted + " is read as the load-factor method: S selects the service-load "
                            "method, L or a blank the load-factor method");
  } else if (&f == &n.sptype) {
    if (c == 's' || c == 'p') {
      Add(Severity::kError, line, f,
          "lower-case " + quoted + " is no footing type: the problem is read and echoed but not "
          "analysed (S spread footing, P pile footing)");
      return;
    }
    Add(Severity::kError, line, f,
        (c == ' ' ? std::string("the footing type is blank")
                  : "footing type " + quoted + " is neither S nor P") +
            ": the problem is read and echoed but not analysed");
  }
}

// The signs of a number typed out of its columns, or written without its
// decimal point: only a line the reading found doubtful can have one.
void Checker::Readings(Judged& line) {
  if (!line.doubtful || !Wants(Severity::kWarning)) return;
  bool points = false;  // some number of the line carries a decimal point
  for (const DeckField& f : CatalogueLine(line.kind)) {
    if (IsNumber(f) && line.Converted(f) && ShapeOf(line.Text(f)).point) points = true;
  }
  const DeckField* before = nullptr;
  for (const DeckField& f : CatalogueLine(line.kind)) {
    Reading(line, f, before, points);
    before = &f;
  }
}

// One field's reading; true when it has a warning.
bool Checker::Reading(Judged& line, const DeckField& f, const DeckField* before, bool points) {
  const std::string_view text = line.Text(f);
  if (!IsNumber(f) || !line.Converted(f) || Blank(text) || line.Flagged(f)) return false;
  const Shape shape = ShapeOf(text);
  auto read_as = [&] { return WithUnit(line.Value(f), f); };
  const std::string label(LabelOf(f));
  if (shape.inner_blank) {
    Add(Severity::kWarning, line, f,
        "the blanks inside \"" + Printable(text) + "\" are ignored: it is read as " + read_as());
    return true;
  }
  if (text[0] == '.' && before && IsNumber(*before) && line.Converted(*before) &&
      before->last_column + 1 == f.first_column) {
    const std::string_view prior = line.Text(*before);
    const Shape prior_shape = ShapeOf(prior);
    if (prior.size() == static_cast<size_t>(before->last_column - before->first_column + 1) &&
        prior.back() >= '0' && prior.back() <= '9' && !prior_shape.point && !prior_shape.exponent) {
      const std::string prior_label(LabelOf(*before));
      Add(Severity::kWarning, line, f,
          "begins with a decimal point right after " + prior_label + " ends in a digit (\"" +
              Printable(prior) + "\" then \"" + Printable(text) +
              "\"): is the line typed out of its columns? " + prior_label + " is read as " +
              WithUnit(line.Value(*before), *before) + ", " + label + " as " + read_as());
      return true;
    }
  }
  if (IsInteger(f) || shape.point) return false;
  const int decimals = NumberFieldFor(f).format.decimals;
  float with_point = 0;
  if (!ParseReal(text, 0, &with_point) || with_point == line.Value(f)) return false;
  std::string message = "\"" + Printable(text) + "\" has no decimal point: it is read as " +
                        read_as() + ", its last " + std::to_string(decimals) +
                        (decimals == 1 ? " digit" : " digits") + " taken as decimals (" +
                        std::string(f.format) + "); with a point it would be " +
                        WithUnit(with_point, f);
  if (points) {
    message += ". The other numbers of this line carry decimal points: is the line typed out of "
               "its columns?";
  }
  Add(Severity::kWarning, line, f, message);
  return true;
}

// Values outside the range an engineer would use, of the fields that matter
// to the problem. Zero is left to the defaults, the blank meanings and the
// data errors; so are negative values of fields with a default.
void Checker::Ranges(Judged& line, const ProblemKind& kind) {
  const LineChecks& checks = line_checks_[static_cast<size_t>(line.kind)];
  if (!Wants(Severity::kWarning) || (checks.bound > 0 && line.within_bound)) return;
  const char* values = reinterpret_cast<const char*>(line.problem) +
                       (line.kind == DeckLine::kLoad ? line.load * sizeof(LoadCase) : 0);
  if (!AnyOutside(checks, values)) return;
  for (size_t i = 0; i < checks.count; ++i) {
    float value;
    std::memcpy(&value, values + checks.place[i], sizeof value);
    if (value == 0 || (value >= checks.low[i] && value <= checks.high[i])) continue;
    const DeckField& c = *checks.field[i];
    if (c.fallback.zero_or_negative && value < 0) continue;
    if (line.Flagged(c) || !line.Converted(c) || !kind.Uses(c)) continue;
    Add(Severity::kWarning, line, c,
        Stated(line, c) + " is outside " + RangeText(c) + ", the range an engineer would use");
  }
}

void Checker::DesignValuesChecks(const ProblemKind& kind) {
  Judged& line = design_;
  if (Wants(Severity::kNote)) {
    const DesignValues v = PrepareDesign(line.problem->design);
    for (const DeckField& f : CatalogueLine(DeckLine::kDesign)) {
      if (!f.fallback.zero_or_negative || !line.Converted(f) || !kind.Uses(f)) continue;
      const float read = line.Value(f);
      if (read > 0) continue;
      const std::string value = WithUnit(UsedValue(v, f), f);
      const bool formula = f.fallback.low != f.fallback.high;
      const std::string label(LabelOf(f));
      std::string stated = label + " " + WithUnit(read, f) + " is negative";
      if (read == 0) stated = label + " is 0";
      if (Blank(line.Text(f))) stated = label + " is blank";
      Add(Severity::kNote, line, f,
          stated + ": the default " +
              (formula ? std::string(f.fallback.text) + " = " + value : value) + " is used");
    }
  }
  Ranges(line, kind);
}

// The data rules the problem breaks (deck/data_rules.h), each named at its
// field. The run stops at the first and reports a data error of the
// problem; all are listed here. A field that is not a number has its error
// already.
void Checker::DataErrors(BrokenRules broken) {
  for (int i = 0; broken != 0 && i < kDataRules; ++i) {
    const DataRule rule = static_cast<DataRule>(i);
    if (Breaks(broken, rule)) RuleError(rule, broken);
  }
}

// The words of a rule broken, at its field.
void Checker::RuleError(DataRule rule, BrokenRules broken) {
  const FootingData& f = footing_.problem->footing;
  const bool round = f.BC == 0;
  // A product is named only when both its sides are positive (an underflow).
  auto either = [&](DataRule a, DataRule b) { return Breaks(broken, a) || Breaks(broken, b); };
  if (rule == DataRule::kPlanArea && either(DataRule::kWidth, DataRule::kLength)) return;
  if (rule == DataRule::kUnitArea && either(DataRule::kUnitBP, DataRule::kUnitDP)) return;
  if (rule == DataRule::kColumnArea && either(DataRule::kColumnBC, DataRule::kColumnDC)) return;
  if (rule == DataRule::kRatioSum && either(DataRule::kRatioBD, DataRule::kRatioDB)) return;
  if (rule == DataRule::kColumnDC && round) return;  // named with BC blank
  const DeckField* field = FindField(RuleLine(rule) == '1' ? DeckLine::kDesign : DeckLine::kFooting,
                                     RuleField(rule));
  if (rule == DataRule::kColumnBC && round) field = &n_.DC;
  Judged& line = LineOf(*field);
  if (!line.Converted(*field)) return;
  Add(Severity::kError, line, *field,
      RuleWords(rule, Stated(line, *field)) + " (a data error: the run skips the problem)");
}

// Why a rule broken makes no footing, the field stated as read.
std::string Checker::RuleWords(DataRule rule, const std::string& stated) const {
  const FootingData& f = footing_.problem->footing;
  const std::string plan =
      f.SPTYPE == kWordP   ? ": a pile investigation needs the footing's plan"
      : f.SPTYPE == kWordS ? ": a spread footing needs its plan"
                           : ": a footing of any type but P is checked as a spread footing, which "
                             "needs its plan";
  switch (rule) {
    case DataRule::kThickness:
      return stated + ": the footing needs a thickness";
    case DataRule::kLoadCases:
      return stated + ": a problem has 1 to " + std::to_string(kMaxLoadCases) + " load cases";
    case DataRule::kWidth:
    case DataRule::kLength:
      return stated + plan;
    case DataRule::kPlanArea:
      return "B x D is no area" + plan;
    case DataRule::kPlanStep:
      return "neither DB nor DD is positive: a spread design needs a step of B, of D or of both";
    case DataRule::kThicknessStep:
      return stated + ": a design needs a step of T";
    case DataRule::kRatioBD:
    case DataRule::kRatioDB:
      return stated + ": a spread design needs a side-ratio limit";
    case DataRule::kRatioSum:
      return "R B/D + R D/B is " + FormatValue(f.RBD + f.RDB) +
             ", below 2: not even a square footing is allowed";
    case DataRule::kPileCount:
      return stated + ": no pattern has more than " + std::to_string(NPMAX) + " piles";
    case DataRule::kUnitBP:
    case DataRule::kUnitDP:
      return stated + ": a pile investigation needs the pattern's unit distances";
    case DataRule::kUnitArea:
      return "BP x DP is no area";
    case DataRule::kColumnBC:
      if (f.BC == 0) {
        return stated + " and BC blank: the column needs its sides, or DC as the diameter of a "
                        "round column";
      }
      return stated + ": the column needs its sides";
    case DataRule::kColumnDC:
      return stated + ": the column needs its sides";
    case DataRule::kColumnArea:
      return "BC x DC is no area: the column needs its sides";
    case DataRule::kPilesAlongB:
    case DataRule::kPilesAlongD: {
      const OuterPileRow row = OutermostRow(f, rule == DataRule::kPilesAlongB ? 'B' : 'D');
      return "the outermost pile row along " + std::string(1, row.axis) + " stands " +
             FormatValue(row.row) + " ft from the centre line, beyond the footing's edge at " +
             FormatValue(row.edge) + " ft: the piles lie outside the footing";
    }
    case DataRule::kSoilPressure:
      return stated + ": a spread footing needs an allowable soil pressure";
    case DataRule::kPileLoad:
      return stated + ": a pile footing needs the largest allowed pile load";
    case DataRule::kBarsInDesign:
      return "a design chooses its own bars: a bars line belongs to an investigation";
    case DataRule::kBarsPlacement:
      return stated + ": the lower layer is LONG or TRAN";
    case DataRule::kNoBarsGiven:
      return "the bars line gives the bars of neither direction";
    case DataRule::kLongSize:
    case DataRule::kTranSize:
      return stated + ": the bar table has sizes " + std::to_string(kSmallestTableBar) + " to " +
             std::to_string(kLargestTableBar);
    case DataRule::kLongAmount:
    case DataRule::kTranAmount:
      return stated + ": give either the number of bars or their spacing, positive, and "
                      "not both";
    case DataRule::kLongFit:
    case DataRule::kTranFit:
      return stated + ": the bars do not fit side by side across the footing";
  }
  return stated;
}

// What the run replaces or reads as the other choice on the footing-data line.
void Checker::FootingNotes() {
  Judged& line = footing_;
  const Problem& p = *line.problem;
  const FootingData& f = p.footing;
  const bool designing = p.design.IDMODE == kWordD;
  const bool pile = Upper(f.SPTYPE.first()) == 'P';

  const Named& n = n_;
  const DeckField& np = n.NP;
  // A design's NP is a note, worded only where notes are wanted.
  if (pile && f.NP < kMinPiles && line.Converted(np) && (!designing || Wants(Severity::kNote))) {
    const std::string stated = Stated(line, np) + (Blank(line.Text(np)) ? "" : ", below " +
                                                   std::to_string(kMinPiles));
    if (designing) {
      Add(Severity::kNote, line, np,
          stated + ": the design starts from " + std::to_string(kMinPiles) + " piles");
    } else {
      Add(Severity::kWarning, line, np,
          stated + ": the investigation takes " + std::to_string(kMinPiles) + " piles");
    }
  }

  const DeckField& option = n.S;
  if ((f.S < 0 || f.S > kLastOption) && line.Converted(option)) {
    Add(Severity::kWarning, line, option,
        "option " + std::to_string(f.S) + " is no option (1 or 2, or a blank for none): it has "
        "no effect");
  }

  if (!pile && designing) {
    for (const DeckField* step : {&n.DB, &n.DD}) {
      const DeckField& s = *step;
      if ((step == &n.DB ? f.DB : f.DD) >= 0 || !line.Converted(s) || line.Flagged(s)) continue;
      Add(Severity::kWarning, line, s,
          Stated(line, s) + " is negative: a design step must be positive (a blank leaves " +
              (step == &n.DB ? "B" : "D") + " as it is)");
    }
  }

  const DeckField& bc = n.BC;
  const DeckField& dc = n.DC;
  if (Wants(Severity::kNote) && f.BC == 0 && f.DC > 0 && line.Converted(bc) &&
      line.Converted(dc)) {
    const float side = std::sqrt(kPiOver4 * f.DC * f.DC);
    Add(Severity::kNote, line, bc,
        "BC is blank: the column is round, of diameter DC " + WithUnit(f.DC, dc) +
            ", taken as the square of equal area, " + WithUnit(side, dc) + " a side");
  }
  PileRowNotes();
}

// A pile investigation whose outermost rows stand within the footing, but
// closer to its edge than CP, the edge distance a design would give them.
void Checker::PileRowNotes() {
  Judged& line = footing_;
  const Problem& p = *line.problem;
  const FootingData& f = p.footing;
  if (!(f.SPTYPE == kWordP) || p.design.IDMODE == kWordD || f.NP > NPMAX) return;
  // CP as the run takes it: its default where it is not positive.
  const float CP = p.design.CP > 0 ? p.design.CP : n_.CP.fallback.low;
  for (char axis : {'B', 'D'}) {
    const OuterPileRow row = OutermostRow(f, axis);
    const DeckField& unit = axis == 'B' ? n_.BP : n_.DP;
    const DeckField& side = axis == 'B' ? n_.B : n_.D;
    // Rows outside the footing, or no rows or no footing: a data error.
    if (!(row.margin() < CP) || row.margin() < 0 || line.Value(unit) <= 0 ||
        line.Value(side) <= 0 || line.Flagged(unit)) {
      continue;
    }
    Add(Severity::kWarning, line, unit,
        "the outermost pile row along " + std::string(1, axis) + " stands " +
            FormatValue(row.margin()) + " ft from the footing's edge, closer than CP " +
            FormatValue(CP) + " ft (the row " + FormatValue(row.row) + " ft from the centre "
            "line, the edge " + FormatValue(row.edge) + " ft)");
  }
}

DeckChecker::DeckChecker(FindingSink sink, uint8_t wanted)
    : checker_(std::make_unique<Checker>(std::move(sink), wanted)) {}

DeckChecker::~DeckChecker() = default;

void DeckChecker::Line(const TappedLine& line) { checker_->Line(line); }

void DeckChecker::ProblemRead(const Problem& problem) { checker_->ProblemRead(problem); }

void DeckChecker::End() { checker_->End(); }

int DeckChecker::problems() const { return checker_->problems(); }

DeckCheck CheckDeck(ByteSource* source, const FindingSink& sink, bool notes) {
  DeckChecker checker(sink, static_cast<uint8_t>(kErrors | kWarnings | (notes ? kNotes : 0)));
  Deck deck(source, "");
  ProblemReader reader(&deck, ProblemReader::Mode::kCheck, &checker);
  Problem problem;
  DeckMessage message;
  DeckCheck result;
  for (;;) {
    const ProblemSource::Event event = reader.Next(&problem, &message);
    if (event == ProblemSource::Event::kEnd) break;
    if (event == ProblemSource::Event::kFatal) {
      // Only a read error stops the check: it reads on past every field.
      result.read_failed = true;
      result.error = source->error();
      break;
    }
  }
  checker.End();
  result.problems = checker.problems();
  return result;
}

}  // namespace footing
