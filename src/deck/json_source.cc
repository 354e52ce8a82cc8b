#include "deck/json_source.h"

#include <cstring>

#include "deck/deck_writer.h"

namespace footing {

JsonDeck::JsonDeck(ByteSource* source, std::string name, NoticeSink notices)
    : file_(source, name), name_(std::move(name)), notices_(std::move(notices)) {}

JsonDeck::Status JsonDeck::Next(std::string* lines) {
  ProblemJson value;
  for (;;) {
    switch (file_.Next(&value)) {
      case JsonProblemFile::Status::kEnd:
        return Status::kEnd;
      case JsonProblemFile::Status::kFatal:
        return Status::kFatal;
      case JsonProblemFile::Status::kValue:
        break;
    }
    JsonProblem json = ProblemFromJson(value);
    json.errors.insert(json.errors.begin(), file_.duplicates().begin(), file_.duplicates().end());
    // Written even when the JSON has faults, so that every fault is told at once.
    ProblemLines deck = DeckLinesOf(json.problem);

    std::string where = name_ + ":" + std::to_string(file_.line()) + ": problem " +
                        std::to_string(file_.index());
    const std::string label = ProblemLabel(json.problem);
    if (!label.empty()) where += " (" + label + ")";
    for (const FieldNote& note : deck.notes) {
      if (note.error) json.errors.push_back(note.message);
    }
    if (json.errors.empty()) {
      for (const FieldNote& note : deck.notes) {
        if (notices_) notices_({Notice::Kind::kWarning, where + ": warning: " + note.message});
      }
      *lines = std::move(deck.text);
      return Status::kProblem;
    }
    ++left_out_;
    if (notices_) {
      std::string text = where + " is left out:";
      for (const std::string& e : json.errors) text += "\n  " + e;
      notices_({Notice::Kind::kLeftOut, text});
    }
  }
}

long JsonProblemSource::Lines::Read(char* buf, size_t n) {
  if (pos_ == text_.size()) {
    text_.clear();
    pos_ = 0;
    switch (json_->Next(&text_)) {
      case JsonDeck::Status::kProblem:
        line_ = json_->line();
        break;
      case JsonDeck::Status::kEnd:
        return 0;
      case JsonDeck::Status::kFatal:
        failed_ = true;
        return -1;
    }
  }
  const size_t k = std::min(n, text_.size() - pos_);
  std::memcpy(buf, text_.data() + pos_, k);
  pos_ += k;
  return static_cast<long>(k);
}

JsonProblemSource::JsonProblemSource(ByteSource* source, std::string name, NoticeSink notices)
    : json_(source, name, std::move(notices)),
      lines_(&json_),
      deck_(&lines_, std::move(name)),
      reader_(&deck_) {}

ProblemSource::Event JsonProblemSource::Next(Problem* problem, DeckMessage* message) {
  Event e = reader_.Next(problem, message);
  if (e == Event::kProblem) problem->header_line = lines_.line();
  return e;
}

std::string JsonProblemSource::NoProblems() const {
  const int n = json_.left_out();
  if (n == 0) return "a JSON problem file with no problem in it";
  return n == 1 ? "a JSON problem file whose one problem was left out"
                : "a JSON problem file whose " + std::to_string(n) + " problems were all left out";
}

std::string JsonProblemSource::error() const {
  // The lines themselves always read: only the JSON can fail.
  return lines_.failed() ? json_.error() : reader_.error();
}

}  // namespace footing
