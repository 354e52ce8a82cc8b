#include "deck/json_problem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "deck/deck_writer.h"
#include "deck/problem_fields.h"
#include "problem/constants.h"

namespace footing {
namespace {

// The widths of the text fields, from their columns.
constexpr size_t kProblemNumberWidth = 4;  // columns 5-8 of the header line
constexpr size_t kTitleWidth = 72;         // columns 9-80
constexpr size_t kGroupWidth = 1;          // column 2 of a load line
constexpr size_t kLoadIdWidth = 4;         // columns 3-6
// Problem numbers given as a number: what four columns hold.
constexpr int64_t kLargestProblemNumber = 9999;
constexpr int64_t kSmallestProblemNumber = -999;

// The largest code point a one-byte deck column holds (Latin-1).
constexpr unsigned kLargestColumnChar = 0xFF;

// Longest text of a value quoted in a message.
constexpr size_t kShownText = 24;

// Keys other than the numeric fields.
constexpr std::string_view kProblemKey = "problem";
constexpr std::string_view kTitleKey = "title";
constexpr std::string_view kKindKey = "kind";
constexpr std::string_view kModeKey = "mode";
constexpr std::string_view kMethodKey = "method";
constexpr std::string_view kLoadsKey = "loads";
constexpr std::string_view kGroupKey = "group";
constexpr std::string_view kIdKey = "id";

// The words of the three codes, and the deck letters they stand for.
struct Code {
  std::string_view word;
  Word letter;
};
constexpr Code kKinds[] = {{"spread", kWordS}, {"pile", kWordP}};
constexpr Code kModes[] = {{"design", kWordD}, {"investigate", kWordI}};
constexpr Code kMethods[] = {{"service-load", kWordS}, {"load-factor", kWordL}};

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// A value as a message shows it.
std::string Shown(const ProblemJson& v) {
  switch (v.type()) {
    case ProblemJson::value_t::string: {
      const std::string& s = v.get_ref<const std::string&>();
      std::string shown = ProblemJson(s.substr(0, kShownText)).dump();
      return "the text " + shown + (s.size() > kShownText ? "..." : "");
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

std::vector<std::string_view> ProblemKeys() {
  std::vector<std::string_view> keys = {kProblemKey, kTitleKey, kKindKey, kModeKey, kMethodKey};
  for (DeckLine line : {DeckLine::kDesign, DeckLine::kFooting}) {
    for (const NumberField& f : NumberFields(line)) keys.push_back(f.field->name);
  }
  keys.push_back(LoadCountField().field->name);
  keys.push_back(kLoadsKey);
  return keys;
}

std::vector<std::string_view> LoadKeys() {
  std::vector<std::string_view> keys = {kGroupKey, kIdKey};
  for (const NumberField& f : NumberFields(DeckLine::kLoad)) keys.push_back(f.field->name);
  return keys;
}

bool Contains(const std::vector<std::string_view>& keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Text as deck columns: each character U+0000 to U+00FF one byte. The JSON
// reader has checked the UTF-8 already. False (with the first character
// that has no one-byte form) otherwise.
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

// Reads the keys of one object (the problem, or one load case) into a
// Problem, collecting every fault.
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

  // One of the words of a code.
  template <size_t N>
  void Code(std::string_view key, const ProblemJson* v, const footing::Code (&codes)[N],
            Word* letter) {
    std::string expected;
    for (size_t i = 0; i < N; ++i) {
      expected += (i == 0 ? "" : i + 1 == N ? " or " : ", ") + Quoted(codes[i].word);
    }
    if (!v) {
      errors_->push_back(place_ + Quoted(key) + " is missing: expected " + expected);
      return;
    }
    for (const footing::Code& c : codes) {
      if (v->is_string() && v->get_ref<const std::string&>() == c.word) {
        *letter = c.letter;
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

  // A whole number, whatever its notation (4, 4.0, 4e0), within 64 bits.
  static bool WholeNumber(const ProblemJson& v, int64_t* n) {
    if (v.is_number_integer() || v.is_number_unsigned()) {
      if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
        *n = INT64_MAX;
      } else {
        *n = v.get<int64_t>();
      }
      return true;
    }
    const float f = v.get<float>();
    // 2^62: beyond any field, and still exact as an integer.
    constexpr float kHuge = 4.6116860e18f;
    if (f != std::trunc(f)) return false;
    *n = std::fabs(f) < kHuge ? static_cast<int64_t>(f) : (f < 0 ? INT64_MIN : INT64_MAX);
    return true;
  }

  // A key that is not a field here, perhaps one of the other level's, or a
  // typo of one of ours.
  void Unknown(std::string_view key, const std::vector<std::string_view>& ours,
               const std::vector<std::string_view>& theirs, std::string_view what,
               std::string_view their_place) {
    const std::string shown = ProblemJson(std::string(key)).dump();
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

void ReadLoad(const ProblemJson& v, int index, Reader* r, Problem* p) {
  LoadCase& c = p->loads[index];
  c = LoadCase{};
  c.GR = c.LDID = Word::Of("");
  r->set_place("load case " + std::to_string(index + 1) + " ");
  if (!v.is_object()) {
    r->Fault("expected an object (one load case), got " + Shown(v));
    return;
  }
  static const std::vector<std::string_view> ours = LoadKeys();
  static const std::vector<std::string_view> theirs = ProblemKeys();
  for (const auto& [key, value] : v.items()) {
    std::string bytes;
    if (key == kGroupKey) {
      if (value.is_null()) continue;
      if (r->Text(key, value, kGroupWidth, "one character", &bytes)) {
        if (bytes.empty()) r->Error(key, "expected one character, got the text \"\"");
        c.GR = Word::Of(bytes);
      }
    } else if (key == kIdKey) {
      if (value.is_null()) continue;
      if (r->Text(key, value, kLoadIdWidth, "text of at most 4 characters", &bytes)) {
        c.LDID = Word::Of(bytes);
      }
    } else if (const NumberField* f = FindNumberField(DeckLine::kLoad, key)) {
      r->Number(*f, value, SlotOf(*p, DeckLine::kLoad, *f, index));
    } else {
      r->Unknown(key, ours, theirs, "a load case", "the problem");
    }
  }
}

// "problem": text of at most four characters, or a whole number; either is
// right-justified in its columns.
void ReadProblemNumber(const ProblemJson& v, Reader* r, Word* PROBNO) {
  const std::string expected = "text of at most 4 characters or a whole number";
  std::string bytes;
  if (v.is_null()) return;
  if (v.is_number()) {
    int64_t n = 0;
    if (!Reader::WholeNumber(v, &n) || n > kLargestProblemNumber || n < kSmallestProblemNumber) {
      r->Error(kProblemKey, "expected " + expected + " (" +
                                std::to_string(kSmallestProblemNumber) + " to " +
                                std::to_string(kLargestProblemNumber) + "), got " + Shown(v));
      return;
    }
    bytes = std::to_string(n);
  } else if (!r->Text(kProblemKey, v, kProblemNumberWidth, expected, &bytes)) {
    return;
  }
  *PROBNO = Word::Of(std::string(kProblemNumberWidth - bytes.size(), ' ') + bytes);
}

std::string JsonText(std::string_view bytes) { return ProblemJson(Utf8(bytes)).dump(); }

// A float in the shortest form that reads back to it. A negative zero
// keeps its point: "-0" would read as the integer zero.
std::string JsonNumber(float v) {
  if (v == 0 && std::signbit(v)) return "-0.0";
  return ShortestText(v);
}

std::string_view WordOf(const Word& w, const Code* codes, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    if (w == codes[i].letter) return codes[i].word;
  }
  return codes[n - 1].word;  // any other letter: the second choice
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
  static const std::vector<std::string_view> ours = ProblemKeys();
  static const std::vector<std::string_view> theirs = LoadKeys();
  const ProblemJson* kind = nullptr;
  const ProblemJson* mode = nullptr;
  const ProblemJson* method = nullptr;
  const ProblemJson* loads = nullptr;
  const ProblemJson* count = nullptr;
  for (const auto& [key, value] : v.items()) {
    std::string bytes;
    if (key == kProblemKey) {
      ReadProblemNumber(value, &r, &p.PROBNO);
    } else if (key == kTitleKey) {
      if (!value.is_null() &&
          r.Text(key, value, kTitleWidth, "text of at most 72 characters", &bytes)) {
        std::copy(bytes.begin(), bytes.end(), p.TITLE.begin());
      }
    } else if (key == kKindKey) {
      kind = &value;
    } else if (key == kModeKey) {
      mode = &value;
    } else if (key == kMethodKey) {
      method = &value;
    } else if (key == kLoadsKey) {
      loads = &value;
    } else if (key == LoadCountField().field->name) {
      count = &value;
    } else if (const NumberField* f = FindNumberField(DeckLine::kDesign, key)) {
      r.Number(*f, value, SlotOf(p, DeckLine::kDesign, *f));
    } else if (const NumberField* f = FindNumberField(DeckLine::kFooting, key)) {
      r.Number(*f, value, SlotOf(p, DeckLine::kFooting, *f));
    } else {
      r.Unknown(key, ours, theirs, "a problem", "a load case");
    }
  }
  r.Code(kKindKey, kind, kKinds, &p.footing.SPTYPE);
  r.Code(kModeKey, mode, kModes, &p.design.IDMODE);
  r.Code(kMethodKey, method, kMethods, &p.design.SLMODE);

  const std::string expected = "an array of 1 to " + std::to_string(kMaxLoadCases) + " load cases";
  if (!loads) {
    out.errors.push_back(Quoted(kLoadsKey) + " is missing: expected " + expected);
  } else if (!loads->is_array()) {
    r.Error(kLoadsKey, "expected " + expected + ", got " + Shown(*loads));
  } else if (loads->empty() || loads->size() > static_cast<size_t>(kMaxLoadCases)) {
    r.Error(kLoadsKey, "expected " + expected + ", got " + std::to_string(loads->size()));
  } else {
    p.footing.NLC = static_cast<int32_t>(loads->size());
    p.loads_read = p.footing.NLC;
    for (int i = 0; i < p.footing.NLC; ++i) ReadLoad((*loads)[static_cast<size_t>(i)], i, &r, &p);
    r.set_place("");
    int64_t n = 0;
    if (count && !count->is_null() && (!Reader::WholeNumber(*count, &n) || n != p.footing.NLC)) {
      r.Error(LoadCountField().field->name,
              Shown(*count) + " is not the number of load cases in \"loads\" (" +
                  std::to_string(p.footing.NLC) + ")");
    }
  }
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
  std::vector<std::string> members = {
      "\"problem\": " + JsonText(ProblemNumberText(p.PROBNO)),
      "\"title\": " + JsonText(TrimRight(std::string_view(p.TITLE.data(), p.TITLE.size()))),
      "\"kind\": " + Quoted(WordOf(p.footing.SPTYPE, kKinds, std::size(kKinds))),
      "\"mode\": " + Quoted(WordOf(p.design.IDMODE, kModes, std::size(kModes))),
      "\"method\": " + Quoted(WordOf(p.design.SLMODE, kMethods, std::size(kMethods)))};
  for (DeckLine line : {DeckLine::kDesign, DeckLine::kFooting}) {
    for (const NumberField& f : NumberFields(line)) {
      ConstNumberSlot slot = SlotOf(p, line, f);
      if (slot.integer ? *slot.integer == 0 : IsBlank(*slot.real)) continue;
      members.push_back(Quoted(f.field->name) + ": " +
                        (slot.integer ? std::to_string(*slot.integer) : JsonNumber(*slot.real)));
    }
  }
  std::vector<std::string> loads;
  for (int i = 0; i < p.loads_read; ++i) {
    const LoadCase& c = p.loads[i];
    std::vector<std::string> load;
    if (c.GR.first() != ' ') load.push_back("\"group\": " + JsonText(c.GR.view().substr(0, 1)));
    const std::string id = TrimRight(c.LDID.view());
    if (!id.empty()) load.push_back("\"id\": " + JsonText(id));
    for (const NumberField& f : NumberFields(DeckLine::kLoad)) {
      const float v = *SlotOf(p, DeckLine::kLoad, f, i).real;
      if (!IsBlank(v)) load.push_back(Quoted(f.field->name) + ": " + JsonNumber(v));
    }
    loads.push_back("{" + Joined(load) + "}");
  }
  members.push_back("\"loads\": [" + Joined(loads) + "]");
  return "{" + Joined(members) + "}";
}

std::string ProblemLabel(const Problem& p) {
  const std::string trimmed = TrimRight(TrimLeft(p.PROBNO.view()));
  return trimmed.empty() ? "" : JsonText(trimmed);
}

std::vector<CodeWord> CodeWordsOf(std::string_view key) {
  std::vector<CodeWord> words;
  auto add = [&](const auto& codes) {
    for (const Code& c : codes) words.push_back({c.word, c.letter.view().substr(0, 1)});
  };
  if (key == kKindKey) add(kKinds);
  if (key == kModeKey) add(kModes);
  if (key == kMethodKey) add(kMethods);
  return words;
}

}  // namespace footing
