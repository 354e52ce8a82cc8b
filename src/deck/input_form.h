// The problems of an input file, whatever its form: a fixed-column deck or
// a JSON problem file, told apart by what the file holds, not by its name.
// A JSON problem file begins with '[' or '{' (after any blanks, and perhaps
// a UTF-8 byte-order mark); a deck never does, since its first line is a
// header line "*K72..." (or a line the deck reader reports out of order).

#ifndef FOOTING_DECK_INPUT_FORM_H_
#define FOOTING_DECK_INPUT_FORM_H_

#include <memory>
#include <string>

#include "deck/deck_reader.h"
#include "deck/json_source.h"
#include "deck/problem_reader.h"
#include "fields/line_reader.h"

namespace footing {

enum class InputForm { kDeck, kJson };

// A source that reads ahead of another until the form of the input is
// known, then hands out every byte from the first, so that a pipe or a
// terminal can be told apart as well as a file.
class FormSniffer final : public ByteSource {
 public:
  // Blanks before the first byte that decides: beyond this many, the input
  // is taken for a deck (a deck of blank lines).
  static constexpr size_t kLongestLead = 1 << 16;

  explicit FormSniffer(ByteSource* source);
  InputForm form() const { return form_; }

  long Read(char* buf, size_t n) override;
  std::string error() const override { return source_->error(); }

 private:
  ByteSource* source_;
  InputForm form_ = InputForm::kDeck;
  std::string ahead_;  // read ahead, not yet handed out
  size_t pos_ = 0;
  long end_ = 1;       // what the source said after ahead_: 0 the end, -1 a failure, 1 more
};

// The problems of an input, from the reader of its form.
class ProblemInput {
 public:
  // `name` names the input in diagnostics; the notices are those of a JSON
  // problem file.
  ProblemInput(ByteSource* source, const std::string& name, NoticeSink notices);

  InputForm form() const { return sniffer_.form(); }
  ProblemSource& problems() { return *problems_; }
  // The deck the problems are read from; nullptr for a JSON problem file.
  Deck* deck() { return deck_.get(); }
  // Shows the lines of a deck, as the run reads them, to `watch`; a JSON
  // problem file has checks of its own, as it is read.
  void Watch(ReadingWatch* watch) {
    if (reader_) reader_->set_watch(watch);
  }

 private:
  FormSniffer sniffer_;
  std::unique_ptr<Deck> deck_;
  ProblemReader* reader_ = nullptr;  // the deck's, in problems_
  std::unique_ptr<ProblemSource> problems_;
};

}  // namespace footing

#endif  // FOOTING_DECK_INPUT_FORM_H_
