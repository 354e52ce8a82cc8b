// Reading a text file line by line, strictly forward, in constant memory.
//
// A line ends at a line feed; a carriage return just before it is part of
// the line end, so a deck saved with CR LF line ends reads like the same deck
// with LF. The last line needs no line end. No layout reads beyond column
// 80; only the first kKeptColumns (256) characters of a longer line are kept,
// enough for every layout and for a diagnostic to show what follows them.

#ifndef FOOTING_FIELDS_LINE_READER_H_
#define FOOTING_FIELDS_LINE_READER_H_

#include <memory>
#include <string>
#include <string_view>

namespace footing {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads up to n bytes: the count, 0 at the end, -1 on an error.
  virtual long Read(char* buf, size_t n) = 0;
  virtual std::string error() const { return "read failed"; }
  // Whether the bytes read so far end a whole problem, so that reading on
  // would take up the next one: a source that hands out its problems one
  // at a time as deck lines says so, a plain file never does.
  virtual bool AtProblemEnd() const { return false; }
};

// A source on an open file descriptor (not closed by the source).
class FdSource : public ByteSource {
 public:
  explicit FdSource(int fd) : fd_(fd) {}
  long Read(char* buf, size_t n) override;
  std::string error() const override { return error_; }

 private:
  int fd_;
  std::string error_;
};

class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string_view data) : data_(data) {}
  long Read(char* buf, size_t n) override;

 private:
  std::string_view data_;
};

class LineReader {
 public:
  static constexpr size_t kKeptColumns = 256;

  explicit LineReader(ByteSource* source);

  // The next line, without its line end, valid until the next call. False
  // at the end of the input and on a read error; `failed()` tells them
  // apart.
  bool Next(std::string_view* line);

  // Number of the line last returned, counting from 1.
  int line_number() const { return line_number_; }
  bool failed() const { return failed_; }
  std::string error() const { return source_->error(); }
  // Every line of the source's problem so far has been handed out, and the
  // source is at the end of a problem (ByteSource::AtProblemEnd).
  bool AtProblemEnd() const { return pos_ == end_ && source_->AtProblemEnd(); }

 private:
  bool Refill();

  static constexpr size_t kChunk = 1 << 18;  // bytes read at a time
  ByteSource* source_;
  std::unique_ptr<char[]> chunk_;
  size_t pos_ = 0;
  size_t end_ = 0;
  bool eof_ = false;
  bool failed_ = false;
  int line_number_ = 0;
  std::string line_;
};

}  // namespace footing

#endif  // FOOTING_FIELDS_LINE_READER_H_
