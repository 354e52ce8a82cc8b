// One JSON value written forward as text, for the JSON Lines results: the
// writer calls BeginObject, Key, Number, ... in the order the text runs, and
// the commas, colons and quotes are put in between. Nothing is kept but the
// text itself, so a result is written as it is walked.
//
// Numbers are the program's own floats, written in the shortest form that
// reads back to the same 32-bit float, exactly as std::to_chars(float) writes
// it (not the report's rounding): 0.1f is "0.1", 14.5f is "14.5", 1e-07f is
// "1e-07", 1e+06f is "1e+06". A float that is not finite is written as
// null, and the place and the value are kept as a note ("result.lower.VB is
// not a finite number (inf)") for the record's messages.
//
// Strings from the deck (titles, problem numbers, load identifiers) may hold
// any bytes: each byte is taken as the Latin-1 character of its value, and
// nlohmann/json escapes the result with every character outside ASCII
// written as \u00XX, so the text is plain ASCII and valid JSON, and the
// bytes come back with Python's s.encode("latin-1"). Names of members are
// the program's own, plain ASCII, and are written as they are.

#ifndef FOOTING_EXPORT_JSON_TEXT_H_
#define FOOTING_EXPORT_JSON_TEXT_H_

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace footing {

// The name of a member: at most 15 characters, kept in a block of fixed
// size so that it is copied whole, in one move.
struct Name {
  static constexpr size_t kBlock = 16;
  char text[kBlock] = {};
  uint8_t size = 0;

  constexpr Name() = default;
  // A name written in the code is made when the program is compiled.
  template <size_t N>
  consteval Name(const char (&name)[N]) : Name(std::string_view(name, N - 1)) {}
  explicit constexpr Name(std::string_view name) {
    if (name.size() >= kBlock) std::abort();  // at compile time: no such name compiles
    for (size_t i = 0; i < name.size(); ++i) text[i] = name[i];
    size = static_cast<uint8_t>(name.size());
  }
  std::string_view view() const { return std::string_view(text, size); }
};

class JsonText {
 public:
  JsonText();

  // The text written since the last Clear: one value, or several lines of
  // JSON Lines.
  std::string_view text() const { return std::string_view(buf_.get(), len_); }
  size_t size() const { return len_; }
  // Starts afresh; the room already taken is kept.
  void Clear();
  // Ends the value just written with a line feed: the next one starts a new
  // line of JSON Lines.
  void EndLine() { Put('\n'); }

  void BeginObject() { Open('{', false); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('[', true); }
  void EndArray() { Close(']'); }
  // The name of the next member of the object being written: plain ASCII,
  // one of the program's own.
  void Key(const Name& name) {
    Frame& f = frames_[depth_];
    f.key = name;
    char* p = Room(Name::kBlock + kKeyMarks);
    char* const start = p;
    if (f.count++ > 0) *p++ = ',';
    *p++ = '"';
    std::memcpy(p, name.text, Name::kBlock);  // the whole block; the name's size counts
    p += name.size;
    *p++ = '"';
    *p++ = ':';
    len_ += static_cast<size_t>(p - start);
  }

  // Both write the same text; they differ in the order they try the ways
  // to it. Number: a float read from the deck, or taken from one by a few
  // steps (a load, a dimension): most are short decimals. Computed: a float
  // the method worked out (a pressure, a capacity, a ratio): most have all
  // their digits, and many come back within a record.
  void Number(float value);
  void Computed(float value);
  void Integer(int64_t value);
  void Bool(bool value);
  void Null();
  // Bytes of the deck, each a Latin-1 character.
  void Text(std::string_view bytes);
  // The program's own text in UTF-8 (a formula set with its signs), as a
  // JSON string in ASCII (the signs as \u escapes).
  void Utf8(std::string_view text);
  static std::string Utf8Json(std::string_view text);
  // A value already written as JSON (by Utf8Json), copied as it is.
  void Json(std::string_view serialized) {
    BeginValue();
    Put(serialized);
  }
  // One of the program's own words ("designed", "MAX.P1", "kip-ft"): plain
  // ASCII with nothing to escape, written as it is.
  void Word(std::string_view word) {
    BeginValue();
    char* p = Room(word.size() + 2);
    char* const start = p;
    *p++ = '"';
    for (char c : word) *p++ = c;  // a few characters: no call to memcpy
    *p++ = '"';
    len_ += static_cast<size_t>(p - start);
  }

  // null where a number has no value the writer will give, with a note
  // for the record's messages: "<path> is null: <why>".
  void NullBecause(std::string_view why);

  // Notes on the numbers written as null because they were not finite, or
  // by NullBecause, since the last TakeNotes.
  std::vector<std::string> TakeNotes();

 private:
  // An object or array being written: the member or element now written.
  struct Frame {
    bool array = false;
    int count = 0;  // elements or members begun
    Name key;       // the member now written (objects)
  };
  // The comma before an element of an array.
  void BeginValue() {
    Frame& f = frames_[depth_];
    if (f.array && f.count++ > 0) Put(',');
  }
  void Open(char bracket, bool array) {
    BeginValue();
    Put(bracket);
    if (depth_ + 1 >= kMaxDepth) std::abort();  // no record nests this deep
    frames_[++depth_] = Frame{array, 0, {}};
  }
  void Close(char bracket) {
    --depth_;
    Put(bracket);
  }
  std::string Path() const;

  // Room for n more characters, returned where they go; Put adds them.
  char* Room(size_t n) {
    if (len_ + n > cap_) Grow(len_ + n);
    return buf_.get() + len_;
  }
  void Grow(size_t need);
  void Put(const char* text, size_t n) {
    std::memcpy(Room(n), text, n);
    len_ += n;
  }
  void Put(std::string_view text) { Put(text.data(), text.size()); }
  void Put(char c) {
    *Room(1) = c;
    ++len_;
  }

  // The texts of the floats last written the long way (std::to_chars), by
  // their bits: a record repeats its computed values (a load case that
  // governs several rows, a check's demand and capacity), and the long way
  // is the dearest part of a record.
  static constexpr uint32_t kNoBits = 0xFFFFFFFFu;  // a NaN: never looked up
  static constexpr size_t kLongestFloat = 16;       // "-1.1754944e-38" and the like
  static constexpr int kRememberedBits = 10;        // 1024 texts
  struct Remembered {
    uint32_t bits = kNoBits;
    uint8_t size = 0;
    char text[kLongestFloat];
  };
  // The slow ways of Number, kept out of it so that its common way stays
  // short: a text not remembered yet, and a value that is not finite.
  Remembered& RememberedOf(float value, uint32_t* bits);
  [[gnu::noinline]] void Remember(float value, uint32_t bits, Remembered* r);
  [[gnu::noinline]] void NotFinite(float value);

  static constexpr size_t kKeyMarks = 4;  // ,"":
  std::unique_ptr<char[]> buf_;
  size_t len_ = 0;
  size_t cap_ = 0;
  std::unique_ptr<Remembered[]> remembered_;
  // The objects and arrays open, frames_[1] the outermost: frames_[0]
  // stands for the place of the whole value.
  static constexpr int kMaxDepth = 8;  // a record nests four deep: {"input":{"loads":[{
  std::array<Frame, kMaxDepth> frames_{};
  int depth_ = 0;
  std::vector<std::string> notes_;
};

// The text of `bytes` as a JSON string, quotes included, as Text writes it.
std::string JsonString(std::string_view bytes);

// The shortest text that reads back to the same float, as std::to_chars
// writes it, at `out` (room for kFloatChars); returns its end. The value
// must be finite.
inline constexpr size_t kFloatChars = 32;
char* WriteFloat(float value, char* out);

// The same as a string; "null" when the value is not finite.
std::string FloatText(float value);

}  // namespace footing

#endif  // FOOTING_EXPORT_JSON_TEXT_H_
