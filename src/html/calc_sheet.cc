/*
 * Builds the HTML calculation page of a run. The head carries the styles and the running heads of
 * printed pages. Each problem then gets a section with its title block, drawings, design history
 * and derivation blocks: step rows, plus the as-printed governing rows for a load case. CalcSheet
 * appends this to one Markup and writes it to the file after each problem and at Finish, keeping
 * the first write error so later writes are skipped. It expects the head at construction, then
 * Write for each result, Finish to close the page, and Close to report any failure.
 */
#include "html/calc_sheet.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "base/version.h"
#include "derive/derivation.h"
#include "draw/drawings.h"
#include "draw/svg.h"
#include "fields/float_text.h"
#include "html/problem_page.h"
#include "steps/formula.h"

namespace footing {

// The step table has five columns: class n holds the name, a plain cell the formula or source, v
// the value, u the unit and s the section. The rows hd, note and rpt are headings, notes and
// report values. The hist table is the design history.
const Html kSheetStyle =
    ".sheet{border-collapse:collapse;width:100%;margin:2px 0 6px;font-family:serif}"
    ".sheet td{padding:1px 6px;vertical-align:baseline;text-align:left;border:none}"
    ".sheet td.n{font-style:italic;white-space:nowrap;width:6em}"
    ".sheet td.v{text-align:right;white-space:nowrap;font-weight:bold}"
    ".sheet td.u{white-space:nowrap;width:5em}"
    ".sheet td.s{font:11px sans-serif;color:#333;white-space:nowrap;width:3em}"
    ".sheet tr.hd td{font:bold 12px sans-serif;padding-top:6px}"
    ".sheet tr.note td{font-style:italic;color:#333}"
    ".sheet tr.rpt td{font:bold 12px sans-serif;border-top:1px solid #000;padding-top:3px}"
    ".sheet .src{font:11px sans-serif;color:#333}"
    ".hist{border-collapse:collapse;margin:4px 0 8px;font:12px sans-serif}"
    ".hist th,.hist td{border:1px solid #999;padding:2px 6px;text-align:right}"
    ".hist .t{text-align:left}";

// For print, each calculation section starts a new page except the first, and rows, title blocks
// and figures are kept from breaking across pages.
const Html kCalcStyle =
    "body{font:14px/1.45 serif;color:#000;background:#fff;margin:0 auto;max-width:1000px;"
    "padding:0 16px}"
    "h1{font:bold 20px sans-serif;margin:16px 0 8px}"
    "h2{font:bold 17px sans-serif;margin:0 0 6px}"
    "h3{font:bold 15px sans-serif;margin:18px 0 4px;border-bottom:1px solid #000}"
    "h4{font:bold 13px sans-serif;margin:10px 0 2px}"
    ".calc{border-top:3px solid #000;margin-top:24px;padding-top:8px}"
    ".tb{border-collapse:collapse;width:100%;margin:4px 0 10px;font:13px sans-serif}"
    ".tb td{border:1px solid #000;padding:3px 6px;vertical-align:top;width:25%}"
    ".tb small{display:block;font-size:10px;color:#333;text-transform:uppercase}"
    ".tb .sign{display:inline-block;min-width:12em;border-bottom:1px solid #000}"
    ".none{font-style:italic}"
    ".dwgs{display:flex;flex-wrap:wrap;gap:12px}.fig{margin:0;max-width:400px}"
    ".fig.wide{max-width:720px}figcaption{font:11px/1.3 sans-serif}"
    "h2,.tb td{overflow-wrap:anywhere}"
    "@media print{"
    "body{font-size:11px;max-width:none;padding:0}"
    ".calc{break-before:page;border-top:none;margin-top:0;padding-top:0}"
    ".calc:first-of-type{break-before:auto}"
    ".fig{max-width:49%}.fig.wide{max-width:100%}"
    ".sheet tr,.tb,.fig,.hist tr{break-inside:avoid}"
    "h3,h4,.sheet tr.hd{break-after:avoid}"
    "}";

namespace {

// The shortest text that reads back as the same float: the values a
// checker puts into a calculator.
std::string Shortest(float v) { return ShortestText(v); }

// Fixed markup goes in as it stands; texts from the deck or the run are appended through Plain,
// DeckText, CssText or Dec instead.
void Add(Markup* out, Html s) { out->append(s); }

// A formula read and set once for each formula of the program (a run sets
// each many times): its tree and its typeset form. The program is one
// thread; the formulas are a few hundred.
struct SetFormula {
  FormulaNode tree;
  std::string typeset;
};
// The cache is keyed by the StepDef's address, and try_emplace inserts an empty entry only once,
// so parsing and typesetting run on the first use alone. References into an unordered_map survive
// rehashing, so the returned reference stays valid as more formulas are added.
const SetFormula& Set(const StepDef& def) {
  static std::unordered_map<const StepDef*, SetFormula> made;
  auto [at, added] = made.try_emplace(&def);
  if (added) {
    at->second.tree = ParseFormula(def.formula());
    at->second.typeset = TypesetFormula(def.formula());
  }
  return at->second;
}

// A value and its unit.
void ValueCells(const RecordedStep& s, Markup* out) {
  // Cells are left unclosed; by HTML's rules the next td or tr ends them.
  Add(out, "<td class=\"v\">");
  out->append(Plain(Shortest(s.value)));
  Add(out, "<td class=\"u\">");
  out->append(Plain(s.def->unit()));
}

// One step as a line of the sheet: name = formula = values put in = result
// unit, and the section; a given value with where it comes from. The texts
// of the derivation may hold the deck's bytes (a load case's identifier and
// group): they are written as deck text.
void StepRow(const RecordedStep& s, Markup* out) {
  // Heading and note rows span all five columns and return before the value cells. Given and
  // formula rows break out of the switch to add value, unit and section cells.
  switch (s.kind) {
    case RecordedStep::Kind::kHeading:
      Add(out, "<tr class=\"hd\"><td colspan=\"5\">");
      out->append(DeckText(s.text));
      return;
    case RecordedStep::Kind::kNote:
      Add(out, "<tr class=\"note\"><td colspan=\"5\">");
      out->append(DeckText(s.text));
      return;
    case RecordedStep::Kind::kGiven:
      Add(out, "<tr><td class=\"n\">");
      out->append(Plain(s.def->name()));
      Add(out, "<td><span class=\"src\">");
      out->append(DeckText(s.text));
      Add(out, "</span>");
      break;
    // The bare formula comes from the cache. The second line is typeset on each call because it
    // carries this step's own input values.
    case RecordedStep::Kind::kFormula: {
      const StepDef& d = *s.def;
      std::vector<std::string> values;
      // Inputs are shown in the same shortest form as the result, so the numbers put in are the
      // ones a calculator reads back.
      for (float v : s.input_values()) values.push_back(Shortest(v));
      Add(out, "<tr><td class=\"n\">");
      out->append(Plain(d.name()));
      const SetFormula& f = Set(d);
      Add(out, "<td>= ");
      out->append(Plain(f.typeset));
      Add(out, "<br>= ");
      out->append(Plain(TypesetFormula(f.tree, d.inputs(), values)));
      break;
    }
  }
  ValueCells(s, out);
  Add(out, "<td class=\"s\">&sect;");
  out->append(Plain(s.def->section()));
}

// The values of the governing rows a load case fills, rounded as the
// report prints them: where the derivation meets the report's digits.
void AsPrinted(const Result& r, const DerivationBlock& b, Markup* out) {
  // Pile footings report pile loads in kips; the others report pressures in ksf.
  const bool piles = r.values.type == FootingType::kPile;
  for (GovRow k : b.rows) {
    const Row& row = r.driver.table[k];
    // Only the kMaxML and kMaxVL rows take the moment and shear cells along L; every other row
    // shows the T cells.
    const bool along_l = k == GovRow::kMaxML || k == GovRow::kMaxVL;
    Add(out, "<tr class=\"rpt\"><td colspan=\"5\">As the report prints the ");
    // The view takes exactly six characters of the row's label.
    out->append(Plain(std::string_view(Info(k).label, 6)));
    Add(out, " row (");
    Add(out, piles ? Html("kips") : Html("ksf"));
    Add(out, "; kip-ft/ft, kips/ft): P4 ");
    // Three decimals through Dec, the report's rounding, so the sheet shows the digits the report
    // prints.
    out->append(Dec(row[Cell::P4], 3));
    Add(out, ", P3 ");
    out->append(Dec(row[Cell::P3], 3));
    Add(out, ", P2 ");
    out->append(Dec(row[Cell::P2], 3));
    Add(out, ", P1 ");
    out->append(Dec(row[Cell::P1], 3));
    Add(out, along_l ? ", FML " : ", FMT ");
    out->append(Dec(row[along_l ? Cell::FML : Cell::FMT], 3));
    Add(out, along_l ? ", FVL " : ", FVT ");
    out->append(Dec(row[along_l ? Cell::FVL : Cell::FVT], 3));
    Add(out, ", FVP ");
    out->append(Dec(row[Cell::FVP], 3));
  }
}

void BlockPart(const Result& r, const DerivationBlock& b, Markup* out) {
  // Check blocks take a smaller heading than the others, and only case blocks add the as-printed
  // rows.
  Add(out, b.kind == BlockKind::kCheck ? "<h4>" : "<h3>");
  out->append(DeckText(b.title));
  Add(out, b.kind == BlockKind::kCheck ? "</h4>" : "</h3>");
  Add(out, "<table class=\"sheet\"><tbody>");
  for (const RecordedStep& s : b.steps) StepRow(s, out);
  if (b.kind == BlockKind::kCase) AsPrinted(r, b, out);
  Add(out, "</tbody></table>\n");
}

// A line of the title block: its caption and its value, or a line to sign.
void TitleCell(Markup* out, Html caption, const std::string& value) {
  Add(out, "<td><small>");
  Add(out, caption);
  Add(out, "</small>");
  // An empty value leaves an underlined blank space to be filled in by hand.
  if (value.empty()) {
    Add(out, "<span class=\"sign\">&nbsp;</span>");
  } else {
    out->append(Plain(value));
  }
}

// The first row holds the program version, deck, run date and time, and problem number; the second
// holds project, job, designer and checker.
void TitleBlock(const Result& r, const RunIdentity& run, Markup* out) {
  const Problem& p = r.problem;
  Add(out, "<table class=\"tb\"><tbody><tr><td><small>Program</small>footing " FOOTING_VERSION
           "<td><small>Deck</small>");
  out->append(DeckText(run.deck));
  Add(out, "<td><small>Run</small>");
  // RUNDATE and RUNTIME are fixed-size arrays shown in full, trailing characters included.
  out->append(DeckText(std::string_view(run.clock.RUNDATE.data(), run.clock.RUNDATE.size())));
  Add(out, " ");
  out->append(DeckText(std::string_view(run.clock.RUNTIME.data(), run.clock.RUNTIME.size())));
  Add(out, "<td><small>Problem</small>");
  out->append(DeckText::Trimmed(p.PROBNO.view()));
  Add(out, "<tr>");
  TitleCell(out, "Project", run.project);
  TitleCell(out, "Job number", run.job);
  TitleCell(out, "Designed by", run.designer);
  TitleCell(out, "Checked by", run.checker);
  Add(out, "</tbody></table>\n");
}

// What moved the design, in words.
Html MoveWords(Move m) {
  switch (m) {
    case Move::kStart:
      return "the footing the design starts from";
    case Move::kPlanForPressure:
      return "the plan grows: the pressure is above the allowable";
    case Move::kPlanForTipping:
      return "the plan grows: the load tips the footing";
    case Move::kThicker:
      return "T grows by DT: the trial steel does not carry the section force";
    case Move::kPattern:
      return "the pattern widens: a pile load is beyond its limit";
    case Move::kRestart:
      return "the load cases again from the thickness the passes began with";
    case Move::kBars:
      return "T grows by DT: the final footing fails a check with the bars chosen";
  }
  // Reached only for a value outside the listed moves; it yields empty words.
  return "";
}

// A cause found in the current case needs no qualifier, so kThisCase adds nothing.
Html CaseWords(MoveCase c) {
  switch (c) {
    case MoveCase::kThisCase:
      return "";
    case MoveCase::kEarlierCase:
      return " (an earlier case, on the changed footing)";
    case MoveCase::kFinalFooting:
      return " (on the final footing)";
  }
  return "";
}

void HistoryRow(const Trial& t, bool piles, int n, Markup* out) {
  Add(out, "<tr><td>");
  out->append(n);
  Add(out, "<td class=\"t\">");
  Add(out, MoveWords(t.move));
  // The start and a restart have no cause; for the other moves the cause is shown only when a load
  // case is recorded (load_case above zero).
  const bool cause = t.move != Move::kStart && t.move != Move::kRestart;
  if (cause && t.load_case > 0) {
    Add(out, "; load case ");
    out->append(t.load_case);
    Add(out, CaseWords(t.which));
    // Tipping has no single quantity over a limit, so its comparison is left out. So is any
    // quantity whose name is empty.
    if (t.move != Move::kPlanForTipping && QuantityName(t.quantity).size() > 0) {
      Add(out, ": ");
      out->append(Plain(QuantityName(t.quantity)));
      Add(out, " = ");
      out->append(Dec(t.value, 3));
      // The sign is "<" only for a pattern move on P3 (for example "P3 = -0.500 < 0.000") and ">"
      // for every other comparison.
      Add(out, t.move == Move::kPattern && t.quantity == Cell::P3 ? " &lt; " : " &gt; ");
      out->append(Dec(t.limit, 3));
    }
    // The step count appears only when the move took more than one step.
    if (t.steps > 1) {
      Add(out, "; ");
      out->append(t.steps);
      Add(out, " steps");
    }
  }
  // B, D and T are always shown; pile footings add NP, BP and DP, matching the pile columns of the
  // header.
  for (float v : {t.footing.B, t.footing.D, t.footing.T}) {
    Add(out, "<td>");
    out->append(Dec(v, 3));
  }
  if (piles) {
    Add(out, "<td>");
    out->append(t.footing.NP);
    for (float v : {t.footing.BP, t.footing.DP}) {
      Add(out, "<td>");
      out->append(Dec(v, 3));
    }
  }
}

void History(const Result& r, Markup* out) {
  // Only design problems with at least one recorded trial get a history table.
  if (!r.values.is_design() || !r.history || r.history->trials.empty()) return;
  const bool piles = r.values.type == FootingType::kPile;
  Add(out, "<h3>The design's history</h3><table class=\"hist\"><thead><tr><th>#"
           "<th class=\"t\">Why<th>B<br>ft<th>D<br>ft<th>T<br>ft");
  if (piles) Add(out, "<th>NP<th>BP<br>ft<th>DP<br>ft");
  Add(out, "</thead><tbody>");
  int n = 0;
  // Trials are numbered from 1 in the order they were recorded.
  for (const Trial& t : r.history->trials) HistoryRow(t, piles, ++n, out);
  Add(out, "</tbody></table>\n<p>The last footing is the one the design ends on.</p>\n");
}

// The page's head: the running heads of the printed pages carry the run.
void AppendHead(const RunIdentity& run, Markup* out) {
  Add(out, "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<meta name=\"generator\" content=\"footing " FOOTING_VERSION "\">\n<title>");
  Add(out, "footing calculation: ");
  out->append(DeckText(run.deck));
  Add(out, "</title>\n<style>");
  Add(out, kCalcStyle);
  Add(out, kSheetStyle);
  Add(out, kDrawingStyle);
  // The @page margin boxes repeat the run on every printed page; their texts go through CssText
  // because they sit inside CSS strings.
  Add(out, "@page{size:A4;margin:20mm 14mm 18mm;"
           "@top-left{font:9px sans-serif;content:\"footing " FOOTING_VERSION " calculation, ");
  out->append(CssText(run.deck));
  Add(out, ", run ");
  out->append(CssText(std::string_view(run.clock.RUNDATE.data(), run.clock.RUNDATE.size())));
  Add(out, " ");
  out->append(CssText(std::string_view(run.clock.RUNTIME.data(), run.clock.RUNTIME.size())));
  Add(out, "\"}@top-right{font:9px sans-serif;content:\"Project: ");
  // An empty field prints underscores, a line to fill in by hand.
  out->append(CssText(run.project.empty() ? std::string_view("________") : run.project));
  Add(out, "   Job: ");
  out->append(CssText(run.job.empty() ? std::string_view("________") : run.job));
  Add(out, "\"}@bottom-left{font:9px sans-serif;content:\"Designed by: ");
  out->append(CssText(run.designer.empty() ? std::string_view("____________") : run.designer));
  Add(out, "   Checked by: ");
  out->append(CssText(run.checker.empty() ? std::string_view("____________") : run.checker));
  // The footer counts pages with CSS page counters.
  Add(out, "\"}@bottom-right{font:9px sans-serif;"
           "content:\"Page \" counter(page) \" of \" counter(pages)}}");
  Add(out, "</style>\n</head>\n<body>\n");
  Add(out, kArrowMarker);
  Add(out, "\n<h1>footing &mdash; calculation</h1>\n<p>Each problem with results: its title "
           "block, its drawings, the history of a design, and the derivation of its final "
           "footing. Each step is a formula as written in <i>docs/method.md</i> (its section "
           "on the right), then the same with the program's own values put in, then the "
           "result: a calculator reproduces every printed number.</p>\n<main>\n");
}

// Closes the main element that AppendHead opened.
constexpr Html kPageEnd = "</main>\n</body>\n</html>\n";

class CalcSheet final : public OutputWriter {
 public:
  CalcSheet(const OpenedOutput& page, const RunIdentity& run)
      : label_(page.label), run_(run), fd_(page.fd) {
    AppendHead(run_, &text_);
  }

