#include "deck/json_problem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "deck/catalogue.h"
#include "deck/deck_writer.h"
#include "deck/problem_fields.h"
#include "problem/constants.h"

namespace footing {
namespace {

// Problem numbers given as a number: what four columns hold.
constexpr int64_t kLargestProblemNumber = 9999;
constexpr int64_t kSmallestProblemNumber = -999;
// A load group given as a number: the digits one column holds.
constexpr int64_t kLargestGroupNumber = 9;

// The largest code point a one-byte deck column holds (Latin-1).
constexpr unsigned kLargestColumnChar = 0xFF;

// Longest text of a value quoted in a message, in bytes (cut back to the
// start of a character).
constexpr size_t kShownText = 24;

// The array of load cases: not a deck field, the lines themselves.
constexpr std::string_view kLoadsKey = "loads";

// The code fields a JSON problem spells as words, in the order a problem is
// written: the kind of footing, the mode, the method.
constexpr struct {
  DeckLine line;
  std::string_view name;
} kCodeFields[] = {{DeckLine::kFooting, "SPTYPE"}, {DeckLine::kDesign, "IDMODE"},
                   {DeckLine::kDesign, "SLMODE"}};

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// The first `n` bytes of UTF-8 text, cut back to the start of a character.
std::string_view Excerpt(std::string_view utf8, size_t n) {
  if (utf8.size() <= n) return utf8;
  while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;
  return utf8.substr(0, n);
}

// Text as a JSON string; bytes that are not UTF-8 (which a parsed file
// never holds) are replaced rather than thrown over.
std::string JsonString(std::string_view utf8) {
  return ProblemJson(std::string(utf8)).dump(-1, ' ', false,
                                             ProblemJson::error_handler_t::replace);
}

// A value as a message shows it.
std::string Shown(const ProblemJson& v) {
  switch (v.type()) {
    case ProblemJson::value_t::string: {
      const std::string& s = v.get_ref<const std::string&>();
      const std::string_view excerpt = Excerpt(s, kShownText);
      return "the text " + JsonString(excerpt) + (excerpt.size() < s.size() ? "..." : "");
    }
    case ProblemJson::value_t::number_float:
      return ShortestText(v.get<float>());
    case ProblemJson::value_t::number_integer:
    case ProblemJson::value_t::number_unsigned:
      return v.dump();
    case ProblemJson::value_t::boolean:
      return v.get<bool>() ? "true" : "false";
    case ProblemJson::value_t::null:
      return "null";
    case ProblemJson::value_t::object:
      return "an object";
    case ProblemJson::value_t::array:
      return "an array";
    default:
      return "a value of another kind";
  }
}

// The name in its normal form for comparing: upper case, letters and digits.
std::string Normal(std::string_view name) {
  std::string n;
  for (char c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) n += c;
  }
  return n;
}

// Edit distance (insertions, deletions, substitutions) between two short
// names.
size_t Distance(const std::string& a, const std::string& b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1] ? 1 : 0)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// Names longer than this are not typos of a field name.
constexpr size_t kLongestTypo = 32;

// The known name nearest an unknown one, if it is near enough to be what
// was meant: the same letters in another case or with other punctuation,
// or one edit away (two for names of five letters or more).
std::string Nearest(std::string_view unknown, const std::vector<std::string_view>& names) {
  const std::string u = Normal(unknown);
  if (u.empty() || u.size() > kLongestTypo) return "";
  const size_t allowed = u.size() <= 2 ? 0 : u.size() <= 4 ? 1 : 2;
  std::string best;
  size_t best_distance = allowed + 1;
  for (std::string_view name : names) {
    const size_t d = Distance(u, Normal(name));
    if (d < best_distance) {
      best_distance = d;
      best = name;
    }
  }
  return best;
}

// A catalogue field that has a key of its own in a JSON problem: not the
// line identifiers, not the deck code.
bool HasKey(const DeckField& f) { return f.name != "LINEID" && f.name != "CODE"; }

// The field of a key: of the problem (its header, design-data and
// footing-data lines), or of a load case.
const DeckField* FieldOfKey(std::string_view key, bool load) {
  for (const DeckField& f : Catalogue()) {
    if ((f.line == DeckLine::kLoad) == load && HasKey(f) && KeyOf(f) == key) return &f;
  }
  return nullptr;
}

