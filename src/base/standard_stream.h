// The name that stands for standard input (as the deck) or standard output
// (as the report or another output) wherever the program takes a file name:
// on the command line, and in the outputs opened from it.

#ifndef FOOTING_BASE_STANDARD_STREAM_H_
#define FOOTING_BASE_STANDARD_STREAM_H_

#include <string_view>

namespace footing {

inline constexpr std::string_view kStandardStream = "-";

}  // namespace footing

#endif  // FOOTING_BASE_STANDARD_STREAM_H_
