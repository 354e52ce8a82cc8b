#include "deck/json_file.h"

#include <algorithm>
#include <set>
#include <type_traits>
#include <vector>

namespace footing {
namespace {

// Bytes read from the source at a time.
constexpr size_t kChunk = 1 << 16;

// The UTF-8 byte-order mark some editors put at the start of a file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// What nlohmann/json says, without its exception name and its position
// (which counts within the value, not the file):
// "[json.exception.parse_error.101] parse error at line 1, column 11: syntax
// error ..." -> "syntax error ...".
// Builds the value as nlohmann/json's own parser does, but keeps the first
// fault instead of throwing it.
class FaultKeepingParser : public nlohmann::detail::json_sax_dom_parser<ProblemJson> {
 public:
  explicit FaultKeepingParser(ProblemJson* value)
      : json_sax_dom_parser(*value, /*allow_exceptions=*/false) {}

  // Hides the base's: sax_parse calls it on this type.
  template <class Exception>
  bool parse_error(std::size_t position, const std::string& /*last_token*/,
                   const Exception& ex) {
    if (!fault_) {
      fault_ = true;
      what_ = ex.what();
      if constexpr (std::is_same_v<Exception, nlohmann::detail::parse_error>) {
        syntax_ = true;
        byte_ = ex.byte;
      } else {
        byte_ = position;
      }
    }
    return false;
  }

  bool fault() const { return fault_; }
  bool fault_is_syntax() const { return syntax_; }
  size_t byte() const { return byte_; }
  const std::string& what() const { return what_; }
  const std::vector<std::string>& duplicates() const { return duplicates_; }

  // The value is built as the base builds it; beside it, the keys of each
  // object open are kept, and the places of the arrays' elements, so that a
  // key given twice is named where it is (the value keeps the last alone).
  using Base = nlohmann::detail::json_sax_dom_parser<ProblemJson>;
  bool start_object(std::size_t n) {
    Element();
    open_.push_back({true, {}, 0});
    return Base::start_object(n);
  }
  bool end_object() {
    open_.pop_back();
    return Base::end_object();
  }
  bool start_array(std::size_t n) {
    Element();
    open_.push_back({false, {}, 0});
    return Base::start_array(n);
  }
  bool end_array() {
    open_.pop_back();
    return Base::end_array();
  }
  bool key(std::string& name) {
    if (!open_.back().keys.insert(name).second) {
      duplicates_.push_back(Place() + ProblemJson(name).dump(-1, ' ', false,
                                                            ProblemJson::error_handler_t::replace) +
                            " is given twice");
    }
    return Base::key(name);
  }
  bool null() { return Element(), Base::null(); }
  bool boolean(bool v) { return Element(), Base::boolean(v); }
  bool number_integer(std::int64_t v) { return Element(), Base::number_integer(v); }
  bool number_unsigned(std::uint64_t v) { return Element(), Base::number_unsigned(v); }
  bool number_float(float v, const std::string& text) {
    return Element(), Base::number_float(v, text);
  }
  bool string(std::string& v) { return Element(), Base::string(v); }

 private:
  // An object or array open, and its keys or its elements so far.
  struct Open {
    bool object;
    std::set<std::string> keys;
    int elements;
  };
  void Element() {
    if (!open_.empty() && !open_.back().object) ++open_.back().elements;
  }
  // "load case 2 " within the load cases of a problem (an array within the
  // problem's object); nothing at the problem's own level.
  std::string Place() const {
    if (open_.size() >= 3 && !open_[open_.size() - 2].object) {
      return "load case " + std::to_string(open_[open_.size() - 2].elements) + " ";
    }
    return "";
  }