// The keys of a problem or of a load case.
std::vector<std::string_view> KeysOf(bool load) {
  std::vector<std::string_view> keys;
  for (const DeckField& f : Catalogue()) {
    if ((f.line == DeckLine::kLoad) == load && HasKey(f)) keys.push_back(KeyOf(f));
  }
  if (!load) keys.push_back(kLoadsKey);
  return keys;
}

const std::vector<std::string_view>& ProblemKeys() {
  static const std::vector<std::string_view> keys = KeysOf(false);
  return keys;
}

const std::vector<std::string_view>& LoadKeys() {
  static const std::vector<std::string_view> keys = KeysOf(true);
  return keys;
}

bool Contains(const std::vector<std::string_view>& keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

size_t Width(const DeckField& f) { return static_cast<size_t>(f.last_column - f.first_column + 1); }

// "one character", "text of at most 4 characters": what a text field holds.
std::string TextExpected(const DeckField& f) {
  const size_t width = Width(f);
  if (width == 1) return "one character";
  return "text of at most " + std::to_string(width) + " characters";
}

// Text as deck columns: each character U+0000 to U+00FF one byte. The JSON
// reader has checked the UTF-8 already (a sequence cut short is taken as
// far as it goes). False (with the first character that has no one-byte
// form) otherwise.
bool ColumnBytes(std::string_view utf8, std::string* bytes, unsigned* beyond) {
  bytes->clear();
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      *bytes += static_cast<char>(lead);
      ++i;
      continue;
    }
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    unsigned code = lead & (length == 2 ? 0x1Fu : length == 3 ? 0x0Fu : 0x07u);
    for (size_t k = 1; k < length && i + k < utf8.size(); ++k) {
      code = code << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
    }
    if (code > kLargestColumnChar) {
      *beyond = code;
      return false;
    }
    *bytes += static_cast<char>(code);
    i += length;
  }
  return true;
}

// Deck bytes as UTF-8: a byte of 0x80 or above is the character U+0080 to
// U+00FF.
std::string Utf8(std::string_view bytes) {
  std::string s;
  for (char c : bytes) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      s += c;
    } else {
      s += static_cast<char>(0xC0 | b >> 6);
      s += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return s;
}

