// The problems of an input file, whatever its form: a fixed-column deck or
// a JSON problem file, told apart by what the file holds, not by its name.
// A JSON problem file begins with '[' or '{' after any amount of blanks; a
// deck never does, since its first line is a header line "*K72..." (or a
// line the deck reader reports out of order). A UTF-8 byte-order mark that
// some editors put at the start of a file is passed over in either form;
// a file in UTF-16 (a byte-order mark FF FE or FE FF, or ASCII with a zero
// byte beside each character) is neither, and is refused.

#ifndef FOOTING_DECK_INPUT_FORM_H_
#define FOOTING_DECK_INPUT_FORM_H_

#include <cstdint>
#include <memory>
#include <string>

#include "deck/deck_reader.h"
#include "deck/json_source.h"
#include "deck/problem_reader.h"
#include "fields/line_reader.h"

namespace footing {

enum class InputForm { kDeck, kJson, kUtf16 };

// A source that reads ahead of another until the form of the input is
// known, then hands out its bytes from the first (without a byte-order
// mark), so that a pipe or a terminal can be told apart as well as a file.
//
// The blanks before the first byte that decides are kept as they stand up
// to kKeptLead bytes, and beyond that in constant memory, however many there
// are: the first and the last line of them as they stand (to kKeptLine
// bytes each, blanks beyond that as spaces), the lines between as empty
// lines. A deck reads them as the same lines (it reports the first, where a
// header was due, and passes over the rest), and a JSON problem file's
// lines and columns count the same.
class FormSniffer final : public ByteSource {
 public:
  static constexpr size_t kKeptLead = 1 << 16;
  static constexpr size_t kKeptLine = 4096;

  explicit FormSniffer(ByteSource* source);
  InputForm form() const { return form_; }
  bool byte_order_mark() const { return mark_; }  // a UTF-8 one, passed over

  long Read(char* buf, size_t n) override;
  std::string error() const override { return source_->error(); }

 private:
  // The blanks before the first byte that decides.
  struct Lead {
    std::string verbatim;       // every byte, while there are at most kKeptLead
    bool long_lead = false;     // there were more
    std::string first;          // the first line's bytes, to kKeptLine
    int64_t first_beyond = 0;   // its further blanks
    bool first_ended = false;   // it ended with a line feed
    int64_t between = 0;        // empty lines after it
    std::string last;           // the bytes since the last line feed, to kKeptLine
    int64_t last_beyond = 0;    // its further blanks
    void Add(char c);
    std::string Text() const;   // as handed out
  };
  void Start();  // a byte-order mark, UTF-16
  bool Decide(char c);

  ByteSource* source_;
  InputForm form_ = InputForm::kDeck;
  bool mark_ = false;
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
  bool byte_order_mark() const { return sniffer_.byte_order_mark(); }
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

// The diagnostic of an input in UTF-16, which no reader takes.
std::string Utf16Message(const std::string& name);

}  // namespace footing

#endif  // FOOTING_DECK_INPUT_FORM_H_
