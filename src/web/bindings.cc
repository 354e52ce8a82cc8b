// The engine as the web page sees it: the functions of the module made by
// createFootingEngine(). Bytes (a deck, a report) pass as Uint8Array; a
// string given for bytes is taken as its UTF-8 bytes.
//
//   run(deck, deckName, clock) -> {report, status, message, leftOut}
//     deck      the bytes of the deck file
//     deckName  the name of the deck in diagnostics and in the HTML page
//     clock     seconds since 1970-01-01 00:00:00 UTC, shown as UTC; or
//               "now", the local date and time (see web_run.h)
//     report    the bytes of the report: what the batch program writes into
//               the report file for the same deck and clock
//     status    the batch program's exit status: 0, 1 for a clock that
//               names no moment, 3 for a deck field that is not a number
//               or problems of a JSON problem file left out
//     message   the diagnostic of a failure ("" when status is 0); for
//               problems left out, each with its faults, then the count
//     leftOut   the problems of a JSON problem file left out, the others
//               having run
//
//   runWith(deck, deckName, clock, parts, focus) -> the same, and as
//     `parts` asks (bits: 1 problems, 2 json, 4 html):
//     problems  [{line, outcome, passed, summary, json, section}]: how each
//               problem ended, whether it has results and passed every
//               check, its summary values ({B, D, T, ratio}: the footing in
//               ft and P1/PA; null without results), its JSON record and
//               its section of the HTML report (summary card, messages,
//               checks, drawings); with a focus above 0, the focus-th
//               problem's alone (the others' are "")
//     json      the text `--json` writes;  html  the page `--html` writes
//
//   check(deck, deckName) -> {problems, error, findings: [{line, firstColumn,
//     lastColumn, field, severity, message, text}]}: what `footing check -v`
//     finds in a deck or a JSON problem file (told apart by content, as the
//     run tells them), `text` formatted as it prints it; a finding of a JSON
//     problem has no columns, its `field` the key
//
//   formFields() -> [{key, name, label, caption, line, load, first, last,
//   width,
//     format, unit, fallback, range, choices: [{value, text}], blank, help}]
//   linesOfForm(formJson) -> {ok, lines, marks: [{key, load, severity,
//     message}], idle: [key]}          (web_form.h)
//   formsOfDeck(deck, deckName, focus) -> {problems: [{line, label, title,
//     form, why}], error}: with a focus above 0, the focus-th problem's form
//     alone (the others' are "")        (web_form.h)
//   loadCases() -> {least, most}: the rows the load-case table may have
//   inputForm(deck) -> "deck" or "json": the form of an input, told by its
//     content as the batch program tells it (deck/input_form.h)
//   pageStyle() -> the HTML report's style sheet (screen and print);
//   drawingDefs() -> the SVG definitions its drawings refer to
//
// The bindings are embind's: the calls take and return JavaScript values
// with their types checked, and the page needs no hand-written memory
// management. Every rule is in the C++ below them; the page only moves
// values.
//
// No call throws a C++ exception into the page, where it would arrive as a
// bare number: the engine is written not to throw, and should anything
// still (memory that runs out, a fault of the program), the call throws a
// JavaScript Error that says in words what stopped it. This file alone is
// compiled with exceptions (CMakeLists.txt), to catch them at the edge.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cfloat>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "check/deck_check.h"
#include "check/finding.h"
#include "check/input_check.h"
#include "deck/catalogue.h"
#include "deck/deck_reader.h"
#include "deck/input_form.h"
#include "draw/drawings.h"
#include "draw/svg.h"
#include "fields/line_reader.h"
#include "html/problem_page.h"
#include "solve/run.h"
#include "web/web_form.h"
#include "web/web_run.h"

// The reals of the engine are 32-bit floats evaluated as written, here as in
// the batch program. Wasm has no excess precision; fast math would reorder.
#ifdef __FAST_MATH__
#error "the engine must not be compiled with fast math"
#endif
static_assert(FLT_EVAL_METHOD == 0,
              "floats must be evaluated in their own precision");

