#include "app/check_command.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "check/input_check.h"

namespace footing {
namespace {

// The deck read from standard input, as findings name it (as the run does).
const char kStandardInputName[] = "(standard input)";

// "1 problem", "2 errors".
std::string Count(int n, const char* what) {
  return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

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
    const InputCheck result =
        CheckInput(&source, name, [&](const Finding& f) { print(name, f); }, verbose);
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
      f.message = std::string(result.form == InputForm::kJson ? "the file" : "the deck") +
                  " holds no problems (" + result.none + ")";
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

}  // namespace footing
