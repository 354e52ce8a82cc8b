/*
 * Checks decks without running them: each named deck is opened (standard input for "-"),
 * CheckInput reads it and hands each finding to one printing lambda that also tallies errors and
 * warnings, and a deck that cannot be opened, cannot be read to its end or holds no problems adds
 * a finding of its own. After the last deck a count line goes to standard output, and the exit
 * status is chosen from the tallies.
 */
#include "app/check_command.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "base/standard_stream.h"
#include "check/input_check.h"
#include "os/files.h"
#include "os/names.h"

namespace footing {
namespace {

// The deck read from standard input, as findings name it (as the run does).
const char kStandardInputName[] = "(standard input)";

// "1 problem", "2 errors".
std::string Count(int n, const char* what) {
  // Only exactly 1 stays singular: Count(0, "error") gives "0 errors".
  return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

}  // namespace

std::optional<Failure> RunCheck(const std::vector<std::string>& decks, bool verbose) {
  int problems = 0;
  int errors = 0;
  int warnings = 0;
  bool unopened = false;
  // Errors and warnings are tallied before the verbose filter; a note is printed only with verbose
  // and is never counted.
  auto print = [&](const std::string& name, const Finding& f) {
    if (f.severity == Severity::kError) ++errors;
    if (f.severity == Severity::kWarning) ++warnings;
    if (f.severity == Severity::kNote && !verbose) return;
    std::fputs(FormatFinding(name, f).c_str(), stdout);
  };
  for (const std::string& deck : decks) {
    const bool standard_input = deck == kStandardStream;
    // The findings name the deck as messages show names.
    const std::string name = standard_input ? kStandardInputName : ShownName(deck);
    // Starting as borrowed standard input lets "-" skip the open; a named deck gets its own
    // descriptor from OpenToRead.
    Descriptor fd = Descriptor::Borrowed(STDIN_FILENO);
    int error = standard_input ? 0 : OpenToRead(deck, &fd);
    FileInfo info;
    if (error == 0) error = Describe(fd.get(), &info);
    // A directory can be opened but not read as a deck, so it fails as EISDIR.
    if (error == 0 && info.kind == FileKind::kDirectory) error = EISDIR;
    if (error != 0) {
      Finding f;
      f.severity = Severity::kError;
      f.message = "cannot read the deck: " + ErrorWords(error);
      print(name, f);
      // The loop goes on to the other decks, but the run still ends with status 2.
      unopened = true;
      continue;
    }
    FdSource source(fd.get());
    const InputCheck result =
        CheckInput(&source, name, [&](const Finding& f) { print(name, f); }, verbose);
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
  // The findings went out through unchecked fputs calls, so this one flush and error test catches
  // any earlier failed write.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    return Failure{kExitReport, "cannot write the findings (standard output): " +
                                    ErrorWords(errno)};
  }
  // An unopened deck outranks errors, and errors outrank warnings; the messages stay empty because
  // the findings have said it.
  if (unopened) return Failure{kExitFile, ""};
  if (errors > 0) return Failure{kExitDeck, ""};
  if (warnings > 0) return Failure{kExitWarnings, ""};
  return std::nullopt;
}

}  // namespace footing
