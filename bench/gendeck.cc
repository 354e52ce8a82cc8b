// gendeck: writes a large generated deck to standard output.
//
//   gendeck [--profile NAME] N [SEED]   N problems of the deck of profile
//                                       NAME (default: default) made from
//                                       SEED (default kDefaultSeed)
//   gendeck --profiles                  the profile names, one a line

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "deck_gen.h"

namespace {

constexpr char kUsage[] =
    "usage: gendeck [--profile NAME] N [SEED]\n"
    "       gendeck --profiles\n"
    "\n"
    "Writes a deck of N footing problems to standard output. The same profile,\n"
    "N and SEED always give the same deck. Profiles:\n"
    "\n"
    "  default  spread and pile footings, investigations and designs, both\n"
    "           methods, 1 to 25 load cases, about 2% with a data fault\n"
    "  edge     problems at the limits of the method, every line readable\n"
    "  hostile  the mistakes of a hand-written deck; near the end, text in a\n"
    "           numeric column that stops the run\n"
    "\n"
    "--profiles lists the profile names, one a line, the default first.\n";

// A whole number from the command line within [lo, hi].
bool ParseCount(const char* text, unsigned long long lo, unsigned long long hi,
                unsigned long long* out) {
  if (*text == '\0' || *text == '-') return false;
  errno = 0;
  char* end = nullptr;
  unsigned long long v = std::strtoull(text, &end, 10);
  if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
  *out = v;
  return true;
}

int Usage() {
  std::fputs(kUsage, stderr);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using footing::bench::Profile;
  constexpr unsigned long long kMaxProblems = 100000000;  // a deck of some 10 GB
  constexpr unsigned long long kMaxSeed = 0xFFFFFFFFu;
  if (argc == 2 && std::strcmp(argv[1], "--profiles") == 0) {
    for (const auto& p : footing::bench::kProfiles) std::printf("%s\n", p.name);
    return 0;
  }
  int arg = 1;
  Profile profile = Profile::kDefault;
  if (arg < argc && std::strcmp(argv[arg], "--profile") == 0) {
    if (arg + 1 >= argc || !footing::bench::ProfileNamed(argv[arg + 1], &profile)) return Usage();
    arg += 2;
  }
  unsigned long long problems = 0;
  unsigned long long seed = footing::bench::kDefaultSeed;
  int left = argc - arg;
  if (left < 1 || left > 2 || !ParseCount(argv[arg], 0, kMaxProblems, &problems) ||
      (left == 2 && !ParseCount(argv[arg + 1], 0, kMaxSeed, &seed))) {
    return Usage();
  }
  std::string error;
  if (!footing::bench::WriteDeck(static_cast<int>(problems), static_cast<uint32_t>(seed),
                                 STDOUT_FILENO, &error, profile)) {
    std::fprintf(stderr, "gendeck: cannot write the deck: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
