#include "deck/deck_writer.h"

#include <cstdio>
#include <cmath>
#include <cstring>
#include <utility>

#include "fields/field.h"
#include "fields/float_text.h"
#include "problem/constants.h"

namespace footing {
namespace {

// Room for any float written out in full (39 digits) with its decimals.
constexpr size_t kNumberBuffer = 128;

// Every numeric deck field has at least one column, and none has more than
// seven; a field of w columns can hold at most w - 1 decimals.
constexpr int kMostDecimals = 40;

// printf's text of the value with `precision` decimals in the fixed form
// (`conversion` 'f') or the scientific one ('e'): the value rounded exactly.
std::string Chars(float value, char conversion, int precision) {
  char buf[kNumberBuffer];
  const char format[] = {'%', '.', '*', conversion, '\0'};
  std::snprintf(buf, sizeof buf, format, precision, static_cast<double>(value));
  return buf;
}

// "12.5", "0.125", "9000." from the shortest digits.
std::string Written(const ShortestDigits& d) {
  std::string t = d.negative ? "-" : "";
  const int n = static_cast<int>(d.digits.size());
  if (d.exponent >= 0) {
    const int whole = d.exponent + 1;
    t += d.digits.substr(0, std::min(n, whole));
    if (whole > n) t.append(static_cast<size_t>(whole - n), '0');
    t += '.';
    if (n > whole) t += d.digits.substr(static_cast<size_t>(whole));
  } else {
    t += "0.";
    t.append(static_cast<size_t>(-d.exponent - 1), '0');
    t += d.digits;
  }
  return t;
}

// "1.5E-7", "9.E30" from the shortest digits.
std::string PowerOfTen(const ShortestDigits& d) {
  std::string t = d.negative ? "-" : "";
  t += d.digits.front();
  t += '.';
  t += d.digits.substr(1);
  t += 'E';
  t += std::to_string(d.exponent);
  return t;
}

// Without a point, read with the field's implied decimals: the digits
// scaled by 10^decimals, written out ("999" for 99.9 with one decimal) or
// with an exponent ("9E30" for 9E27 with three).
std::string Implied(const ShortestDigits& d, int decimals, bool with_exponent) {
  const int n = static_cast<int>(d.digits.size());
  const int exponent = d.exponent - (n - 1) + decimals;
  std::string t = d.negative ? "-" : "";
  t += d.digits;
  if (with_exponent) return t + "E" + std::to_string(exponent);
  if (exponent < 0) return "";  // needs an exponent
  return t.append(static_cast<size_t>(exponent), '0');
}

// "0.5" -> ".5", "-0.5" -> "-.5": the zero before the point is optional.
std::string WithoutLeadingZero(std::string t) {
  const size_t at = t.front() == '-' ? 1 : 0;
  if (t.compare(at, 2, "0.") == 0) t.erase(at, 1);
  return t;
}

bool Fits(const std::string& t, const FieldFormat& f) {
  return static_cast<int>(t.size()) <= f.width;
}

FieldText Read(std::string text, float value, const FieldFormat& f) {
  FieldText out;
  out.text = std::move(text);
  ParseReal(out.text, f.decimals, &out.written);
  const bool same = std::memcmp(&out.written, &value, sizeof value) == 0;
  out.fit = same ? FieldText::Fit::kExact : FieldText::Fit::kRounded;
  return out;
}

// The largest integer a field of w columns holds, and the smallest (a
// one-column field has no room for a sign beside a digit).
int64_t LargestInteger(int width) {
  int64_t n = 1;
  for (int i = 0; i < width; ++i) n *= 10;
  return n - 1;
}
int64_t SmallestInteger(int width) { return width > 1 ? -LargestInteger(width - 1) : 0; }

// Copies `text` right-justified into columns first..last (1-based) of `line`.
void Put(std::string* line, const DeckField& field, std::string_view text) {
  const size_t last = static_cast<size_t>(field.last_column);
  if (line->size() < last) line->resize(last, ' ');
  line->replace(last - text.size(), text.size(), text);
}

// The line without its trailing blanks, which the reader supplies again;
// but a carriage return keeps a blank after it, or the reader would take it
// for part of the line end.
std::string TrimRight(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  if (!line.empty() && line.back() == '\r') line += ' ';
  return line;
}

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

class LineWriter {
 public:
  explicit LineWriter(ProblemLines* out) : out_(out) {}

  // Text fields are left-justified: their text fills the columns.
  void Text(const DeckField& field, std::string_view text, std::string* into) {
    const size_t width = static_cast<size_t>(field.last_column - field.first_column + 1);
    text = text.substr(0, width);
    if (text.find('\n') != std::string_view::npos) {
      Error(Where(KeyOf(field)) + ": a line feed cannot stand inside a deck line");
    }
    if (into->size() < static_cast<size_t>(field.last_column)) {
      into->resize(static_cast<size_t>(field.last_column), ' ');
    }
    into->replace(static_cast<size_t>(field.first_column - 1), text.size(), text);
  }

