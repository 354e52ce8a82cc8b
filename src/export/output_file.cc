/*
 * Buffers text and hands it to the sink in pieces of at least kBufferBytes, or at once when a
 * large write meets an empty buffer; after a failed write nothing more is sent.
 */
#include "export/output_file.h"

namespace footing {

OutputFile::OutputFile(int fd, std::string label) : label_(std::move(label)), sink_(fd) {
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
  // Cleared even after a failure, so the buffer stays bounded.
  buffer_.clear();
}

std::optional<Failure> OutputFile::Close() {
  if (closed_) return std::nullopt;
  closed_ = true;
  Flush();
  if (ok_) return std::nullopt;
  return Failure{kExitReport, "cannot write " + label_ + ": " + sink_.error()};
}

}  // namespace footing
