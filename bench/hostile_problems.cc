/*
 * Builds the problems of the hostile profile. Each starts from a realistic problem and draws up to
 * three mistakes in its values or lines, and a mistake is kept only when `model_.MayStop` returns
 * false for the changed lines. Near the end of the deck a drawn stop instead puts text into a
 * design number and records the deck line where the program must stop. `model_` carries the
 * reading state from one problem to the next through `AtHeader`, `MayStop` and `Advance`, so
 * `Append` must be called once per problem in deck order. `spoiled_` and `lines_` tell the caller
 * whether the problem changed and how many lines it wrote.
 */
#include "hostile_problems.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "realistic_problems.h"

namespace footing::bench {
namespace {

// Per mille, like the other chances below: 400 of 1000 problems draw no mistake at all.
constexpr int kCleanPerMille = 400;     // problems left as the mix draws them
constexpr int kMostMistakes = 3;        // mistakes in one problem
constexpr int kEvenChance = 500;        // a side, a direction, a choice of two
constexpr int kMostShift = 3;           // columns a field or a line moves
constexpr int kMostOddBytes = 3;        // odd bytes put into one title
constexpr int kStopPerMille = 100;      // problems of the last stretch that stop the run
constexpr int kStopStretchDivisor = 20; // the last twentieth of the deck
constexpr int kMaxProblemNumber = 9999;  // four columns

// Columns of the fixed parts of the lines.
constexpr size_t kNumberIndex = 4, kNumberColumns = 4;   // header columns 5-8
constexpr size_t kTitleIndex = 8;                        // header column 9
constexpr size_t kGroupIndex = 1;                        // load line column 2
constexpr size_t kIdIndex = 2, kIdColumns = 4;           // load line columns 3-6
constexpr size_t kLastFieldColumn = 72;                  // no layout reads beyond it
constexpr size_t kSequenceColumns = 8;                   // card sequence numbers, columns 73-80
constexpr size_t kLongestComment = 400;                  // beyond the 256 columns the program keeps
constexpr size_t kShortestComment = 81;

// TAB, ESC, form feed, CR, BEL and NUL; bytes from 0x80 alone (Latin-1
// letters, a no-break space, a stray 0xFF) and as UTF-8 letters of two
// bytes, which take one column on the screen and two in the deck.
constexpr std::string_view kOddBytes[] = {
    "\t", "\x1b", "\f", "\r", "\x07", std::string_view("\0", 1), "\x80", "\xa0", "\xe9", "\xff",
    "\xc3\xa9", "\xc2\xb0",
};
constexpr std::string_view kComment = " C  CHECKED BY THE DISTRICT OFFICE, SEE FILE";

// The title written when the header may be read as a data line: bridge 12 and pier 3 give "12 3".
std::string DigitsTitle(int64_t bridge, int64_t pier) {
  return std::to_string(bridge) + " " + std::to_string(pier);
}

void PadTo(std::string& line, size_t columns) {
  if (line.size() < columns) line.append(columns - line.size(), ' ');
}

// A line of blanks only is cut to nothing, because `npos` maps to 0.
void TrimRight(std::string& line) {
  size_t end = line.find_last_not_of(' ');
  line.erase(end == std::string::npos ? 0 : end + 1);
}

}  // namespace

void HostileProblems::Append(int number, int line, std::string* out) {
  constexpr int64_t kRoutes = 400, kBridges = 9999, kPiers = 12;
  int64_t route = g_.Between(1, kRoutes);
  int64_t bridge = g_.Between(1, kBridges);
  int64_t pier = g_.Between(1, kPiers);
  Problem clean = DrawRealisticProblem(g_);
  // Numbers wrap within four columns: problem 9999 keeps 9999, and 10000 becomes (9999 % 9999) + 1
  // = 1.
  clean.number = NumberColumns((number - 1) % kMaxProblemNumber + 1);
  // While the reading may still be inside the problem before, this header
  // may be read as a data line: a title of digits reads as numbers there.
  bool at_header = model_.AtHeader();
  clean.title = at_header ? RealisticTitle(clean, route, bridge, pier) : DigitsTitle(bridge, pier);

  struct Mistake {
    ValueMistake value;
    LineMistake line;
  };
  static constexpr Mistake kMistakes[] = {
      {&HostileProblems::ImpliedDecimals, nullptr},
      {&HostileProblems::ForgottenPoints, nullptr},
      {&HostileProblems::BlanksInNumbers, nullptr},
      {&HostileProblems::LowerCaseCodes, nullptr},
      {nullptr, &HostileProblems::ShiftedField},
      {nullptr, &HostileProblems::ShiftedRestOfLine},
      {nullptr, &HostileProblems::ControlBytesInTitle},
      {nullptr, &HostileProblems::ControlByteInNumber},
      {nullptr, &HostileProblems::ControlByteInLoadId},
      {nullptr, &HostileProblems::ControlByteInGroup},
      {nullptr, &HostileProblems::MissingLoadLine},
      {nullptr, &HostileProblems::ExtraLoadLine},
      {nullptr, &HostileProblems::BlankLine},
      {nullptr, &HostileProblems::LinesOutOfOrder},
      {nullptr, &HostileProblems::CrLfLineEnds},
      {nullptr, &HostileProblems::OverlongLine},
  };
  // The choices are drawn whether or not the problem turns out to stop the
  // run, so that before the last stretch a deck of any length is the same.
  int count = g_.Chance(kCleanPerMille) ? 0 : static_cast<int>(g_.Between(1, kMostMistakes));
  std::vector<const Mistake*> chosen;
  for (int i = 0; i < count; ++i) chosen.push_back(&g_.Pick(kMistakes));
  bool stop_drawn = g_.Chance(kStopPerMille);
  // With 1000 problems planned, 1000 / 20 = 50, so only problems 951 to 1000 may stop. A
  // `planned_` of 0 never stops.
  bool in_last_stretch = planned_ > 0 && number > planned_ - planned_ / kStopStretchDivisor;

  Lines written = Write(clean);
  spoiled_ = false;
  // A stop is placed only where the header is read as a header, so that the design line is the one
  // read next.
  if (stop_drawn && in_last_stretch && at_header) {
    Lines stopping = written;
    TextInNumber(stopping);
    size_t at = 0;
    // `at` must be 1, the design line that `TextInNumber` changes; anything else means the
    // generator and its model disagree, and the generator aborts rather than report a wrong stop
    // line.
    if (!model_.MayStop(stopping.text, &at) || at != 1) {
      std::fprintf(stderr, "gendeck: text in a number of problem %d does not stop the run\n",
                   number);
      std::abort();
    }
    // The design line is the second line of the problem, two past `line`. Only the first stop in
    // the deck is recorded.
    if (stop_line_ == 0) stop_line_ = line + 2;
    spoiled_ = true;
    // Later problems are modelled as if the unchanged lines had been read, while the stopping
    // lines are the ones written.
    model_.Advance(written.text);  // the rest of the deck as if this line read
    written = stopping;
  } else {
    Problem spoiled = clean;
    bool any_value = false;
    // All value mistakes are applied together and tried as one problem. If the whole set may stop
    // the run, all of them are dropped.
    for (const Mistake* m : chosen) {
      if (m->value == nullptr) continue;
      (this->*m->value)(spoiled);
      any_value = true;
    }
    if (any_value) {
      Lines tried = Write(spoiled);
      if (!model_.MayStop(tried.text)) {
        written = tried;
        spoiled_ = true;
      }
    }
    // Each line mistake is tried on top of what has been kept so far, and each is kept or dropped
    // on its own.
    for (const Mistake* m : chosen) {
      if (m->line == nullptr) continue;
      Lines tried = written;
      (this->*m->line)(tried);
      if (!model_.MayStop(tried.text)) {
        written = tried;
        spoiled_ = true;
      }
    }
    model_.Advance(written.text);
  }

  // One CR LF mistake changes the line ends of every line of the problem.
  const char* end = written.crlf ? "\r\n" : "\n";
  for (const std::string& text : written.text) {
    *out += text;
    *out += end;
  }
  lines_ = static_cast<int>(written.text.size());
}

// The first three lines are tagged header, design and footing, and every line after them is tagged
// as a load line.
HostileProblems::Lines HostileProblems::Write(const Problem& p) {
  Lines l;
  l.text = ProblemLines(p);
  l.kind = {Kind::kHeader, Kind::kDesign, Kind::kFooting};
  l.kind.resize(l.text.size(), Kind::kLoad);
  return l;
}

// Header lines and inserted blank lines leave `fields` null and `count` 0.
void HostileProblems::LayoutOf(Kind kind, const FieldSpot** fields, int* count) {
  *fields = nullptr;
  *count = 0;
  if (kind == Kind::kDesign) *fields = kDesignFields, *count = kDesignFieldCount;
  if (kind == Kind::kFooting) *fields = kFootingFields, *count = kFootingFieldCount;
  if (kind == Kind::kLoad) *fields = kLoadFields, *count = kLoadFieldCount;
}

// Returns -1 when no line has a field layout, for instance after every load line has been removed.
int HostileProblems::SomeDataLine(const Lines& l) {
  std::vector<int> lines;
  for (size_t i = 0; i < l.kind.size(); ++i) {
    bool data = l.kind[i] != Kind::kHeader && l.kind[i] != Kind::kOther;
    if (data) lines.push_back(static_cast<int>(i));
  }
  if (lines.empty()) return -1;
  return lines[g_.Between(0, static_cast<int64_t>(lines.size()) - 1)];
}

int HostileProblems::SomeLoadLine(const Lines& l) {
  std::vector<int> lines;
  for (size_t i = 0; i < l.kind.size(); ++i) {
    if (l.kind[i] == Kind::kLoad) lines.push_back(static_cast<int>(i));
  }
  if (lines.empty()) return -1;
  return lines[g_.Between(0, static_cast<int64_t>(lines.size()) - 1)];
}

// ---- Mistakes in the values ----------------------------------------------

void HostileProblems::WriteSomeFieldsAs(Problem& p, Form form) {
  // Only fields that hold a value change form, each with an even chance.
  auto maybe = [&](Fixed& f) {
    if (f.given && g_.Chance(kEvenChance)) f.form = form;
  };
  // Exactly one group of fields is touched: the design fields, the footing fields, or the values
  // of one load case drawn at random.
  switch (g_.Between(0, 2)) {
    case 0:
      for (Fixed Problem::* member : kDesignMembers) maybe(p.*member);
      break;
    case 1:
      for (Fixed Problem::* member : kFootingMembers) maybe(p.*member);
      break;
    default:
      for (Fixed& v : p.cases[g_.Between(0, static_cast<int64_t>(p.cases.size()) - 1)].value) {
        maybe(v);
      }
      break;
  }
}

void HostileProblems::ImpliedDecimals(Problem& p) { WriteSomeFieldsAs(p, Form::kImplied); }
void HostileProblems::ForgottenPoints(Problem& p) { WriteSomeFieldsAs(p, Form::kNoPoint); }
void HostileProblems::BlanksInNumbers(Problem& p) { WriteSomeFieldsAs(p, Form::kEmbeddedBlank); }

// Lowers one of the four codes. Only load groups written as 'A' change.
void HostileProblems::LowerCaseCodes(Problem& p) {
  switch (g_.Between(0, 3)) {
    case 0:
      p.design_letter = p.design ? 'd' : 'i';
      break;
    case 1:
      p.method_letter = p.service ? 's' : 'l';
      break;
    case 2:
      p.type_letter = p.pile ? 'p' : 's';
      break;
    default:
      for (LoadCase& c : p.cases) {
        if (c.group == 'A') c.group = 'a';
      }
      break;
  }
}

// ---- Mistakes in the lines -----------------------------------------------

void HostileProblems::ShiftedField(Lines& l) {
  int i = SomeDataLine(l);
  if (i < 0) return;
  const FieldSpot* fields;
  int count;
  LayoutOf(l.kind[i], &fields, &count);
  const FieldSpot& f = fields[g_.Between(0, count - 1)];
  std::string& line = l.text[i];
  int shift = static_cast<int>(g_.Between(1, kMostShift)) * (g_.Chance(kEvenChance) ? 1 : -1);
  PadTo(line, static_cast<size_t>(f.last));
  std::string text = line.substr(static_cast<size_t>(f.first - 1),
                                 static_cast<size_t>(f.last - f.first + 1));
  size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return;  // a blank field has nothing to move
  text.erase(0, begin);
  // The old field is blanked before the text is put back, so no digits stay behind when the shift
  // is smaller than the field.
  line.replace(static_cast<size_t>(f.first - 1), static_cast<size_t>(f.last - f.first + 1),
               static_cast<size_t>(f.last - f.first + 1), ' ');
  // Column 2 at the least: the line identifier stays.
  size_t at = static_cast<size_t>(std::max(1, f.first - 1 + static_cast<int>(begin) + shift));
  // Example: a field in columns 11 to 20 holding "   12.5" has `begin` 3; with a shift of +2 the
  // text moves from index 13 to index 15.
  PadTo(line, at + text.size());
  line.replace(at, text.size(), text);
  TrimRight(line);
}

void HostileProblems::ShiftedRestOfLine(Lines& l) {
  int i = SomeDataLine(l);
  if (i < 0) return;
  const FieldSpot* fields;
  int count;
  LayoutOf(l.kind[i], &fields, &count);
  const FieldSpot& f = fields[g_.Between(0, count - 1)];
  std::string& line = l.text[i];
  size_t at = static_cast<size_t>(f.first - 1);
  size_t shift = static_cast<size_t>(g_.Between(1, kMostShift));
  // A field that starts past the end of the line is left alone.
  if (at >= line.size()) return;
  if (g_.Chance(kEvenChance)) {
    line.insert(at, shift, ' ');  // blanks typed too many
  } else {
    // Example: a field at index 10 with a shift of 3 erases indices 7 to 9, pulling the rest of
    // the line three columns left.
    shift = std::min(shift, at - 1);  // columns typed too few, never the line identifier
    line.erase(at - shift, shift);
  }
  TrimRight(line);
}

void HostileProblems::ControlBytesInTitle(Lines& l) {
  std::string& line = l.text[0];
  PadTo(line, kTitleIndex + 1);
  int bytes = static_cast<int>(g_.Between(1, kMostOddBytes));
  for (int k = 0; k < bytes; ++k) {
    size_t at = static_cast<size_t>(g_.Between(static_cast<int64_t>(kTitleIndex),
                                               static_cast<int64_t>(line.size()) - 1));
    // A two-byte UTF-8 letter replaces one byte, so the line grows, and later positions are drawn
    // over the new length.
    line.replace(at, 1, g_.Pick(kOddBytes));
  }
}

void HostileProblems::ControlByteInNumber(Lines& l) {
  std::string& line = l.text[0];
  PadTo(line, kNumberIndex + kNumberColumns);
  size_t at = kNumberIndex + static_cast<size_t>(g_.Between(0, kNumberColumns - 1));
  line.replace(at, 1, g_.Pick(kOddBytes));
}

void HostileProblems::ControlByteInLoadId(Lines& l) {
  int i = SomeLoadLine(l);
  if (i < 0) return;
  std::string& line = l.text[i];
  PadTo(line, kIdIndex + kIdColumns);
  size_t at = kIdIndex + static_cast<size_t>(g_.Between(0, kIdColumns - 1));
  line.replace(at, 1, g_.Pick(kOddBytes));
}

void HostileProblems::ControlByteInGroup(Lines& l) {
  int i = SomeLoadLine(l);
  if (i < 0) return;
  std::string& line = l.text[i];
  PadTo(line, kGroupIndex + 1);
  line.replace(kGroupIndex, 1, g_.Pick(kOddBytes));
}

void HostileProblems::MissingLoadLine(Lines& l) {
  int i = SomeLoadLine(l);
  if (i < 0) return;
  l.text.erase(l.text.begin() + i);
  l.kind.erase(l.kind.begin() + i);
}

void HostileProblems::ExtraLoadLine(Lines& l) {
  int i = SomeLoadLine(l);
  if (i < 0) return;
  l.text.insert(l.text.begin() + i + 1, l.text[i]);
  l.kind.insert(l.kind.begin() + i + 1, Kind::kLoad);
}

void HostileProblems::BlankLine(Lines& l) {
  // The bound is inclusive, so the blank line may also come after the last line of the problem.
  size_t at = static_cast<size_t>(g_.Between(0, static_cast<int64_t>(l.text.size())));
  // The line holds 0 to 3 blanks.
  std::string blank(static_cast<size_t>(g_.Between(0, kMostShift)), ' ');
  l.text.insert(l.text.begin() + static_cast<std::ptrdiff_t>(at), blank);
  l.kind.insert(l.kind.begin() + static_cast<std::ptrdiff_t>(at), Kind::kOther);
}

void HostileProblems::LinesOutOfOrder(Lines& l) {
  if (l.text.size() < 2) return;
  // The kinds move with the text, so later line mistakes still find the right layout for each
  // line.
  size_t i = static_cast<size_t>(g_.Between(0, static_cast<int64_t>(l.text.size()) - 2));
  std::swap(l.text[i], l.text[i + 1]);
  std::swap(l.kind[i], l.kind[i + 1]);
}

void HostileProblems::CrLfLineEnds(Lines& l) { l.crlf = true; }

void HostileProblems::OverlongLine(Lines& l) {
  size_t i = static_cast<size_t>(g_.Between(0, static_cast<int64_t>(l.text.size()) - 1));
  std::string& line = l.text[i];
  if (g_.Chance(kEvenChance)) {  // a card sequence number
    PadTo(line, kLastFieldColumn);
    char sequence[kSequenceColumns + 1];
    // Line index 0 gets "FTG00010" and index 2 gets "FTG00030". Anything past column 72 is
    // replaced.
    std::snprintf(sequence, sizeof sequence, "FTG%05d", static_cast<int>(10 * (i + 1)));
    line.replace(kLastFieldColumn, std::string::npos, sequence);
  } else {  // a comment running on
    // The comment is 81 to 400 columns long, made by repeating `kComment` from column 73 and then
    // cutting it to length.
    size_t length = static_cast<size_t>(g_.Between(kShortestComment, kLongestComment));
    PadTo(line, kLastFieldColumn);
    while (line.size() < length) line += kComment;
    line.resize(length);
  }
}

// ---- The mistake that stops the run --------------------------------------

void HostileProblems::TextInNumber(Lines& l) {
  // Index 1 is the design line.
  std::string& line = l.text[1];
  std::vector<int> numbers;  // design fields holding a digit
  for (int k = 0; k < kDesignFieldCount; ++k) {
    const FieldSpot& f = kDesignFields[k];
    if (line.size() >= static_cast<size_t>(f.first) &&
        line.substr(static_cast<size_t>(f.first - 1), static_cast<size_t>(f.last - f.first + 1))
                .find_first_of("0123456789") != std::string::npos) {
      numbers.push_back(k);
    }
  }
  // Variants 0 to 2 index `kFrom` and `kTo`; variant 3 always takes the unit form.
  int64_t variant = g_.Between(0, 3);  // O for 0, l for 1, a decimal comma, a unit
  // When no design field holds a digit, "N/A" goes into the last three columns of
  // `kDesignFields[6]`.
  if (numbers.empty()) {
    const FieldSpot& asp = kDesignFields[6];
    PadTo(line, static_cast<size_t>(asp.last));
    line.replace(static_cast<size_t>(asp.last - 3), 3, "N/A");
    return;
  }
  int64_t pick = g_.Between(0, static_cast<int64_t>(numbers.size()) - 1);
  const FieldSpot& f = kDesignFields[numbers[pick]];
  PadTo(line, static_cast<size_t>(f.last));
  size_t first = static_cast<size_t>(f.first - 1);
  size_t width = static_cast<size_t>(f.last - f.first + 1);
  std::string text = line.substr(first, width);
  static constexpr char kFrom[] = {'0', '1', '.'};
  static constexpr char kTo[] = {'O', 'l', ','};
  // Example: " 12.50" with variant 1 becomes " l2.50". "  125" with variant 2 has no point, so the
  // unit form gives " 125K". A field that starts with a non-blank and holds none of the chosen
  // characters gets 'O' for its first digit.
  size_t at = variant < 3 ? text.find(kFrom[variant]) : std::string::npos;
  if (at != std::string::npos) {
    text[at] = kTo[variant];
  } else if (text[0] == ' ') {
    text = text.substr(1) + "K";  // kips, or ksi, written behind the number
  } else {
    text[text.find_first_of("0123456789")] = 'O';
  }
  line.replace(first, width, text);
}

}  // namespace footing::bench
