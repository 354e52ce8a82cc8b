// The whole content of a file a test or a fuzz target wrote through a
// descriptor (a file in memory, a temporary file), read from its start
// without moving the descriptor's offset.

#ifndef FOOTING_TESTING_READ_BACK_H_
#define FOOTING_TESTING_READ_BACK_H_

#include <sys/types.h>
#include <unistd.h>

#include <string>

namespace footing {

inline std::string ReadBack(int fd) {
  std::string text;
  char buf[1 << 16];
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(fd, buf, sizeof buf, at);
    if (n <= 0)
      return text;
    text.append(buf, static_cast<size_t>(n));
    at += n;
  }
}

} // namespace footing

#endif // FOOTING_TESTING_READ_BACK_H_
