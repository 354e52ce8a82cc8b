#include "deck/input_form.h"

#include <cstring>
#include <optional>
#include <string_view>

namespace footing {
namespace {

constexpr size_t kChunk = 1 << 12;

// The UTF-8 byte-order mark some editors put at the start of a file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

FormSniffer::FormSniffer(ByteSource* source) : source_(source) {
  size_t looked = 0;  // bytes at the start known to be blanks (or the mark)
  for (;;) {
    const size_t had = ahead_.size();
    ahead_.resize(had + kChunk);
    end_ = source_->Read(ahead_.data() + had, kChunk);
    ahead_.resize(had + static_cast<size_t>(end_ > 0 ? end_ : 0));
    if (end_ > 0) end_ = 1;
    const bool ended = end_ <= 0;
    if (looked == 0) {
      const std::string_view start = ahead_;
      if (!ended && start.size() < kByteOrderMark.size() && kByteOrderMark.starts_with(start)) {
        continue;  // perhaps the mark, perhaps not: read on
      }
      if (start.starts_with(kByteOrderMark)) looked = kByteOrderMark.size();
    }
    for (; looked < ahead_.size() && looked < kLongestLead; ++looked) {
      const char c = ahead_[looked];
      if (IsBlank(c)) continue;
      form_ = c == '[' || c == '{' ? InputForm::kJson : InputForm::kDeck;
      return;
    }
    if (ended || looked >= kLongestLead) return;  // blanks only: a deck
  }
}

long FormSniffer::Read(char* buf, size_t n) {
  if (pos_ < ahead_.size()) {
    const size_t k = std::min(n, ahead_.size() - pos_);
    std::memcpy(buf, ahead_.data() + pos_, k);
    pos_ += k;
    return static_cast<long>(k);
  }
  if (end_ <= 0) return end_;
  return source_->Read(buf, n);
}

ProblemInput::ProblemInput(ByteSource* source, const std::string& name, NoticeSink notices)
    : sniffer_(source) {
  if (sniffer_.form() == InputForm::kJson) {
    problems_ = std::make_unique<JsonProblemSource>(&sniffer_, name, std::move(notices));
  } else {
    deck_ = std::make_unique<Deck>(&sniffer_, name);
    auto reader = std::make_unique<ProblemReader>(deck_.get());
    reader_ = reader.get();
    problems_ = std::move(reader);
  }
}

}  // namespace footing
