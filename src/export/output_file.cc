#include "export/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/standard_stream.h"
#include "deck/deck_reader.h"

namespace footing {

std::variant<std::unique_ptr<OutputFile>, Failure> OutputFile::Create(const std::string& path,
                                                                      std::string_view what) {
  if (path == kStandardStream) {
    return std::unique_ptr<OutputFile>(
        new OutputFile(STDOUT_FILENO, false, std::string(what) + " (standard output)"));
  }
  std::string label = std::string(what) + " file '" + Printable(path) + "'";
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return Failure{kExitFile, "cannot create " + label + ": " + std::strerror(errno)};
  return std::unique_ptr<OutputFile>(new OutputFile(fd, true, std::move(label)));
}

OutputFile::OutputFile(int fd, bool owned, std::string label)
    : fd_(fd), owned_(owned), label_(std::move(label)), sink_(fd) {
  buffer_.reserve(kBufferBytes);
}

OutputFile::~OutputFile() {
  if (!closed_) Close();
}

void OutputFile::Write(std::string_view text) {
  if (buffer_.empty() && text.size() >= kBufferBytes) {  // large enough to go as it is
    if (ok_ && !sink_.Write(text.data(), text.size())) ok_ = false;
    return;
  }
  buffer_ += text;
  if (buffer_.size() >= kBufferBytes) Flush();
}

void OutputFile::Flush() {
  if (ok_ && !buffer_.empty() && !sink_.Write(buffer_.data(), buffer_.size())) ok_ = false;
  buffer_.clear();
}

std::optional<Failure> OutputFile::Close() {
  if (closed_) return std::nullopt;
  closed_ = true;
  Flush();
  std::string reason = ok_ ? "" : sink_.error();
  if (owned_ && ::close(fd_) != 0 && ok_) {
    ok_ = false;
    reason = std::strerror(errno);
  }
  if (ok_) return std::nullopt;
  return Failure{kExitReport, "cannot write " + label_ + ": " + reason};
}

}  // namespace footing