namespace footing {
namespace {

using emscripten::val;

const char kNow[] = "now";

// What stopped a call, as a JavaScript Error the page can show.
[[noreturn]] void Stopped(const char *call, const std::string &why) {
  val::global("Error")
      .new_(std::string("the engine stopped in ") + call + ": " + why)
      .throw_();
}

// The call `f`, its exceptions told in words.
template <typename F> auto Guarded(const char *call, F &&f) -> decltype(f()) {
  try {
    return std::forward<F>(f)();
  } catch (const std::bad_alloc &) {
    Stopped(call, "it ran out of memory");
  } catch (const std::exception &e) {
    Stopped(call, std::string("an error inside the engine: ") + e.what());
  } catch (...) {
    Stopped(call, "an error inside the engine");
  }
}

// The run clock the caller asked for; nullopt, with the reason, for anything
// that is neither "now" nor a moment in range.
std::optional<std::tm> ClockFromValue(const val &clock, std::string *error) {
  if (clock.isString() && clock.as<std::string>() == kNow)
    return ClockNow();
  if (clock.isNumber())
    return ClockAtEpoch(clock.as<double>(), error);
  *error = BadClockMessage();
  return std::nullopt;
}

// Text whose bytes are not UTF-8 (a deck's title may hold any byte) as
// bytes, the way the report goes.
val Bytes(const std::string &text) {
  const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
  // A copy owned by JavaScript: the view into wasm memory dies with `text`.
  return val::global("Uint8Array")
      .new_(emscripten::typed_memory_view(text.size(), bytes));
}

val RunWith(const std::string &deck, const std::string &deck_name,
            const val &clock, unsigned parts, int focus) {
  WebRun run;
  std::string error;
  if (std::optional<std::tm> t = ClockFromValue(clock, &error)) {
    run = RunDeck(deck, deck_name, *t, parts, focus);
  } else {
    run.status = kExitUsage;
    run.message = error;
  }
  val result = val::object();
  result.set("report", Bytes(run.report));
  result.set("status", run.status);
  result.set("message", run.message);
  result.set("leftOut", run.left_out);
  if (parts & kWebProblems) {
    val problems = val::array();
    for (const WebProblem &p : run.problems) {
      val v = val::object();
      v.set("line", p.line);
      v.set("outcome", p.outcome);
      v.set("passed", p.passed);
      if (p.has_results) {
        val summary = val::object();
        summary.set("B", p.B);
        summary.set("D", p.D);
        summary.set("T", p.T);
        summary.set("ratio", p.ratio);
        v.set("summary", summary);
      } else {
        v.set("summary", val::null());
      }
      v.set("json", p.json);
      v.set("section", p.section);
      problems.call<void>("push", v);
    }
    result.set("problems", problems);
  }
  if (parts & kWebJson)
    result.set("json", Bytes(run.json));
  if (parts & kWebHtml)
    result.set("html", Bytes(run.html));
  return result;
}

val Run(const std::string &deck, const std::string &deck_name,
        const val &clock) {
  return RunWith(deck, deck_name, clock, kWebReport, 0);
}

val Check(const std::string &deck, const std::string &deck_name) {
  val findings = val::array();
  MemorySource source(deck);
  const InputCheck checked = CheckInput(
      &source, deck_name,
      [&](const Finding &f) {
        val v = val::object();
        v.set("line", f.line);
        v.set("firstColumn", f.first_column);
        v.set("lastColumn", f.last_column);
        v.set("field", f.field);
        v.set("severity", std::string(SeverityName(f.severity)));
        v.set("message", f.message);
        v.set("text", FormatFinding(deck_name, f));
        findings.call<void>("push", v);
      },
      /*notes=*/true);
  val result = val::object();
  result.set("problems", checked.problems);
  result.set("error", checked.error);
  result.set("findings", findings);
  return result;
}

const char *LineName(DeckLine line) {
  switch (line) {
  case DeckLine::kHeader:
    return "header";
  case DeckLine::kDesign:
    return "design";
  case DeckLine::kFooting:
    return "footing";
  case DeckLine::kLoad:
    return "load";
  case DeckLine::kBars:
    return "bars";
  }
  return "";
}

val FormFieldsValue() {
  val fields = val::array();
  for (const FormField &f : FormFields()) {
    const DeckField &d = *f.field;
    val v = val::object();
    v.set("key", f.key);
    v.set("name", std::string(d.name));
    v.set("label", std::string(d.label));
    v.set("caption", FieldCaption(d));
    v.set("line", std::string(LineName(d.line)));
    v.set("load", f.load);
    v.set("first", d.first_column);
    v.set("last", d.last_column);
    v.set("width", f.width);
    v.set("format", std::string(d.format));
    v.set("unit", std::string(UnitName(d.unit)));
    v.set("fallback", std::string(d.fallback.text));
    v.set("range", d.range.given ? FormatValue(d.range.low) + " to " +
                                       FormatValue(d.range.high)
                                 : std::string());
    v.set("usedFor", UsedFor(d));
    val choices = val::array();
    for (const FormChoice &c : f.choices) {
      val choice = val::object();
      choice.set("value", c.value);
      choice.set("text", c.text);
      choices.call<void>("push", choice);
    }
    v.set("choices", choices);
    v.set("blank", std::string(d.blank));
    v.set("help", std::string(d.help));
    fields.call<void>("push", v);
  }
  return fields;
}

val LinesOfFormValue(const std::string &form) {
  const FormLines lines = LinesOfForm(form);
  val result = val::object();
  result.set("ok", lines.ok);
  result.set("lines", lines.lines);
  val marks = val::array();
  for (const FormMark &m : lines.marks) {
    val v = val::object();
    v.set("key", m.key);
    v.set("load", m.load);
    v.set("severity", std::string(SeverityName(m.severity)));
    v.set("message", m.message);
    marks.call<void>("push", v);
  }
  result.set("marks", marks);
  val idle = val::array();
  for (const std::string &key : lines.idle)
    idle.call<void>("push", key);
  result.set("idle", idle);
  return result;
}

val FormsOfDeckValue(const std::string &deck, const std::string &deck_name,
                     int focus) {
  std::string error;
  val problems = val::array();
  for (const DeckForm &f : FormsOfDeck(deck, deck_name, &error, focus)) {
    val v = val::object();
    v.set("line", f.line);
    v.set("label", Bytes(f.label));
    v.set("title", Bytes(f.title));
    v.set("form", f.form);
    v.set("why", f.why);
    problems.call<void>("push", v);
  }
  val result = val::object();
  result.set("problems", problems);
  result.set("error", error);
  return result;
}

// The fewest and most rows of the load-case table: NLC's range.
val LoadCases() {
  const DeckField *nlc = FindField(DeckLine::kFooting, "NLC");
  val v = val::object();
  v.set("least", static_cast<int>(nlc->range.low));
  v.set("most", static_cast<int>(nlc->range.high));
  return v;
}

std::string PageStyle() {
  return std::string(kPageStyle.view()) + std::string(kDrawingStyle.view());
}
std::string DrawingDefs() { return std::string(kArrowMarker.view()); }

std::string InputFormOf(const std::string &deck) {
  MemorySource source(deck);
  FormSniffer sniffer(&source);
  return sniffer.form() == InputForm::kJson ? "json" : "deck";
}

// Each call of the page, guarded.
val GuardedRun(const std::string &deck, const std::string &name,
               const val &clock) {
  return Guarded("run", [&] { return Run(deck, name, clock); });
}
val GuardedRunWith(const std::string &deck, const std::string &name,
                   const val &clock, unsigned parts, int focus) {
  return Guarded("runWith",
                 [&] { return RunWith(deck, name, clock, parts, focus); });
}
val GuardedCheck(const std::string &deck, const std::string &name) {
  return Guarded("check", [&] { return Check(deck, name); });
}
val GuardedFormFields() {
  return Guarded("formFields", [] { return FormFieldsValue(); });
}
val GuardedLinesOfForm(const std::string &form) {
  return Guarded("linesOfForm", [&] { return LinesOfFormValue(form); });
}
val GuardedFormsOfDeck(const std::string &deck, const std::string &name,
                       int focus) {
  return Guarded("formsOfDeck",
                 [&] { return FormsOfDeckValue(deck, name, focus); });
}
val GuardedLoadCases() {
  return Guarded("loadCases", [] { return LoadCases(); });
}
std::string GuardedInputForm(const std::string &deck) {
  return Guarded("inputForm", [&] { return InputFormOf(deck); });
}

} // namespace
} // namespace footing

EMSCRIPTEN_BINDINGS(footing) {
  emscripten::function("run", &footing::GuardedRun);
  emscripten::function("runWith", &footing::GuardedRunWith);
  emscripten::function("check", &footing::GuardedCheck);
  emscripten::function("formFields", &footing::GuardedFormFields);
  emscripten::function("linesOfForm", &footing::GuardedLinesOfForm);
  emscripten::function("formsOfDeck", &footing::GuardedFormsOfDeck);
  emscripten::function("loadCases", &footing::GuardedLoadCases);
  emscripten::function("inputForm", &footing::GuardedInputForm);
  emscripten::function("pageStyle", &footing::PageStyle);
  emscripten::function("drawingDefs", &footing::DrawingDefs);
}
