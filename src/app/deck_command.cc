/*
 * Converts a JSON problem file into a deck, or a deck into a JSON problem file, on standard
 * output. RunDeckCommand opens the input, lets FormSniffer judge its form, refuses UTF-16 and an
 * input already in the target form, then hands the sniffer to JsonToDeck or DeckToJson. Both pull
 * one problem at a time into an Output buffer that writes in pieces and keeps the first write
 * failure; notices go to standard error through PrintedNotices.
 */
#include "app/deck_command.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "deck/deck_reader.h"
#include "deck/input_form.h"
#include "deck/json_problem.h"
#include "deck/problem_reader.h"
#include "fields/report.h"
#include "os/files.h"
#include "os/names.h"

namespace footing {
namespace {

// The output is handed to standard output in pieces of about this size.
constexpr size_t kOutputPiece = 1 << 16;

// Standard output, written in pieces; the first failure is kept.
class Output {
 public:
  Output() : sink_(STDOUT_FILENO) {}
  void Add(const std::string& text) {
    text_ += text;
    // The buffer is written once it reaches 65536 bytes: with 60000 bytes buffered, a 10000-byte
    // problem makes 70000, and all of it is written at once.
    if (text_.size() >= kOutputPiece) Flush();
  }
  // False once a write has failed.
  bool Flush() {
    // Once a write fails, ok_ stays false and later text is discarded unwritten, so failure()
    // reports the first error.
    if (ok_ && !text_.empty()) ok_ = sink_.Write(text_.data(), text_.size());
    text_.clear();
    return ok_;
  }
  Failure failure() const {
    return Failure{kExitReport, "cannot write standard output: " + sink_.error()};
  }

 private:
  FdSink sink_;
  std::string text_;
  bool ok_ = true;
};

std::optional<Failure> JsonToDeck(FormSniffer* input, const std::string& name,
                                  const Options& options, Output* out) {
  JsonDeck json(input, name, PrintedNotices(options));
  std::string lines;
  for (;;) {
    // kProblem passes one problem's deck lines on whole; kEnd breaks out of the switch, and the
    // break after it leaves the loop.
    switch (json.Next(&lines)) {
      case JsonDeck::Status::kProblem:
        out->Add(lines);
        continue;
      case JsonDeck::Status::kFatal:
        // The text gathered so far is still written; any write failure here gives way to the
        // deck's failure.
        out->Flush();
        return Failure{kExitDeck, json.error()};
      case JsonDeck::Status::kEnd:
        break;
    }
    break;
  }
  if (!out->Flush()) return out->failure();
  // Left-out problems fail the run with status 3 only after all the others are written: a count of
  // 2 gives "2 problems of NAME left out of the deck".
  if (json.left_out() > 0) {
    return Failure{kExitDeck, std::to_string(json.left_out()) +
                                  (json.left_out() == 1 ? " problem" : " problems") + " of " +
                                  name + " left out of the deck"};
  }
  return std::nullopt;
}

std::optional<Failure> DeckToJson(FormSniffer* input, const std::string& name,
                                  const Options& options, Output* out) {
  NoticeSink notices = PrintedNotices(options);
  Deck deck(input, name);
  ProblemReader reader(&deck);
  Problem problem;
  DeckMessage message;
  // An array, one problem a line: a deck without a problem that has a JSON
  // form still gives a JSON problem file, "[]".
  const char* separator = "\n";
  // The first problem follows "[" on a line of its own and later ones are joined by ",\n"; with no
  // problems the output is "[\n]\n".
  out->Add("[");
  for (;;) {
    switch (reader.Next(&problem, &message)) {
      case ProblemSource::Event::kProblem: {
        // A problem whose reading ended fatally is skipped because the reader reports kFatal next.
        if (problem.end == ReadEnd::kFatal) continue;  // the failure follows
        // An empty reason means the problem has a JSON form; otherwise it is left out with a
        // warning at its header line, and the run still succeeds.
        const std::string why = WhyNoJsonForm(problem);
        if (why.empty()) {
          out->Add(separator + ProblemToJson(problem));
          separator = ",\n";
          continue;
        }
        std::string label = ProblemLabel(problem);
        notices({Notice::Kind::kWarning, name + ":" + std::to_string(problem.header_line) +
                                             ": warning: problem " +
                                             (label.empty() ? "" : label + " ") +
                                             "is left out: " + why});
        continue;
      }
      case ProblemSource::Event::kOutOfOrder:
        notices({Notice::Kind::kWarning,
                 name + ":" + std::to_string(reader.line_number()) +
                     ": warning: a line where a problem should begin is left out (DATA OUT OF "
                     "ORDER): it is not a header line *K72"});
        continue;
      case ProblemSource::Event::kFatal:
        out->Flush();
        return Failure{kExitDeck, reader.error()};
      case ProblemSource::Event::kEnd:
        break;
    }
    break;
  }
  out->Add("\n]\n");
  if (!out->Flush()) return out->failure();
  return std::nullopt;
}

}  // namespace

// Quiet silences only warnings; every other notice still goes to standard error.
NoticeSink PrintedNotices(const Options& options) {
  const bool quiet = options.quiet;
  return [quiet](const Notice& n) {
    if (quiet && n.kind == Notice::Kind::kWarning) return;
    std::fprintf(stderr, "footing: %s\n", n.text.c_str());
  };
}

std::optional<Failure> RunDeckCommand(const Options& options) {
  const bool from_stdin = options.convert_input == kStandardStream;
  const std::string name = from_stdin ? "(standard input)" : ShownName(options.convert_input);
  const std::string label = from_stdin ? "standard input" : QuotedName(options.convert_input);
  Descriptor fd = Descriptor::Borrowed(STDIN_FILENO);
  int error = from_stdin ? 0 : OpenToRead(options.convert_input, &fd);
  if (error != 0) {
    const std::string step = error == EISDIR ? "cannot read " : "cannot open ";
    return Failure{kExitFile, step + label + ": " + ErrorWords(error)};
  }
  FileInfo info;
  error = Describe(fd.get(), &info);
  if (error == 0 && info.kind == FileKind::kDirectory) error = EISDIR;
  if (error != 0) return Failure{kExitFile, "cannot read " + label + ": " + ErrorWords(error)};
  FdSource source(fd.get());
  FormSniffer input(&source);
  Output out;
  // The form is judged before anything is written, and UTF-16 input fails with status 3 in either
  // direction.
  if (input.form() == InputForm::kUtf16) return Failure{kExitDeck, Utf16Message(name)};
  if (options.convert_to_json && input.form() == InputForm::kJson) {
    return Failure{kExitFile, label + " is a JSON problem file already; 'footing deck " +
                                  ShownName(options.convert_input) + "' writes it as a deck"};
  }
  if (!options.convert_to_json && input.form() == InputForm::kDeck) {
    return Failure{kExitFile, label + " is not a JSON problem file (it does not begin with '[' "
                                      "or '{'); 'footing deck --json " +
                                  ShownName(options.convert_input) + "' writes a deck as JSON"};
  }
  return options.convert_to_json ? DeckToJson(&input, name, options, &out)
                                 : JsonToDeck(&input, name, options, &out);
}

}  // namespace footing