  std::vector<Open> open_;
  std::vector<std::string> duplicates_;
  bool fault_ = false;
  bool syntax_ = false;
  size_t byte_ = 0;
  std::string what_;
};

std::string Detail(const std::string& what) {
  std::string d = what;
  if (d.starts_with("[json.exception.")) d.erase(0, d.find("] ") + 2);
  if (d.starts_with("parse error")) {
    const size_t colon = d.find(": ");
    if (colon != std::string::npos) d.erase(0, colon + 2);
  }
  return d;
}

}  // namespace

int JsonProblemFile::Peek() {
  if (pos_ < buffer_.size()) return static_cast<unsigned char>(buffer_[pos_]);
  if (at_end_) return -1;
  buffer_.resize(kChunk);
  const long n = source_->Read(buffer_.data(), buffer_.size());
  pos_ = 0;
  if (n <= 0) {
    buffer_.clear();
    at_end_ = true;
    read_failed_ = n < 0;
    return -1;
  }
  buffer_.resize(static_cast<size_t>(n));
  return static_cast<unsigned char>(buffer_[0]);
}

void JsonProblemFile::Take() {
  if (buffer_[pos_++] == '\n') {
    ++line_;
    column_ = 1;
  } else {
    ++column_;
  }
}

void JsonProblemFile::Advance(size_t to) {
  for (; pos_ < to; ++pos_) {
    if (buffer_[pos_] == '\n') {
      ++line_;
      column_ = 1;
    } else {
      ++column_;
    }
  }
}

void JsonProblemFile::SkipBlanks() {
  while (IsBlank(Peek())) Take();
}

JsonProblemFile::Status JsonProblemFile::Fail(const std::string& what) {
  return Fail(line_, column_, what);
}

JsonProblemFile::Status JsonProblemFile::Fail(int line, int column, const std::string& what) {
  state_ = State::kDone;
  if (read_failed_) {
    error_ = "cannot read " + name_ + ": " + source_->error();
  } else {
    error_ = name_ + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + what;
  }
  return Status::kFatal;
}

JsonProblemFile::Status JsonProblemFile::Next(ProblemJson* value) {
  if (state_ == State::kStart) {
    for (char c : kByteOrderMark) {
      if (Peek() != static_cast<unsigned char>(c)) break;
      ++pos_;
    }
    SkipBlanks();
    if (Peek() == '[') {
      Take();
      state_ = State::kArrayFirst;
    } else {
      state_ = State::kSequence;
    }
  }
  SkipBlanks();
  switch (state_) {
    case State::kStart:
    case State::kDone:
      return error_.empty() ? Status::kEnd : Status::kFatal;
    case State::kSequence:
      if (Peek() < 0) {
        if (read_failed_) return Fail("");
        state_ = State::kDone;
        return Status::kEnd;
      }
      return Value(value);
    case State::kArrayFirst:
      if (Peek() == ']') {
        Take();
        state_ = State::kAfterArray;
        return Next(value);
      }
      state_ = State::kArrayNext;
      return Value(value);
    case State::kArrayNext:
      if (Peek() == ']') {
        Take();
        state_ = State::kAfterArray;
        return Next(value);
      }
      if (Peek() != ',') {
        if (Peek() < 0) return Fail("the file ends before the ']' that closes the array of problems");
        return Fail("expected ',' or ']' after problem " + std::to_string(index_));
      }
      Take();
      SkipBlanks();
      if (Peek() == ']') return Fail("a problem is missing after the ','");
      return Value(value);
    case State::kAfterArray:
      if (Peek() >= 0) return Fail("text after the ']' that closes the array of problems");
      if (read_failed_) return Fail("");
      state_ = State::kDone;
      return Status::kEnd;
  }
  return Status::kEnd;
}

JsonProblemFile::Status JsonProblemFile::Value(ProblemJson* value) {
  ++index_;
  value_line_ = line_;
  const int first_column = column_;
  const std::string which = "problem " + std::to_string(index_);
  if (Peek() < 0) return Fail("the file ends where " + which + " should begin");

  // The extent of the value: to the bracket that closes its first one, or
  // the quote that closes its string, or the end of a bare word or number.
  // The bytes are looked at where they lie, and taken in runs.
  std::string text;
  int depth = 0;
  bool in_string = false;
  bool escaped = false;
  bool done = false;
  const bool bare = Peek() != '{' && Peek() != '[' && Peek() != '"';
  while (!done && Peek() >= 0) {
    size_t i = pos_;
    for (; i < buffer_.size() && !done; ++i) {
      const char c = buffer_[i];
      if (bare) {
        if (IsBlank(c) || c == ',' || c == ']' || c == '}' || c == '[' || c == '{' || c == '"') {
          done = true;
          break;  // not part of the value
        }
      } else if (in_string) {
        if (escaped) {
          escaped = false;
        } else if (c == '\\') {
          escaped = true;
        } else if (c == '"') {
          in_string = false;
          done = depth == 0;  // the value is a string
        }
      } else if (c == '"') {
        in_string = true;
      } else if (c == '{' || c == '[') {
        ++depth;
      } else if ((c == '}' || c == ']') && --depth == 0) {
        done = true;
      }
    }
    text.append(buffer_, pos_, i - pos_);
    Advance(i);
    if (text.size() > kLongestValue) {
      return Fail(value_line_, first_column,
                  which + " is longer than " + std::to_string(kLongestValue >> 20) +
                      " MiB: is a bracket or a quote missing?");
    }
  }
  if (read_failed_) return Fail("");
  if (text.empty()) {  // a ',', ']' or '}' where a value should begin
    return Fail(which + " is not valid JSON: unexpected '" + static_cast<char>(Peek()) + "'");
  }
  return Parse(text, first_column, which, value);
}

JsonProblemFile::Status JsonProblemFile::Parse(const std::string& text, int first_column,
                                               const std::string& which, ProblemJson* value) {
  // Parsed without exceptions: the fault comes to the handler, which keeps
  // it (the WebAssembly build of the page cannot catch an exception).
  FaultKeepingParser parser(value);
  const bool parsed = ProblemJson::sax_parse(text, &parser) && !parser.fault();
  duplicates_ = parser.duplicates();
  if (!parsed) {
    *value = ProblemJson();
    if (!parser.fault_is_syntax()) {
      return Fail(value_line_, first_column, which + " cannot be read: " + Detail(parser.what()));
    }
    // The position of the fault in the file: the value's start plus the
    // lines and columns up to the byte nlohmann/json stopped at.
    const size_t at = std::min(parser.byte() > 0 ? parser.byte() - 1 : 0, text.size());
    int line = value_line_;
    int column = first_column;
    for (size_t i = 0; i < at; ++i) {
      if (text[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    return Fail(line, column, which + " is not valid JSON: " + Detail(parser.what()));
  }
  return Status::kValue;
}

}  // namespace footing
