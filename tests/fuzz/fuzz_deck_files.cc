// libFuzzer target: the deck through the program's own file layer.
//
// Every input is a deck, run the way the program runs a deck named on its
// command line (RunProgram with the options of `footing -f DECK REPORT`,
// the run date fixed as SOURCE_DATE_EPOCH fixes it): the deck written to a
// file, or fed through a pipe in pieces of varying size so that reads come
// back short and lines straddle them; the report written to a file, named
// or beside the deck. The report file and the failure, if any, must be
// exactly those of the same deck run in memory, and that run must pass the
// checks of every run (fuzz_runs.h).
//
// Which way an input takes, and the sizes of its pieces, follow from a hash
// of the input itself, so that a finding reproduces.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

#include "app/app.h"
#include "app/console.h"
#include "app/options.h"
#include "fuzz_runs.h"

namespace {

// The ways a deck reaches the program.
enum class Way { kFile, kFileReportBeside, kPipe };
constexpr int kWays = 3;

// Largest piece written to the pipe at once, by the draw of the input: a
// byte at a time, a line at a time, and more than the pipe holds (64 KiB),
// so that the reader waits for the writer. A large deck goes in some
// kMostPieces pieces at most (they average half the limit), or feeding it
// would take longer than running it.
constexpr size_t kPieceLimits[] = {1, 16, 100, 4096, 100000};
constexpr size_t kMostPieces = 4096;

std::string g_scratch;  // this process's directory for decks and reports

void RemoveScratch() {
  std::error_code ignored;
  std::filesystem::remove_all(g_scratch, ignored);
}

// FNV-1a: the input decides its own way and pieces.
uint64_t HashOf(std::string_view data) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : data) h = (h ^ c) * 1099511628211ull;
  return h;
}

// xorshift64: the sizes of the pieces.
uint64_t Next(uint64_t* state) {
  uint64_t x = *state;
  x ^= x << 13;
  x ^= x >> 7;
  x ^= x << 17;
  return *state = x;
}

bool WriteAll(int fd, const char* p, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0) return false;  // the reader has gone (EPIPE: SIGPIPE is ignored)
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

// Writes the deck into the pipe in pieces, then closes it.
void FeedPipe(int fd, std::string_view deck, uint64_t hash) {
  uint64_t state = hash | 1;
  const size_t limit = std::max(kPieceLimits[Next(&state) % std::size(kPieceLimits)],
                                2 * deck.size() / kMostPieces + 1);
  size_t at = 0;
  while (at < deck.size()) {
    size_t n = std::min(deck.size() - at, 1 + static_cast<size_t>(Next(&state) % limit));
    if (!WriteAll(fd, deck.data() + at, n)) break;
    at += n;
  }
  ::close(fd);
}

std::string ReadFile(const std::string& path, bool* exists) {
  std::ifstream in(path, std::ios::binary);
  *exists = static_cast<bool>(in);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

const char* FailureText(const std::optional<footing::Failure>& f) {
  return f ? f->message.c_str() : "(none)";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::signal(SIGPIPE, SIG_IGN);  // a run that stops reading closes the pipe on the writer
  std::string pattern = (std::filesystem::temp_directory_path() / "footing-fuzz-files.XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("footing fuzz: no scratch directory");
    std::exit(2);
  }
  g_scratch = pattern;
  std::atexit(RemoveScratch);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view deck(reinterpret_cast<const char*>(data), size);
  const uint64_t hash = HashOf(deck);
  const Way way = static_cast<Way>(hash % kWays);

  footing::Options options;
  options.named = true;
  options.force = true;
  options.clock_epoch = footing_fuzz::kFixedEpoch;
  options.report = g_scratch + "/report.rpt";
  std::string report_path = options.report;
  int pipe_fds[2] = {-1, -1};
  std::thread writer;
  if (way == Way::kPipe) {
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0) footing_fuzz::Finding("no pipe");
    options.deck = "/dev/fd/" + std::to_string(pipe_fds[0]);
    writer = std::thread(FeedPipe, pipe_fds[1], deck, hash);
  } else {
    options.deck = g_scratch + "/deck.dat";
    std::ofstream file(options.deck, std::ios::binary | std::ios::trunc);
    if (!file.write(deck.data(), deck.size()).flush()) {
      footing_fuzz::Finding("cannot write the deck to " + options.deck + " (is the disk full?)");
    }
    if (way == Way::kFileReportBeside) {
      options.report.clear();
      report_path = g_scratch + "/deck.rpt";
    }
  }
  std::remove(report_path.c_str());

  std::optional<footing::Failure> failure;
  {
    footing::Console console(footing::Console::Form::kCommandLine);
    failure = footing::RunProgram(options, console);
  }
  if (way == Way::kPipe) {
    ::close(pipe_fds[0]);
    writer.join();
  }
  bool exists = false;
  const std::string report = ReadFile(report_path, &exists);

  const footing_fuzz::MemoryRun memory = footing_fuzz::RunInMemory(deck, options.deck);
  footing_fuzz::CheckRun(memory);
  if (!exists) footing_fuzz::Finding("no report file " + report_path, FailureText(failure));
  if (failure.has_value() != memory.failure.has_value() ||
      (failure && (failure->status != memory.failure->status ||
                   failure->message != memory.failure->message))) {
    footing_fuzz::Finding("the run through " + options.deck + " ends otherwise than in memory",
                          std::string("files: ") + FailureText(failure) +
                              "\nmemory: " + FailureText(memory.failure));
  }
  if (report != memory.report) {
    footing_fuzz::Finding("the report file of " + options.deck + " differs from the report in memory",
                          "== file:\n" + report + "== memory:\n" + memory.report);
  }
  return 0;
}
