#include "app/destinations.h"

#include <unistd.h>

#include "os/names.h"

namespace footing {
namespace {

using Way = Destination::Way;

// Standard output, as an output may take it.
struct StandardOutput {
  bool open = false;  // open, and not a file the run opened in its place
  FileInfo info;
};

StandardOutput StandardOutputOf(const DeckPlace& deck) {
  StandardOutput out;
  out.open = deck.fd != STDOUT_FILENO && Describe(STDOUT_FILENO, &out.info) == 0;
  return out;
}

std::string StreamLabel(const OutputKind& kind) {
  return std::string(kind.noun) + " (standard output)";
}

// A named output: standard output when it says "-" (where the row takes
// it so) or names what standard output is; else a new file that replaces
// the old one, or a device or a pipe written as it is.
std::variant<Destination, Failure> Named(const OutputKind& kind, const Options& options,
                                         const StandardOutput& out) {
  Destination d;
  d.kind = &kind;
  d.name = options.*kind.name;
  // A name typed in the dialogue is always a file: "-" stands for standard
  // output only on the command line.
  const bool dash = kind.dash && (kind.name != &Options::report || options.named);
  if (dash && d.name == kStandardStream) {
    d.way = Way::kStandardOutput;
    d.label = StreamLabel(kind);
    return d;
  }
  d.label = std::string(kind.file) + " " + QuotedName(d.name);
  if (int error = ResolveOutputPath(d.name, &d.path)) {
    return Failure{kExitFile, "cannot create " + d.label + ": " + ErrorWords(error)};
  }
  if (d.path.exists && out.open && d.path.info.id == out.info.id) {
    d.way = Way::kStandardOutput;
  } else if (d.path.exists && d.path.info.kind != FileKind::kRegular) {
    d.way = Way::kDirect;
  } else {
    d.way = Way::kReplace;
  }
  return d;
}

// The destination of a row; none when the options do not ask for it.
std::variant<std::optional<Destination>, Failure> Settle(const OutputKind& kind,
                                                         const Options& options,
                                                         const StandardOutput& out) {
  if (kind.where == Where::kNamed) {
    if ((options.*kind.name).empty()) return std::nullopt;
    auto named = Named(kind, options, out);
    if (Failure* f = std::get_if<Failure>(&named)) return *f;
    return std::get<Destination>(std::move(named));
  }
  if (!(options.*kind.wanted)) return std::nullopt;
  Destination d;
  d.kind = &kind;
  d.way = kind.where == Where::kStandardOutput ? Way::kStandardOutput : Way::kNone;
  d.label = kind.where == Where::kStandardOutput ? StreamLabel(kind) : std::string(kind.noun);
  return d;
}

// What the destination writes into, when it is a file of its own.
std::optional<FileId> FileOf(const Destination& d, const StandardOutput& out) {
  if (d.way == Way::kStandardOutput) return out.info.id;
  if (d.way != Way::kNone && d.path.exists) return d.path.info.id;
  return std::nullopt;
}

std::optional<Failure> ClashWithDeck(const Destination& d, const DeckPlace& deck,
                                     const StandardOutput& out) {
  const std::optional<FileId> file = FileOf(d, out);
  if (!deck.guarded || !file || *file != deck.id) return std::nullopt;
  return Failure{kExitFile, "the " + d.label + " is the input deck; it would be destroyed"};
}

// Two outputs on standard output: the later one is told to take a file.
Failure StandardOutputTaken(const Destination& d, const Destination& earlier) {
  const std::string taken = "standard output is the " + std::string(earlier.kind->noun);
  if (d.kind->where == Where::kNamed) {
    return Failure{kExitUsage, std::string(d.kind->option) + " " + ShownName(d.name) + ": " +
                                   taken + "; name a file for the " + std::string(d.kind->noun)};
  }
  return Failure{kExitUsage, std::string(d.kind->option) + ": " + taken + "; name a file for the " +
                                 std::string(earlier.kind->noun)};
}

std::optional<Failure> ClashWithEarlier(const Destination& d, const Destination& earlier) {
  if (d.way == Way::kNone || earlier.way == Way::kNone) return std::nullopt;
  if (d.way == Way::kStandardOutput && earlier.way == Way::kStandardOutput) {
    return StandardOutputTaken(d, earlier);
  }
  if (d.way == Way::kStandardOutput || earlier.way == Way::kStandardOutput) return std::nullopt;
  // A device may be written by several outputs at once (/dev/null).
  if (!d.path.SamePlace(earlier.path) || d.path.info.kind == FileKind::kDevice) {
    return std::nullopt;
  }
  return Failure{kExitFile,
                 "the " + d.label + " is " + std::string(earlier.kind->the) + "; it would be destroyed"};
}

}  // namespace

std::variant<std::vector<Destination>, Failure> SettleDestinations(const Options& options,
                                                                   const DeckPlace& deck) {
  const StandardOutput out = StandardOutputOf(deck);
  std::vector<Destination> settled;
  for (const OutputKind& kind : OutputKinds()) {
    auto one = Settle(kind, options, out);
    if (Failure* f = std::get_if<Failure>(&one)) return *f;
    std::optional<Destination>& d = std::get<std::optional<Destination>>(one);
    if (!d) continue;
    if (d->way == Way::kStandardOutput && !out.open) {
      return Failure{kExitFile, "cannot create " + d->label + ": it is closed"};
    }
    if (std::optional<Failure> f = ClashWithDeck(*d, deck, out)) return *f;
    for (const Destination& earlier : settled) {
      if (std::optional<Failure> f = ClashWithEarlier(*d, earlier)) return *f;
    }
    settled.push_back(std::move(*d));
  }
  return settled;
}

}  // namespace footing
