/*
 * Opens each settled destination in order, builds its writer through the table's maker, and later
 * finishes every writer before putting any new file in place. Open collects the writer pointers
 * that the problem loop feeds, and Close empties both vectors, so Open must come again before
 * another run. Keep merges failures: the first one wins, except that a --strict verdict gives way
 * to an output that could not be written.
 */
#include "app/outputs.h"

#include <unistd.h>

namespace footing {
namespace {

using Way = Destination::Way;

// A kExitFile failure with the destination's label and the words for the system error.
Failure CannotCreate(const Destination& d, int error) {
  return Failure{kExitFile, "cannot create " + d.label + ": " + ErrorWords(error)};
}

// Keeps the first failure, except that a verdict (--strict) gives way to an
// output that could not be written.
void Keep(std::optional<Failure>* failure, std::optional<Failure> f) {
  if (!f) return;
  // Example: --strict closes with kExitWarnings and then the JSON output fails with kExitReport,
  // so the write failure replaces the verdict. Any other later failure is dropped.
  if (!*failure || ((*failure)->status == kExitWarnings && f->status == kExitReport)) *failure = f;
}

}  // namespace

std::optional<Failure> Outputs::OpenOne(Output* o, const RunIdentity& run) {
  const Destination& d = o->destination;
  OpenedOutput place;
  place.label = d.label;
  // Outputs that do not replace a file use the general temporary directory. A replacement
  // overrides it with its own directory.
  place.temporary_dir = TemporaryDirectory();
  switch (d.way) {
    case Way::kStandardOutput:
      place.fd = STDOUT_FILENO;
      break;
    case Way::kDirect:
      if (int error = OpenToWrite(d.path.path, &o->direct)) return CannotCreate(d, error);
      place.fd = o->direct.get();
      break;
    case Way::kReplace:
      if (int error = Replacement::Create(d.path, &o->replacement)) return CannotCreate(d, error);
      place.fd = o->replacement.fd();
      place.rewritable = true;
      place.temporary_dir = o->replacement.temporary_dir();
      break;
    // No descriptor is set, and the makers of such rows ignore the place.
    case Way::kNone:
      break;
  }
  auto made = d.kind->make(place, run);
  // A maker's failure is returned as is. Open then drops every output opened so far.
  if (Failure* f = std::get_if<Failure>(&made)) return *f;
  o->writer = std::get<std::unique_ptr<OutputWriter>>(std::move(made));
  return std::nullopt;
}

std::optional<Failure> Outputs::Open(std::vector<Destination> destinations,
                                     const RunIdentity& run) {
  outputs_.clear();
  writers_.clear();
  // Sized before filling, so the addresses passed to OpenOne do not move while later outputs are
  // opened.
  outputs_.resize(destinations.size());
  for (size_t i = 0; i < destinations.size(); ++i) {
    outputs_[i].destination = std::move(destinations[i]);
    if (std::optional<Failure> f = OpenOne(&outputs_[i], run)) {
      outputs_.clear();  // the new files go, with nothing replaced
      return f;
    }
    writers_.push_back(outputs_[i].writer.get());
  }
  return std::nullopt;
}

std::optional<Failure> Outputs::PutInPlace(Output* o) {
  int error = 0;
  // Only a new file or a device or pipe has anything to finish here. Standard output and kNone
  // leave error at zero.
  if (o->destination.way == Way::kReplace) error = o->replacement.Commit();
  if (o->destination.way == Way::kDirect) error = o->direct.Close();
  if (error == 0) return std::nullopt;
  return Failure{kExitReport, "cannot write " + o->destination.label + ": " + ErrorWords(error)};
}

std::optional<Failure> Outputs::Close(const RunSummary& summary) {
  std::optional<Failure> failure;
  bool written = true;
  for (Output& o : outputs_) {
    // Every writer is finished and closed even after an earlier one failed, so each output gets
    // its final data and its own failure is kept.
    o.writer->Finish(summary);
    std::optional<Failure> f = o.writer->Close();
    if (f && f->status == kExitReport) written = false;
    Keep(&failure, f);
  }
  // Put in place together, or not at all: an output that could not be
  // written leaves every old file as it was.
  for (Output& o : outputs_) {
    // A single kExitReport from any output skips every commit, including those of outputs that
    // wrote correctly.
    if (!written) break;
    Keep(&failure, PutInPlace(&o));
  }
  outputs_.clear();
  writers_.clear();
  return failure;
}

}  // namespace footing
