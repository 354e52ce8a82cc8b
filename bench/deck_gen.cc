/*
 * Produces footing-problem decks a problem at a time from one seeded Draws stream. DeckGenerator
 * passes hostile problems to HostileProblems, which writes them whole. Edge and default problems
 * become a Problem, which is numbered and written by AppendProblemLines. The generator keeps
 * counts of problems, faulty problems and lines. GenerateDeck builds the deck in memory, while
 * WriteDeck flushes it to a descriptor in chunks of about a mebibyte.
 */
#include "deck_gen.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "deck_lines.h"
#include "edge_problems.h"
#include "hostile_problems.h"
#include "realistic_problems.h"

namespace footing::bench {
namespace {

constexpr int kMaxProblemNumber = 9999;  // four columns
constexpr size_t kWriteChunk = 1 << 20;  // bytes

}  // namespace

bool ProfileNamed(std::string_view name, Profile* profile) {
  for (const ProfileName& p : kProfiles) {
    if (name == p.name) {
      *profile = p.profile;
      return true;
    }
  }
  return false;
}

DeckGenerator::DeckGenerator(uint32_t seed, Profile profile, int planned)
    : draws_(seed), profile_(profile) {
  if (profile == Profile::kEdge) edge_ = std::make_unique<EdgeProblems>(draws_);
  if (profile == Profile::kHostile) hostile_ = std::make_unique<HostileProblems>(draws_, planned);
}

DeckGenerator::~DeckGenerator() = default;

int DeckGenerator::stop_line() const { return hostile_ ? hostile_->stop_line() : 0; }

void DeckGenerator::AppendProblem(std::string* out) {
  ++problems_;
  // Numbers wrap within the four header columns: problem 9999 is numbered 9999, and problem 10000
  // is numbered (9999 % 9999) + 1 = 1.
  int number = (problems_ - 1) % kMaxProblemNumber + 1;
  if (profile_ == Profile::kHostile) {
    hostile_->Append(problems_, lines_, out);
    lines_ += hostile_->lines();
    if (hostile_->spoiled()) ++faulty_;
    return;
  }
  Problem p;
  if (profile_ == Profile::kEdge) {
    p = edge_->Next();
  } else {
    // The title's route, bridge and pier are drawn first, then the problem.
    constexpr int64_t kRoutes = 400, kBridges = 9999, kPiers = 12;
    // The draw order is part of the output, so reordering these calls changes every default deck
    // made from a given seed.
    int64_t route = draws_.Between(1, kRoutes);
    int64_t bridge = draws_.Between(1, kBridges);
    int64_t pier = draws_.Between(1, kPiers);
    p = DrawRealisticProblem(draws_);
    p.title = RealisticTitle(p, route, bridge, pier);
  }
  p.number = NumberColumns(number);
  if (p.faulty) ++faulty_;
  AppendProblemLines(p, out);
  lines_ += 3 + static_cast<int>(p.cases.size());
}

std::string GenerateDeck(int problems, uint32_t seed, Profile profile) {
  DeckGenerator g(seed, profile, problems);
  std::string deck;
  for (int i = 0; i < problems; ++i) g.AppendProblem(&deck);
  return deck;
}

bool WriteDeck(int problems, uint32_t seed, int fd, std::string* error, Profile profile) {
  DeckGenerator g(seed, profile, problems);
  std::string chunk;
  // Room beyond one chunk, because the problem that crosses the threshold is appended whole before
  // the write.
  chunk.reserve(kWriteChunk + kWriteChunk / 4);
  // The extra pass at i == problems appends nothing and flushes whatever is left; with zero
  // problems it writes nothing and returns true.
  for (int i = 0; i <= problems; ++i) {
    if (i < problems) g.AppendProblem(&chunk);
    if (chunk.size() < kWriteChunk && i < problems) continue;
    const char* data = chunk.data();
    size_t left = chunk.size();
    while (left > 0) {
      ssize_t n = ::write(fd, data, left);
      if (n < 0) {
        // An interrupted write is retried from the same position; a short write advances data, and
        // the loop sends the rest.
        if (errno == EINTR) continue;
        *error = std::strerror(errno);
        return false;
      }
      data += n;
      left -= static_cast<size_t>(n);
    }
    chunk.clear();
  }
  return true;
}

}  // namespace footing::bench
