/*
 * Turns a drawn Problem into its deck text. Each line is an 80-column Card of blanks: single
 * letters go into fixed columns, each given Fixed value is written right-justified into its
 * FieldSpot, and trailing blanks are trimmed. Index-aligned tables of field spots and Problem
 * member pointers let one loop write a whole data line. FieldText renders a value in its Form and
 * falls back to the plain text whenever that form cannot show it. The plain text itself aborts the
 * run when it does not fit.
 */
#include "deck_lines.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string_view>

namespace footing::bench {

// Columns are 1-based and inclusive; the third entry is the implied decimals, and the fourth marks
// integer fields, which are written with no point.
const FieldSpot kDesignFields[] = {
    {4, 6, 1, false, "N"},       {7, 11, 3, false, "FPC"},    {12, 17, 3, false, "FY"},
    {18, 22, 3, false, "FC"},    {23, 27, 3, false, "FS"},    {28, 31, 3, false, "WTS"},
    {32, 36, 3, false, "ASP"},   {37, 41, 3, false, "CL"},    {42, 46, 3, false, "CP"},
    {47, 49, 2, false, "PSMIN"}, {50, 53, 2, false, "PSMAX"}, {54, 57, 3, false, "DPL"},
    {58, 63, 3, false, "P1MAX"}, {64, 69, 3, false, "P3MIN"},
};

const FieldSpot kFootingFields[] = {
    {3, 4, 0, true, "NLC"},    {5, 9, 3, false, "B"},     {10, 14, 3, false, "D"},
    {15, 19, 3, false, "T"},   {20, 24, 3, false, "BC"},  {25, 29, 3, false, "DC"},
    {30, 34, 3, false, "HS"},  {35, 36, 0, true, "NP"},   {37, 37, 0, true, "S"},
    {38, 42, 3, false, "BP"},  {43, 47, 3, false, "DP"},  {48, 51, 3, false, "DB"},
    {52, 55, 3, false, "DD"},  {56, 59, 3, false, "DT"},  {60, 63, 3, false, "RBD"},
    {64, 67, 3, false, "RDB"},
};

const FieldSpot kLoadFields[] = {
    {7, 13, 3, false, "PS"},  {14, 20, 3, false, "MTS"}, {21, 26, 3, false, "VTS"},
    {27, 33, 3, false, "MLS"}, {34, 39, 3, false, "VLS"}, {40, 46, 3, false, "PF"},
    {47, 53, 3, false, "MTF"}, {54, 59, 3, false, "VTF"}, {60, 66, 3, false, "MLF"},
    {67, 72, 3, false, "VLF"},
};

// Entry i of each member table is written at entry i of the matching field table; the
// static_asserts below check only the counts, so the order must be kept by hand.
Fixed Problem::* const kDesignMembers[] = {
    &Problem::n,   &Problem::fpc, &Problem::fy,    &Problem::fc,    &Problem::fs,
    &Problem::wts, &Problem::asp, &Problem::cl,    &Problem::cp,    &Problem::psmin,
    &Problem::psmax, &Problem::dpl, &Problem::p1max, &Problem::p3min,
};

Fixed Problem::* const kFootingMembers[] = {
    &Problem::nlc, &Problem::b,  &Problem::d,  &Problem::t,  &Problem::bc, &Problem::dc,
    &Problem::hs,  &Problem::np, &Problem::s,  &Problem::bp, &Problem::dp, &Problem::db,
    &Problem::dd,  &Problem::dt, &Problem::rbd, &Problem::rdb,
};

static_assert(std::size(kDesignFields) == kDesignFieldCount);
static_assert(std::size(kFootingFields) == kFootingFieldCount);
static_assert(std::size(kLoadFields) == kLoadFieldCount);
static_assert(std::size(kDesignMembers) == kDesignFieldCount);
static_assert(std::size(kFootingMembers) == kFootingFieldCount);

namespace {

constexpr int kCardColumns = 80;
constexpr int kNumberColumns = 4;
constexpr int kTitleColumn = 9;

int64_t PowerOfTen(int exponent) {
  int64_t p = 1;
  for (int i = 0; i < exponent; ++i) p *= 10;
  return p;
}

// Negates INT64_MIN without overflow: -(units + 1) still fits in int64_t, and the 1 is added back
// in unsigned arithmetic.
uint64_t Magnitude(int64_t units) {
  return units < 0 ? static_cast<uint64_t>(-(units + 1)) + 1 : static_cast<uint64_t>(units);
}

// Sign, digits, and a decimal point with exactly `decimals` digits behind
// it; the zero before the point goes when the field is too narrow for it. A
// whole number in a real field keeps a point behind its digits, so that the
// field's implied decimals play no part.
std::string UncheckedPlainText(const Fixed& v, const FieldSpot& spot) {
  size_t width = static_cast<size_t>(spot.last - spot.first + 1);
  int64_t scale = PowerOfTen(v.decimals);
  uint64_t magnitude = Magnitude(v.units);
  std::string text = v.units < 0 ? "-" : "";
  uint64_t whole = magnitude / static_cast<uint64_t>(scale);
  // The leading 0 is dropped only when it would not fit. For example, 0.25 in three columns would
  // need 2 + 0 + 2 = 4, so it is written .25, and -0.5 becomes -.5.
  if (!(whole == 0 && v.decimals > 0 && width < 2 + text.size() + v.decimals)) {
    text += std::to_string(whole);
  }
  if (v.decimals > 0) {
    std::string fraction = std::to_string(magnitude % static_cast<uint64_t>(scale));
    text += '.';
    // Pads the fraction to its decimals: 1.05 is 105 units, fraction 5, written as 05.
    text.append(v.decimals - fraction.size(), '0');
    text += fraction;
  } else if (!spot.integer) {
    text += '.';
  }
  return text;
}

// The plain text; a value that does not fit its field stops the generator.
std::string PlainText(const Fixed& v, const FieldSpot& spot) {
  std::string text = UncheckedPlainText(v, spot);
  size_t width = static_cast<size_t>(spot.last - spot.first + 1);
  if (text.size() > width) {
    std::fprintf(stderr, "gendeck: %s does not fit the %zu columns of %s\n", text.c_str(), width,
                 spot.name);
    std::abort();
  }
  return text;
}

// 1.25E1: the significant digits with the point after the first, and the
// power of ten that puts it back.
std::string ExponentText(const Fixed& v, char letter) {
  std::string digits = std::to_string(Magnitude(v.units));
  // The exponent is taken before trailing zeros are stripped: 12.5 (125, one decimal) gives 3 - 1
  // - 1 = 1 and 1.25E1; 300.0 gives 3.0E2; 0.05 gives 5.0E-2.
  int exponent = static_cast<int>(digits.size()) - 1 - v.decimals;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string text = v.units < 0 ? "-" : "";
  text += digits[0];
  text += '.';
  text += digits.size() > 1 ? digits.substr(1) : "0";
  text += letter;
  text += std::to_string(exponent);
  return text;
}

// The digits that give the value under the field's implied decimals, or ""
// when the value has more decimals than the field implies.
std::string ImpliedText(const Fixed& v, const FieldSpot& spot) {
  int64_t units = v.units;
  // 12.5 (125, one decimal) in a field with 3 implied becomes 12500; 1.234 with 2 implied would
  // lose a digit, so it returns "" and FieldText uses the plain text.
  if (spot.implied >= v.decimals) {
    units *= PowerOfTen(spot.implied - v.decimals);
  } else {
    int64_t drop = PowerOfTen(v.decimals - spot.implied);
    if (units % drop != 0) return "";
    units /= drop;
  }
  return std::to_string(units);
}

std::string ZeroFilled(std::string text, size_t width) {
  // Zeros go after a leading minus: -12.5 in seven columns becomes -0012.5.
  size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
  if (text.size() < width) text.insert(sign, width - text.size(), '0');
  return text;
}

std::string WithBlankAfterFirstDigit(std::string text) {
  size_t digit = text.find_first_of("0123456789");
  // A lone digit at the end gets no blank: 5 stays 5, while 12.5 becomes 1 2.5.
  if (digit != std::string::npos && digit + 1 < text.size()) text.insert(digit + 1, 1, ' ');
  return text;
}

std::string WithoutPoint(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
  return text;
}

// One deck line, column by column.
class Card {
 public:
  Card() : text_(kCardColumns, ' ') {}
  void Char(int column, char c) { text_[column - 1] = c; }
  void Text(int first, std::string_view s) {
    size_t room = static_cast<size_t>(kCardColumns - (first - 1));
    s = s.substr(0, std::min(room, s.size()));
    std::copy(s.begin(), s.end(), text_.begin() + (first - 1));
  }
  // Right-justified in the field's columns; a value not given stays blank.
  void Field(const FieldSpot& spot, const Fixed& v) {
    if (!v.given) return;
    std::string s = FieldText(v, spot);
    // The text ends at column spot.last; FieldText never returns more than the field's width, so
    // the text never starts left of spot.first.
    text_.replace(static_cast<size_t>(spot.last) - s.size(), s.size(), s);
  }
  std::string_view Trimmed() const {
    size_t end = text_.find_last_not_of(' ');
    return std::string_view(text_).substr(0, end == std::string::npos ? 0 : end + 1);
  }

