#include "fields/line.h"

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "fields/field.h"
#include "fields/number_format.h"

namespace footing {
namespace {


[[noreturn]] void Mismatch(const Layout& layout, const char* what) {
  std::fprintf(stderr, "footing: layout \"%s\": %s\n", layout.notation().c_str(), what);
  std::abort();
}

// Over blanks: a shorter value keeps the blanks before it.
void PutChars(std::string_view text, int width, char* out) {
  int n = static_cast<int>(text.size());
  int pad = width > n ? width - n : 0;
  for (int i = 0; i < width - pad; ++i) {
    out[pad + i] = ReportChar(text[i]);
  }
}

}  // namespace

void WriteLayout(const Layout& layout, std::span<const Value> values, TextOut* out) {
  // Room for the longest line and a literal block beyond it. The whole
  // stretch is blanked once; fields then write only their characters.
  const size_t room = layout.max_length() + Layout::kLiteralBlock;
  char* const start = out->Reserve(room);
  std::memset(start, ' ', room);
  char* p = start;
  const Value* next = values.data();
  const Value* const last = next + values.size();
  bool end_line = true;
  for (const Layout::WriteOp& op : layout.write_ops()) {
    if (op.kind == Item::Kind::kText) {  // the program's own text: never a zero byte
      if (op.length <= Layout::kLiteralBlock) {
        std::memcpy(p, op.text, Layout::kLiteralBlock);  // the rest is blanks
      } else {
        std::memcpy(p, op.text, op.length);
      }
      p += op.length;
      continue;
    }
    if (op.kind == Item::Kind::kNoLineEnd) {
      end_line = false;
      continue;
    }
    if (next == last) break;  // the values have run out: the line ends here
    const Value& v = *next++;
    switch (op.kind) {
      case Item::Kind::kReal:
        if (v.kind() != Value::Kind::kReal) Mismatch(layout, "F item given a non-real");
        FormatRealOverBlanks(v.real(), op.width, op.decimals, p);
        break;
      case Item::Kind::kInt:
        if (v.kind() != Value::Kind::kInt) Mismatch(layout, "I item given a non-integer");
        FormatIntOverBlanks(v.integer(), op.width, p);
        break;
      case Item::Kind::kChars:
        if (v.kind() != Value::Kind::kText) Mismatch(layout, "A item given a number");
        PutChars(v.text(), op.width, p);
        break;
      default:
        break;
    }
    p += op.width;
  }
  if (end_line) *p++ = '\n';
  out->Commit(static_cast<size_t>(p - start));
}

namespace {

// A blank between two characters that are not.
bool BlankInside(std::string_view field) {
  const size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  const size_t last = field.find_last_not_of(' ');
  return field.substr(first, last - first).find(' ') != std::string_view::npos;
}

// A number that fills its columns and ends in a digit with no point or
// exponent: a point right after it suggests the line is typed out of its
// columns, and the number and the next have run together.
bool RunsOn(std::string_view field, size_t width) {
  if (field.size() != width || width == 0) return false;
  const char last = field.back();
  return last >= '0' && last <= '9' && field.find_first_of(".EeDd") == std::string_view::npos;
}

}  // namespace

// ReadLayout, with the doubtful numbers noted or not, stopping at a field
// that is not a number or reading on: the run's own reading pays nothing
// for the noting.
template <bool kNoting, bool kReadOn>
std::optional<FieldError> ReadFields(const Layout& layout, std::string_view line,
                                     std::span<const Dest> dests, ReadNotes* notes,
                                     std::vector<FieldError>* errors) {
  const std::vector<Layout::ReadOp>& ops = layout.read_ops();
  if (dests.size() < ops.size()) Mismatch(layout, "too few destinations");
  const Dest* d = dests.data();
  // The note is kept in a local and stored once, at the end.
  bool doubtful = false;
  for (const Layout::ReadOp& op : ops) {
    // The part of the field the line holds; the rest reads as blanks, which
    // numeric fields ignore and character fields are filled with.
    std::string_view field;
    if (op.column < line.size()) field = line.substr(op.column, op.width);
    bool ok = true;
    switch (d->kind_) {
      case Dest::Kind::kReal:
        if (op.kind != Item::Kind::kReal) Mismatch(layout, "real read with a non-F item");
        if constexpr (kNoting) {
          float* value = static_cast<float*>(d->p_);
          ok = ParseReal(field, op.decimals, value, &doubtful);
          // A point in the first column, right after a number that fills
          // its columns: the field before on the line, when a number.
          if (!field.empty() && field[0] == '.' && &op != ops.data()) {
            const Layout::ReadOp& before = (&op)[-1];
            const Dest::Kind kind = d[-1].kind_;
            if ((kind == Dest::Kind::kReal || kind == Dest::Kind::kInt) &&
                before.column + before.width == op.column &&
                RunsOn(line.substr(before.column, before.width), before.width)) {
              doubtful = true;
            }
          }
        } else {
          ok = ParseReal(field, op.decimals, static_cast<float*>(d->p_));
        }
        break;
      case Dest::Kind::kInt:
        if (op.kind != Item::Kind::kInt) Mismatch(layout, "integer read with a non-I item");
        ok = ParseInt(field, static_cast<int32_t*>(d->p_));
        if (kNoting && BlankInside(field)) doubtful = true;
        break;
      case Dest::Kind::kWord:
        if (op.kind != Item::Kind::kChars) Mismatch(layout, "word read with a non-A item");
        *static_cast<Word*>(d->p_) = Word::Of(field.substr(0, 4));
        break;
      case Dest::Kind::kChars: {
        if (op.kind != Item::Kind::kChars) Mismatch(layout, "text read with a non-A item");
        char* to = static_cast<char*>(d->p_);
        if (!field.empty()) std::memcpy(to, field.data(), field.size());
        std::memset(to + field.size(), ' ', op.width - field.size());
        break;
      }
    }
    if (!ok) {
      std::string text(field);
      text.resize(op.width, ' ');
      FieldError error{op.column + 1, op.column + op.width, std::move(text), d->name_};
      if constexpr (!kReadOn) {
        if constexpr (kNoting) *notes = {doubtful};
        return error;
      }
      errors->push_back(std::move(error));
      if (d->kind_ == Dest::Kind::kReal) *static_cast<float*>(d->p_) = 0;
      if (d->kind_ == Dest::Kind::kInt) *static_cast<int32_t*>(d->p_) = 0;
    }
    ++d;
  }
  if constexpr (kNoting) *notes = {doubtful};
  return std::nullopt;
}

std::optional<FieldError> ReadLayout(const Layout& layout, std::string_view line,
                                     std::span<const Dest> dests, ReadNotes* notes) {
  return notes ? ReadFields<true, false>(layout, line, dests, notes, nullptr)
               : ReadFields<false, false>(layout, line, dests, nullptr, nullptr);
}

void ReadLayoutOn(const Layout& layout, std::string_view line, std::span<const Dest> dests,
                  ReadNotes* notes, std::vector<FieldError>* errors) {
  errors->clear();
  if (notes) {
    ReadFields<true, true>(layout, line, dests, notes, errors);
  } else {
    ReadFields<false, true>(layout, line, dests, nullptr, errors);
  }
}

}  // namespace footing
