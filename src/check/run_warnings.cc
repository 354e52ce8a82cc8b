#include "check/run_warnings.h"

#include <cstring>

#include "check/deck_check.h"
#include "check/finding.h"
#include "deck/catalogue.h"
#include "deck/problem_reader.h"

namespace footing {
namespace {

constexpr std::string_view kCode = "*K72";

bool IsHeader(std::string_view text) {
  return text.size() >= kCode.size() && std::memcmp(text.data(), kCode.data(), kCode.size()) == 0;
}

// The character in a 1-based column; a blank past the end of the line.
char At(std::string_view text, size_t column) {
  return column <= text.size() ? text[column - 1] : ' ';
}

bool OneOf(char c, std::string_view chars) { return chars.find(c) != std::string_view::npos; }

// The kinds of problem a field's range is checked for, as the check tells
// them from the codes: the footing type (S spread, P pile, anything else
// either), design or investigation, and the method.
struct ProblemKind {
  uint8_t kinds = kEveryProblem;
  uint8_t method = kEitherMethod;
  bool Uses(const DeckField& f) const {
    return (f.applies & kinds) == kinds && (f.methods & method) != 0;
  }
};

ProblemKind KindOf(char mode, char method, char type) {
  const bool design = mode == 'D';
  const char t = type == 's' ? 'S' : type == 'p' ? 'P' : type;
  const uint8_t spread = design ? kSpreadDesign : kSpreadInvestigation;
  const uint8_t pile = design ? kPileDesign : kPileInvestigation;
  ProblemKind k;
  k.kinds = t == 'S' ? spread : t == 'P' ? pile : static_cast<uint8_t>(spread | pile);
  k.method = method == 'S' ? kServiceLoad : kLoadFactor;
  return k;
}

// A field whose range is checked, by its place on its line.
struct RangedField {
  size_t index;
  float low;
  float high;
  bool negative_takes_default;  // a negative entry takes the field's default
  const DeckField* field;
};

// What the screen looks at on each line of a problem, from the catalogue.
struct LineScreen {
  const Layout* layout = nullptr;  // the run's layout of the line
  size_t fields = 0;               // one destination each
  // The fields whose range is checked (NLC and NP have data errors and
  // pattern sizes instead).
  std::vector<RangedField> ranged;
  // The magnitude within which every ranged field's value is in its range
  // (zero when there is none).
  float bound = 0;
  // The columns of text fields, where a byte that does not print is warned
  // of (1-based; none when zero).
  size_t text_first = 0;
  size_t text_last = 0;
  // Fields of the footing-data line with signs of their own.
  size_t np = 0;
  size_t option = 0;
  size_t db = 0;
  size_t dd = 0;
};

LineScreen ScreenOf(DeckLine line) {
  static const Layout* const kLayouts[] = {&kHeaderLine, &kDesignLine, &kFootingLine,
                                           &kLoadLine};
  LineScreen screen;
  screen.layout = kLayouts[static_cast<size_t>(line)];
  const std::span<const DeckField> fields = CatalogueLine(line);
  screen.fields = fields.size();
  for (size_t i = 0; i < fields.size(); ++i) {
    const DeckField& f = fields[i];
    if (f.range.given && f.name != "NLC" && f.name != "NP") {
      screen.ranged.push_back({i, f.range.low, f.range.high, f.fallback.zero_or_negative, &f});
    }
    if (f.name == "PROBNO" || f.name == "LDID") screen.text_first = f.first_column;
    if (f.name == "TITLE" || f.name == "LDID") screen.text_last = f.last_column;
    if (f.name == "NP") screen.np = i;
    if (f.name == "S") screen.option = i;
    if (f.name == "DB") screen.db = i;
    if (f.name == "DD") screen.dd = i;
  }
  if (!screen.ranged.empty()) {
    screen.bound = screen.ranged.front().high;
    for (const RangedField& f : screen.ranged) {
      if (f.low != -screen.bound || f.high != screen.bound) screen.bound = 0;
    }
  }
  return screen;
}

[[gnu::always_inline]] inline const LineScreen& Screen(DeckLine line) {
  static const LineScreen kScreens[] = {ScreenOf(DeckLine::kHeader), ScreenOf(DeckLine::kDesign),
                                        ScreenOf(DeckLine::kFooting), ScreenOf(DeckLine::kLoad)};
  return kScreens[static_cast<size_t>(line)];
}

// A byte that does not print (below 0x20, 0x7F and above), in the text
// fields of a line. A header's title is looked at eight bytes at a time.
bool Unprintable(std::string_view text, const LineScreen& screen) {
  if (screen.text_first == 0 || screen.text_first > text.size()) return false;
  const char* p = text.data() + screen.text_first - 1;
  const char* const end = text.data() + std::min(text.size(), screen.text_last);
  constexpr uint64_t kOnes = 0x0101010101010101;
  constexpr uint64_t kHighs = 0x8080808080808080;
  for (; end - p >= 8; p += 8) {
    uint64_t w;
    std::memcpy(&w, p, sizeof w);
    const uint64_t below_blank = (w - kOnes * 0x20) & ~w & kHighs;  // a byte below 0x20
    const uint64_t x = w ^ (kOnes * 0x7F);
    const uint64_t rubout = (x - kOnes) & ~x & kHighs;  // a byte 0x7F
    if ((w & kHighs) | below_blank | rubout) return true;
  }
  for (; p < end; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c < 0x20 || c >= 0x7F) return true;
  }
  return false;
}

float ValueOf(std::span<const Dest> dests, size_t i) {
  float v = 0;
  dests[i].Number(&v);
  return v;
}

// A value outside the range an engineer would use, of a field that matters
// to the problem (zero, and a negative entry that takes a default, are left
// to the defaults and the data errors).
[[gnu::always_inline]] inline bool OutOfRange(const RangedField& f, float v,
                                              const ProblemKind& kind) {
  if (v >= f.low && v <= f.high) return false;
  if (v == 0 || (f.negative_takes_default && v < 0)) return false;
  return kind.Uses(*f.field);
}

bool AnyOutOfRange(const LineScreen& screen, std::span<const Dest> dests,
                   const ProblemKind& kind) {
  for (const RangedField& f : screen.ranged) {
    if (OutOfRange(f, ValueOf(dests, f.index), kind)) return true;
  }
  return false;
}

// The columns of a load line's LDID hold a byte that does not print.
bool UnprintableLoadId(std::string_view text, const LineScreen& load) {
  for (size_t column = load.text_first; column <= load.text_last && column <= text.size();
       ++column) {
    const unsigned char c = static_cast<unsigned char>(text[column - 1]);
    if (c < 0x20 || c >= 0x7F) return true;
  }
  return false;
}

}  // namespace

