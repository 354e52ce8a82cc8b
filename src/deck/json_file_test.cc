/*
 * Tests for JsonProblemFile. ReadAll calls Next until it gets kEnd or kFatal, and records each
 * value's starting line, its compact dump and any error. The cases cover one array of problems,
 * values one after another, a UTF-8 byte-order mark, faults that stop the file with their
 * file:line:column messages, and a source whose read fails after its first bytes.
 */
#include "deck/json_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace footing {
namespace {

struct Read {
  std::vector<int> lines;  // where each value begins
  std::vector<std::string> values;
  bool fatal = false;
  std::string error;
};

Read ReadAll(ByteSource* source) {
  JsonProblemFile file(source, "f.json");
  Read r;
  ProblemJson v;
  // The guard of 100 calls stops a reader that never returns kEnd or kFatal, so the test reports a
  // failure instead of hanging.
  for (int guard = 0; guard < 100; ++guard) {
    JsonProblemFile::Status s = file.Next(&v);
    if (s == JsonProblemFile::Status::kEnd) return r;
    // On kFatal the values handed over before the fault stay in r, so a case can count them.
    if (s == JsonProblemFile::Status::kFatal) {
      r.fatal = true;
      r.error = file.error();
      return r;
    }
    r.lines.push_back(file.line());
    // dump() gives compact text, so a pretty-printed "{\n  \"a\": [1,\n 2]\n}" compares as
    // {"a":[1,2]}.
    r.values.push_back(v.dump());
    // index() counts values from 1, so after each value it equals the number read so far.
    EXPECT_EQ(file.index(), static_cast<int>(r.values.size()));
  }
  ADD_FAILURE() << "no end";
  return r;
}

Read ReadAll(const std::string& text) {
  MemorySource source(text);
  return ReadAll(&source);
}

TEST(JsonProblemFile, ArraysAndLines) {
  const struct {
    std::string text;
    std::vector<int> lines;
    std::vector<std::string> values;
  } kCases[] = {
      {"[]", {}, {}},
      {"  [ ]  \n", {}, {}},
      {"", {}, {}},
      {"[{\"a\":1},\n {\"b\": \"}\\\"]\"}]\n", {1, 2}, {"{\"a\":1}", "{\"b\":\"}\\\"]\"}"}},
      // JSON Lines, and objects pretty-printed one after another.
      {"{\"a\":1}\n{\"a\":2}\n", {1, 2}, {"{\"a\":1}", "{\"a\":2}"}},
      {"{\n  \"a\": [1,\n 2]\n}\n\n{\"a\": {}}", {1, 6}, {"{\"a\":[1,2]}", "{\"a\":{}}"}},
      {"\r\n{\"a\":1}\r\n", {2}, {"{\"a\":1}"}},
      {"\xEF\xBB\xBF[{}]", {1}, {"{}"}},
      // Values that are not problems are the caller's to judge.
      {"[1, \"x\", [], null]", {1, 1, 1, 1}, {"1", "\"x\"", "[]", "null"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Read r = ReadAll(c.text);
    EXPECT_FALSE(r.fatal) << r.error;
    // A value's line is where it begins: in "\r\n{\"a\":1}" the value follows a line feed, so its
    // line is 2.
    EXPECT_EQ(r.lines, c.lines);
    EXPECT_EQ(r.values, c.values);
  }
}

// A file that is not JSON cannot be read on; the values before the fault
// have been handed over.
TEST(JsonProblemFile, FaultsStopTheFile) {
  const struct {
    std::string text;
    // This is the number of values Next handed out before kFatal. For example, "[{}, {}" gives
    // both objects and then fails at 1:8, where the ']' is due.
    size_t values_before;
    std::string error;
  } kCases[] = {
      {"[{\"a\": 1 \"b\": 2}]", 0,
       "f.json:1:12: problem 1 is not valid JSON: syntax error while parsing object - unexpected "
       "string literal; expected '}'"},
      {"{\"a\": 1}\n{\"a\": \n", 1,
       "f.json:3:1: problem 2 is not valid JSON: syntax error while parsing value - unexpected "
       "end of input; expected '[', '{', or a literal"},
      {"[{}, {}", 2, "f.json:1:8: the file ends before the ']' that closes the array of problems"},
      {"[{} {}]", 1, "f.json:1:5: expected ',' or ']' after problem 1"},
      {"[{},\n ]", 1, "f.json:2:2: a problem is missing after the ','"},
      {"[{}] {}", 1, "f.json:1:6: text after the ']' that closes the array of problems"},
      {"{} , {}", 1, "f.json:1:4: problem 2 is not valid JSON: unexpected ','"},
      {"[{\"PS\": 1e39}]", 0,
       "f.json:1:2: problem 1 cannot be read: number overflow parsing '1e39'"},
      {"[{\"id\": \"\xFF\"}]", 0,
       "f.json:1:10: problem 1 is not valid JSON: syntax error while parsing value - invalid "
       "string: ill-formed UTF-8 byte; last read: '\"\xFF'"},
      {"[\"" + std::string(JsonProblemFile::kLongestValue, 'x') + "\"]", 0,
       "f.json:1:2: problem 1 is longer than 1 MiB: is a bracket or a quote missing?"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    Read r = ReadAll(c.text);
    EXPECT_TRUE(r.fatal);
    EXPECT_EQ(r.values.size(), c.values_before);
    EXPECT_EQ(r.error, c.error);
  }
}

// A source that gives some bytes, then fails.
class Failing final : public ByteSource {
 public:
  // The first call gives ten bytes: an array with one object and a comma. Every later call returns
  // -1, so Next hands out {"a":1} and then fails while reading past the comma.
  long Read(char* buf, size_t n) override {
    if (given_) return -1;
    given_ = true;
    const std::string text = "[{\"a\": 1},";
    std::copy(text.begin(), text.end(), buf);
    return static_cast<long>(std::min(n, text.size()));
  }
  std::string error() const override { return "Input/output error"; }

 private:
  bool given_ = false;
};

TEST(JsonProblemFile, ReadFailure) {
  Failing source;
  Read r = ReadAll(&source);
  EXPECT_EQ(r.values.size(), 1u);
  // The message names the source's error() instead of a line and column, because read_failed_ is
  // set when Fail builds it.
  EXPECT_EQ(r.error, "cannot read f.json: Input/output error");
}

}  // namespace
}  // namespace footing