  // One line of the problem, its fields in column order from the
  // catalogue: the identifier and the deck code as the catalogue gives
  // them, text and codes byte for byte, numbers as above.
  std::string Line(DeckLine kind, const Problem& p, int load) {
    std::string line;
    for (const DeckField& f : CatalogueLine(kind)) {
      if (f.name == "LINEID" || f.name == "CODE") {
        Text(f, f.choices.front().code, &line);
      } else if (f.read.header_text) {
        Text(f, std::string_view((p.*f.read.header_text).data(), p.TITLE.size()), &line);
      } else if (const Word* w = WordOf(p, f, load)) {
        Text(f, w->view(), &line);
      } else {
        const ConstNumberSlot s = SlotOf(p, f, load);
        Number(NumberFieldFor(f), s.real ? *s.real : 0, s.integer ? *s.integer : 0, &line);
      }
    }
    return TrimRight(line) + '\n';
  }

  void Number(const NumberField& f, float real, int32_t integer, std::string* into) {
    FieldText t = f.integer() ? IntegerText(integer, f.format) : RealText(real, f.format);
    switch (t.fit) {
      case FieldText::Fit::kExact:
        break;
      case FieldText::Fit::kRounded:
        out_->notes.push_back({false, Where(KeyOf(*f.field)) + ": " + ShortestText(real) +
                                          " is rounded to " +
                                          ShortestText(t.written) + " to fit the " +
                                          std::to_string(f.format.width) +
                                          " columns of its deck field"});
        break;
      case FieldText::Fit::kTooWide:
        Error(TooWideMessage(Where(KeyOf(*f.field)),
                             f.integer() ? std::to_string(integer) : ShortestText(real),
                             f.format));
        return;
    }
    Put(into, *f.field, t.text);
  }

  void set_load(int load) { load_ = load; }

 private:
  // A field as messages name it: by its key in a JSON problem
  // (deck/json_problem.h), which is a number's own name.
  std::string Where(std::string_view key) const {
    std::string where = load_ > 0 ? "load case " + std::to_string(load_) + " " : "";
    return where + Quoted(key);
  }
  void Error(std::string message) { out_->notes.push_back({true, std::move(message)}); }

  ProblemLines* out_;
  int load_ = 0;  // 1-based while a load line is written
};

}  // namespace

FieldText RealText(float value, const FieldFormat& f) {
  if (value == 0 && !std::signbit(value)) return FieldText{};  // a blank field
  if (!std::isfinite(value)) return FieldText{FieldText::Fit::kTooWide, "", value};
  const ShortestDigits d = DigitsOf(value);
  for (const std::string& exact :
       {Written(d), WithoutLeadingZero(Written(d)), PowerOfTen(d), Implied(d, f.decimals, false),
        Implied(d, f.decimals, true)}) {
    if (!exact.empty() && Fits(exact, f)) return Read(exact, value, f);
  }
  // No exact text fits: as many decimals as the columns leave room for.
  const float magnitude = std::fabs(value);
  for (int decimals = std::min(f.width, kMostDecimals); decimals >= 0; --decimals) {
    std::string t = Chars(magnitude, 'f', decimals);
    if (decimals == 0) t += '.';
    if (std::signbit(value)) t.insert(0, "-");
    t = Fits(t, f) ? t : WithoutLeadingZero(t);
    if (Fits(t, f)) return Read(t, value, f);
  }
  return FieldText{FieldText::Fit::kTooWide, "", value};
}

FieldText IntegerText(int64_t value, const FieldFormat& f) {
  FieldText out;
  out.written = static_cast<float>(value);
  if (value == 0) return out;  // a blank field
  if (value > LargestInteger(f.width) || value < SmallestInteger(f.width)) {
    out.fit = FieldText::Fit::kTooWide;
    return out;
  }
  out.text = std::to_string(value);
  return out;
}

std::string TooWideMessage(std::string_view where, std::string_view value,
                           const FieldFormat& f) {
  std::string m = std::string(where) + ": " + std::string(value) + " does not fit the " +
                  std::to_string(f.width) + (f.width == 1 ? " column" : " columns") +
                  " of its deck field";
  if (f.integer) {
    m += " (" + std::to_string(SmallestInteger(f.width)) + " to " +
         std::to_string(LargestInteger(f.width)) + ")";
  }
  return m;
}

bool ProblemLines::ok() const {
  for (const FieldNote& n : notes) {
    if (n.error) return false;
  }
  return true;
}

ProblemLines DeckLinesOf(const Problem& p) {
  ProblemLines out;
  LineWriter w(&out);
  for (DeckLine kind : {DeckLine::kHeader, DeckLine::kDesign, DeckLine::kFooting}) {
    out.text += w.Line(kind, p, 0);
  }
  for (int i = 0; i < p.footing.NLC && i < kMaxLoadCases; ++i) {
    w.set_load(i + 1);
    out.text += w.Line(DeckLine::kLoad, p, i);
  }
  w.set_load(0);
  if (p.has_bars) out.text += w.Line(DeckLine::kBars, p, 0);
  return out;
}

}  // namespace footing
