#include "check/check_command.h"

#include "deck/input_form.h"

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

// Reads a source for the check, keeping every byte read for the run. Once
// kKeptDeckBytes are kept, the check ends at the last whole line read; the
// run goes on with the source itself.
class KeepingSource final : public ByteSource {
 public:
  explicit KeepingSource(ByteSource* inner) : inner_(inner) {}
  long Read(char* buf, size_t n) override {
    if (full) return 0;
    long r = inner_->Read(buf, n);
    if (r < 0) failed = true;
    if (r == 0) ended = true;
    if (r <= 0) return r;
    kept.append(buf, static_cast<size_t>(r));
    if (kept.size() < kKeptDeckBytes) return r;
    full = true;
    const size_t last = std::string_view(buf, static_cast<size_t>(r)).rfind('\n');
    return last == std::string_view::npos ? 0 : static_cast<long>(last + 1);
  }
  std::string error() const override { return inner_->error(); }

  std::string kept;
  bool full = false;    // the check has had its share
  bool ended = false;   // the source has ended
  bool failed = false;  // the source has failed

 private:
  ByteSource* inner_;
};

// The bytes kept, then the rest of the deck: the source itself when the
// check stopped short of its end, or the end or the failure the check met.
class ReplaySource final : public ByteSource {
 public:
  ReplaySource(std::string kept, std::unique_ptr<ByteSource> rest)
      : kept_(std::move(kept)), rest_(std::move(rest)) {}
  long Read(char* buf, size_t n) override {
    if (pos_ == kept_.size()) return rest_->Read(buf, n);
    size_t k = std::min(n, kept_.size() - pos_);
    std::memcpy(buf, kept_.data() + pos_, k);
    pos_ += k;
    return static_cast<long>(k);
  }
  std::string error() const override { return rest_->error(); }

 private:
  std::string kept_;
  size_t pos_ = 0;
  std::unique_ptr<ByteSource> rest_;
};

// A source that has ended, or failed with the reason.
class SpentSource final : public ByteSource {
 public:
  explicit SpentSource(std::optional<std::string> error) : error_(std::move(error)) {}
  long Read(char*, size_t) override { return error_ ? -1 : 0; }
  std::string error() const override { return error_.value_or(""); }

 private:
  std::optional<std::string> error_;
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
    // A JSON problem file has checks of its own, as it is read.
    FormSniffer sniffed(&first);
    if (sniffed.form() == InputForm::kDeck) CheckDeck(&sniffed, print, false);
    close();
    if (::lseek(fd, start, SEEK_SET) != start) {
      return std::make_unique<SpentSource>(std::string("cannot read it again after its check: ") +
                                           std::strerror(errno));
    }
    return std::make_unique<FdSource>(fd);
  }
  // Anything else can be read once: the run reads the copy kept.
  auto once = std::make_unique<FdSource>(fd);
  KeepingSource keeping(once.get());
  FormSniffer sniffed(&keeping);
  if (sniffed.form() == InputForm::kDeck) CheckDeck(&sniffed, print, false);
  close();
  std::unique_ptr<ByteSource> rest;
  if (keeping.failed) {
    rest = std::make_unique<SpentSource>(keeping.error());
  } else if (keeping.ended) {
    rest = std::make_unique<SpentSource>(std::nullopt);
  } else {
    rest = std::move(once);
  }
  return std::make_unique<ReplaySource>(std::move(keeping.kept), std::move(rest));
}

}  // namespace footing
