#include "report/check_words.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "check/finding.h"
#include "deck/deck_reader.h"
#include "markup/markup.h"

namespace footing {
namespace {

// Demands, capacities and ratios with the report's decimals.
constexpr int kDecimals = 3;

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool AllPrintable(std::string_view text) {
  for (char ch : text) {
    if (ch < ' ' || ch > '~') return false;
  }
  return true;
}

// The words of a check gathered in a buffer and appended to the string in
// one piece: a run's warnings say thousands of checks.
class Gather {
 public:
  explicit Gather(std::string* out) : out_(out) {}
  [[gnu::always_inline]] void Add(std::string_view text) {
    if (text.size() > kRoom - size_) {
      Spill();
      if (text.size() > kRoom) {
        out_->append(text);
        return;
      }
    }
    std::memcpy(buf_ + size_, text.data(), text.size());
    size_ += text.size();
  }
  void Add(char c) { Add(std::string_view(&c, 1)); }
  // A name of the program's ("beam-shear") as words ("beam shear").
  void AddName(std::string_view name) {
    if (name.size() > kRoom - size_) Spill();
    if (name.size() > kRoom) {  // no name of the program's is so long
      for (char ch : name) Add(ch == '-' ? ' ' : ch);
      return;
    }
    std::replace_copy(name.begin(), name.end(), buf_ + size_, '-', ' ');
    size_ += name.size();
  }
  // The words so far, into the string.
  void Spill() {
    out_->append(buf_, size_);
    size_ = 0;
  }

 private:
  static constexpr size_t kRoom = 256;
  std::string* out_;
  char buf_[kRoom];
  size_t size_ = 0;
};

// `load case 1 "DL"`: the governing case and its identifier.
void AddCase(const Result& r, const Check& c, Gather& out) {
  if (c.load_case < 1 || c.load_case > r.values.NLC) {
    out.Add("no load case");
    return;
  }
  out.Add("load case ");
  // At most kMaxLoadCases: two digits.
  if (c.load_case >= 10) out.Add(static_cast<char>('0' + c.load_case / 10));
  out.Add(static_cast<char>('0' + c.load_case % 10));
  out.Add(" \"");
  const std::string_view id = Trimmed(r.values.loads[c.load_case - 1].LDID.view());
  if (AllPrintable(id)) {
    out.Add(id);
  } else {
    out.Add(Printable(id));
  }
  out.Add('"');
}

// A value the report could not print (not finite) is what the report
// prints for it: asterisks, never "nan" or "inf".
constexpr std::string_view kNoNumber = "****";

// The value with the report's decimals.
std::string_view Fixed(float value, char (&text)[kFixedRoom]) {
  if (!std::isfinite(value)) return kNoNumber;
  return {text, static_cast<size_t>(WriteFixed(text, value, kDecimals) - text)};
}

void AddCheckWords(const Check& c, Gather& out) {
  out.AddName(c.name);
  // The direction is "T", "L" or none: its letter says which.
  if (c.direction.starts_with('T')) out.Add(" along D");
  if (c.direction.starts_with('L')) out.Add(" along B");
}

bool HasRatio(const Check& c) { return c.ratio && std::isfinite(*c.ratio); }

}  // namespace

std::string CheckWords(const Check& c) {
  std::string words;
  AppendCheckWords(c, &words);
  return words;
}

void AppendCheckWords(const Check& c, std::string* out) {
  Gather words(out);
  AddCheckWords(c, words);
  words.Spill();
}

std::string FailingRatio(float ratio) {
  char text[kFixedRoom];
  const std::string_view fixed(text, static_cast<size_t>(WriteFixed(text, ratio, kDecimals) - text));
  return fixed == "1.000" ? FormatValue(ratio) : std::string(fixed);
}

std::string CheckInBrief(const Check& c) {
  if (!std::isfinite(c.demand)) return CheckWords(c) + " " + std::string(kNoNumber);
  if (c.lower_bound) return CheckWords(c) + " below its capacity";
  if (!HasRatio(c)) return CheckWords(c) + " on no capacity";
  return CheckWords(c) + " " + FailingRatio(*c.ratio);
}

std::string CheckInFull(const Result& r, const Check& c) {
  std::string text;
  AppendCheckInFull(r, c, &text);
  return text;
}

void AppendCheckInFull(const Result& r, const Check& c, std::string* out) {
  Gather words(out);
  char text[kFixedRoom];
  AddCheckWords(c, words);
  words.Add(' ');
  words.Add(Fixed(c.demand, text));
  // A demand that is no number is neither over nor below its capacity.
  if (!std::isfinite(c.demand)) {
    words.Add(" against its capacity ");
  } else {
    words.Add(c.lower_bound ? " below its capacity " : " over its capacity ");
  }
  words.Add(Fixed(c.capacity, text));
  words.Add(' ');
  words.Add(c.unit);
  if (HasRatio(c)) {
    words.Add(" (");
    const std::string_view fixed = Fixed(*c.ratio, text);
    // A failing ratio never reads as 1.000: then in full.
    if (fixed == "1.000") {
      words.Add(FormatValue(*c.ratio));
    } else {
      words.Add(fixed);
    }
    words.Add(')');
  }
  words.Add(", ");
  AddCase(r, c, words);
  words.Spill();
}

}  // namespace footing
