#include "fields/line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fields/field.h"

namespace footing {
namespace {

// Room asked for before each item: more than any single item writes.
constexpr size_t kItemRoom = 256;

[[noreturn]] void Mismatch(const Layout& layout, const char* what) {
  std::fprintf(stderr, "footing: layout \"%s\": %s\n", layout.notation().c_str(), what);
  std::abort();
}

void PutChars(std::string_view text, int width, char* out) {
  int n = static_cast<int>(text.size());
  int pad = width > n ? width - n : 0;
  std::memset(out, ' ', pad);
  for (int i = 0; i < width - pad; ++i) {
    char c = text[i];
    out[pad + i] = c == '\0' ? ' ' : c;
  }
}

}  // namespace

void WriteLayout(const Layout& layout, std::span<const Value> values, TextOut* out) {
  size_t next = 0;
  bool end_line = true;
  for (const Item& item : layout.items()) {
    if (item.TakesValue() && next >= values.size()) break;
    char* p = out->Reserve(kItemRoom + item.text.size());
    switch (item.kind) {
      case Item::Kind::kText:
        std::memcpy(p, item.text.data(), item.text.size());
        for (size_t i = 0; i < item.text.size(); ++i) {
          if (p[i] == '\0') p[i] = ' ';
        }
        out->Commit(item.text.size());
        break;
      case Item::Kind::kSkip:
        std::memset(p, ' ', item.width);
        out->Commit(item.width);
        break;
      case Item::Kind::kLineEnd:
        *p = '\n';
        out->Commit(1);
        break;
      case Item::Kind::kNoLineEnd:
        end_line = false;
        break;
      case Item::Kind::kChars: {
        const Value& v = values[next++];
        if (v.kind() != Value::Kind::kText) Mismatch(layout, "A item given a number");
        PutChars(v.text(), item.width, p);
        out->Commit(item.width);
        break;
      }
      case Item::Kind::kInt: {
        const Value& v = values[next++];
        if (v.kind() != Value::Kind::kInt) Mismatch(layout, "I item given a non-integer");
        FormatInt(v.integer(), item.width, p);
        out->Commit(item.width);
        break;
      }
      case Item::Kind::kReal: {
        const Value& v = values[next++];
        if (v.kind() != Value::Kind::kReal) Mismatch(layout, "F item given a non-real");
        FormatReal(v.real(), item.width, item.decimals, p);
        out->Commit(item.width);
        break;
      }
    }
  }
  if (end_line) {
    *out->Reserve(1) = '\n';
    out->Commit(1);
  }
}

std::optional<FieldError> ReadLayout(const Layout& layout, std::string_view line,
                                     std::span<const Dest> dests) {
  size_t next = 0;
  size_t column = 0;  // 0-based column of the next field
  char padded[kItemRoom];
  for (const Item& item : layout.items()) {
    if (item.kind == Item::Kind::kSkip) {
      column += item.width;
      continue;
    }
    if (!item.TakesValue()) Mismatch(layout, "item not used in reading");
    if (next >= dests.size()) Mismatch(layout, "too few destinations");
    if (item.width > static_cast<int>(sizeof(padded))) Mismatch(layout, "field too wide");
    // The field, padded with blanks where the line is short.
    std::memset(padded, ' ', item.width);
    if (column < line.size()) {
      size_t n = std::min<size_t>(item.width, line.size() - column);
      std::memcpy(padded, line.data() + column, n);
    }
    std::string_view field(padded, item.width);
    const Dest& d = dests[next++];
    bool ok = true;
    switch (d.kind_) {
      case Dest::Kind::kReal:
        if (item.kind != Item::Kind::kReal) Mismatch(layout, "real read with a non-F item");
        ok = ParseReal(field, item.decimals, static_cast<float*>(d.p_));
        break;
      case Dest::Kind::kInt:
        if (item.kind != Item::Kind::kInt) Mismatch(layout, "integer read with a non-I item");
        ok = ParseInt(field, static_cast<int32_t*>(d.p_));
        break;
      case Dest::Kind::kWord: {
        if (item.kind != Item::Kind::kChars) Mismatch(layout, "word read with a non-A item");
        Word* w = static_cast<Word*>(d.p_);
        *w = Word::Of(field.substr(0, 4));
        break;
      }
      case Dest::Kind::kChars:
        if (item.kind != Item::Kind::kChars) Mismatch(layout, "text read with a non-A item");
        std::memcpy(d.p_, field.data(), item.width);
        break;
    }
    if (!ok) {
      return FieldError{static_cast<int>(column) + 1, static_cast<int>(column) + item.width,
                        std::string(field), d.name_};
    }
    column += item.width;
  }
  return std::nullopt;
}

}  // namespace footing
