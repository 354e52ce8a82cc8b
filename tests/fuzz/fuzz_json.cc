// libFuzzer target: JSON problem files, built from the input's bytes, run
// through every writer.
//
// A byte-level fuzzer seldom gets past the JSON syntax to the fields of a
// problem, so this one builds the JSON text itself, the input's bytes
// choosing as it goes (FuzzedDataProvider): the problems of a file (as an
// array, or one object after another), each begun from a good problem and
// then changed: a member set to a value of any JSON type (null, true and
// false, whole numbers to the 64-bit limits, reals to beyond a float,
// texts short and long, ASCII and not, with a character of several bytes
// astride any byte, with markup, arrays and objects), removed, or given
// twice; a key the file may not hold. The keys are the real ones: the
// deck field catalogue's names (deck/catalogue.h) and the JSON form's own
// ("problem", "title", "kind", "mode", "method", "loads"; "group", "id").
// Good problems come before and after, so that a fault meets a report
// already begun. Now and then the text is cut short or a byte of it
// changed. An input that begins with '[' or '{' is taken as the JSON text
// itself, so that a finding can be kept as the file that shows it: with
// FUZZ_JSON_TEXT=FILE in the environment, the text built from an input is
// written to FILE before it is run.
//
// Each file is run through the report, the JSON Lines, the CSV table and
// the HTML page, and what they write is checked (every_writer.h): valid
// JSON Lines, a CSV row per record, the page whole and the same streamed
// and in memory, with no markup of the input in it; and the file, its deck,
// that deck as JSON and back give one report.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "deck/catalogue.h"
#include "deck/json_problem.h"
#include "every_writer.h"

namespace {

// The most problems of a file, members changed in a problem, load cases
// (NLC's range and one more), and levels of arrays and objects in a value.
constexpr int kMostProblems = 6;
constexpr int kMostChanges = 8;
constexpr int kMostLoads = 26;
constexpr int kMostDepth = 3;
// The most characters of a long text, and where a title's columns end.
constexpr size_t kLongestText = 300;
constexpr size_t kTitleColumns = 72;

// Markup a text may carry: a tag of its own, a script, an attribute
// breaking out of its quotes; and the names of its tags and attributes,
// none of which may come through into a page as markup.
const char* const kMarkupTexts[] = {"<x-fuzz>", "<script>alert(1)</script>",
                                    "<img src=x onerror=alert(1)>", "\" x-fuzz-attr=\"1",
                                    "' x-fuzz-attr='1", "</title><x-fuzz>", "&amp;&lt;"};
constexpr std::string_view kMarkupNames[] = {"x-fuzz", "script", "img", "onerror", "x-fuzz-attr"};

// Characters of two, three and four bytes, and a control character.
const char* const kWideCharacters[] = {"\u00e9", "\u00ff", "\u20ac", "\u6761", "\U0001F600",
                                       "\\u00e9", "\\ud83d\\ude00", "\\u0000", "\\u001b"};

// Numbers as JSON text: the edges a reader must take or refuse.
const char* const kNumberTexts[] = {
    "0",      "-0",      "1",        "-1",      "0.5",     "1e39",     "-1e39",
    "1e-46",  "3.4028235e38", "1.4e-45", "9223372036854775807", "-9223372036854775808",
    "18446744073709551615", "18446744073709551616", "1e308", "2.5", "99999", "0.001",
};

const std::string_view kProblemKeysOfJson[] = {"problem", "title", "kind", "mode", "method",
                                               "loads"};
const std::string_view kLoadKeysOfJson[] = {"group", "id"};

struct Keys {
  std::vector<std::string> problem;  // of a problem, "loads" included
  std::vector<std::string> load;     // of a load case
  std::vector<std::string> other;    // the catalogue's names no JSON problem takes
};

const Keys& TheKeys() {
  static const Keys keys = [] {
    Keys k;
    for (std::string_view key : kProblemKeysOfJson) k.problem.emplace_back(key);
    for (std::string_view key : kLoadKeysOfJson) k.load.emplace_back(key);
    for (const footing::DeckField& f : footing::Catalogue()) {
      const bool load = f.line == footing::DeckLine::kLoad;
      std::vector<std::string>& into =
          !footing::IsNumber(f) ? k.other : load ? k.load : k.problem;
      into.emplace_back(footing::IsNumber(f) ? footing::KeyOf(f) : f.name);
    }
    return k;
  }();
  return keys;
}

// A good problem and load case to begin from: a spread footing design, a
// pile investigation.
const char* const kGoodProblems[] = {
    R"({"problem": "201", "title": "ABUTMENT FOOTING", "kind": "spread", "mode": "design",
"method": "load-factor", "FPC": 3.5, "FY": 60, "WTS": 0.12, "ASP": 5, "CL": 3, "B": 6, "D": 6,
"T": 1.5, "BC": 2, "DC": 3, "HS": 3, "DB": 0.5, "DD": 0.5, "DT": 0.25, "RBD": 1.5, "RDB": 1.5,
"loads": [{"group": "1", "id": "DL", "PS": 300, "MLS": 100, "PF": 420, "MLF": 140},
{"group": "2", "id": "W", "PS": 350, "MTS": 200, "VTS": 10, "MLS": 300, "VLS": 15, "PF": 450,
"MTF": 260, "VTF": 13, "MLF": 390, "VLF": 20}]})",
    R"({"problem": 502, "title": "PILE INVESTIGATION", "kind": "pile", "mode": "investigate",
