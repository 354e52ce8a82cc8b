// Runs the real footing binary the way a user does: under a pseudo-terminal
// that becomes its controlling terminal, answering its prompts as they
// appear; or with no terminal at all, as a batch job would.

#ifndef FOOTING_TESTS_SESSION_H_
#define FOOTING_TESTS_SESSION_H_

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace footing_test {

// One exchange of the dialogue: wait until `prompt` has appeared on the
// console (after the previous one), then type `reply` and Enter. A reply
// of kEndOfInput types the end-of-input character instead.
struct Exchange {
  std::string prompt;
  std::string reply;
};
extern const char kEndOfInput[];

struct Outcome {
  int exit_status = -1;   // -1: killed or timed out
  std::string console;    // what the terminal showed (line ends as CR LF)
  std::string stderr_text;
  bool timed_out = false;
};

struct Options {
  std::vector<std::string> args;  // after the program name
  std::string dir;                // working directory
  // When set, standard input comes from this file instead of the terminal.
  std::string stdin_file;
};

// Under a pseudo-terminal.
Outcome RunOnTerminal(const Options& options, const std::vector<Exchange>& script);

// With no controlling terminal; `input` is the whole of standard input (a
// pipe), unless options.stdin_file names a file to read it from.
Outcome RunWithoutTerminal(const Options& options, const std::string& input);

// A command line of bash, run in `dir` with no controlling terminal and
// standard input from /dev/null, as a user types it at a shell: $FOOTING
// is the program. `console` is what it writes on standard output.
Outcome RunShell(const std::string& command, const std::string& dir);

// A fresh scratch directory, removed with its contents by the destructor.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);
bool Exists(const std::string& path);

// Sets an environment variable (or unsets it, for nullopt) for the life of
// the object: the programs started meanwhile see it.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The report with the run date and time of every page header masked.
std::string MaskClock(const std::string& report);

}  // namespace footing_test

#endif  // FOOTING_TESTS_SESSION_H_
