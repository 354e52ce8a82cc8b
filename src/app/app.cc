#include "app/app.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "deck/deck_reader.h"
#include "fields/line_reader.h"
#include "fields/report.h"
#include "report/report_writer.h"

namespace footing {

const char kUsage[] =
    "usage: footing [DECK REPORT]\n"
    "\n"
    "Analyses and designs reinforced-concrete bridge footings under a column.\n"
    "Reads the problems of the input deck DECK and writes the report to REPORT\n"
    "(132 columns, carriage control in column 1). Without arguments the two\n"
    "file names are asked for on the terminal. When REPORT exists, the program\n"
    "asks on standard input whether to replace it.\n";

namespace {

// The prompts leave the cursor behind the colon.
const Layout kInputPrompt("' ','ENTER NAME OF INPUT FILE:',$");
const Layout kOutputPrompt("' ','ENTER NAME OF OUTPUT FILE:',$");

// Names typed at the prompts keep their first 24 characters.
constexpr size_t kTypedNameLength = 24;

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

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closes now; false (with errno) when the close reports a failed write.
  bool Close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, std::string* error) {
  Options o;
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    o.help = true;
    return o;
  }
  if (argc == 1) return o;
  if (argc == 3 && argv[1][0] != '-' && argv[2][0] != '-') {
    o.named = true;
    o.deck = argv[1];
    o.report = argv[2];
    return o;
  }
  *error = "expected no arguments, or the deck and the report file";
  return std::nullopt;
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

  // The deck is opened before the report is looked at.
  Fd deck_fd(::open(deck_name.c_str(), O_RDONLY | O_CLOEXEC));
  if (deck_fd.get() < 0) {
    return Failure{kExitFile,
                   "cannot open input deck " + Quoted(deck_name) + ": " + std::strerror(errno)};
  }
  struct stat deck_stat;
  if (::fstat(deck_fd.get(), &deck_stat) != 0 || S_ISDIR(deck_stat.st_mode)) {
    return Failure{kExitFile, "cannot read input deck " + Quoted(deck_name) + ": " +
                                  (S_ISDIR(deck_stat.st_mode) ? "Is a directory"
                                                              : std::strerror(errno))};
  }

  struct stat report_stat;
  if (::stat(report_name.c_str(), &report_stat) == 0) {
    if (report_stat.st_dev == deck_stat.st_dev && report_stat.st_ino == deck_stat.st_ino) {
      return Failure{kExitFile, "the report file " + Quoted(report_name) +
                                    " is the input deck; it would be destroyed"};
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
  Fd report_fd(::open(report_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (report_fd.get() < 0) {
    return Failure{kExitFile, "cannot create report file " + Quoted(report_name) + ": " +
                                  std::strerror(errno)};
  }

  std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  FdSource source(deck_fd.get());
  Deck deck(&source, deck_name);
  FdSink sink(report_fd.get());
  Report report(&sink);
  ReportWriter writer(&report, RunClockOf(local));
  ResultWriter* const writers[] = {&writer};
  std::optional<Failure> failure = RunProblems(deck, writers);
  if (!report.Flush() && !failure) {
    failure = Failure{kExitReport,
                      "cannot write report file " + Quoted(report_name) + ": " + report.error()};
  }
  if (!report_fd.Close() && !failure) {
    failure = Failure{kExitReport, "cannot write report file " + Quoted(report_name) + ": " +
                                       std::strerror(errno)};
  }
  return failure;
}

}  // namespace footing