 private:
  std::string text_;
};

char Letter(char given, bool flag, char yes, char no) {
  // A nonzero letter is written as it is; 0 chooses between yes and no by the flag.
  if (given != 0) return given;
  return flag ? yes : no;
}

}  // namespace

std::string FieldText(const Fixed& v, const FieldSpot& spot) {
  // The plain text is built first for every form, so a value too wide for its field aborts even
  // when another form was asked for.
  std::string plain = PlainText(v, spot);
  size_t width = static_cast<size_t>(spot.last - spot.first + 1);
  std::string text;
  switch (v.form) {
    case Form::kPlain:
      return plain;
    case Form::kExponent:
    case Form::kExponentD:
      // Integer fields take no exponent form and no implied form; they keep the plain digits.
      if (spot.integer) return plain;
      text = ExponentText(v, v.form == Form::kExponent ? 'E' : 'D');
      break;
    case Form::kZeroFilled:
      text = ZeroFilled(plain, width);
      break;
    case Form::kImplied:
      if (spot.integer) return plain;
      text = ImpliedText(v, spot);
      break;
    case Form::kNoPoint:
      text = WithoutPoint(plain);
      break;
    case Form::kEmbeddedBlank:
      text = WithBlankAfterFirstDigit(plain);
      break;
  }
  bool has_digit = text.find_first_of("0123456789") != std::string::npos;
  // Falls back to the plain text when the form gave no digit (an empty implied text) or overflows
  // the field, as an embedded blank does in a field that the plain text already fills.
  return has_digit && text.size() <= width ? text : plain;
}

Fixed Shortest(int64_t units, int decimals) {
  // Strips trailing zeros of the fraction: -1.00 (-100, 2) becomes -1 with 0 decimals, and zero
  // ends as 0 with 0 decimals.
  while (decimals > 0 && units % 10 == 0) {
    units /= 10;
    --decimals;
  }
  return Given(units, decimals);
}

bool Fits(const Fixed& v, const FieldSpot& spot) {
  return UncheckedPlainText(v, spot).size() <= static_cast<size_t>(spot.last - spot.first + 1);
}

std::string NumberColumns(int number) {
  std::string digits = std::to_string(number);
  // Blanks on the left pad the number to four columns: 42 gives two blanks and 42.
  size_t blanks = kNumberColumns - std::min<size_t>(digits.size(), kNumberColumns);
  return std::string(blanks, ' ') + digits;
}

namespace {

Card HeaderCard(const Problem& p) {
  Card card;
  card.Text(1, "*K72");
  card.Text(1 + kNumberColumns, p.number);
  card.Text(kTitleColumn, p.title);
  return card;
}

Card DesignCard(const Problem& p) {
  Card card;
  card.Char(1, '1');
  card.Char(2, Letter(p.design_letter, p.design, 'D', 'I'));
  card.Char(3, Letter(p.method_letter, p.service, 'S', 'L'));
  for (int i = 0; i < kDesignFieldCount; ++i) card.Field(kDesignFields[i], p.*kDesignMembers[i]);
  return card;
}

Card FootingCard(const Problem& p) {
  Card card;
  card.Char(1, '2');
  card.Char(2, Letter(p.type_letter, p.pile, 'P', 'S'));
  for (int i = 0; i < kFootingFieldCount; ++i) card.Field(kFootingFields[i], p.*kFootingMembers[i]);
  return card;
}

Card LoadCard(const LoadCase& c) {
  constexpr int kIdColumn = 3;
  Card card;
  card.Char(1, c.line_id);
  card.Char(2, c.group);
  card.Text(kIdColumn, c.id);
  for (int k = 0; k < kLoadFieldCount; ++k) card.Field(kLoadFields[k], c.value[k]);
  return card;
}

void Append(const Card& card, std::string* out) {
  *out += card.Trimmed();
  *out += '\n';
}

}  // namespace

std::string HeaderLine(const Problem& p) { return std::string(HeaderCard(p).Trimmed()); }
std::string DesignLine(const Problem& p) { return std::string(DesignCard(p).Trimmed()); }
std::string FootingLine(const Problem& p) { return std::string(FootingCard(p).Trimmed()); }
std::string LoadLine(const LoadCase& c) { return std::string(LoadCard(c).Trimmed()); }

std::vector<std::string> ProblemLines(const Problem& p) {
  std::vector<std::string> lines = {HeaderLine(p), DesignLine(p), FootingLine(p)};
  for (const LoadCase& c : p.cases) lines.push_back(LoadLine(c));
  return lines;
}

void AppendProblemLines(const Problem& p, std::string* out) {
  Append(HeaderCard(p), out);
  Append(DesignCard(p), out);
  Append(FootingCard(p), out);
  for (const LoadCase& c : p.cases) Append(LoadCard(c), out);
}

}  // namespace footing::bench