std::string TrimRight(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

std::string TrimLeft(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return std::string(s);
}

// A whole number, whatever its notation (4, 4.0, 4e0), within 64 bits;
// false for anything else, a value of another type included.
bool WholeNumber(const ProblemJson& v, int64_t* n) {
  if (v.is_number_integer()) {
    *n = v.get<int64_t>();
    return true;
  }
  if (v.is_number_unsigned()) {
    const uint64_t u = v.get<uint64_t>();
    *n = u > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(u);
    return true;
  }
  if (!v.is_number_float()) return false;
  const float f = v.get<float>();
  // 2^62: beyond any field, and still exact as an integer.
  constexpr float kHuge = 4.6116860e18f;
  if (f != std::trunc(f)) return false;
  *n = std::fabs(f) < kHuge ? static_cast<int64_t>(f) : (f < 0 ? INT64_MIN : INT64_MAX);
  return true;
}

// Reads the keys of one object (the problem, or one load case) into a
// Problem, collecting every fault. Every value's type is looked at before
// the value is taken: nothing here can throw.
class Reader {
 public:
  explicit Reader(std::vector<std::string>* errors) : errors_(errors) {}

  void set_place(std::string place) { place_ = std::move(place); }

  // A fault of the object as a whole.
  void Fault(const std::string& what) {
    std::string place = place_;
    if (!place.empty()) place.back() = ':';
    errors_->push_back(place + (place.empty() ? "" : " ") + what);
  }

  void Error(std::string_view key, const std::string& what) {
    errors_->push_back(place_ + Quoted(key) + ": " + what);
  }

  // A text field: at most `width` characters, each one deck column.
  bool Text(std::string_view key, const ProblemJson& v, size_t width, std::string_view expected,
            std::string* bytes) {
    if (!v.is_string()) {
      Error(key, "expected " + std::string(expected) + ", got " + Shown(v));
      return false;
    }
    unsigned beyond = 0;
    if (!ColumnBytes(v.get_ref<const std::string&>(), bytes, &beyond)) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", beyond);
      Error(key, std::string("the character ") + code +
                     " has no one-column form in a deck (U+0000 to U+00FF only)");
      return false;
    }
    if (bytes->size() > width) {
      Error(key, "expected " + std::string(expected) + ", got " + std::to_string(bytes->size()) +
                     " characters");
      return false;
    }
    return true;
  }

  // One of the words of a code field.
  void Code(const DeckField& field, const ProblemJson* v, Word* letter) {
    const std::string_view key = KeyOf(field);
    std::string expected;
    const size_t n = field.choices.size();
    for (size_t i = 0; i < n; ++i) {
      expected += (i == 0 ? "" : i + 1 == n ? " or " : ", ") + Quoted(field.choices[i].word);
    }
    if (!v) {
      errors_->push_back(place_ + Quoted(key) + " is missing: expected " + expected);
      return;
    }
    for (const Choice& c : field.choices) {
      if (v->is_string() && v->get_ref<const std::string&>() == c.word) {
        *letter = Word::Of(c.code);
        return;
      }
    }
    Error(key, "expected " + expected + ", got " + Shown(*v));
  }

  // A numeric field; null is a blank field.
  void Number(const NumberField& f, const ProblemJson& v, NumberSlot slot) {
    if (v.is_null()) return;
    const std::string_view name = f.field->name;
    if (!v.is_number()) {
      std::string unit(UnitName(f.field->unit));
      Error(name, std::string(f.integer() ? "expected a whole number" : "expected a number") +
                      (unit.empty() ? "" : " (" + unit + ")") + ", got " + Shown(v));
      return;
    }
    if (!f.integer()) {
      *slot.real = v.get<float>();
      return;
    }
    int64_t n = 0;
    if (!WholeNumber(v, &n)) {
      Error(name, "expected a whole number, got " + Shown(v));
      return;
    }
    if (IntegerText(n, f.format).fit == FieldText::Fit::kTooWide) {
      errors_->push_back(place_ + TooWideMessage(Quoted(name), Shown(v), f.format));
      return;
    }
    *slot.integer = static_cast<int32_t>(n);
  }

  // A key that is not a field here, perhaps one of the other level's, or a
  // typo of one of ours.
  void Unknown(std::string_view key, const std::vector<std::string_view>& ours,
               const std::vector<std::string_view>& theirs, std::string_view what,
               std::string_view their_place) {
    const std::string shown = JsonString(key);
    if (Contains(theirs, key)) {
      errors_->push_back(place_ + shown + " is a field of " + std::string(their_place) +
                         ", not of " + std::string(what));
      return;
    }
    std::string message = place_ + shown + " is not a field of " + std::string(what);
    const std::string nearest = Nearest(key, ours);
    if (!nearest.empty()) message += " (did you mean " + Quoted(nearest) + "?)";
    errors_->push_back(message);
  }

 private:
  std::vector<std::string>* errors_;
  std::string place_;  // "load case 2 " inside a load case
};

// A load group: one character, or a digit written as a number (1 for "1").
void ReadGroup(const DeckField& f, const ProblemJson& v, Reader* r, Word* GR) {
  const std::string_view key = KeyOf(f);
  std::string bytes;
  int64_t n = 0;
  if (v.is_number() && WholeNumber(v, &n) && n >= 0 && n <= kLargestGroupNumber) {
    *GR = Word::Of(std::to_string(n));
    return;
  }
  if (v.is_number()) {
    r->Error(key, "expected " + TextExpected(f) + " or a digit 0 to " +
                      std::to_string(kLargestGroupNumber) + ", got " + Shown(v));
    return;
  }
  if (!r->Text(key, v, Width(f), TextExpected(f), &bytes)) return;
  if (bytes.empty()) r->Error(key, "expected " + TextExpected(f) + ", got the text \"\"");
  *GR = Word::Of(bytes);
}

