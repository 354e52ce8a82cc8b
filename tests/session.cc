/*
 * Starts the footing binary in one of three ways and gathers what it printed, its standard error
 * and its exit status into an Outcome. The first way runs it under a pseudo-terminal that answers
 * prompts as they appear. The second runs it with pipes and no controlling terminal. The third
 * runs a bash command line. Argv builds the argument vector for the first two, and WaitStatus
 * reaps every child under the same run limit. File helpers, a self-removing scratch directory and
 * a mask for the page-header clock serve the tests that compare reports.
 */
#include "session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace footing_test {

// RunOnTerminal writes this one byte bare, with no newline after it, unlike every other reply.
const char kEndOfInput[] = "\x04";

namespace {

// No run of the example decks takes more than a fraction of this.
constexpr auto kRunLimit = std::chrono::seconds(60);

// The returned pointers point into the strings of *storage, so storage must outlive argv and stay
// unchanged until execv. Element 0 is FOOTING_BINARY, and the vector ends with the null that execv
// requires.
std::vector<char*> Argv(const Options& o, std::vector<std::string>* storage) {
  storage->clear();
  storage->push_back(FOOTING_BINARY);
  for (const std::string& a : o.args) storage->push_back(a);
  std::vector<char*> argv;
  for (std::string& s : *storage) argv.push_back(s.data());
  argv.push_back(nullptr);
  return argv;
}

// Reads what is available on fd into *out; false at its end.
bool Drain(int fd, std::string* out, int timeout_ms) {
  // A poll timeout or error returns true with nothing appended; only a read of zero bytes or a
  // failed read reports the end.
  pollfd p{fd, POLLIN, 0};
  int r = poll(&p, 1, timeout_ms);
  if (r <= 0) return true;
  char buf[4096];
  ssize_t n = read(fd, buf, sizeof buf);
  if (n <= 0) return false;  // EIO on a pty master once the child has gone
  out->append(buf, static_cast<size_t>(n));
  return true;
}

// Checks every millisecond without blocking, with a deadline counted from this call rather than
// from the fork. A timeout sends SIGKILL and reaps the child; death by any signal also yields -1.
int WaitStatus(pid_t pid, bool* timed_out) {
  auto deadline = std::chrono::steady_clock::now() + kRunLimit;
  int status = 0;
  for (;;) {
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      *timed_out = true;
      return -1;
    }
    usleep(1000);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Blocks until every write end of fd is closed, so callers close their own copy first.
std::string ReadAllFrom(int fd) {
  std::string text;
  char buf[4096];
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
  return text;
}

}  // namespace

Outcome RunOnTerminal(const Options& options, const std::vector<Exchange>& script) {
  Outcome outcome;
  int err_pipe[2];
  if (pipe(err_pipe) != 0) return outcome;
  std::vector<std::string> storage;
  std::vector<char*> argv = Argv(options, &storage);
  int master = -1;
  pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  // In the child, standard error goes to the pipe, so stderr_text stays out of the console text,
  // while standard output stays on the pty. Exit code 126 marks a failed chdir, 127 a failed exec.
  if (pid == 0) {
    dup2(err_pipe[1], 2);
    close(err_pipe[0]);
    close(err_pipe[1]);
    if (!options.stdin_file.empty()) {
      int fd = open(options.stdin_file.c_str(), O_RDONLY);
      dup2(fd, 0);
      close(fd);
    }
    if (chdir(options.dir.c_str()) != 0) _exit(126);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // Without this close, the final ReadAllFrom would never see end of file.
  close(err_pipe[1]);

  auto deadline = std::chrono::steady_clock::now() + kRunLimit;
  size_t next = 0;       // next exchange
  size_t seen = 0;       // console text already matched
  bool open = true;
  // Each prompt is searched for only after the end of the previous match. For example, a
  // 2-character prompt found at offset 100 sets seen to 102, so a repeated prompt matches its next
  // appearance.
  while (open && std::chrono::steady_clock::now() < deadline) {
    open = Drain(master, &outcome.console, 20);
    if (next < script.size()) {
      size_t at = outcome.console.find(script[next].prompt, seen);
      if (at != std::string::npos) {
        seen = at + script[next].prompt.size();
        std::string reply = script[next].reply;
        if (reply != kEndOfInput) reply += "\n";
        if (write(master, reply.data(), reply.size()) < 0) break;
        ++next;
      }
    }
  }
  close(master);
  outcome.exit_status = WaitStatus(pid, &outcome.timed_out);
  outcome.stderr_text = ReadAllFrom(err_pipe[0]);
  close(err_pipe[0]);
  return outcome;
}

Outcome RunWithoutTerminal(const Options& options, const std::string& input) {
  Outcome outcome;
  int in_pipe[2], out_pipe[2], err_pipe[2];
  if (pipe(in_pipe) != 0 || pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return outcome;
  std::vector<std::string> storage;
  std::vector<char*> argv = Argv(options, &storage);
  pid_t pid = fork();
  if (pid == 0) {
    // With no controlling terminal, the program cannot open /dev/tty and must use the pipes.
    setsid();  // a new session: no controlling terminal
    if (options.stdin_file.empty()) {
      dup2(in_pipe[0], 0);
    } else {
      int fd = open(options.stdin_file.c_str(), O_RDONLY);
      dup2(fd, 0);
      close(fd);
    }
    dup2(out_pipe[1], 1);
    dup2(err_pipe[1], 2);
    for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) {
      close(fd);
    }
    if (chdir(options.dir.c_str()) != 0) _exit(126);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(in_pipe[0]);
  close(out_pipe[1]);
  close(err_pipe[1]);
  // Ignoring SIGPIPE means a child that exits without reading makes write fail instead of killing
  // the test process.
  signal(SIGPIPE, SIG_IGN);
  if (!input.empty() && write(in_pipe[1], input.data(), input.size()) < 0) {
    // the program may have ended without reading
  }
  close(in_pipe[1]);
  outcome.console = ReadAllFrom(out_pipe[0]);
  outcome.stderr_text = ReadAllFrom(err_pipe[0]);
  close(out_pipe[0]);
  close(err_pipe[0]);
  outcome.exit_status = WaitStatus(pid, &outcome.timed_out);
  return outcome;
}

Outcome RunShell(const std::string& command, const std::string& dir) {
  Outcome outcome;
  int out_pipe[2], err_pipe[2];
  if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return outcome;
  pid_t pid = fork();
  if (pid == 0) {
    setsid();  // a new session: no controlling terminal
    int null = open("/dev/null", O_RDONLY);
    dup2(null, 0);
    close(null);
    dup2(out_pipe[1], 1);
    dup2(err_pipe[1], 2);
    for (int fd : {out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) close(fd);
    if (chdir(dir.c_str()) != 0) _exit(126);
    // This is set only in the child, so the command can name the binary as $FOOTING.
    setenv("FOOTING", FOOTING_BINARY, 1);
    execl("/bin/bash", "bash", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out_pipe[1]);
  close(err_pipe[1]);
  // Both pipes are drained together: a command may fill either first.
  pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  std::string* texts[2] = {&outcome.console, &outcome.stderr_text};
  // Waits without a timeout; on end of file or a read error, a pipe is closed and its fd set to
  // -1, which poll skips. The loop ends once both are closed.
  for (int open = 2; open > 0;) {
    if (poll(fds, 2, -1) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buf[4096];
      ssize_t n = read(fds[i].fd, buf, sizeof buf);
      if (n > 0) {
        texts[i]->append(buf, static_cast<size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  outcome.exit_status = WaitStatus(pid, &outcome.timed_out);
  return outcome;
}

ScratchDir::ScratchDir() {
  char tmpl[] = "/tmp/footing-test-XXXXXX";
  char* p = mkdtemp(tmpl);
  path_ = p ? p : "/tmp";
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

// A file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// On each page-header title line, overwrites 9 characters from column 1 with the date mask, and 8
// characters from column 2 of the following line with the time mask. The replacements keep the
// length, so offsets stay valid, and pos += 10 resumes the search past the title just found.
std::string MaskClock(const std::string& report) {
  std::string out = report;
  size_t pos = 0;
  while ((pos = out.find("KESTLAN DEPARTMENT OF TRANSPORTATION", pos)) != std::string::npos) {
    size_t line = out.rfind('\n', pos);
    line = line == std::string::npos ? 0 : line + 1;
    if (out.size() > line + 10) out.replace(line + 1, 9, "DD-MMM-YY");
    size_t next = out.find('\n', pos);
    if (next != std::string::npos && out.size() > next + 10) out.replace(next + 2, 8, "HH:MM:SS");
    pos += 10;
  }
  return out;
}

}  // namespace footing_test
