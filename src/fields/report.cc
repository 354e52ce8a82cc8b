/*
 * Report lines collect in one fixed buffer: Reserve hands out room at the buffer's end and flushes
 * first when the request would not fit, Commit counts the bytes used, and Flush passes them to the
 * sink. Once the sink fails, ok_ stays false and later text is dropped. The destructor flushes
 * whatever is left.
 */
#include "fields/report.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace footing {

bool FdSink::Write(const char* data, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd_, data, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      error_ = std::strerror(errno);
      return false;
    }
    data += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

Report::Report(ByteSink* sink) : sink_(sink), buf_(new char[kBufferSize]) {}

Report::~Report() { Flush(); }

char* Report::Reserve(size_t n) {
  // Flushing first empties the buffer, so any request of at most kBufferSize bytes then fits.
  if (len_ + n > kBufferSize) Flush();
  if (n > kBufferSize) std::abort();  // no layout writes this much at once
  return buf_.get() + len_;
}

void Report::Line(std::string_view text) {
  // Long lines are not part of any layout; they go out in pieces.
  while (!text.empty()) {
    // Half a buffer at a time stays under kBufferSize, so Reserve never reaches the abort for a
    // long line.
    size_t n = std::min(text.size(), kBufferSize / 2);
    char* p = Reserve(n);
    std::memcpy(p, text.data(), n);
    // Bytes are copied first and then mapped in place, so control bytes of the text print as
    // blanks.
    for (size_t i = 0; i < n; ++i) p[i] = ReportChar(p[i]);
    Commit(n);
    text.remove_prefix(n);
  }
  *Reserve(1) = '\n';
  Commit(1);
}

bool Report::Flush() {
  if (len_ > 0) {
    // After a failure the buffer is still emptied, so memory stays bounded.
    if (ok_ && !sink_->Write(buf_.get(), len_)) ok_ = false;
    len_ = 0;
  }
  return ok_;
}

}  // namespace footing