void ReadLoad(const ProblemJson& v, int index, Reader* r, Problem* p) {
  LoadCase& c = p->loads[index];
  c = LoadCase{};
  c.GR = c.LDID = Word::Of("");
  r->set_place("load case " + std::to_string(index + 1) + " ");
  if (!v.is_object()) {
    r->Fault("expected an object (one load case), got " + Shown(v));
    return;
  }
  for (const auto& [key, value] : v.items()) {
    const DeckField* f = FieldOfKey(key, true);
    if (!f) {
      r->Unknown(key, LoadKeys(), ProblemKeys(), "a load case", "the problem");
    } else if (value.is_null()) {
      continue;  // a blank field
    } else if (IsNumber(*f)) {
      r->Number(*FindNumberField(DeckLine::kLoad, f->name), value, SlotOf(*p, *f, index));
    } else if (!f->choices.empty()) {
      ReadGroup(*f, value, r, WordOf(*p, *f, index));
    } else {
      std::string bytes;
      if (r->Text(key, value, Width(*f), TextExpected(*f), &bytes)) {
        *WordOf(*p, *f, index) = Word::Of(bytes);
      }
    }
  }
}

// "problem": text of at most four characters, or a whole number; either is
// right-justified in its columns.
void ReadProblemNumber(const DeckField& f, const ProblemJson& v, Reader* r, Word* PROBNO) {
  const std::string_view key = KeyOf(f);
  const size_t width = Width(f);
  const std::string expected = TextExpected(f) + " or a whole number";
  std::string bytes;
  if (v.is_null()) return;
  if (v.is_number()) {
    int64_t n = 0;
    if (!WholeNumber(v, &n) || n > kLargestProblemNumber || n < kSmallestProblemNumber) {
      r->Error(key, "expected " + expected + " (" + std::to_string(kSmallestProblemNumber) +
                        " to " + std::to_string(kLargestProblemNumber) + "), got " + Shown(v));
      return;
    }
    bytes = std::to_string(n);
  } else if (!r->Text(key, v, width, expected, &bytes)) {
    return;
  }
  *PROBNO = Word::Of(std::string(width - bytes.size(), ' ') + bytes);
}

// "title": text of at most its columns.
void ReadTitle(const DeckField& f, const ProblemJson& v, Reader* r, Problem* p) {
  std::string bytes;
  if (v.is_null() || !r->Text(KeyOf(f), v, Width(f), TextExpected(f), &bytes)) return;
  std::copy(bytes.begin(), bytes.end(), (p->*f.read.header_text).begin());
}

// "lower_layer": the direction of the existing bars' lower layer, in the
// results table's words.
void ReadLowerLayer(const DeckField& f, const ProblemJson& v, Reader* r, Word* BOT) {
  std::string expected;
  for (const Choice& c : f.choices) expected += (expected.empty() ? "" : " or ") + Quoted(c.code);
  for (const Choice& c : f.choices) {
    if (v.is_string() && v.get_ref<const std::string&>() == c.code) {
      *BOT = Word::Of(c.code);
      return;
    }
  }
  r->Error(KeyOf(f), "expected " + expected + ", got " + Shown(v));
}

// "loads": 1 to 25 load cases; "NLC", when given, their number.
void ReadLoads(const ProblemJson* loads, const ProblemJson* count, Reader* r, Problem* p) {
  const std::string expected = "an array of 1 to " + std::to_string(kMaxLoadCases) + " load cases";
  r->set_place("");
  if (!loads) {
    r->Fault(Quoted(kLoadsKey) + " is missing: expected " + expected);
    return;
  }
  if (!loads->is_array()) {
    return r->Error(kLoadsKey, "expected " + expected + ", got " + Shown(*loads));
  }
  if (loads->empty() || loads->size() > static_cast<size_t>(kMaxLoadCases)) {
    return r->Error(kLoadsKey, "expected " + expected + ", got " + std::to_string(loads->size()));
  }
  p->footing.NLC = static_cast<int32_t>(loads->size());
  p->loads_read = p->footing.NLC;
  for (int i = 0; i < p->footing.NLC; ++i) ReadLoad((*loads)[static_cast<size_t>(i)], i, r, p);
  r->set_place("");
  if (!count || count->is_null()) return;
  const std::string_view key = LoadCountField().field->name;
  const std::string number = std::to_string(p->footing.NLC);
  int64_t n = 0;
  if (!count->is_number()) {
    r->Error(key, "expected a whole number, the number of load cases in \"loads\" (" + number +
                      "), got " + Shown(*count));
  } else if (!WholeNumber(*count, &n) || n != p->footing.NLC) {
    r->Error(key, Shown(*count) + " is not the number of load cases in \"loads\" (" + number +
                      ")");
  }
}

