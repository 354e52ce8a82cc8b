// The problems of a JSON problem file, one JSON value at a time: either one
// array of problems,
//
//   [{"problem": "1", ...},
//    {"problem": "2", ...}]
//
// or problems one after another (JSON Lines: one per line; any blanks may
// separate them, so a stream of pretty-printed objects reads as well).
//
// Each value is found by following its brackets and strings, then parsed
// whole by nlohmann/json, so a file of any length is read in constant
// memory. A file that is not valid JSON cannot be read on: the diagnostic
// names the file, the line and column, and which problem of the file it is
// in. So does a value longer than any problem could be (a bracket missing).
// Values that are valid JSON but not problems are for the caller to judge.

#ifndef FOOTING_DECK_JSON_FILE_H_
#define FOOTING_DECK_JSON_FILE_H_

#include <string>
#include <vector>

#include "deck/json_problem.h"
#include "fields/line_reader.h"

namespace footing {

class JsonProblemFile {
 public:
  enum class Status { kValue, kEnd, kFatal };

  // Longest text of one problem: the largest problem, pretty-printed with
  // 25 load cases, is a few kilobytes.
  static constexpr size_t kLongestValue = 1 << 20;

  JsonProblemFile(ByteSource* source, std::string name)
      : source_(source), name_(std::move(name)) {}

  // The next value of the file; kEnd after the last; kFatal when the file
  // cannot be read on (see error()).
  Status Next(ProblemJson* value);

  int line() const { return value_line_; }   // where the last value begins
  int index() const { return index_; }       // its place in the file, from 1
  // The keys the last value gives twice within one object, as faults of
  // the problem: "\"B\" is given twice", "load case 2 \"PS\" is given
  // twice". The value keeps the last of each.
  const std::vector<std::string>& duplicates() const { return duplicates_; }
  const std::string& error() const { return error_; }

 private:
  enum class State { kStart, kArrayFirst, kArrayNext, kAfterArray, kSequence, kDone };

  int Peek();   // the next byte, -1 at the end (or on a read error: see failed_)
  void Take();  // passes over the byte Peek() gave
  void Advance(size_t to);  // passes over the buffered bytes up to `to`
  void SkipBlanks();
  Status Fail(const std::string& what);
  Status Fail(int line, int column, const std::string& what);
  // Reads the text of the value that begins here, and parses it.
  Status Value(ProblemJson* value);
  Status Parse(const std::string& text, int first_column, const std::string& which,
               ProblemJson* value);

  ByteSource* source_;
  std::string name_;
  std::string buffer_;
  size_t pos_ = 0;
  bool at_end_ = false;
  bool read_failed_ = false;
  int line_ = 1;  // of the next byte
  int column_ = 1;
  State state_ = State::kStart;
  int value_line_ = 0;
  int index_ = 0;
  std::vector<std::string> duplicates_;
  std::string error_;
};

}  // namespace footing

#endif  // FOOTING_DECK_JSON_FILE_H_
