// The report: report lines written strictly forward through one buffer into
// a byte sink (the report file, or memory in tests). A sink that fails (a
// full disk) is remembered: the run asks `ok()` and stops with the sink's
// error instead of reporting success.

#ifndef FOOTING_FIELDS_REPORT_H_
#define FOOTING_FIELDS_REPORT_H_

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "fields/layout.h"
#include "fields/line.h"

namespace footing {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Writes all n bytes; false on failure, with the reason in `error()`.
  virtual bool Write(const char* data, size_t n) = 0;
  virtual std::string error() const { return "write failed"; }
};

// A sink on an open file descriptor (not closed by the sink).
class FdSink : public ByteSink {
 public:
  explicit FdSink(int fd) : fd_(fd) {}
  bool Write(const char* data, size_t n) override;
  std::string error() const override { return error_; }

 private:
  int fd_;
  std::string error_;
};

// A sink that keeps everything in memory.
class StringSink : public ByteSink {
 public:
  bool Write(const char* data, size_t n) override {
    text.append(data, n);
    return true;
  }
  std::string text;
};

class Report final : public TextOut {
 public:
  explicit Report(ByteSink* sink);
  ~Report() override;
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  void Write(const Layout& layout, std::span<const Value> values) {
    WriteLayout(layout, values, this);
  }
  void Write(const Layout& layout, std::initializer_list<Value> values) {
    WriteLayout(layout, std::span<const Value>(values.begin(), values.size()), this);
  }
  // Writes `text` as one line (the carriage-control character included).
  void Line(std::string_view text);

  // Hands everything written so far to the sink.
  bool Flush();
  bool ok() const { return ok_; }
  std::string error() const { return sink_->error(); }

  char* Reserve(size_t n) override;
  void Commit(size_t n) override { len_ += n; }

 private:
  static constexpr size_t kBufferSize = 1 << 18;  // bytes handed to the sink at a time
  ByteSink* sink_;
  std::unique_ptr<char[]> buf_;
  size_t len_ = 0;
  bool ok_ = true;
};

}  // namespace footing

#endif  // FOOTING_FIELDS_REPORT_H_
