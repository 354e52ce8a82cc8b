// An output a run writes beside the report (the JSON or CSV results),
// through a buffer into the descriptor the command line opened for it (a
// new file that replaces the old one at the end of the run, a device, a
// pipe or standard output: app/outputs.h). A write that fails is
// remembered, and the run stops (ok() turns false); Close says why.

#ifndef FOOTING_EXPORT_OUTPUT_FILE_H_
#define FOOTING_EXPORT_OUTPUT_FILE_H_

#include <optional>
#include <string>
#include <string_view>

#include "base/failure.h"
#include "fields/report.h"

namespace footing {

class OutputFile {
 public:
  // Writes into `fd`, which stays open; `label` names the output in
  // diagnostics ("JSON results file 'x.jsonl'").
  OutputFile(int fd, std::string label);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void Write(std::string_view text);
  bool ok() const { return ok_; }
  // Everything handed to the descriptor; the Failure (kExitReport) when
  // some of it could not be written.
  std::optional<Failure> Close();

 private:
  void Flush();

  // Bytes gathered before they are handed to the system.
  static constexpr size_t kBufferBytes = 1 << 16;
  std::string label_;
  FdSink sink_;
  std::string buffer_;
  bool ok_ = true;
  bool closed_ = false;
};

}  // namespace footing

#endif  // FOOTING_EXPORT_OUTPUT_FILE_H_