std::string JsonText(std::string_view bytes) { return JsonString(Utf8(bytes)); }

// A float in the shortest form that reads back to it. A negative zero
// keeps its point: "-0" would read as the integer zero.
std::string JsonNumber(float v) {
  if (v == 0 && std::signbit(v)) return "-0.0";
  return ShortestText(v);
}

// The word of a code as read: any other letter takes the last word.
std::string_view WordOf(const Word& w, const DeckField& field) {
  for (const Choice& c : field.choices) {
    if (w == Word::Of(c.code)) return c.word;
  }
  return field.choices.back().word;
}

// The problem number as JSON text: without leading blanks, unless it has
// trailing blanks that right-justifying would lose ("12  ").
std::string ProblemNumberText(const Word& PROBNO) {
  const std::string trimmed = TrimLeft(PROBNO.view());
  if (!trimmed.empty() && trimmed.back() == ' ') return std::string(PROBNO.view());
  return trimmed;
}

// A number the deck would leave blank: zero, but not a negative zero.
bool IsBlank(float v) { return v == 0 && !std::signbit(v); }

std::string Joined(const std::vector<std::string>& parts) {
  std::string s;
  for (const std::string& part : parts) s += (s.empty() ? "" : ", ") + part;
  return s;
}

char Printed(char c) { return c >= 0x20 && c < 0x7F ? c : ' '; }

const DeckField& Field(DeckLine line, std::string_view name) { return *FindField(line, name); }

}  // namespace

JsonProblem ProblemFromJson(const ProblemJson& v) {
  JsonProblem out;
  Problem& p = out.problem;
  p.PROBNO = Word::Of("");
  p.TITLE.fill(' ');
  p.header_line = 0;
  p.has_design = p.has_footing = true;
  p.design = DesignData{};
  p.footing = FootingData{};
  p.end = ReadEnd::kReady;
  Reader r(&out.errors);
  if (!v.is_object()) {
    out.errors.push_back("expected an object (one problem), got " + Shown(v));
    return out;
  }
  const ProblemJson* codes[std::size(kCodeFields)] = {};
  const ProblemJson* loads = nullptr;
  const ProblemJson* count = nullptr;
  const DeckField& lower_layer = Field(DeckLine::kBars, "BOT");
  bool lower_layer_given = false;
  for (const auto& [key, value] : v.items()) {
    const DeckField* f = FieldOfKey(key, false);
    if (key == kLoadsKey) {
      loads = &value;
    } else if (!f) {
      r.Unknown(key, ProblemKeys(), LoadKeys(), "a problem", "a load case");
    } else if (f->line == DeckLine::kBars && value.is_null()) {
      continue;  // a blank field
    } else if (f == &lower_layer) {
      p.has_bars = lower_layer_given = true;
      ReadLowerLayer(*f, value, &r, WordOf(p, *f));
    } else if (f->line == DeckLine::kBars) {
      p.has_bars = true;  // a field of the bars line: the existing bars
      r.Number(*FindNumberField(f->line, f->name), value, SlotOf(p, *f));
    } else if (f == LoadCountField().field) {
      count = &value;
    } else if (f->read.header_word) {
      ReadProblemNumber(*f, value, &r, WordOf(p, *f));
    } else if (f->read.header_text) {
      ReadTitle(*f, value, &r, &p);
    } else if (IsNumber(*f)) {
      r.Number(*FindNumberField(f->line, f->name), value, SlotOf(p, *f));
    } else {
      for (size_t i = 0; i < std::size(kCodeFields); ++i) {
        if (f == &Field(kCodeFields[i].line, kCodeFields[i].name)) codes[i] = &value;
      }
    }
  }
  for (size_t i = 0; i < std::size(kCodeFields); ++i) {
    const DeckField& f = Field(kCodeFields[i].line, kCodeFields[i].name);
    r.Code(f, codes[i], WordOf(p, f));
  }
  if (p.has_bars && !lower_layer_given) {
    r.set_place("");
    r.Fault(Quoted(KeyOf(lower_layer)) + " is missing: the existing bars need their lower "
            "layer, \"LONG\" or \"TRAN\"");
  }
  ReadLoads(loads, count, &r, &p);
  return out;
}

