#include "web/web_form.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "check/deck_check.h"
#include "deck/deck_reader.h"
#include "deck/deck_writer.h"
#include "deck/json_problem.h"
#include "deck/problem_fields.h"
#include "deck/problem_reader.h"
#include "fields/float_text.h"

namespace footing {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kLoadsKey = "loads";

// Catalogue fields that are no field of the form: the line identifiers, the
// deck code, and NLC, which is the number of load cases in the table.
bool NotInForm(const DeckField& f) {
  return f.name == "LINEID" || f.name == "CODE" || f.name == "NLC";
}

int Width(const DeckField& f) { return f.last_column - f.first_column + 1; }

// The choices of a list field. A code key offers its words, shown with the
// deck letter ("D  design"); the load group and the option S offer the
// catalogue's codes with their meanings, the blank first (the option's
// code 0 is a blank field); the lower layer of existing bars offers a blank
// first, for a footing whose bars are designed.
std::vector<FormChoice> ChoicesOf(const DeckField& f, std::string_view key) {
  std::vector<FormChoice> choices;
  for (const CodeWord& w : CodeWordsOf(key)) {
    choices.push_back({std::string(w.word), std::string(w.letter) + " \u2014 " + std::string(w.word)});
  }
  if (!choices.empty() || f.choices.empty()) return choices;
  if (!f.blank.empty()) choices.push_back({"", "blank \u2014 " + std::string(f.blank)});
  if (f.line == DeckLine::kBars) {
    choices.push_back({"", "blank \u2014 no existing bars: the program designs them"});
  }
  for (const Choice& c : f.choices) {
    const bool blank = c.code == "0";  // an option of 0 is written as a blank
    choices.push_back({blank ? "" : std::string(c.code),
                       std::string(c.code) + " \u2014 " + std::string(c.meaning)});
  }
  return choices;
}

std::vector<FormField> MakeFields() {
  std::vector<FormField> fields;
  for (const DeckField& f : Catalogue()) {
    if (NotInForm(f)) continue;
    FormField form{std::string(KeyOf(f)), &f, f.line == DeckLine::kLoad, {}, Width(f)};
    form.choices = ChoicesOf(f, form.key);
    fields.push_back(std::move(form));
  }
  return fields;
}

const FormField* FindFormField(std::string_view key, bool load) {
  for (const FormField& f : FormFields()) {
    if (f.key == key && f.load == load) return &f;
  }
  return nullptr;
}

const FormField* FormFieldOf(const DeckField* field) {
  for (const FormField& f : FormFields()) {
    if (f.field == field) return &f;
  }
  return nullptr;
}

// The numeric field of the form's key, on the problem's lines or a load's.
const NumberField* NumberFieldOf(std::string_view key, bool load) {
  if (load) return FindNumberField(DeckLine::kLoad, key);
  if (const NumberField* f = FindNumberField(DeckLine::kDesign, key)) return f;
  if (const NumberField* f = FindNumberField(DeckLine::kBars, key)) return f;
  return FindNumberField(DeckLine::kFooting, key);
}

std::string Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return std::string(s);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whole numbers of more digits than this are read as reals (and found too
// wide for their columns).
constexpr size_t kLongestWholeNumber = 18;

// Builds the JSON problem of a form, marking the texts that are not
// numbers.
class FormReader {
 public:
  explicit FormReader(FormLines* out) : out_(out) {}

  ProblemJson Problem(const Json& form) {
    ProblemJson v = ProblemJson::object();
    for (const auto& [key, value] : form.items()) {
      if (key == kLoadsKey && value.is_array()) {
        ProblemJson loads = ProblemJson::array();
        for (size_t i = 0; i < value.size(); ++i) {
          loads.push_back(Object(value[i], static_cast<int>(i) + 1));
        }
        v[key] = std::move(loads);
      } else {
        Member(key, value, 0, &v);
      }
    }
    return v;
  }

  bool bad() const { return bad_; }

 private:
  ProblemJson Object(const Json& load, int index) {
    if (!load.is_object()) return Copy(load);
    ProblemJson v = ProblemJson::object();
    for (const auto& [key, value] : load.items()) Member(key, value, index, &v);
    return v;
  }

  // One member: a number's text read as a number, an empty text left out
  // (a blank field), anything else as it is.
  void Member(const std::string& key, const Json& value, int load, ProblemJson* into) {
    if (!value.is_string()) {
      (*into)[key] = Copy(value);
      return;
    }
    const std::string text = Trimmed(value.get_ref<const std::string&>());
    const NumberField* number = NumberFieldOf(key, load > 0);
    if (!number) {
      // Text keeps its blanks: a title may begin with some.
      if (!value.get_ref<const std::string&>().empty()) (*into)[key] = value.get<std::string>();
      return;
    }
    if (text.empty()) return;
    float real = 0;
    if (!FormNumber(text, &real)) {
      out_->marks.push_back(
          {key, load, Severity::kError, "\"" + text + "\" is not a number"});
      bad_ = true;
      return;
    }
    const bool whole = text.size() <= kLongestWholeNumber &&
                       text.find_first_not_of("+-0123456789") == std::string::npos;
    if (number->integer() && whole) {
      (*into)[key] = static_cast<int64_t>(std::strtoll(text.c_str(), nullptr, 10));
    } else {
      (*into)[key] = real;
    }
  }

  // A value of another kind, in the JSON problem's own types.
  // A number beyond any float is no value (the WebAssembly build cannot
  // catch the parser's exception): the problem then says what it expected.
  static ProblemJson Copy(const Json& value) {
    return ProblemJson::parse(value.dump(-1, ' ', false, Json::error_handler_t::replace), nullptr,
                              /*allow_exceptions=*/false);
  }

  FormLines* out_;
  bool bad_ = false;
};

// The place a message of the JSON problem or the deck writer names at its
// start: `load case 2 "PS": ...`, `"FPC": ...`, `"loads" is missing ...`.
FormMark MarkOfMessage(const std::string& message, Severity severity) {
  FormMark mark{"", 0, severity, message};
  std::string_view rest = message;
  constexpr std::string_view kLoadCase = "load case ";
  if (rest.substr(0, kLoadCase.size()) == kLoadCase) {
    rest.remove_prefix(kLoadCase.size());
    int n = 0;
    while (!rest.empty() && IsDigit(rest.front())) {
      n = n * 10 + (rest.front() - '0');
      rest.remove_prefix(1);
    }
    mark.load = n;
    if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  }
  if (!rest.empty() && rest.front() == '"') {
    const size_t end = rest.find('"', 1);
    if (end != std::string_view::npos) {
      const std::string_view key = rest.substr(1, end - 1);
      if (FindFormField(key, mark.load > 0)) mark.key = std::string(key);
    }
  }
  return mark;
}

// A finding of the check on the problem's lines (line 1 the header, 2 the
// design data, 3 the footing data, then one line per load case, and the
// bars line of existing bars last) as a mark on its field.
FormMark MarkOfFinding(const Finding& f) {
  FormMark mark{"", 0, f.severity, f.message};
  constexpr int kFirstLoadLine = 4;
  static constexpr DeckLine kLines[] = {DeckLine::kHeader, DeckLine::kDesign, DeckLine::kFooting};
  if (f.line < 1) return mark;
  const DeckLine line = f.line < kFirstLoadLine ? kLines[f.line - 1]
                        : IsBarsLine(f.text)    ? DeckLine::kBars
                                                : DeckLine::kLoad;
  if (line == DeckLine::kLoad) mark.load = f.line - kFirstLoadLine + 1;
  if (f.first_column == 0) return mark;
  for (const DeckField& field : CatalogueLine(line)) {
    if (f.first_column < field.first_column || f.first_column > field.last_column) continue;
    if (const FormField* form = FormFieldOf(&field)) mark.key = form->key;
    break;
  }
  return mark;
}

// The bits of the catalogue's `applies` and `methods` for the words of a
// problem's kind, mode and method; zero when a word is not one of theirs.
struct Kind {
  uint8_t applies = 0;
  uint8_t methods = 0;
};

Kind KindOf(const ProblemJson& v) {
  auto word = [&](const char* key) {
    auto it = v.find(key);
    return it != v.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  const std::string kind = word("kind");
  const std::string mode = word("mode");
  const std::string method = word("method");
  Kind k;
  if (kind == "spread") k.applies = mode == "design" ? kSpreadDesign : kSpreadInvestigation;
  if (kind == "pile") k.applies = mode == "design" ? kPileDesign : kPileInvestigation;
  if (mode != "design" && mode != "investigate") k.applies = 0;
  if (method == "service-load") k.methods = kServiceLoad;
  if (method == "load-factor") k.methods = kLoadFactor;
  return k;
}

// The shorter of a float's shortest fixed and shortest texts, the fixed
// one on a tie: "0.125", "1e+30".
std::string NumberText(float v) {
  std::string fixed = ShortestFixedText(v);
  std::string shortest = ShortestText(v);
  return shortest.size() < fixed.size() ? shortest : fixed;
}

std::string FormText(const ProblemJson& v) {
  switch (v.type()) {
    case ProblemJson::value_t::string:
      return v.get<std::string>();
    case ProblemJson::value_t::number_float:
      return NumberText(v.get<float>());
    case ProblemJson::value_t::null:
      return "";
    default:
      return v.dump();
  }
}

}  // namespace

const std::vector<FormField>& FormFields() {
  static const std::vector<FormField> fields = MakeFields();
  return fields;
}

bool FormNumber(std::string_view text, float* value) {
  const std::string t = Trimmed(text);
  size_t i = 0;
  std::string normal;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) normal += t[i++];
  size_t digits = 0;
  bool point = false;
  for (; i < t.size(); ++i) {
    if (IsDigit(t[i])) {
      ++digits;
    } else if (t[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
    normal += t[i];
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
    normal += 'e';
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) normal += t[i++];
    size_t exponent_digits = 0;
    for (; i < t.size() && IsDigit(t[i]); ++i, ++exponent_digits) normal += t[i];
    if (exponent_digits == 0) return false;
  }
  if (i != t.size()) return false;
  // strtof rounds the decimal text correctly to the float, as the deck
  // reader and the JSON reader do.
  *value = std::strtof(normal.c_str(), nullptr);
  return true;
}

FormLines LinesOfForm(std::string_view form_text) {
  FormLines out;
  const Json form = Json::parse(form_text, nullptr, /*allow_exceptions=*/false);
  if (!form.is_object()) {
    out.marks.push_back({"", 0, Severity::kError, "the form is not a JSON object"});
    return out;
  }
  FormReader reader(&out);
  const ProblemJson v = reader.Problem(form);
  const Kind kind = KindOf(v);
  for (const FormField& f : FormFields()) {
    if (kind.applies != 0 && kind.methods != 0 &&
        ((f.field->applies & kind.applies) == 0 || (f.field->methods & kind.methods) == 0)) {
      out.idle.push_back(f.key);
    }
  }
  const JsonProblem problem = ProblemFromJson(v);
  for (const std::string& e : problem.errors) out.marks.push_back(MarkOfMessage(e, Severity::kError));
  const ProblemLines lines = DeckLinesOf(problem.problem);
  for (const FieldNote& n : lines.notes) {
    out.marks.push_back(MarkOfMessage(n.message, n.error ? Severity::kError : Severity::kWarning));
  }
  if (reader.bad() || !problem.errors.empty() || !lines.ok()) return out;
  out.ok = true;
  out.lines = lines.text;
  MemorySource deck(out.lines);
  CheckDeck(&deck, [&](const Finding& f) { out.marks.push_back(MarkOfFinding(f)); },
            /*notes=*/false);
  return out;
}

std::string FormOf(const Problem& problem) {
  // Without exceptions, which the WebAssembly build cannot catch: the JSON
  // form of a problem read from a deck always parses.
  const ProblemJson v = ProblemJson::parse(ProblemToJson(problem), nullptr,
                                           /*allow_exceptions=*/false);
  if (!v.is_object()) return "";
  Json form = Json::object();
  Json load_form = Json::object();
  for (const FormField& f : FormFields()) {
    if (f.load) {
      load_form[f.key] = "";
      continue;
    }
    auto it = v.find(f.key);
    form[f.key] = it == v.end() ? std::string() : FormText(*it);
  }
  Json loads = Json::array();
  const auto given = v.find(std::string(kLoadsKey));
  for (const ProblemJson& load : given != v.end() ? *given : ProblemJson::array()) {
    Json row = load_form;
    for (const auto& [key, value] : load.items()) row[key] = FormText(value);
    loads.push_back(std::move(row));
  }
  form[std::string(kLoadsKey)] = std::move(loads);
  return form.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::vector<DeckForm> FormsOfDeck(std::string_view deck, const std::string& deck_name,
                                  std::string* error, int focus) {
  std::vector<DeckForm> forms;
  MemorySource source(deck);
  Deck input(&source, deck_name);
  ProblemReader reader(&input);
  // Each event takes at least one line of the deck, so the deck's bytes
  // bound the events (and a deck that ends ends the loop sooner).
  const size_t max_events = deck.size() + 1;
  for (size_t events = 0; events < max_events; ++events) {
    Problem problem;
    DeckMessage message;
    const ProblemSource::Event event = reader.Next(&problem, &message);
    if (event == ProblemSource::Event::kEnd) break;
    if (event == ProblemSource::Event::kFatal) {
      if (error) *error = reader.error();
      break;
    }
    if (event != ProblemSource::Event::kProblem) continue;
    DeckForm f;
    f.line = problem.header_line;
    for (char c : problem.PROBNO.view()) {
      if (c != ' ' && c != '\0') f.label += c;
    }
    f.title = std::string(problem.TITLE.data(), problem.TITLE.size());
    while (!f.title.empty() && (f.title.back() == ' ' || f.title.back() == '\0')) f.title.pop_back();
    f.why = WhyNoJsonForm(problem);
    const bool shown = focus == 0 || focus == static_cast<int>(forms.size()) + 1;
    if (f.why.empty() && shown) f.form = FormOf(problem);
    forms.push_back(std::move(f));
  }
  return forms;
}

}  // namespace footing
