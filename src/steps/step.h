// The steps of a calculation as the engine's routines take them, for a
// checker to follow: each formula of the method with the values put in and
// its result, in the order the routine evaluates it.
//
// A routine of the engine (FTGEOM, SOILP, CRITSF, PILPRP, PILLD, PILSHR,
// DESDIR, the capacities, ...) takes a recorder as a template parameter and
// hands it every value it computes, with the formula that computed it:
//
//   float KB = (c.M1 * c.IVV - c.M2 * c.IUV) / DET;
//   rec.Put(kKB, KB, c.M1, c.IVV, c.M2, c.IUV, DET);
//
// The plain run passes NoSteps, whose calls are empty and inline away: the
// routine is the same code as without them. The derivation of a problem
// (derive/derivation.h) passes a StepRecorder, which keeps the steps.
//
// A formula is written twice, as the routine evaluates it in C++ and as a
// StepDef in a small syntax a script can evaluate on its own (numbers,
// names, + - * /, parentheses and the functions sqrt, min, max, abs, ceil
// and trunc; left to right among equals, as C++ does). Its inputs are the
// names it uses, in the order they first appear: the values handed to Put
// follow that order. The tests evaluate every formula from its inputs in
// 32-bit floats, independently of the engine, and hold the result to the
// value recorded, bit for bit.

#ifndef FOOTING_STEPS_STEP_H_
#define FOOTING_STEPS_STEP_H_

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace footing {

// The most names one formula may use.
constexpr int kMostInputs = 12;

// The functions a formula may call.
constexpr std::array<std::string_view, 6> kFormulaFunctions = {"sqrt", "min",  "max",
                                                               "abs",  "ceil", "trunc"};

// A quantity of the method: its name, the formula that gives it (empty for
// a value taken as given: from the deck, a table, or an earlier part of the
// calculation), its unit and the section of docs/method.md that states it.
// Made when the program is compiled; a formula that uses more than
// kMostInputs names, or a character outside its syntax, does not compile.
class StepDef {
 public:
  consteval StepDef(std::string_view name, std::string_view formula, std::string_view unit,
                    std::string_view section)
      : name_(name), formula_(formula), unit_(unit), section_(section) {
    ReadNames();
  }

  std::string_view name() const { return name_; }
  std::string_view formula() const { return formula_; }
  std::string_view unit() const { return unit_; }
  std::string_view section() const { return section_; }
  bool given() const { return formula_.empty(); }
  // The names the formula uses, in the order they first appear.
  std::span<const std::string_view> inputs() const { return {names_.data(), size_t(count_)}; }

 private:
  static constexpr bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
  }
  static constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static constexpr bool IsOperator(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '(' || c == ')' || c == ',' ||
           c == ' ';
  }
  consteval void ReadNames();

  std::string_view name_, formula_, unit_, section_;
  std::array<std::string_view, kMostInputs> names_{};
  int count_ = 0;
};

consteval void StepDef::ReadNames() {
  const std::string_view f = formula_;
  for (size_t i = 0; i < f.size();) {
    if (IsDigit(f[i]) || f[i] == '.') {
      while (i < f.size() && (IsDigit(f[i]) || f[i] == '.')) ++i;
      continue;
    }
    if (!IsLetter(f[i])) {
      if (!IsOperator(f[i])) throw "a formula holds a character outside its syntax";
      ++i;
      continue;
    }
    size_t end = i;
    while (end < f.size() && (IsLetter(f[end]) || IsDigit(f[end]))) ++end;
    const std::string_view word = f.substr(i, end - i);
    i = end;
    bool function = false;
    for (std::string_view fn : kFormulaFunctions) function = function || fn == word;
    if (function) continue;
    bool seen = false;
    for (int n = 0; n < count_; ++n) seen = seen || names_[n] == word;
    if (seen) continue;
    if (count_ == kMostInputs) throw "a formula uses more names than kMostInputs";
    names_[count_++] = word;
  }
}

// One step of a calculation as recorded.
struct RecordedStep {
  enum class Kind : uint8_t {
    kFormula,  // def's formula evaluated from `inputs`: `value`
    kGiven,    // def's quantity taken as `value`, from `text` (where it comes from)
    kNote,     // a sentence: why the calculation goes the way it does
    kHeading,  // the start of a part of the calculation, `text` its title
  };
  Kind kind = Kind::kNote;
  const StepDef* def = nullptr;  // kFormula and kGiven
  float value = 0;
  uint8_t count = 0;             // inputs used
  std::array<float, kMostInputs> inputs{};
  std::string text;

  std::span<const float> input_values() const { return {inputs.data(), count}; }
};

// The recorder of a plain run: it keeps nothing, and every call inlines
// away.
struct NoSteps {
  static constexpr bool kOn = false;
  template <typename... V>
  void Put(const StepDef&, float, V...) {}
  void Given(const StepDef&, float, std::string_view) {}
  void Note(std::string_view) {}
  void Heading(std::string_view) {}
};

// The recorder of a derivation: every step, in order.
class StepRecorder {
 public:
  static constexpr bool kOn = true;

  template <typename... V>
  void Put(const StepDef& def, float value, V... inputs) {
    static_assert((std::is_same_v<V, float> && ...), "the inputs of a step are floats");
    RecordedStep& s = Add(RecordedStep::Kind::kFormula);
    s.def = &def;
    s.value = value;
    s.count = sizeof...(V);
    s.inputs = {inputs...};
    if (s.count != def.inputs().size()) mismatched_ = true;
  }
  void Given(const StepDef& def, float value, std::string_view source) {
    RecordedStep& s = Add(RecordedStep::Kind::kGiven);
    s.def = &def;
    s.value = value;
    s.text = source;
  }
  void Note(std::string_view text) { Add(RecordedStep::Kind::kNote).text = text; }
  void Heading(std::string_view text) { Add(RecordedStep::Kind::kHeading).text = text; }

  const std::vector<RecordedStep>& steps() const { return steps_; }
  std::vector<RecordedStep> Take() {
    std::vector<RecordedStep> taken;
    taken.swap(steps_);
    return taken;
  }
  // True when a step was handed another number of inputs than its formula
  // names: a fault of the program, which the tests look for.
  bool mismatched() const { return mismatched_; }

 private:
  RecordedStep& Add(RecordedStep::Kind kind) {
    steps_.emplace_back();
    steps_.back().kind = kind;
    return steps_.back();
  }
  std::vector<RecordedStep> steps_;
  bool mismatched_ = false;
};

}  // namespace footing

#endif  // FOOTING_STEPS_STEP_H_