  bool WantsHistory() const override { return true; }
  // Out-of-order deck messages add nothing to the calculation page.
  void OutOfOrder(const DeckMessage&) override {}
  void Write(const Result& r) override {
    // The running count gives each section a distinct id: c1, c2 and so on.
    AppendCalculation(r, run_, ++problems_, &text_);
    // Writing after each problem keeps only one problem's markup in memory.
    Flush();
  }
  bool ok() const override { return error_ == 0; }
  void Finish(const RunSummary&) override {
    text_.append(kPageEnd);
    Flush();
  }
  std::optional<Failure> Close() override {
    if (ok()) return std::nullopt;
    // The failure names the output's label and the remembered error.
    return Failure{kExitReport, "cannot write " + label_ + ": " + ErrorWords(error_)};
  }

 private:
  void Flush() {
    // After the first error nothing more is written, but the text is still cleared so memory stays
    // bounded.
    if (ok()) error_ = WriteAll(fd_, text_.view());
    text_.clear();  // keeps its capacity: memory stays flat
  }

  std::string label_;
  RunIdentity run_;
  int fd_;
  Markup text_;
  int problems_ = 0;
  int error_ = 0;
};

}  // namespace

// The section id is "c" followed by index. The heading shows the trimmed problem number and title.
// A problem without pages gets its title block and a note of how it ended, then its section
// closes.
void AppendCalculation(const Result& r, const RunIdentity& run, int index, Markup* out) {
  Add(out, "<section class=\"calc\" id=\"c");
  out->append(index);
  Add(out, "\">\n<h2>Problem ");
  out->append(DeckText::Trimmed(r.problem.PROBNO.view()));
  Add(out, ": ");
  out->append(DeckText::Trimmed(std::string_view(r.problem.TITLE.data(), r.problem.TITLE.size())));
  Add(out, "</h2>\n");
  TitleBlock(r, run, out);
  if (!r.has_pages()) {
    Add(out, "<p class=\"none\">No calculation: the problem ended ");
    Add(out, OutcomeWords(r.outcome()));
    Add(out, " (the report says why).</p>\n</section>\n");
    return;
  }
  AppendDrawings(r, out);
  AppendDerivation(r, out);
  Add(out, "</section>\n");
}

void AppendDerivation(const Result& r, Markup* out) {
  // Returning early here keeps problems without pages out of the derivation for any caller, not
  // only AppendCalculation.
  if (!r.has_pages()) return;
  History(r, out);
  // The derivation is computed again on each call from the result, not kept.
  const Derivation d = Derive(r);
  for (const DerivationBlock& b : d.blocks) BlockPart(r, b, out);
}

std::variant<std::unique_ptr<OutputWriter>, Failure> OpenCalcSheet(const OpenedOutput& page,
                                                                   const RunIdentity& run) {
  // In the code shown, opening always returns a writer and never a Failure.
  return std::unique_ptr<OutputWriter>(new CalcSheet(page, run));
}

}  // namespace footing
