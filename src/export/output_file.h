// A file a run writes beside the report (the JSON or CSV results): a named
// file, created or replaced, or standard output, written through a buffer.
// A write that fails is remembered, and the run stops (ok() turns false);
// Close says why.

#ifndef FOOTING_EXPORT_OUTPUT_FILE_H_
#define FOOTING_EXPORT_OUTPUT_FILE_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/failure.h"
#include "fields/report.h"

namespace footing {

class OutputFile {
 public:
  // Creates (or truncates) the file at `path`, or takes standard output
  // when `path` is "-". `what` names the output in diagnostics ("JSON
  // results"). A Failure (kExitFile) when the file cannot be created.
  static std::variant<std::unique_ptr<OutputFile>, Failure> Create(const std::string& path,
                                                                   std::string_view what);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void Write(std::string_view text);
  bool ok() const { return ok_; }
  // Everything to the file and the file closed; the Failure (kExitReport)
  // when some of it could not be written.
  std::optional<Failure> Close();

 private:
  OutputFile(int fd, bool owned, std::string label);
  void Flush();

  // Bytes gathered before they are handed to the system.
  static constexpr size_t kBufferBytes = 1 << 16;
  int fd_;
  bool owned_;
  std::string label_;  // "JSON results file 'x.jsonl'", "JSON results (standard output)"
  FdSink sink_;
  std::string buffer_;
  bool ok_ = true;
  bool closed_ = false;
};

}  // namespace footing

#endif  // FOOTING_EXPORT_OUTPUT_FILE_H_
