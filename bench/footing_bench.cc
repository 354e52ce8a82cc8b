// footing_bench: the whole program on large decks.
//
//   footing_bench [--footing PATH] [--runs R] [--keep] [--json] [N ...]
//
// For each deck size N (by default 1000, 10000 and 100000 problems) it
// writes the benchmark deck of N problems (deck_gen.h, default seed) into a
// scratch directory and runs the program on it R times (default 3) the way a
// script would, `footing DECK REPORT`, each time into a report file that does
// not exist yet, so that no overwrite question is asked. Of every run it
// takes the wall time from the fork to the child's end, the size of the
// report and the child's peak resident memory (ru_maxrss of wait4). It
// prints, per size, the shortest of the R times as problems per second and
// report megabytes (10^6 bytes) per second, the largest peak RSS in MiB, and
// at the end the ratio of the times of the largest and the smallest deck.
//
// With --json every deck is also run as `footing DECK REPORT --json FILE`,
// the runs of the two forms taking turns so that a busy machine slows both
// alike; a second line per size gives the figures of the runs with the JSON
// results (its MB/s counting the report and the JSON), and the ratios of its
// wall time and of its processor time (user and system, from wait4, the
// shortest of the runs) to those without them: on a machine shared with
// other work the processor time is the steadier of the two.
//
// The program is the `footing` beside this executable (in its directory or
// the one above, as in the build tree), else the one it was built with;
// --footing PATH names another. The decks are deterministic; nothing here
// judges the times, it only reports them. Scratch files go under $TMPDIR
// (or /tmp) and are removed unless --keep is given.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "deck_gen.h"

namespace {

constexpr char kUsage[] =
    "usage: footing_bench [--footing PATH] [--runs R] [--keep] [--json] [N ...]\n"
    "\n"
    "Runs the footing program on generated decks of N problems each (default\n"
    "1000 10000 100000), R times per deck (default 3), and prints the best\n"
    "throughput and the peak resident memory per deck size.\n"
    "\n"
    "  --footing PATH  the program to measure (default: the footing beside\n"
    "                  this executable)\n"
    "  --runs R        runs per deck size; the shortest time is reported\n"
    "  --keep          keep the decks and reports in the scratch directory\n"
    "  --json          also run every deck with --json FILE and compare the times\n";

constexpr long kDefaultSizes[] = {1000, 10000, 100000};
constexpr int kDefaultRuns = 3;
constexpr int kMaxRuns = 100;
constexpr long kMaxProblems = 100000000;  // some 10 GB of deck
constexpr double kBytesPerMB = 1e6;
constexpr double kKiBPerMiB = 1024.0;     // ru_maxrss is in KiB on Linux
constexpr double kNanosPerSecond = 1e9;
constexpr int kExitExecFailed = 127;      // the child could not start the program

struct Options {
  std::string footing;
  int runs = kDefaultRuns;
  bool keep = false;
  bool json = false;  // also measure the runs that write the JSON results
  std::vector<long> sizes;
};

// One run of the program.
struct Run {
  double seconds = 0;
  double cpu_seconds = 0;  // user and system time of the child
  long long report_bytes = 0;  // the report and, with --json, the JSON results
  long max_rss_kib = 0;
};

// The figures of one deck size over its runs.
struct Result {
  long problems = 0;
  long long deck_bytes = 0;
  double best_seconds = 0;
  double best_cpu_seconds = 0;
  long long report_bytes = 0;
  long max_rss_kib = 0;
  bool json = false;  // the runs wrote the JSON results too
};

// The figures of one deck size: without, and (with --json) with the JSON
// results.
struct SizeResult {
  Result plain;
  std::optional<Result> json;
};

bool ParseLong(const char* text, long lo, long hi, long* out) {
  if (*text == '\0') return false;
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
  *out = v;
  return true;
}

std::optional<Options> ParseOptions(int argc, char** argv, bool* help) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      *help = true;
      return o;
    } else if (arg == "--keep") {
      o.keep = true;
    } else if (arg == "--json") {
      o.json = true;
    } else if (arg == "--footing" && i + 1 < argc) {
      o.footing = argv[++i];
    } else if (arg.rfind("--footing=", 0) == 0) {
      o.footing = arg.substr(std::strlen("--footing="));
    } else if (arg == "--runs" && i + 1 < argc) {
      long runs = 0;
      if (!ParseLong(argv[++i], 1, kMaxRuns, &runs)) return std::nullopt;
      o.runs = static_cast<int>(runs);
    } else {
      long n = 0;
      if (!ParseLong(argv[i], 1, kMaxProblems, &n)) return std::nullopt;
      o.sizes.push_back(n);
    }
  }
  if (o.sizes.empty()) o.sizes.assign(std::begin(kDefaultSizes), std::end(kDefaultSizes));
  return o;
}

