/*
 * Checks one input after FormSniffer has told its form by its content. A UTF-8 byte-order mark
 * adds a note, and UTF-16 ends the check with an error. A deck goes whole to CheckDeck. A JSON
 * file is read problem by problem through JsonDeck: each problem's own faults and warnings are
 * reported where it begins, and the deck lines of a problem without faults go through CheckDeck,
 * each finding rewritten by Placed. InputCheck.none then says why no problem was found, if none
 * was.
 */
#include "check/input_check.h"

#include <cstdlib>
#include <string_view>

#include "deck/catalogue.h"
#include "deck/json_source.h"
#include "deck/problem_reader.h"

namespace footing {
namespace {

// The lines of one problem as a JSON problem runs them: its header, its
// design-data and footing-data lines, then its load lines, and the bars
// line of the existing bars after them.
constexpr int kFirstLoadLine = 4;

// Whether line `n` (from 1) of a problem's deck lines is its bars line.
bool IsBarsLineOf(const std::string& lines, int n) {
  // Skips n - 1 newlines, so for n = 5 the view starts after the fourth. A problem with fewer
  // lines reaches npos and has no bars line there.
  size_t start = 0;
  for (int i = 1; i < n && start != std::string::npos; ++i) {
    start = lines.find('\n', start);
    if (start != std::string::npos) ++start;
  }
  return start != std::string::npos && IsBarsLine(std::string_view(lines).substr(start));
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// `problem 2 ("201")`.
std::string ProblemPlace(const JsonDeck::Read& read) {
  std::string place = "problem " + std::to_string(read.index);
  if (!read.label.empty()) place += " (" + read.label + ")";
  return place;
}

// A finding of the check on a problem's deck lines, placed by the problem
// and the field's key instead of the line and columns.
Finding Placed(const Finding& f, const JsonDeck::Read& read) {
  static constexpr DeckLine kLines[] = {DeckLine::kHeader, DeckLine::kDesign, DeckLine::kFooting};
  Finding out;
  out.severity = f.severity;
  out.message = f.message;
  out.line = read.line;
  out.place = ProblemPlace(read);
  // A finding on the problem's lines as a whole keeps only the problem's place.
  if (f.line < 1) return out;
  const DeckLine line = f.line < kFirstLoadLine          ? kLines[f.line - 1]
                        : IsBarsLineOf(read.lines, f.line) ? DeckLine::kBars
                                                           : DeckLine::kLoad;
  if (line == DeckLine::kLoad) out.place += ", load case " + std::to_string(f.line - 3);
  for (const DeckField& field : CatalogueLine(line)) {
    // The first field whose columns hold the finding's first column names it: column 9 of the
    // design-data line lies in FPC (7-11). A whole-line finding, at column 0, lies before every
    // field and names none.
    if (f.first_column < field.first_column || f.first_column > field.last_column) continue;
    out.place += " " + Quoted(KeyOf(field));
    out.field = std::string(KeyOf(field));
    break;
  }
  return out;
}

// "p.json:3:5: what" as a finding at that line and column.
Finding Stop(const std::string& name, const std::string& error) {
  Finding f;
  f.severity = Severity::kError;
  f.message = error;
  const std::string prefix = name + ":";
  if (error.rfind(prefix, 0) != 0) return f;
  char* end = nullptr;
  const long line = std::strtol(error.c_str() + prefix.size(), &end, 10);
  if (*end != ':') return f;
  const long column = std::strtol(end + 1, &end, 10);
  if (end[0] != ':' || end[1] != ' ') return f;
  f.line = static_cast<int>(line);
  f.place = "column " + std::to_string(column);
  f.message = std::string(end + 2);
  return f;
}

void CheckJson(FormSniffer* input, const std::string& name, const FindingSink& sink, bool notes,
               InputCheck* result) {
  JsonDeck json(input, name, nullptr);
  JsonDeck::Read read;
  for (;;) {
    const JsonDeck::Status status = json.NextRead(&read);
    if (status == JsonDeck::Status::kEnd) break;
    if (status == JsonDeck::Status::kFatal) {
      // Nothing after the point where the file stops being JSON is read.
      sink(Stop(name, json.error()));
      break;
    }
    // Every read counts as a problem, those the run leaves out included; a problem with faults has
    // its deck lines skipped below.
    ++result->problems;
    for (const std::string& fault : read.faults) {
      Finding f{Severity::kError, read.line, 0, 0, "", fault + " (the run leaves the problem out)",
                "", ProblemPlace(read)};
      sink(f);
    }
    for (const std::string& warning : read.warnings) {
      sink(Finding{Severity::kWarning, read.line, 0, 0, "", warning, "", ProblemPlace(read)});
    }
    if (!read.faults.empty()) continue;
    MemorySource lines(read.lines);
    CheckDeck(&lines, [&](const Finding& f) { sink(Placed(f, read)); }, notes);
  }
  // Three problems read and three left out give the second text; none read and none left out give
  // the first.
  if (result->problems == 0 || json.left_out() == result->problems) {
    result->none = json.left_out() == 0 ? "a JSON problem file with no problem in it"
                                        : "a JSON problem file whose problems were all left out";
  }
}

}  // namespace

InputCheck CheckInput(ByteSource* source, const std::string& name, const FindingSink& sink,
                      bool notes) {
  FormSniffer input(source);
  InputCheck result;
  result.form = input.form();
  if (input.byte_order_mark() && notes) {
    sink(Finding{Severity::kNote, 0, 0, 0, "",
                 "the file begins with a UTF-8 byte-order mark, which is passed over", "", ""});
  }
  switch (input.form()) {
    case InputForm::kUtf16: {
      Finding f;
      f.severity = Severity::kError;
      // Cuts the name and the two characters after it, since FormatFinding puts the deck name back
      // in front.
      f.message = Utf16Message(name).substr(name.size() + 2);  // without the name
      sink(f);
      return result;
    }
    case InputForm::kJson:
      CheckJson(&input, name, sink, notes, &result);
      return result;
    case InputForm::kDeck:
      break;
  }
  // Assigns only the DeckCheck part of result, so the form set above is kept.
  static_cast<DeckCheck&>(result) = CheckDeck(&input, sink, notes);
  if (result.problems == 0) result.none = "no line begins with *K72";
  return result;
}

}  // namespace footing
