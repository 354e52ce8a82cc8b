#include "app/app.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "app/deck_command.h"
#include "app/outputs.h"
#include "app/check_command.h"
#include "check/run_warnings.h"
#include "deck/deck_reader.h"
#include "deck/input_form.h"
#include "fields/line_reader.h"
#include "fields/report.h"
#include "html/patterns_svg.h"
#include "report/report_writer.h"

namespace footing {
namespace {

// The prompts leave the cursor behind the colon.
const Layout kInputPrompt("' ','ENTER NAME OF INPUT FILE:',$");
const Layout kOutputPrompt("' ','ENTER NAME OF OUTPUT FILE:',$");

// Names typed at the prompts keep their first 24 characters.
constexpr size_t kTypedNameLength = 24;

// The deck read from standard input, as its diagnostics name it.
const char kStandardInputName[] = "(standard input)";

// Up to 24 characters of the answer line, without trailing blanks.
std::string TypedName(const std::string& line) {
  std::string name = line.substr(0, kTypedNameLength);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

std::string Quoted(const std::string& name) {
  std::string quoted(1, '\'');
  quoted += Printable(name);
  quoted += '\'';
  return quoted;
}

// A descriptor the program opened, closed when it goes; or one of the
// standard streams, which stays open.
class Fd {
 public:
  static Fd Opened(int fd) { return Fd(fd, true); }
  static Fd Standard(int fd) { return Fd(fd, false); }
  ~Fd() {
    if (owned_ && fd_ >= 0) ::close(fd_);
  }
  Fd(Fd&& other) noexcept : fd_(other.fd_), owned_(other.owned_) { other.fd_ = -1; }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closes now; false (with errno) when the close reports a failed write.
  bool Close() {
    int fd = fd_;
    fd_ = -1;
    return !owned_ || ::close(fd) == 0;
  }

 private:
  Fd(int fd, bool owned) : fd_(fd), owned_(owned) {}
  int fd_;
  bool owned_;
};

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True when the descriptor is open on the file of `st`.
bool DescriptorIs(int fd, const struct stat& st) {
  struct stat fd_stat;
  return ::fstat(fd, &fd_stat) == 0 && SameFile(fd_stat, st);
}

// The run date and time: SOURCE_DATE_EPOCH in UTC when it is given, else the
// local clock now.
std::tm ClockTime(const Options& options) {
  std::tm t{};
  if (options.clock_epoch) {
    ::gmtime_r(&*options.clock_epoch, &t);
  } else {
    std::time_t now = std::time(nullptr);
    ::localtime_r(&now, &t);
  }
  return t;
}

// The problem loop over the deck (or JSON problem file) into the report and
// the other outputs: the one place the program calls into the engine. A
// report or an output that cannot be written gives kExitReport, naming it.
// A run whose input gives no problem says why in `*none`, in the input's
// own terms. Problems of a JSON problem file left out fail the run (status
// 3, as `footing deck`), once the others have run.
std::optional<Failure> RunDeck(ByteSource& source, const std::string& deck_name, int report_fd,
                               const std::string& report_label, const RunClock& clock,
                               Outputs& outputs, NoticeSink notices, RunWarnings* warnings,
                               RunSummary& summary, std::string* none) {
  ProblemInput input(&source, deck_name, std::move(notices));
  if (warnings) input.Watch(warnings);
  FdSink sink(report_fd);
  Report report(&sink);
  ReportWriter writer(&report, clock);
  std::vector<ResultWriter*> writers = {&writer};
  writers.insert(writers.end(), outputs.writers().begin(), outputs.writers().end());
  std::optional<Failure> failure = RunProblems(input.problems(), writers, &summary);
  if (!failure && summary.left_out > 0) {
    failure = Failure{kExitDeck, std::to_string(summary.left_out) +
                                     (summary.left_out == 1 ? " problem" : " problems") + " of " +
                                     deck_name + " left out"};
  }
  if (warnings) warnings->Finish();
  if (!report.Flush() && !failure) {
    failure = Failure{kExitReport, "cannot write " + report_label + ": " + report.error()};
  }
  std::optional<Failure> output_failure = outputs.Close(summary);
  if (output_failure && !failure) failure = output_failure;
  *none = input.problems().NoProblems();
  return failure;
}

// The report written beside a deck named alone: the deck's name with its
// extension replaced by .rpt (piers.dat -> piers.rpt, piers -> piers.rpt).
std::string ReportBesideDeck(const std::string& deck) {
  return std::filesystem::path(deck).replace_extension(".rpt").string();
}

}  // namespace

std::optional<Failure> RunCommand(const Options& options) {
  switch (options.command) {
    case Command::kHelp:
      std::fputs(HelpText().c_str(), stdout);
      return std::nullopt;
    case Command::kVersion:
      std::fputs(VersionText().c_str(), stdout);
      return std::nullopt;
    case Command::kDeck:
      return RunDeckCommand(options);
    case Command::kCheck:
      return RunCheck(options.check_decks, options.verbose);
    case Command::kPatterns:
      return WritePatternPictures(options.patterns_svg_dir);
    case Command::kRun:
      break;
  }
  Console console(options.named ? Console::Form::kCommandLine : Console::Form::kDialogue);
  return RunProgram(options, console);
}

std::optional<Failure> RunProgram(const Options& options, Console& console) {
  std::string deck_name = options.deck;
  std::string report_name = options.report;
  if (!options.named) {
    console.Prompt(kInputPrompt);
    std::optional<std::string> line = console.ReadDialogueLine();
    if (!line) return std::nullopt;  // nothing asked for: the run ends quietly
    deck_name = TypedName(*line);
    console.Prompt(kOutputPrompt);
    line = console.ReadDialogueLine();
    if (!line) return std::nullopt;
    report_name = TypedName(*line);
  }
  // '-' stands for a standard stream only on the command line; a name typed
  // in the dialogue is always a file.
  const bool deck_is_stdin_by_name = options.named && deck_name == kStandardStream;

  // The deck is opened before the report is looked at.
  const std::string deck_label =
      deck_is_stdin_by_name ? "input deck (standard input)" : "input deck " + Quoted(deck_name);
  Fd deck_fd = deck_is_stdin_by_name
                   ? Fd::Standard(STDIN_FILENO)
                   : Fd::Opened(::open(deck_name.c_str(), O_RDONLY | O_CLOEXEC));
  if (deck_fd.get() < 0) {
    return Failure{kExitFile, "cannot open " + deck_label + ": " + std::strerror(errno)};
  }
  struct stat deck_stat {};
  if (::fstat(deck_fd.get(), &deck_stat) != 0) {
    return Failure{kExitFile, "cannot read " + deck_label + ": " + std::strerror(errno)};
  }
  if (S_ISDIR(deck_stat.st_mode)) {
    return Failure{kExitFile, "cannot read " + deck_label + ": Is a directory"};
  }
  // Read through standard input, whatever its name (/dev/stdin, /dev/fd/0,
  // the file standard input is redirected from): no answer can be read there.
  const bool deck_is_stdin = deck_is_stdin_by_name || DescriptorIs(STDIN_FILENO, deck_stat);

  // A deck named alone has its report beside it; one with no place of its
  // own (standard input, a pipe, a device) has it on standard output.
  if (options.named && report_name.empty()) {
    report_name = deck_is_stdin || !S_ISREG(deck_stat.st_mode) ? std::string(kStandardStream)
                                                               : ReportBesideDeck(deck_name);
  }
  const bool report_is_stdout = options.named && report_name == kStandardStream;
  const std::string report_label =
      report_is_stdout ? "report (standard output)" : "report file " + Quoted(report_name);
  const std::string destroyed = "the " + report_label + " is the input deck; it would be destroyed";
  if (report_is_stdout && options.summary) {
    return Failure{kExitUsage, "--summary writes to standard output, where the report goes: "
                               "name a report file"};
  }

  if (report_is_stdout) {
    // With standard output closed, the deck took its descriptor.
    if (deck_fd.get() == STDOUT_FILENO) {
      return Failure{kExitFile, "cannot create " + report_label + ": it is closed"};
    }
    if (S_ISREG(deck_stat.st_mode) && DescriptorIs(STDOUT_FILENO, deck_stat)) {
      return Failure{kExitFile, destroyed};
    }
  } else if (struct stat report_stat; ::stat(report_name.c_str(), &report_stat) == 0) {
    if (SameFile(report_stat, deck_stat)) return Failure{kExitFile, destroyed};
    if (!options.force) {
      if (deck_is_stdin) {
        return Failure{kExitFile, "cannot ask whether to replace " + report_label +
                                      ": standard input is the deck (--force replaces it "
                                      "without asking)"};
      }
      // Two texts written one after the other in one message.
      std::string question = "OUTPUT FILE ALREADY EXISTS. ";
      question += " DO YOU WISH TO DELETE IT [DEFAULT IS N]? (Y/N) ";
      console.Message(question);
      std::optional<std::string> answer = console.ReadAnswerLine();
      if (!answer) {
        return Failure{kExitNoAnswer, "end of input at the question whether to replace " +
                                          Quoted(report_name)};
      }
      char ANSWER = answer->empty() ? ' ' : (*answer)[0];
      if (ANSWER != 'Y' && ANSWER != 'y') {
        console.Message("EXITING PROGRAM");
        return std::nullopt;
      }
    }
  }
  Fd report_fd =
      report_is_stdout
          ? Fd::Standard(STDOUT_FILENO)
          : Fd::Opened(::open(report_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (report_fd.get() < 0) {
    return Failure{kExitFile, "cannot create " + report_label + ": " + std::strerror(errno)};
  }

  // The other outputs learn the names as the run uses them.
  Options resolved = options;
  resolved.deck = deck_name;
  resolved.report = report_name;
  const std::string deck_shown = deck_is_stdin_by_name ? kStandardInputName : deck_name;
  // One clock for the report and the other outputs: the same run time on both.
  const RunClock clock = RunClockOf(ClockTime(options));
  Outputs outputs;
  if (std::optional<Failure> f =
          outputs.Open(resolved, {deck_shown, clock, deck_fd.get(), report_fd.get()})) {
    return f;
  }
  // The deck's warnings come as it is read, in the command-line form only:
  // the dialogue stays as it always was.
  std::optional<RunWarnings> warnings;
  if (options.named && !options.quiet) warnings.emplace(deck_shown, stderr);
  FdSource source(deck_fd.get());
  RunSummary summary;
  std::string none;  // why the input has no problem
  std::optional<Failure> failure =
      RunDeck(source, deck_shown, report_fd.get(), report_label, clock, outputs,
              PrintedNotices(options), warnings ? &*warnings : nullptr, summary, &none);
  if (!report_fd.Close() && !failure) {
    failure = Failure{kExitReport, "cannot write " + report_label + ": " + std::strerror(errno)};
  }
  if (!failure && summary.problems == 0) {
    const std::string empty = deck_label + " holds no problems (" + none + ")";
    if (options.strict) return Failure{kExitWarnings, empty};
    if (!options.quiet) std::fprintf(stderr, "footing: %s\n", empty.c_str());
  }
  return failure;
}

}  // namespace footing
