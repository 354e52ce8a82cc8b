/*
 * Writes one SVG picture for each pile count from kMinPiles to NPMAX into `dir`, after making the
 * directory. Each picture goes through a Replacement that is committed only after a full write.
 * The first failure ends the loop and is returned, with kExitFile for the directory or a file that
 * cannot be created and kExitReport for a failed write or commit.
 */
#include "html/patterns_svg.h"

#include <cstdio>
#include <filesystem>

#include "draw/drawings.h"
#include "os/files.h"
#include "os/names.h"
#include "problem/constants.h"

namespace footing {

std::string PatternFileName(int NP) {
  char name[32];
  // %02d pads to two digits: NP 4 gives pattern-04.svg and NP 25 gives pattern-25.svg.
  std::snprintf(name, sizeof name, "pattern-%02d.svg", NP);
  return name;
}

std::optional<Failure> WritePatternPictures(const std::string& dir) {
  if (int error = MakeDirectories(dir)) {
    return Failure{kExitFile, "cannot make the directory " + QuotedName(dir) + ": " +
                                  ErrorWords(error)};
  }
  for (int NP = kMinPiles; NP <= NPMAX; ++NP) {
    const std::string name = (std::filesystem::path(dir) / PatternFileName(NP)).string();
    OutputPath path;
    Replacement file;
    int error = ResolveOutputPath(name, &path);
    if (error == 0) error = Replacement::Create(path, &file);
    if (error != 0) {
      return Failure{kExitFile, "cannot create " + QuotedName(name) + ": " + ErrorWords(error)};
    }
    error = WriteAll(file.fd(), PatternPicture(NP));
    // Commit runs only after WriteAll succeeded, so a failed write never reaches Commit.
    if (error == 0) error = file.Commit();
    if (error != 0) {
      return Failure{kExitReport, "cannot write " + QuotedName(name) + ": " + ErrorWords(error)};
    }
  }
  return std::nullopt;
}

}  // namespace footing
