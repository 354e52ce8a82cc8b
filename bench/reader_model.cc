/*
 * Judges whether the fixed columns of a deck line hold numbers, and tracks every layout the
 * program might read the next line in. Step moves one state over one line, giving its successors
 * or refusing when a numeric field holds text. Follow carries a whole set of states over the
 * lines, merging duplicates and dropping ways that stop. ReaderModel keeps that set between calls:
 * MayStop tries lines on a copy, and Advance commits them.
 */
#include "reader_model.h"

#include <algorithm>

namespace footing::bench {
namespace {

// Bounds within which a number surely fits a 32-bit real (at most about
// 3.4E38): nine digits and a power of ten up to 28.
constexpr int kMostDigits = 9;
constexpr int kLargestExponent = 28;
constexpr int kMostExponentDigits = 2;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '+' || c == '-'; }
bool IsExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

std::string WithoutBlanks(std::string_view field) {
  std::string s;
  for (char c : field) {
    if (c != ' ') s += c;
  }
  return s;
}

// Columns first to last of the line, blank beyond its end.
std::string_view Columns(std::string_view line, int first, int last) {
  // A field starting past the end of the line is empty, and substr cuts a field that runs past the
  // end, so short lines give blank fields, which read as numbers.
  size_t begin = static_cast<size_t>(first - 1);
  if (begin >= line.size()) return {};
  return line.substr(begin, static_cast<size_t>(last - first + 1));
}

bool IsHeader(std::string_view line) { return line.substr(0, 4) == "*K72"; }

char LineId(std::string_view line) { return line.empty() ? ' ' : line[0]; }

}  // namespace

// The mantissa loop stops at the first character that is neither a digit nor a point, and the rest
// must form an exponent. For example, in "15.E+1" the part "15." gives two digits and one point,
// 'E' is accepted because digits is 2, '+' is skipped, and the single exponent digit 1 is at most
// 28, so the result is true.
bool ReadsAsReal(std::string_view field) {
  std::string s = WithoutBlanks(field);
  size_t i = 0;
  if (i < s.size() && IsSign(s[i])) ++i;
  int digits = 0, points = 0;
  for (; i < s.size(); ++i) {
    if (IsDigit(s[i])) {
      ++digits;
    } else if (s[i] == '.') {
      if (++points > 1) return false;
    } else {
      break;
    }
  }
  if (digits > kMostDigits) return false;
  if (i == s.size()) return true;  // a sign or a point alone reads as zero
  // An exponent needs at least one mantissa digit, so "E5" and ".E5" fail.
  if (!IsExponentLetter(s[i]) || digits == 0) return false;
  ++i;
  if (i < s.size() && IsSign(s[i])) ++i;
  int exponent_digits = 0, exponent = 0;
  for (; i < s.size(); ++i) {
    if (!IsDigit(s[i]) || ++exponent_digits > kMostExponentDigits) return false;
    exponent = exponent * 10 + (s[i] - '0');
  }
  return exponent_digits > 0 && exponent <= kLargestExponent;
}

bool ReadsAsInteger(std::string_view field) {
  std::string s = WithoutBlanks(field);
  size_t i = 0;
  if (i < s.size() && IsSign(s[i])) ++i;
  // After the sign at most nine characters may remain; an empty field or a sign alone leaves none,
  // and all_of over nothing is true.
  if (s.size() - i > static_cast<size_t>(kMostDigits)) return false;
  return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(i), s.end(), IsDigit);
}

bool LineReadsIn(std::string_view line, const FieldSpot* fields, int count) {
  for (int i = 0; i < count; ++i) {
    std::string_view text = Columns(line, fields[i].first, fields[i].last);
    if (!(fields[i].integer ? ReadsAsInteger(text) : ReadsAsReal(text))) return false;
  }
  return true;
}

bool ReaderModel::Step(const State& state, std::string_view line, std::vector<State>* next) {
  const State kSeek{};
  switch (state.layout) {
    case Layout::kHeader:
      next->push_back(IsHeader(line) ? State{Layout::kDesign} : kSeek);
      return true;
    case Layout::kDesign:
      // The fields are judged before the identifier, so a line with the wrong identifier still
      // stops the run if its numeric columns hold text.
      if (!LineReadsIn(line, kDesignFields, kDesignFieldCount)) return false;
      next->push_back(LineId(line) == '1' ? State{Layout::kFooting} : kSeek);
      return true;
    case Layout::kFooting: {
      if (!LineReadsIn(line, kFootingFields, kFootingFieldCount)) return false;
      // A data error skips to the next header; accepted data go on to the
      // load lines. Which one the program finds is not followed here.
      next->push_back(kSeek);
      if (LineId(line) != '2') return true;
      const FieldSpot& nlc_spot = kFootingFields[0];
      std::string nlc = WithoutBlanks(Columns(line, nlc_spot.first, nlc_spot.last));
      int loads = 0;
      bool negative = !nlc.empty() && nlc[0] == '-';
      for (char c : nlc) {
        if (IsDigit(c)) loads = loads * 10 + (c - '0');
      }
      // Zero, a negative count or more than kMaxLoadCases opens no load lines, and only the seek
      // state pushed above remains.
      if (!negative && loads >= 1 && loads <= kMaxLoadCases) {
        next->push_back(State{Layout::kLoad, 1, loads});
      }
      return true;
    }
    case Layout::kLoad:
      if (!LineReadsIn(line, kLoadFields, kLoadFieldCount)) return false;
      // load is the line about to be read, of loads. With loads 2, State{kLoad,1,2} reads a '3'
      // line and becomes load 2; that line then finds 2 < 2 false and returns to seeking. A line
      // without '3' in front also ends the problem.
      if (LineId(line) == '3' && state.load < state.loads) {
        next->push_back(State{Layout::kLoad, state.load + 1, state.loads});
      } else {
        next->push_back(kSeek);
      }
      return true;
  }
  return true;
}

bool ReaderModel::Follow(std::vector<State>* states, const std::vector<std::string>& lines,
                         size_t* at) {
  bool readable = true;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::vector<State> next;
    for (const State& s : *states) {
      std::vector<State> after;
      // A way of reading that stops is dropped here; *at records only the first line at which any
      // way stops.
      if (!Step(s, lines[i], &after)) {
        if (readable && at != nullptr) *at = i;
        readable = false;
        continue;
      }
      for (const State& a : after) {
        if (std::find(next.begin(), next.end(), a) == next.end()) next.push_back(a);
      }
    }
    *states = std::move(next);
  }
  return readable;
}

bool ReaderModel::MayStop(const std::vector<std::string>& lines, size_t* at) const {
  std::vector<State> states = states_;
  return !Follow(&states, lines, at);
}

void ReaderModel::Advance(const std::vector<std::string>& lines) {
  Follow(&states_, lines, nullptr);
}

bool ReaderModel::AtHeader() const {
  // When every way has stopped, the set is empty and this is false.
  return states_.size() == 1 && states_[0].layout == Layout::kHeader;
}

}  // namespace footing::bench