void RunWarnings::Line(const TappedLine& line) {
  if (IsHeader(line.text)) {
    CheckProblem();
    kept_ = 0;
    suspect_ = false;
    first_number_ = line.number;
    design_read_ = footing_read_ = false;
  } else if (kept_ == 0 || kept_ >= kProblemLines) {
    // Before the first header, and past the lines a problem can have, there
    // is nothing to warn about: only lines out of order and lines skipped.
    return;
  }
  // The columns a finding can name or show come first on the line.
  const size_t length = std::min(line.text.size(), kKeptColumns);
  if (length != 0) std::memcpy(&lines_[kept_ * kKeptColumns], line.text.data(), length);
  lengths_[kept_++] = length;
  if (!suspect_) suspect_ = Suspect(line);
}

bool RunWarnings::Suspect(const TappedLine& line) {
  const std::string_view text = line.text;
  if (IsHeader(text)) return Unprintable(text, Screen(DeckLine::kHeader));
  const char id = text.empty() ? ' ' : text[0];
  if (id != '1' && id != '2' && id != '3') return false;  // a line out of order
  const DeckLine kind = id == '1' ? DeckLine::kDesign
                        : id == '2' ? DeckLine::kFooting
                                    : DeckLine::kLoad;
  const LineScreen& screen = Screen(kind);
  if (line.whole && line.layout == &kHeaderLine && kind == DeckLine::kLoad && footing_read_) {
    // A load line the run passes over looking for the next header, after a
    // data error, which the check still reads as its problem's: read here.
    return SkippedLoadSuspect(text);
  }
  // A data line the run could not read, or read as another line, which the
  // check may still read as its problem's.
  if (!line.whole || line.layout != screen.layout || line.dests.size() != screen.fields) {
    return true;
  }
  if (line.notes.doubtful) return true;
  const std::span<const Dest> dests = line.dests;
  const char code = At(text, 2);
  switch (kind) {
    case DeckLine::kDesign:
      if (!OneOf(code, "DI ") || !OneOf(At(text, 3), "SL ")) return true;
      // Its ranges depend on the footing type, on the next line.
      for (size_t i = 0; i < dests.size() && i < design_.size(); ++i) {
        design_[i] = ValueOf(dests, i);
      }
      mode_ = code;
      method_ = At(text, 3);
      design_read_ = true;
      return false;
    case DeckLine::kFooting: {
      if (code == 's' || code == 'p' || !design_read_) return true;
      const ProblemKind k = KindOf(mode_, method_, code);
      kinds_ = k.kinds;
      methods_ = k.method;
      footing_read_ = true;
      for (const RangedField& f : Screen(DeckLine::kDesign).ranged) {
        if (OutOfRange(f, design_[f.index], k)) return true;
      }
      if (AnyOutOfRange(screen, dests, k)) return true;
      const bool pile = code == 'P' || code == 'p';
      const bool designing = mode_ == 'D';
      const float option = ValueOf(dests, screen.option);
      if (option < 0 || option > 2) return true;
      if (pile && !designing && ValueOf(dests, screen.np) < static_cast<float>(kMinPiles)) {
        return true;
      }
      return !pile && designing &&
             (ValueOf(dests, screen.db) < 0 || ValueOf(dests, screen.dd) < 0);
    }
    case DeckLine::kLoad:
      return LoadSuspect(text, dests, line.notes.largest);
    case DeckLine::kHeader:
      break;
  }
  return false;
}