std::string WhyNoJsonForm(const Problem& p) {
  const std::string line = std::string(1, Printed(p.message.line_id));
  switch (p.end) {
    case ReadEnd::kReady:
      break;
    case ReadEnd::kOutOfOrder:
      return "its lines are out of order (DATA OUT OF ORDER LINE " + line + ")";
    case ReadEnd::kDataError:
      return "its data fail their checks (DATA ERROR IN LINE " + line + ")";
    case ReadEnd::kEndOfDeck:
      return "the deck ends inside it";
    case ReadEnd::kFatal:
      return "a field of it cannot be read";
  }
  if (!(p.footing.SPTYPE == kWordS) && !(p.footing.SPTYPE == kWordP)) {
    return "its footing type \"" + std::string(1, Printed(p.footing.SPTYPE.first())) +
           "\" is neither S (spread) nor P (pile)";
  }
  return "";
}

std::string ProblemToJson(const Problem& p) {
  const DeckField& probno = Field(DeckLine::kHeader, "PROBNO");
  const DeckField& title = Field(DeckLine::kHeader, "TITLE");
  std::vector<std::string> members = {
      Quoted(KeyOf(probno)) + ": " + JsonText(ProblemNumberText(p.PROBNO)),
      Quoted(KeyOf(title)) + ": " +
          JsonText(TrimRight(std::string_view(p.TITLE.data(), p.TITLE.size())))};
  for (const auto& code : kCodeFields) {
    const DeckField& f = Field(code.line, code.name);
    members.push_back(Quoted(KeyOf(f)) + ": " + Quoted(WordOf(*WordOf(p, f), f)));
  }
  if (p.has_bars) {
    const DeckField& lower_layer = Field(DeckLine::kBars, "BOT");
    members.push_back(Quoted(KeyOf(lower_layer)) + ": " + JsonText(TrimRight(p.bars.BOT.view())));
  }
  for (DeckLine line : {DeckLine::kDesign, DeckLine::kFooting, DeckLine::kBars}) {
    if (line == DeckLine::kBars && !p.has_bars) continue;
    for (const NumberField& f : NumberFields(line)) {
      ConstNumberSlot slot = SlotOf(p, *f.field);
      if (slot.integer ? *slot.integer == 0 : IsBlank(*slot.real)) continue;
      members.push_back(Quoted(f.field->name) + ": " +
                        (slot.integer ? std::to_string(*slot.integer) : JsonNumber(*slot.real)));
    }
  }
  const DeckField& group = Field(DeckLine::kLoad, "GR");
  const DeckField& id = Field(DeckLine::kLoad, "LDID");
  std::vector<std::string> loads;
  for (int i = 0; i < p.loads_read; ++i) {
    const LoadCase& c = p.loads[i];
    std::vector<std::string> load;
    if (c.GR.first() != ' ') {
      load.push_back(Quoted(KeyOf(group)) + ": " + JsonText(c.GR.view().substr(0, 1)));
    }
    const std::string text = TrimRight(c.LDID.view());
    if (!text.empty()) load.push_back(Quoted(KeyOf(id)) + ": " + JsonText(text));
    for (const NumberField& f : NumberFields(DeckLine::kLoad)) {
      const float v = *SlotOf(p, *f.field, i).real;
      if (!IsBlank(v)) load.push_back(Quoted(f.field->name) + ": " + JsonNumber(v));
    }
    loads.push_back("{" + Joined(load) + "}");
  }
  members.push_back(Quoted(kLoadsKey) + ": [" + Joined(loads) + "]");
  return "{" + Joined(members) + "}";
}

std::string ProblemLabel(const Problem& p) {
  const std::string trimmed = TrimRight(TrimLeft(p.PROBNO.view()));
  return trimmed.empty() ? "" : JsonText(trimmed);
}

std::vector<CodeWord> CodeWordsOf(std::string_view key) {
  std::vector<CodeWord> words;
  for (const auto& code : kCodeFields) {
    const DeckField& f = Field(code.line, code.name);
    if (KeyOf(f) != key) continue;
    for (const Choice& c : f.choices) words.push_back({c.word, c.code});
  }
  return words;
}

}  // namespace footing