bool IsProgram(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The footing beside this executable, else the one it was built with.
std::string FindFooting() {
  char self[4096];
  ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) {
    std::string dir(self, static_cast<size_t>(n));
    dir.erase(dir.rfind('/'));
    for (const std::string& candidate : {dir + "/footing", dir + "/../footing"}) {
      if (IsProgram(candidate)) return candidate;
    }
  }
  return FOOTING_BINARY;
}

double Now() {
  timespec ts;
  ::clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / kNanosPerSecond;
}

double Seconds(const timeval& t) {
  constexpr double kMicrosPerSecond = 1e6;
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / kMicrosPerSecond;
}

long long FileSize(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

// Runs `footing deck report` (and `--json json` when json is not empty)
// with standard input and output on /dev/null (standard error stays, for
// the program's diagnostics).
std::optional<Run> RunFooting(const std::string& footing, const std::string& deck,
                              const std::string& report, const std::string& json,
                              std::string* error) {
  double start = Now();
  pid_t pid = ::fork();
  if (pid < 0) {
    *error = std::string("fork: ") + std::strerror(errno);
    return std::nullopt;
  }
  if (pid == 0) {
    int null_fd = ::open("/dev/null", O_RDWR);
    if (null_fd >= 0) {
      ::dup2(null_fd, STDIN_FILENO);
      ::dup2(null_fd, STDOUT_FILENO);
    }
    if (json.empty()) {
      ::execl(footing.c_str(), footing.c_str(), deck.c_str(), report.c_str(),
              static_cast<char*>(nullptr));
    } else {
      ::execl(footing.c_str(), footing.c_str(), deck.c_str(), report.c_str(), "--json",
              json.c_str(), static_cast<char*>(nullptr));
    }
    std::fprintf(stderr, "footing_bench: cannot run %s: %s\n", footing.c_str(),
                 std::strerror(errno));
    ::_exit(kExitExecFailed);
  }
  int status = 0;
  struct rusage usage;
  while (::wait4(pid, &status, 0, &usage) < 0) {
    if (errno != EINTR) {
      *error = std::string("wait4: ") + std::strerror(errno);
      return std::nullopt;
    }
  }
  Run run;
  run.seconds = Now() - start;
  if (WIFSIGNALED(status)) {
    *error = footing + " was killed by signal " + std::to_string(WTERMSIG(status));
    return std::nullopt;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    *error = footing + " ended with exit status " + std::to_string(WEXITSTATUS(status));
    return std::nullopt;
  }
  run.report_bytes = FileSize(report);
  run.max_rss_kib = usage.ru_maxrss;
  run.cpu_seconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
  if (run.report_bytes < 0) {
    *error = "no report written at " + report;
    return std::nullopt;
  }
  if (!json.empty()) {
    long long json_bytes = FileSize(json);
    if (json_bytes < 0) {
      *error = "no JSON results written at " + json;
      return std::nullopt;
    }
    run.report_bytes += json_bytes;
  }
  return run;
}

// Removes the scratch files of one deck size, whatever the outcome, unless
// they are to be kept.
class ScratchFiles {
 public:
  explicit ScratchFiles(bool keep) : keep_(keep) {}
  ~ScratchFiles() {
    if (keep_) return;
    for (const std::string& path : paths_) ::unlink(path.c_str());
  }
  ScratchFiles(const ScratchFiles&) = delete;
  ScratchFiles& operator=(const ScratchFiles&) = delete;
  const std::string& Add(std::string path) { return paths_.emplace_back(std::move(path)); }

 private:
  bool keep_;
  std::vector<std::string> paths_;
};

// Keeps the figures of one run in the figures of its form.
void Take(const Run& run, bool first, Result* r) {
  if (first || run.seconds < r->best_seconds) r->best_seconds = run.seconds;
  if (first || run.cpu_seconds < r->best_cpu_seconds) r->best_cpu_seconds = run.cpu_seconds;
  r->report_bytes = run.report_bytes;
  r->max_rss_kib = std::max(r->max_rss_kib, run.max_rss_kib);
}

std::optional<SizeResult> MeasureSize(const Options& o, const std::string& dir, long problems,
                                      std::string* error) {
  SizeResult sr;
  Result& r = sr.plain;
  r.problems = problems;
  ScratchFiles files(o.keep);
  const std::string deck = files.Add(dir + "/deck-" + std::to_string(problems) + ".dat");
  int fd = ::open(deck.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    *error = "cannot create " + deck + ": " + std::strerror(errno);
    return std::nullopt;
  }
  bool written = footing::bench::WriteDeck(static_cast<int>(problems),
                                           footing::bench::kDefaultSeed, fd, error);
  if (::close(fd) != 0 && written) {
    *error = std::strerror(errno);
    written = false;
  }
  if (!written) {
    *error = "cannot write " + deck + ": " + *error;
    return std::nullopt;
  }
  r.deck_bytes = FileSize(deck);
  if (o.json) {
    sr.json = r;
    sr.json->json = true;
  }

  for (int i = 1; i <= o.runs; ++i) {
    // The two forms take turns, so that a busy machine slows both alike.
    for (bool with_json : {false, true}) {
      if (with_json && !o.json) continue;
      const std::string name = dir + "/report-" + std::to_string(problems) + "-" +
                               std::to_string(i) + (with_json ? "-json" : "");
      const std::string report = files.Add(name + ".rpt");
      const std::string json = with_json ? files.Add(name + ".jsonl") : "";
      ::unlink(report.c_str());  // a fresh name: the program must not ask to overwrite
      std::optional<Run> run = RunFooting(o.footing, deck, report, json, error);
      if (!run) return std::nullopt;
      Take(*run, i == 1, with_json ? &*sr.json : &r);
      if (!o.keep) {  // a large report need not wait for the others
        ::unlink(report.c_str());
        if (with_json) ::unlink(json.c_str());
      }
    }
  }
  return sr;
}

std::string ScratchDirectory() {
  const char* tmp = std::getenv("TMPDIR");
  std::string path = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") +
                     "/footing-bench-XXXXXX";
  std::vector<char> buf(path.begin(), path.end());
  buf.push_back('\0');
  if (::mkdtemp(buf.data()) == nullptr) return "";
  return buf.data();
}

// One line of figures; `plain` the same deck without the JSON results, for
// the ratio of the times.
void PrintResult(const Result& r, const Result* plain) {
  double problems_per_s = static_cast<double>(r.problems) / r.best_seconds;
  double report_mb = static_cast<double>(r.report_bytes) / kBytesPerMB;
  std::printf("%10ld%-6s %9.2f %10.2f %9.3f %12.0f %12.1f %13.1f", r.problems,
              r.json ? " +json" : "", static_cast<double>(r.deck_bytes) / kBytesPerMB, report_mb,
              r.best_seconds, problems_per_s, report_mb / r.best_seconds,
              static_cast<double>(r.max_rss_kib) / kKiBPerMiB);
  if (plain) {
    std::printf("   x%.2f (processor time x%.2f)", r.best_seconds / plain->best_seconds,
                r.best_cpu_seconds / plain->best_cpu_seconds);
  }
  std::printf("\n");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  bool help = false;
  std::optional<Options> options = ParseOptions(argc, argv, &help);
  if (help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (!options) {
    std::fputs(kUsage, stderr);
    return 1;
  }
  if (options->footing.empty()) options->footing = FindFooting();
  if (!IsProgram(options->footing)) {
    std::fprintf(stderr, "footing_bench: no program at %s\n", options->footing.c_str());
    return 1;
  }
  if (char* real = ::realpath(options->footing.c_str(), nullptr)) {
    options->footing = real;
    std::free(real);
  }
  std::string dir = ScratchDirectory();
  if (dir.empty()) {
    std::fprintf(stderr, "footing_bench: cannot create a scratch directory: %s\n",
                 std::strerror(errno));
    return 1;
  }

  std::printf("footing benchmark\n");
  std::printf("  program   %s\n", options->footing.c_str());
  std::printf("  decks     seed 0x%X, in %s\n", footing::bench::kDefaultSeed, dir.c_str());
  std::printf("  runs      %d per deck; shortest wall time, largest peak RSS\n\n", options->runs);
  std::printf("%16s %9s %10s %9s %12s %12s %13s%s\n", "problems", "deck MB", "report MB",
              "time s", "problems/s", "report MB/s", "peak RSS MiB",
              options->json ? "  time with/without JSON" : "");
  std::fflush(stdout);

  std::vector<Result> results;
  int status = 0;
  for (long n : options->sizes) {
    std::string error;
    std::optional<SizeResult> r = MeasureSize(*options, dir, n, &error);
    if (!r) {
      std::fprintf(stderr, "footing_bench: %ld problems: %s\n", n, error.c_str());
      status = 1;
      break;
    }
    PrintResult(r->plain, nullptr);
    if (r->json) PrintResult(*r->json, &r->plain);
    results.push_back(r->plain);
  }
  if (results.size() >= 2) {
    auto [smallest, largest] = std::minmax_element(
        results.begin(), results.end(),
        [](const Result& a, const Result& b) { return a.problems < b.problems; });
    double scale = static_cast<double>(largest->problems) / static_cast<double>(smallest->problems);
    std::printf("\ntime ratio %ld/%ld: %.1f (%.1f if the time grows in proportion to the deck)\n",
                largest->problems, smallest->problems,
                largest->best_seconds / smallest->best_seconds, scale);
  }
  if (!options->keep) ::rmdir(dir.c_str());
  return status;
}
