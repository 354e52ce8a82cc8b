#include "check/check_command.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "check/deck_check.h"
#include "deck/deck_reader.h"

namespace footing {
namespace {

// The deck read from standard input, as findings name it (as the run does).
const char kStandardInputName[] = "(standard input)";

// "1 problem", "2 errors".
std::string Count(int n, const char* what) {
  return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

// A deck kept in memory as it was first read, then read again from there:
// the same bytes, and the same failure where the first reading failed.
class ReplaySource final : public ByteSource {
 public:
  ReplaySource(std::string data, bool failed, std::string error)
      : data_(std::move(data)), failed_(failed), error_(std::move(error)) {}
  long Read(char* buf, size_t n) override {
    if (pos_ == data_.size()) return failed_ ? -1 : 0;
    size_t k = std::min(n, data_.size() - pos_);
    std::memcpy(buf, data_.data() + pos_, k);
    pos_ += k;
    return static_cast<long>(k);
  }
  std::string error() const override { return error_; }

 private:
  std::string data_;
  size_t pos_ = 0;
  bool failed_;
  std::string error_;
};

// Reads the whole of a source, keeping its bytes.
class KeepingSource final : public ByteSource {
 public:
  explicit KeepingSource(ByteSource* inner) : inner_(inner) {}
  long Read(char* buf, size_t n) override {
    long r = inner_->Read(buf, n);
    if (r > 0) kept.append(buf, static_cast<size_t>(r));
    return r;
  }
  std::string error() const override { return inner_->error(); }
  std::string kept;

 private:
  ByteSource* inner_;
};

// A source that fails at once, with the reason.
class FailedSource final : public ByteSource {
 public:
  explicit FailedSource(std::string error) : error_(std::move(error)) {}
  long Read(char*, size_t) override { return -1; }
  std::string error() const override { return error_; }

 private:
  std::string error_;
};

}  // namespace

std::optional<Failure> RunCheck(const std::vector<std::string>& decks, bool verbose) {
  int problems = 0;
  int errors = 0;
  int warnings = 0;
  bool unopened = false;
  auto print = [&](const std::string& name, const Finding& f) {
    if (f.severity == Severity::kError) ++errors;
    if (f.severity == Severity::kWarning) ++warnings;
    if (f.severity == Severity::kNote && !verbose) return;
    std::fputs(FormatFinding(name, f).c_str(), stdout);
  };
  for (const std::string& deck : decks) {
    const bool standard_input = deck == "-";
    const std::string name = standard_input ? kStandardInputName : deck;
    const int fd = standard_input ? STDIN_FILENO : ::open(deck.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
      Finding f;
      f.severity = Severity::kError;
      f.message = std::string("cannot read the deck: ") +
                  (fd >= 0 && S_ISDIR(st.st_mode) ? "Is a directory" : std::strerror(errno));
      print(name, f);
      unopened = true;
      if (fd >= 0 && !standard_input) ::close(fd);
      continue;
    }
    FdSource source(fd);
    DeckCheck result =
        CheckDeck(&source, [&](const Finding& f) { print(name, f); }, verbose);
    if (!standard_input) ::close(fd);
    problems += result.problems;
    if (result.read_failed) {
      Finding f;
      f.severity = Severity::kError;
      f.message = "cannot read the deck to its end: " + result.error;
      print(name, f);
    } else if (result.problems == 0) {
      Finding f;
      f.severity = Severity::kWarning;
      f.message = "the deck holds no problems (no line begins with *K72)";
      print(name, f);
    }
  }
  std::fputs((Count(problems, "problem") + ", " + Count(errors, "error") + ", " +
              Count(warnings, "warning") + "\n")
                 .c_str(),
             stdout);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    return Failure{kExitReport, std::string("cannot write the findings (standard output): ") +
                                    std::strerror(errno)};
  }
  if (unopened) return Failure{kExitFile, ""};
  if (errors > 0) return Failure{kExitDeck, ""};
  if (warnings > 0) return Failure{kExitWarnings, ""};
  return std::nullopt;
}

std::unique_ptr<ByteSource> WarnBeforeRun(int fd, const std::string& name, std::FILE* out) {
  int warnings = 0;
  auto print = [&](const Finding& f) {
    if (f.severity != Severity::kWarning) return;  // the run reports the errors itself
    if (++warnings <= kRunWarningLimit) std::fputs(FormatFinding(name, f).c_str(), out);
  };
  auto close = [&] {
    if (warnings > kRunWarningLimit) {
      std::fprintf(out, "footing: %d more warnings in %s; footing check lists them all\n",
                   warnings - kRunWarningLimit, name.c_str());
    }
    std::fflush(out);
  };

  // A regular file is read again from where the deck began.
  struct stat st {};
  const off_t start = ::lseek(fd, 0, SEEK_CUR);
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && start >= 0) {
    FdSource first(fd);
    CheckDeck(&first, print, false);
    close();
    if (::lseek(fd, start, SEEK_SET) != start) {
      return std::make_unique<FailedSource>(std::string("cannot read it again after its check: ") +
                                            std::strerror(errno));
    }
    return std::make_unique<FdSource>(fd);
  }
  // Anything else can be read once: the run reads the copy kept.
  FdSource once(fd);
  KeepingSource keeping(&once);
  DeckCheck result = CheckDeck(&keeping, print, false);
  close();
  return std::make_unique<ReplaySource>(std::move(keeping.kept), result.read_failed,
                                        result.error);
}

}  // namespace footing
