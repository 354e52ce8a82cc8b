#include "fields/line_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace footing {

long FdSource::Read(char* buf, size_t n) {
  for (;;) {
    ssize_t r = ::read(fd_, buf, n);
    if (r >= 0) return static_cast<long>(r);
    if (errno == EINTR) continue;
    error_ = std::strerror(errno);
    return -1;
  }
}

long MemorySource::Read(char* buf, size_t n) {
  size_t k = std::min(n, data_.size());
  if (k > 0) std::memcpy(buf, data_.data(), k);
  data_.remove_prefix(k);
  return static_cast<long>(k);
}

LineReader::LineReader(ByteSource* source) : source_(source), chunk_(new char[kChunk]) {
  line_.reserve(kKeptColumns);
}

bool LineReader::Refill() {
  if (eof_ || failed_) return false;
  long n = source_->Read(chunk_.get(), kChunk);
  if (n < 0) {
    failed_ = true;
    return false;
  }
  if (n == 0) {
    eof_ = true;
    return false;
  }
  pos_ = 0;
  end_ = static_cast<size_t>(n);
  return true;
}

bool LineReader::Next(std::string_view* line) {
  // The usual line lies whole in the buffered chunk: hand out a view of it.
  if (pos_ < end_) {
    const char* start = chunk_.get() + pos_;
    size_t avail = end_ - pos_;
    const char* nl = static_cast<const char*>(std::memchr(start, '\n', avail));
    if (nl && static_cast<size_t>(nl - start) <= kKeptColumns) {
      size_t n = static_cast<size_t>(nl - start);
      pos_ += n + 1;
      if (n > 0 && start[n - 1] == '\r') --n;
      ++line_number_;
      *line = std::string_view(start, n);
      return true;
    }
  }
  // A line that runs past the chunk, or is longer than anything a layout
  // reads: gathered piece by piece, keeping its first columns.
  line_.clear();
  size_t full_length = 0;
  char last = '\0';
  bool any = false;
  for (;;) {
    if (pos_ == end_ && !Refill()) {
      if (failed_ || !any) return false;
      break;  // last line without a line end
    }
    any = true;
    const char* start = chunk_.get() + pos_;
    size_t avail = end_ - pos_;
    const char* nl = static_cast<const char*>(std::memchr(start, '\n', avail));
    size_t n = nl ? static_cast<size_t>(nl - start) : avail;
    if (line_.size() < kKeptColumns) {
      line_.append(start, std::min(n, kKeptColumns - line_.size()));
    }
    if (n > 0) last = start[n - 1];
    full_length += n;
    pos_ += n;
    if (nl) {
      ++pos_;
      break;
    }
  }
  if (last == '\r' && full_length <= kKeptColumns) line_.pop_back();
  ++line_number_;
  *line = line_;
  return true;
}

}  // namespace footing
