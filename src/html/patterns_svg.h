// `footing patterns --svg DIR`: a picture of the rows of every pile pattern
// the tables hold (NP 4 to 25), each an SVG file of its own
// (pattern-04.svg ... pattern-25.svg), for the documents that explain what
// BP and DP mean. The directory is made when it does not exist.

#ifndef FOOTING_HTML_PATTERNS_SVG_H_
#define FOOTING_HTML_PATTERNS_SVG_H_

#include <optional>
#include <string>

#include "base/failure.h"

namespace footing {

// The file name of pattern NP's picture: "pattern-04.svg".
std::string PatternFileName(int NP);

// Writes the pictures, each replacing a file of its name; a Failure naming
// the file that could not be created (kExitFile) or written (kExitReport).
std::optional<Failure> WritePatternPictures(const std::string& dir);

}  // namespace footing

#endif  // FOOTING_HTML_PATTERNS_SVG_H_
