/*
 * Works out what form an input is in before any reader sees it, then builds the matching problem
 * source over the same bytes. FormSniffer reads the start of the byte source. It drops a UTF-8
 * byte-order mark and flags UTF-16. Otherwise it skips leading blanks up to the first other byte:
 * '[' or '{' means JSON, anything else a deck. Its Read then hands out the held bytes before
 * reading on from the source. ProblemInput picks a JSON source, a deck reader, or a source that
 * only fails, reading through the sniffer.
 */
#include "deck/input_form.h"

#include <cstring>
#include <string_view>

namespace footing {
namespace {

constexpr size_t kChunk = 1 << 12;

// The UTF-8 byte-order mark some editors put at the start of a file, and
// the two of UTF-16.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16Little = "\xFF\xFE";
constexpr std::string_view kUtf16Big = "\xFE\xFF";
// Bytes that tell UTF-16 without a mark: two ASCII characters, each beside
// a zero byte.
constexpr size_t kUtf16Sample = 4;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsAscii(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return (u >= 0x20 && u < 0x7F) || IsBlank(c);
}

// Without a mark, two ASCII characters each paired with a zero byte count as UTF-16: "A\0B\0" is
// little-endian and "\0A\0B" big-endian. Fewer than four bytes never match.
bool LooksUtf16(std::string_view start) {
  if (start.starts_with(kUtf16Little) || start.starts_with(kUtf16Big)) return true;
  if (start.size() < kUtf16Sample) return false;
  const bool little =
      IsAscii(start[0]) && start[1] == '\0' && IsAscii(start[2]) && start[3] == '\0';
  const bool big = start[0] == '\0' && IsAscii(start[1]) && start[2] == '\0' && IsAscii(start[3]);
  return little || big;
}

// A source that gives nothing but its failure.
class Refused final : public ProblemSource {
 public:
  explicit Refused(std::string why) : why_(std::move(why)) {}
  // Every call fails, so the caller gets the message from error() on its first read.
  Event Next(Problem*, DeckMessage*) override { return Event::kFatal; }
  std::string error() const override { return why_; }

 private:
  std::string why_;
};

}  // namespace

std::string Utf16Message(const std::string& name) {
  return name + ": the file is UTF-16 text; a deck or a JSON problem file is read as ASCII or "
                "UTF-8: save it as UTF-8";
}

// Keeps a short run of blanks whole. Once the run passes kKeptLead, only the start of the first
// line, the end of the last and counts of the rest are kept.
void FormSniffer::Lead::Add(char c) {
  if (!long_lead) {
    verbatim += c;
    if (verbatim.size() > kKeptLead) {
      long_lead = true;
      verbatim.clear();
      verbatim.shrink_to_fit();
    }
  }
  if (!first_ended) {
    if (c == '\n') {
      first_ended = true;
    } else if (first.size() < kKeptLine) {
      first += c;
    } else {
      ++first_beyond;
    }
    return;
  }
  if (c == '\n') {
    ++between;
    last.clear();
    last_beyond = 0;
  } else if (last.size() < kKeptLine) {
    last += c;
  } else {
    ++last_beyond;
  }
}

// A long run comes back with each dropped byte of its first or last line as a blank, and with as
// many line feeds as it had. Only the middle lines' contents are lost.
std::string FormSniffer::Lead::Text() const {
  if (!long_lead) return verbatim;
  std::string text = first;
  text.append(static_cast<size_t>(first_beyond), ' ');
  if (!first_ended) return text;
  text += '\n';
  text.append(static_cast<size_t>(between), '\n');
  text += last;
  text.append(static_cast<size_t>(last_beyond), ' ');
  return text;
}

void FormSniffer::Start() {
  // Enough of the start for a byte-order mark or a UTF-16 sample.
  while (end_ > 0 && ahead_.size() < kUtf16Sample) {
    char buf[kUtf16Sample];
    const long n = source_->Read(buf, kUtf16Sample - ahead_.size());
    if (n > 0) ahead_.append(buf, static_cast<size_t>(n));
    if (n <= 0) end_ = n;
  }
  if (ahead_.starts_with(kByteOrderMark)) {
    mark_ = true;
    ahead_.erase(0, kByteOrderMark.size());
  }
  // This test runs after the UTF-8 mark is removed.
  if (LooksUtf16(ahead_)) form_ = InputForm::kUtf16;
}

FormSniffer::FormSniffer(ByteSource* source) : source_(source) {
  Start();
  if (form_ == InputForm::kUtf16) return;
  Lead lead;
  for (;;) {
    for (size_t i = 0; i < ahead_.size(); ++i) {
      if (IsBlank(ahead_[i])) {
        lead.Add(ahead_[i]);
        continue;
      }
      form_ = ahead_[i] == '[' || ahead_[i] == '{' ? InputForm::kJson : InputForm::kDeck;
      // The blanks are put back ahead of the first other byte, so the reader still sees the lines
      // they make.
      ahead_ = lead.Text() + ahead_.substr(i);
      return;
    }
    if (end_ <= 0) break;  // blanks only: a deck of blank lines
    // Every byte held so far is a blank already in lead, so the buffer can be refilled.
    ahead_.resize(kChunk);
    const long n = source_->Read(ahead_.data(), kChunk);
    ahead_.resize(n > 0 ? static_cast<size_t>(n) : 0);
    if (n <= 0) end_ = n;
  }
  ahead_ = lead.Text();
}

long FormSniffer::Read(char* buf, size_t n) {
  if (pos_ < ahead_.size()) {
    const size_t k = std::min(n, ahead_.size() - pos_);
    std::memcpy(buf, ahead_.data() + pos_, k);
    pos_ += k;
    return static_cast<long>(k);
  }
  // Once the source has ended, its last result is repeated instead of reading again.
  if (end_ <= 0) return end_;
  return source_->Read(buf, n);
}

ProblemInput::ProblemInput(ByteSource* source, const std::string& name, NoticeSink notices)
    : sniffer_(source) {
  if (sniffer_.form() == InputForm::kUtf16) {
    problems_ = std::make_unique<Refused>(Utf16Message(name));
  } else if (sniffer_.form() == InputForm::kJson) {
    problems_ = std::make_unique<JsonProblemSource>(&sniffer_, name, std::move(notices));
  } else {
    deck_ = std::make_unique<Deck>(&sniffer_, name);
    // reader_ is set only for a deck.
    auto reader = std::make_unique<ProblemReader>(deck_.get());
    reader_ = reader.get();
    problems_ = std::move(reader);
  }
}

}  // namespace footing