bool RunWarnings::LoadSuspect(std::string_view text, std::span<const Dest> dests,
                              float largest) const {
  const char group = At(text, 2);
  if (!(group >= '1' && group <= '5') && group != 'A' && group != ' ') return true;
  const LineScreen& screen = Screen(DeckLine::kLoad);
  if (!footing_read_ || UnprintableLoadId(text, screen)) return true;
  // Every load has the same range, symmetric about zero: the largest
  // magnitude on the line settles it for all.
  return largest > screen.bound && AnyOutOfRange(screen, dests, ProblemKind{kinds_, methods_});
}

bool RunWarnings::SkippedLoadSuspect(std::string_view text) const {
  Word id;
  Word ldid;
  float values[10];
  const Dest dests[] = {{&id},        {&ldid},      {&ldid},      {&values[0]}, {&values[1]},
                        {&values[2]}, {&values[3]}, {&values[4]}, {&values[5]}, {&values[6]},
                        {&values[7]}, {&values[8]}, {&values[9]}};
  ReadNotes notes;
  if (ReadLayout(kLoadLine, text, dests, &notes) || notes.doubtful) return true;
  return LoadSuspect(text, dests, notes.largest);
}

void RunWarnings::CheckProblem() {
  // A design-data line with no footing-data line after it has its ranges
  // checked for every kind of footing.
  if (design_read_ && !footing_read_) suspect_ = true;
  if (kept_ == 0 || !suspect_) return;
  ++checked_;
  LineChecker checker(
      [&](const Finding& f) {
        if (f.severity != Severity::kWarning) return;  // the run reports the errors itself
        if (++warnings_ <= kRunWarningLimit) std::fputs(FormatFinding(name_, f).c_str(), out_);
      },
      false);
  for (size_t i = 0; i < kept_; ++i) {
    checker.Line(first_number_ + static_cast<int>(i),
                 std::string_view(&lines_[i * kKeptColumns], lengths_[i]));
  }
  checker.End();
  kept_ = 0;
}

void RunWarnings::Finish() {
  CheckProblem();
  kept_ = 0;
  if (warnings_ > kRunWarningLimit) {
    std::fprintf(out_, "footing: %d more warnings in %s; footing check lists them all\n",
                 warnings_ - kRunWarningLimit, name_.c_str());
  }
  std::fflush(out_);
}

}  // namespace footing