"method": "service-load", "FPC": 3, "FY": 40, "P1MAX": 70, "B": 11.5, "D": 8.5, "T": 3.5,
"BC": 3, "DC": 3, "HS": 2, "NP": 10, "BP": 1.5, "DP": 3,
"loads": [{"group": "1", "id": "DL", "PS": 450, "MLS": 250, "PF": 630, "MLF": 350}]})",
};
const char kGoodLoad[] = R"({"group": "1", "id": "DL+L", "PS": 520, "MTS": 60, "MLS": 150})";

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

class Builder {
 public:
  explicit Builder(FuzzedDataProvider* in) : in_(*in) {}

  std::string File() {
    std::vector<std::string> problems;
    const int n = in_.ConsumeIntegralInRange(0, kMostProblems);
    for (int i = 0; i < n; ++i) problems.push_back(Problem());
    // Good problems before and after.
    if (in_.ConsumeBool()) problems.insert(problems.begin(), Good());
    if (in_.ConsumeBool()) problems.push_back(Good());
    const bool array = in_.ConsumeBool();
    std::string text = array ? "[" : "";
    for (size_t i = 0; i < problems.size(); ++i) {
      if (i > 0) text += array ? ",\n" : "\n";
      text += problems[i];
    }
    if (array) text += "]";
    text += "\n";
    Damage(&text);
    return text;
  }

 private:
  std::string Good() { return kGoodProblems[in_.ConsumeIntegralInRange<size_t>(0, 1)]; }

  // A good problem, its members changed: a member is added after the
  // others; a JSON object with a key twice keeps both here.
  std::string Problem() {
    std::string text = Good();
    text.pop_back();  // its closing brace
    const int changes = in_.ConsumeIntegralInRange(0, kMostChanges);
    for (int i = 0; i < changes; ++i) {
      const std::string key = Key(TheKeys().problem);
      text += ", " + JsonString(key) + ": " + (key == "loads" ? Loads() : Value(0));
    }
    return text + "}";
  }

  const std::string& Pick(const std::vector<std::string>& from) {
    return from[in_.ConsumeIntegralInRange<size_t>(0, from.size() - 1)];
  }

  std::string Key(const std::vector<std::string>& ours) {
    switch (in_.ConsumeIntegralInRange(0, 9)) {
      case 0:
        return Pick(TheKeys().other);
      case 1:
        return in_.ConsumeRandomLengthString(kLongestText);
      default:
        return Pick(ours);
    }
  }

