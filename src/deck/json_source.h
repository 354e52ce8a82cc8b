// A JSON problem file (deck/json_file.h, deck/json_problem.h) as a source of
// problems: each problem is turned into the lines of the equivalent deck
// (deck/deck_writer.h), and those lines are read by the deck's own reader.
// So a JSON problem runs exactly as the deck `footing deck` writes from it
// would: the same values, the same checks, the same data-error messages.
//
// A problem that cannot be written as a deck (a required field missing, an
// unknown field, a wrong type, a value its columns cannot hold) is left
// out: a notice names the file, the line where the problem begins, its
// place in the file (counted from 1), its number when it has one, and every
// fault; nothing else of it is read. The problems after it go on. A value
// rounded to fit its columns is reported by a warning notice, and the
// problem goes on with the rounded value, as the deck would.

#ifndef FOOTING_DECK_JSON_SOURCE_H_
#define FOOTING_DECK_JSON_SOURCE_H_

#include <functional>
#include <string>
#include <vector>

#include "deck/deck_reader.h"
#include "deck/json_file.h"
#include "deck/problem_reader.h"
#include "fields/line_reader.h"
#include "problem/problem.h"

namespace footing {

// A message for the user about one problem of an input, ready to print:
// "problems.json:12: problem 3 (\"201\") is left out:\n  ..." or a warning.
struct Notice {
  enum class Kind { kWarning, kLeftOut };
  Kind kind;
  std::string text;
};
using NoticeSink = std::function<void(const Notice&)>;

// The JSON problem file as the lines of the equivalent deck, one problem at
// a time.
class JsonDeck {
 public:
  enum class Status { kProblem, kEnd, kFatal };

  JsonDeck(ByteSource* source, std::string name, NoticeSink notices);

  // The deck lines of the next problem that can be written (each ended by a
  // line feed), after the notices of those before it that cannot.
  Status Next(std::string* lines);

  // The next problem of the file whatever it holds, for a reader that tells
  // of every one (`footing check`): where it begins, its place and number,
  // its faults (none when it can be written, and then its deck lines) and
  // the warnings of its values rounded to fit their columns. No notice.
  struct Read {
    int line = 0;
    int index = 0;
    std::string label;  // its number as messages show it, quoted; empty when blank
    std::vector<std::string> faults;
    std::vector<std::string> warnings;
    std::string lines;
  };
  Status NextRead(Read* read);

  int line() const { return file_.line(); }  // where that problem begins in the file
  int left_out() const { return left_out_; }  // problems left out so far
  const std::string& error() const { return file_.error(); }

 private:
  JsonProblemFile file_;
  std::string name_;
  NoticeSink notices_;
  int left_out_ = 0;
};

class JsonProblemSource final : public ProblemSource {
 public:
  JsonProblemSource(ByteSource* source, std::string name, NoticeSink notices);

  // As the deck reader's; a problem's header_line is the line of the file
  // where it begins.
  Event Next(Problem* problem, DeckMessage* message) override;
  std::string error() const override;
  int left_out() const override { return json_.left_out(); }
  std::string NoProblems() const override;

 private:
  // The deck lines, handed to the deck reader problem by problem: the
  // reader asks for more only when it has read every line of the last.
  class Lines final : public ByteSource {
   public:
    explicit Lines(JsonDeck* json) : json_(json) {}
    long Read(char* buf, size_t n) override;
    bool AtProblemEnd() const override { return pos_ == text_.size(); }
    int line() const { return line_; }
    bool failed() const { return failed_; }

   private:
    JsonDeck* json_;
    std::string text_;
    size_t pos_ = 0;
    int line_ = 0;  // where the problem of text_ begins in the file
    bool failed_ = false;
  };

  JsonDeck json_;
  Lines lines_;
  Deck deck_;
  ProblemReader reader_;
};

}  // namespace footing

#endif  // FOOTING_DECK_JSON_SOURCE_H_
