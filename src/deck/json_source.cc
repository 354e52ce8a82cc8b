/*
 * Turns a file of JSON problems into the deck lines a column-deck reader takes, and reads Problems
 * from them. JsonDeck takes each JSON value from JsonProblemFile, converts it, writes its deck
 * lines, and drops any problem with faults after reporting them through the notice sink.
 * JsonProblemSource::Lines hands the accepted lines out as bytes, which a deck and its reader
 * parse as they would a text deck. A fatal JSON status ends the chain, and error() tells which
 * stage failed.
 */
#include "deck/json_source.h"

#include <cstring>

#include "deck/deck_writer.h"

namespace footing {

JsonDeck::JsonDeck(ByteSource* source, std::string name, NoticeSink notices)
    : file_(source, name), name_(std::move(name)), notices_(std::move(notices)) {}

JsonDeck::Status JsonDeck::NextRead(Read* read) {
  ProblemJson value;
  switch (file_.Next(&value)) {
    case JsonProblemFile::Status::kEnd:
      return Status::kEnd;
    case JsonProblemFile::Status::kFatal:
      return Status::kFatal;
    case JsonProblemFile::Status::kValue:
      break;
  }
  JsonProblem json = ProblemFromJson(value);
  // Written even when the JSON has faults, so that every fault is told at once.
  ProblemLines deck = DeckLinesOf(json.problem);
  *read = Read{};
  read->line = file_.line();
  read->index = file_.index();
  read->label = ProblemLabel(json.problem);
  // Faults gather in order: duplicated keys, then conversion errors, then deck notes marked as
  // errors.
  read->faults = file_.duplicates();
  read->faults.insert(read->faults.end(), json.errors.begin(), json.errors.end());
  for (const FieldNote& note : deck.notes) {
    (note.error ? read->faults : read->warnings).push_back(note.message);
  }
  if (read->faults.empty()) {
    read->lines = std::move(deck.text);
  } else {
    read->warnings.clear();  // of a problem left out: its faults say enough
    ++left_out_;
  }
  return Status::kProblem;
}

JsonDeck::Status JsonDeck::Next(std::string* lines) {
  Read read;
  // Loops past every left-out problem, so a caller sees kProblem only for one that has deck lines,
  // otherwise the end or fatal status.
  for (;;) {
    const Status status = NextRead(&read);
    if (status != Status::kProblem) return status;
    std::string where = name_ + ":" + std::to_string(read.line) + ": problem " +
                        std::to_string(read.index);
    if (!read.label.empty()) where += " (" + read.label + ")";
    if (read.faults.empty()) {
      for (const std::string& warning : read.warnings) {
        if (notices_) notices_({Notice::Kind::kWarning, where + ": warning: " + warning});
      }
      *lines = std::move(read.lines);
      return Status::kProblem;
    }
    if (notices_) {
      std::string text = where + " is left out:";
      for (const std::string& e : read.faults) text += "\n  " + e;
      notices_({Notice::Kind::kLeftOut, text});
    }
  }
}

long JsonProblemSource::Lines::Read(char* buf, size_t n) {
  // Fetches the next problem's lines only once the last ones are all handed out; a read may return
  // fewer bytes than asked, and the caller reads again for the rest.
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

// Each member is built on the one before it: JSON problems, their lines as bytes, a deck over
// those bytes, a reader over the deck.
JsonProblemSource::JsonProblemSource(ByteSource* source, std::string name, NoticeSink notices)
    : json_(source, name, std::move(notices)),
      lines_(&json_),
      deck_(&lines_, std::move(name)),
      reader_(&deck_) {}

ProblemSource::Event JsonProblemSource::Next(Problem* problem, DeckMessage* message) {
  Event e = reader_.Next(problem, message);
  // Sets header_line to the JSON file line of the problem whose lines were fetched last.
  if (e == Event::kProblem) problem->header_line = lines_.line();
  return e;
}

std::string JsonProblemSource::NoProblems() const {
  const int n = json_.left_out();
  if (n == 0) return "a JSON problem file with no problem in it";
  // For example, 3 problems left out gives "whose 3 problems were all left out".
  return n == 1 ? "a JSON problem file whose one problem was left out"
                : "a JSON problem file whose " + std::to_string(n) + " problems were all left out";
}

std::string JsonProblemSource::error() const {
  // The lines themselves always read: only the JSON can fail.
  return lines_.failed() ? json_.error() : reader_.error();
}

}  // namespace footing