  std::string Loads() {
    if (in_.ConsumeIntegralInRange(0, 7) == 0) return Value(0);
    const int n = in_.ConsumeIntegralInRange(0, kMostLoads);
    std::string text = "[";
    for (int i = 0; i < n; ++i) {
      if (i > 0) text += ", ";
      std::string load = kGoodLoad;
      load.pop_back();
      for (int c = in_.ConsumeIntegralInRange(0, 2); c > 0; --c) {
        load += ", " + JsonString(Key(TheKeys().load)) + ": " + Value(0);
      }
      text += in_.ConsumeIntegralInRange(0, 15) == 0 ? Value(0) : load + "}";
    }
    return text + "]";
  }

  std::string Value(int depth) {
    switch (in_.ConsumeIntegralInRange(0, 12)) {
      case 0: return "null";
      case 1: return in_.ConsumeBool() ? "true" : "false";
      case 2: return std::to_string(in_.ConsumeIntegral<int64_t>());
      case 3: return std::to_string(in_.ConsumeIntegralInRange(-30, 100));
      case 4: return in_.PickValueInArray(kNumberTexts);
      case 5: return std::to_string(in_.ConsumeFloatingPointInRange(-1000.0f, 1000.0f));
      case 6: return JsonString(std::to_string(in_.ConsumeIntegralInRange(0, 30)));
      case 7: return Astride();
      case 8: return JsonString(in_.PickValueInArray(kMarkupTexts));
      case 9: return JsonString(in_.ConsumeRandomLengthString(kLongestText));
      case 10: return Code();
      case 11: return depth < kMostDepth ? "[" + Value(depth + 1) + ", " + Value(depth + 1) + "]"
                                         : "[]";
      default:
        return depth < kMostDepth ? "{" + JsonString(Key(TheKeys().problem)) + ": " +
                                        Value(depth + 1) + "}"
                                  : "{}";
    }
  }

  // A text with a character of several bytes placed astride any byte, the
  // 24th and 25th a message's excerpt cuts at included.
  std::string Astride() {
    const size_t before = in_.ConsumeIntegralInRange<size_t>(0, kTitleColumns + 8);
    std::string text(before, 'a');
    text += in_.PickValueInArray(kWideCharacters);
    text += std::string(in_.ConsumeIntegralInRange<size_t>(0, 8), 'b');
    return "\"" + text + "\"";
  }

  // The words of the codes, and the load groups.
  std::string Code() {
    static const std::vector<std::string> codes = [] {
      std::vector<std::string> all = {"1", "2", "3", "4", "5", "A", "a", "6", ""};
      for (std::string_view key : {"kind", "mode", "method"}) {
        for (const footing::CodeWord& w : footing::CodeWordsOf(key)) {
          all.emplace_back(w.word);
          all.emplace_back(w.letter);
        }
      }
      return all;
    }();
    return JsonString(Pick(codes));
  }

  // Now and then, the text cut short or a byte of it changed.
  void Damage(std::string* text) {
    if (text->empty()) return;
    switch (in_.ConsumeIntegralInRange(0, 15)) {
      case 0:
        text->resize(in_.ConsumeIntegralInRange<size_t>(0, text->size() - 1));
        break;
      case 1:
        (*text)[in_.ConsumeIntegralInRange<size_t>(0, text->size() - 1)] =
            static_cast<char>(in_.ConsumeIntegral<uint8_t>());
        break;
      default:
        break;
    }
  }

  FuzzedDataProvider& in_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string json;
  if (!bytes.empty() && (bytes.front() == '[' || bytes.front() == '{')) {
    json = bytes;
  } else {
    FuzzedDataProvider in(data, size);
    json = Builder(&in).File();
    if (const char* keep = std::getenv("FUZZ_JSON_TEXT")) std::ofstream(keep, std::ios::binary) << json;
  }
  const footing_fuzz::EveryWriter run = footing_fuzz::RunThroughEveryWriter(json, "fuzz.json");
  footing_fuzz::CheckEveryWriter(run, kMarkupNames);
  footing_fuzz::CheckDeckRoundTrip(json, run);
  return 0;
}
