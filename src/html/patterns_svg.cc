#include "html/patterns_svg.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "draw/drawings.h"
#include "problem/constants.h"

namespace footing {

std::string PatternFileName(int NP) {
  char name[32];
  std::snprintf(name, sizeof name, "pattern-%02d.svg", NP);
  return name;
}

std::optional<Failure> WritePatternPictures(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return Failure{kExitFile, "cannot make the directory '" + dir + "': " + ec.message()};
  for (int NP = kMinPiles; NP <= NPMAX; ++NP) {
    const std::string path = (std::filesystem::path(dir) / PatternFileName(NP)).string();
    const std::string svg = PatternPicture(NP);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return Failure{kExitFile, "cannot create '" + path + "': " + std::strerror(errno)};
    const bool written = std::fwrite(svg.data(), 1, svg.size(), f) == svg.size();
    const int saved = errno;
    if (std::fclose(f) != 0 || !written) {
      return Failure{kExitFile,
                     "cannot write '" + path + "': " + std::strerror(written ? errno : saved)};
    }
  }
  return std::nullopt;
}

}  // namespace footing
