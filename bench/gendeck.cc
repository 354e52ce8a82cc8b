// gendeck: writes a large benchmark deck to standard output.
//
//   gendeck N [SEED]   N problems of the deck made from SEED (default
//                      kDefaultSeed); the same N and SEED give the same deck

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "deck_gen.h"

namespace {

constexpr char kUsage[] =
    "usage: gendeck N [SEED]\n"
    "\n"
    "Writes a deck of N footing problems to standard output: spread and pile\n"
    "footings, investigations and designs, both methods, 1 to 25 load cases,\n"
    "about 2% of the problems with a data fault. The same N and SEED always\n"
    "give the same deck.\n";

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

}  // namespace

int main(int argc, char** argv) {
  constexpr unsigned long long kMaxProblems = 100000000;  // a deck of some 10 GB
  constexpr unsigned long long kMaxSeed = 0xFFFFFFFFu;
  unsigned long long problems = 0;
  unsigned long long seed = footing::bench::kDefaultSeed;
  if (argc < 2 || argc > 3 || !ParseCount(argv[1], 0, kMaxProblems, &problems) ||
      (argc == 3 && !ParseCount(argv[2], 0, kMaxSeed, &seed))) {
    std::fputs(kUsage, stderr);
    return 1;
  }
  std::string error;
  if (!footing::bench::WriteDeck(static_cast<int>(problems), static_cast<uint32_t>(seed),
                                 STDOUT_FILENO, &error)) {
    std::fprintf(stderr, "gendeck: cannot write the deck: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
