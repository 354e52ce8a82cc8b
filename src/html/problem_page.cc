/*
 * Builds the report page's HTML for each problem: its section, its index row, the guide to the
 * deck's fields and the deck's messages, each appended to a Markup from a Result.
 * AppendProblemSection writes a section in a fixed order: the heading, the summary card, messages,
 * checks and drawings. Results and design loads follow when the problem has pages, or the loads of
 * the failed case when it only ran, and the input tables come last. Each table head is built once
 * per call site by Once and copied on every later call. The decimals constants keep the page's
 * digits the same as the report's.
 */
#include "html/problem_page.h"

#include <array>
#include <cmath>

#include "deck/catalogue.h"
#include "draw/drawings.h"
#include "fields/line.h"
#include "markup/markup.h"
#include "solve/checks.h"
#include "report/check_words.h"
#include "report/report_writer.h"
#include "report/results.h"
#include "section/reinf.h"

namespace footing {

// The class selectors here (.card, .chk, .gov, .res, .over, .dflt, .none, .flag and the others)
// select the class names the functions below write, so a class renamed on one side loses its
// style. The print rules start each .problem section on a new page and keep figures, tables, cards
// and messages whole.
const Html kPageStyle =
    "body{font:14px/1.4 sans-serif;color:#000;background:#fff;margin:0 auto;max-width:1100px;"
    "padding:0 16px}"
    "h1{font-size:22px;margin:16px 0 8px}h2{font-size:18px;margin:0 0 8px;padding-top:12px}"
    "h3{font-size:15px;margin:14px 0 6px}"
    "table{border-collapse:collapse;margin:4px 0 8px}"
    "th,td{border:1px solid #999;padding:2px 6px;text-align:right;vertical-align:top}"
    "th{background:#eee;font-weight:600}th small{font-weight:normal;display:block}"
    "td.t,th.t{text-align:left}"
    // The columns of text, by table: names, codes, identifiers, titles.
    ".chk :is(td,th):nth-child(-n+3),.chk :is(td,th):nth-child(6),"
    ".gov tbody th,.gov :is(td,th):nth-child(3),.gov :is(td,th):nth-child(4),"
    ".lds :is(td,th):nth-child(2),.lds :is(td,th):nth-child(3),.res :is(td,th):first-child,"
    ".dsg :is(td,th):nth-child(-n+2),.ftd :is(td,th):first-child,"
    ".index :is(td,th):nth-child(n+2):nth-child(-n+4),.counts :is(td,th):first-child,"
    ".fields :is(td,th){text-align:left}"
    ".wide{overflow-x:auto}"
    ".problem{border-top:3px solid #000;margin-top:24px}"
    ".card{border:2px solid #000;border-left-width:10px;padding:6px 12px;margin:8px 0;"
    "display:flex;flex-wrap:wrap;gap:4px 28px}"
    ".card.good{border-color:#1a7f37}.card.fail{border-color:#b00;border-style:double}"
    ".card div{min-width:150px}.card dt{font-size:12px;color:#333}"
    ".card dd{margin:0;font-weight:bold}"
    ".ok{color:#1a7f37}.over{color:#b00}"
    "strong.ok,strong.over{border:1.5px solid;padding:0 4px;border-radius:3px}"
    "strong.over{border-width:3px}"
    "td.over,td.ok{font-weight:bold}.chk td.ok,.chk td.over{text-align:center}"
    ".chk td.over{outline:3px solid #b00;outline-offset:-3px}"
    ".msgs{list-style:none;padding:0;margin:4px 0}"
    ".msgs li{border-left:6px solid #b60;background:#fff6e6;padding:3px 8px;margin:3px 0;"
    "font-family:monospace}"
    ".flag{font-family:sans-serif;font-weight:bold;margin-right:8px}"
    ".none{color:#444;font-style:italic}"
    ".dwgs{display:flex;flex-wrap:wrap;gap:12px}"
    ".fig{margin:0;max-width:400px}.fig.wide{max-width:720px}"
    "figcaption{font-size:12px;line-height:1.35}"
    ".k.secm{color:#b00;font-weight:bold}.k.secv{color:#05a;font-weight:bold}"
    ".k.secp{color:#070;font-weight:bold}.k.zero{font-weight:bold}.k.row{font-weight:bold}"
    ".k.contact{background:#c8c8c8;padding:0 3px}"
    ".dflt{font-style:italic;text-decoration:underline dotted}"
    ".run dl{display:grid;grid-template-columns:max-content auto;gap:2px 16px}"
    ".run dt{font-weight:bold}.run dd{margin:0}"
    ".deckmsg{font-family:monospace;border-left:6px solid #b60;padding:3px 8px}"
    "caption{text-align:left;font-size:12px;caption-side:bottom;padding-top:2px}"
    // Text from the deck may be one word longer than the page is wide (a
    // title or a deck name without a blank): it wraps where it must.
    "h2,.run dd,.index td:nth-child(2),.msgs li,.deckmsg{overflow-wrap:anywhere}"
    "@media print{"
    "@page{size:auto;margin:12mm}"
    "body{font-size:10.5px;max-width:none;padding:0}"
    "th,td{padding:1px 3px}"
    ".problem,#index{break-before:page;border-top:none;margin-top:0}"
    ".fig{max-width:49%}.fig.wide{max-width:100%}"
    "h2{padding-top:0}"
    ".fig,table,.card,.msgs li{break-inside:avoid}"
    "h3{break-after:avoid}"
    ".wide{overflow:visible}"
    "a{color:inherit;text-decoration:none}"
    "}";

namespace {

// Decimals of the report's own fields, so that the page and the report show
// the same digits.
constexpr int kLengthDecimals = 3;  // ft, ksf, kips, kip-ft
constexpr int kRatioDecimals = 3;   // P1/PA
constexpr int kAreaDecimals = 2;    // AS, in2/ft
constexpr int kFactorDecimals = 2;  // group factors

void Add(Markup* out, Html s) { out->append(s); }

// Three decimals unless a caller passes another precision, such as kRatioDecimals for P1/PA or
// kAreaDecimals for AS.
void Num(Markup* out, float v, int decimals = kLengthDecimals) { out->append(Dec(v, decimals)); }

// Table cells and rows are written without their end tags, which HTML
// leaves out where the next cell or row (or the table's end) closes them:
// a large deck's page is mostly table cells.

// A table cell holding a number.
void NumCell(Markup* out, float v, int decimals = kLengthDecimals) {
  // The 4 is the length of "<td>"; kFixedRoom is the room for the number written after it.
  Markup::Room(out, 4 + kFixedRoom) << "<td>" << Dec(v, decimals);
}

void IntCell(Markup* out, long long v) {
  Add(out, "<td>");
  out->append(v);
}

// A cell of text from the deck; its table's class aligns it to the left.
void TextCell(Markup* out, std::string_view deck_bytes) {
  Add(out, "<td>");
  out->append(DeckText::Trimmed(deck_bytes));
}

// A column heading: the name, and its unit under it.
void Heading(Markup* out, std::string_view name, std::string_view unit) {
  // An empty unit writes no <small>, so the heading keeps to one line; the th is left open like
  // the cells.
  Add(out, "<th>");
  out->append(Plain(name));
  if (!unit.empty()) {
    Add(out, "<small>");
    out->append(Plain(unit));
    Add(out, "</small>");
  }
}

// A table's head never changes: it is made once, the first time it is
// wanted, and copied after that. Each call site has a head of its own.
template <typename Make>
void Once(Markup* out, Make make) {
  // The statics belong to one instantiation of Once, and every lambda has a type of its own, so
  // each call site keeps its own head. The initialiser of `made` runs `make` only on the first
  // call. A head that depended on the Result would therefore keep the first problem's content for
  // every later problem.
  static Markup head;
  [[maybe_unused]] static const bool made = (make(&head), true);
  out->append(head.html());
}

// The whole of TITLE as a view, with any blanks at its ends; callers trim it.
std::string_view Title(const Problem& p) { return std::string_view(p.TITLE.data(), p.TITLE.size()); }

// The verdict of a value against its limit: a word in a colour.
void Verdict(Markup* out, bool ok, Html bad_word = "OVER") {
  // OK in the ok class; otherwise bad_word, OVER by default, in the over class, which kPageStyle
  // draws with a heavier border.
  if (ok) {
    Add(out, "<strong class=\"ok\">OK</strong>");
  } else {
    Add(out, "<strong class=\"over\">");
    Add(out, bad_word);
    Add(out, "</strong>");
  }
}

// P1/PA and its own verdict, as the report prints it: a ratio the report
// shows as asterisks, or one no load case gave, is no number here either.
// `problem_verdict`: the verdict is the whole problem's (every check), for
// a row that has no other place to say it.
void RatioAndVerdict(const Result& r, Markup* out, bool problem_verdict = false) {
  // When the ratio is not printed as a number, a single dash stands for both the ratio and its
  // verdict.
  if (HowRatioPrints(r) != RatioPrint::kPrinted) {
    Add(out, "&mdash;");
    return;
  }
  Num(out, r.ratio, kRatioDecimals);
  Add(out, " ");
  // Only a ratio above 1.0 fails: 1.000 is OK and 1.001 is OVER.
  const bool ratio_ok = !(r.ratio > 1.0f);
  // With problem_verdict, a ratio of 0.8 still shows OVER when Judge(r) finds any check failing.
  Verdict(out, problem_verdict ? ratio_ok && Judge(r).passed : ratio_ok);
}

Html KindWords(const Result& r) {
  const Word t = r.problem.footing.SPTYPE;
  // Without a footing line there is no kind to name, and the empty string leaves the text blank.
  if (!r.problem.has_footing) return "";
  if (t == kWordS) return "spread footing";
  if (t == kWordP) return "pile footing";
  return "footing type neither S nor P";
}

// ---- The summary card --------------------------------------------------

// An item of the card: CardKey, its value written after it, CardEnd.
// The card is a list of terms and values, each pair in a block of its own
// (the end tags of dt and dd are left out, as HTML allows).
void CardKey(Markup* out, Html key) {
  // The dd is left open for the caller's value; the </div> written by CardEnd ends the item.
  Add(out, "<div><dt>");
  Add(out, key);
  Add(out, "<dd>");
}
void CardEnd(Markup* out) { Add(out, "</div>"); }

void CardItem(Markup* out, Html key, Html value) {
  CardKey(out, key);
  out->append(value);
  CardEnd(out);
}

void LayerWords(const DirectionResult& d, Html placement, Markup* out) {
  Add(out, placement);
  Add(out, " ");
  out->append(Plain(d.direction.view()));
  // A size of 0 means no bars; bar count and spacing are then not written. Otherwise 8 bars of
  // size 6 at 12 in read "8 #6 @ 12.000 in".
  if (d.NSIZE == 0) {
    Add(out, ": no bars");
    return;
  }
  Add(out, ": ");
  out->append(d.NBAR);
  Add(out, " #");
  out->append(d.NSIZE);
  Add(out, " @ ");
  Num(out, d.SPAC);
  Add(out, " in");
  if (d.given) Add(out, ", as given (existing bars)");
}

// The checks beyond their capacity, named with their ratios: the card of
// a footing that has them is a failure's, whatever the outcome says.
void FailingChecksItem(const std::vector<Check>& failing, Markup* out) {
  CardKey(out, "Checks");
  // OVER comes first, then the checks, a blank before the first and a comma before each other one.
  Verdict(out, false);
  for (size_t i = 0; i < failing.size(); ++i) {
    Add(out, i == 0 ? Html(" ") : Html(", "));
    out->append(Plain(CheckInBrief(failing[i])));
  }
  CardEnd(out);
}

void Card(const Result& r, Markup* out) {
  const Outcome o = r.outcome();
  const std::vector<Check> failing = Judge(r).failing;
  Add(out, "<dl class=\"card ");
  // The outcome's class is used only when no check fails; a designed footing with a failing check
  // still gets the fail card.
  Add(out, failing.empty() ? OutcomeClass(o) : Html("fail"));
  Add(out, "\">");
  CardItem(out, "Outcome", OutcomeWords(o));
  if (!failing.empty()) FailingChecksItem(failing, out);
  if (r.problem.has_footing && r.problem.has_design) {
    CardKey(out, "Problem");
    out->append(KindWords(r));
    // Design or investigation and the method are named only for these three ends of reading; any
    // other end leaves just the footing's kind.
    if (r.problem.end == ReadEnd::kReady || r.problem.end == ReadEnd::kEndOfDeck ||
        r.problem.end == ReadEnd::kDataError) {
      Add(out, r.design.is_design() ? Html(", design") : Html(", investigation"));
      Add(out, r.design.is_service_load() ? Html(", service-load method")
                                          : Html(", load-factor method"));
    }
    CardEnd(out);
  }
  if (r.ran) {
    const Footing& f = r.driver.footing;
    // Without pages the driver's last B, D and T are shown, labelled as the size at the failure.
    CardKey(out, r.has_pages() ? Html("B &times; D &times; T")
                               : Html("B &times; D &times; T at the failure"));
    Num(out, f.B);
    Add(out, " &times; ");
    Num(out, f.D);
    Add(out, " &times; ");
    Num(out, f.T);
    Add(out, " ft");
    CardEnd(out);
    // Pile count and pile spacings are added only for a pile footing.
    if (r.values.type == FootingType::kPile) {
      CardKey(out, "Piles");
      out->append(f.NP);
      Add(out, ", BP ");
      Num(out, f.BP);
      Add(out, ", DP ");
      Num(out, f.DP);
      Add(out, " ft");
      CardEnd(out);
    }
  }
  // P1/PA and the two layers exist only for a problem with pages.
  if (r.has_pages()) {
    CardKey(out, "P1/PA");
    RatioAndVerdict(r, out);
    CardEnd(out);
    CardKey(out, "Lower layer");
    LayerWords(r.reinforcement.lower, "BOT.", out);
    CardEnd(out);
    CardKey(out, "Upper layer");
    LayerWords(r.reinforcement.upper, "TOP", out);
    CardEnd(out);
  }
  if (r.ran && r.values.rotated()) {
    CardItem(out, "Rotation", "FOOTING SHOULD BE ROTATED 90 DEGREES");
  }
  Add(out, "</dl>");
}

// ---- Messages ----------------------------------------------------------

void Messages(const Result& r, Markup* out) {
  Add(out, "<h3>Messages</h3>");
  const std::vector<std::string> lines = MessageLines(r);
  // An empty list says there is no message, unless reading stopped fatally: the list is then still
  // opened to hold the Stopped item.
  if (lines.empty() && r.problem.end != ReadEnd::kFatal) {
    Add(out, "<p class=\"none\">The report has no message for this problem.</p>");
    return;
  }
  Add(out, "<ul class=\"msgs\">");
  for (const std::string& line : lines) {
    Add(out, "<li><span class=\"flag\">&#9888; Message</span>");
    out->append(DeckText::Trimmed(line));
    Add(out, "</li>");
  }
  if (r.problem.end == ReadEnd::kFatal) {
    Add(out, "<li><span class=\"flag\">&#9888; Stopped</span>a field of this problem could not "
             "be read as a number: the run stopped here (the program's diagnostic names the "
             "line and the columns).</li>");
  }
  Add(out, "</ul>");
}

// ---- Checks ------------------------------------------------------------

void Checks(const Result& r, Markup* out) {
  const std::vector<Check> checks = footing::Checks(r);
  // No checks means no heading and no table at all.
  if (checks.empty()) return;
  Add(out, "<h3>Checks</h3><div class=\"wide\"><table class=\"chk\">");
  Once(out, [](Markup* out) {
    Add(out, "<thead><tr>");
    Heading(out, "Check", "");
    Heading(out, "Direction", "");
    Heading(out, "Governing", "row, load case");
    Heading(out, "Demand", "");
    Heading(out, "Capacity", "");
    Heading(out, "Unit", "");
    Heading(out, "Ratio", "demand / capacity");
    Heading(out, "Verdict", "");
    Add(out, "</thead>");
  });
  Add(out, "<tbody>");
  for (const Check& c : checks) {
    Add(out, "<tr><td>");
    out->append(Plain(c.name));
    Add(out, "<td>");
    // An empty direction leaves the cell blank; "T" is shown as along D, and any other direction
    // as L along B.
    Add(out, c.direction.empty()   ? Html("")
             : c.direction == "T" ? Html("T (along D)")
                                  : Html("L (along B)"));
    Add(out, "<td>");
    // Exactly six bytes of the row's label are taken.
    out->append(Plain(std::string_view(Info(c.row).label, 6)));
    // A load case of 0 or less is not named; only the row label is shown.
    if (c.load_case > 0) {
      Add(out, ", case ");
      out->append(c.load_case);
    }
    // An unfilled demand shows a dash, but the capacity is always written.
    if (c.filled()) {
      NumCell(out, c.demand);
    } else {
      Add(out, "<td>&mdash;");
    }
    NumCell(out, c.capacity);
    Add(out, "<td>");
    out->append(Plain(c.unit));
    // A ratio above 1.0, such as 1.042, gets the over class. A lower-bound check without a ratio
    // says "lower bound"; any other check without one shows a dash.
    if (c.ratio) {
      const bool over = *c.ratio > 1.0f;
      Add(out, over ? Html("<td class=\"over\">") : Html("<td>"));
      Num(out, *c.ratio, kRatioDecimals);
    } else {
      Add(out, c.lower_bound ? Html("<td>lower bound") : Html("<td>&mdash;"));
    }
    if (c.verdict == CheckVerdict::kNone) {
      Add(out, "<td>&mdash;");
    } else if (!c.fails()) {
      Add(out, "<td class=\"ok\">OK");
    } else {
      // A failing lower-bound check is BELOW its limit, and any other failing check is OVER.
      Add(out, c.lower_bound ? Html("<td class=\"over\">BELOW") : Html("<td class=\"over\">OVER"));
    }
  }
  Add(out, "</tbody></table></div>");
}

// ---- Drawings ----------------------------------------------------------

void Drawings(const Result& r, Markup* out) {
  Add(out, "<h3>Drawings</h3>");
  // Only a problem with pages has a final footing; without one, a note replaces the drawings.
  if (!r.has_pages()) {
    Add(out, "<p class=\"none nodwg\">No drawings: the problem has no final footing to "
             "draw.</p>");
    return;
  }
  // The data-drawings count in AppendProblemSection follows these calls: five for a spread footing
  // (plan, soil pressure, side pressures, two sections) and four for piles, so a drawing added
  // here changes that count.
  Add(out, "<div class=\"dwgs\">");
  DrawPlan(r, out);
  if (r.values.type == FootingType::kSpread) {
    DrawSoilPressure(r, out);
    DrawSidePressures(r, out);
  } else {
    DrawPiles(r, out);
  }
  DrawSection(r, Cut::kAlongB, out);
  DrawSection(r, Cut::kAlongD, out);
  Add(out, "</div>");
}

// ---- Results and design loads -------------------------------------------

void LayerRow(const DirectionResult& d, Html placement, Markup* out) {
  // The cells follow the order of the headings of the second table in Results: placement, AS,
  // bars, size, spacing, then the capacities, DS and FC.
  Add(out, "<tr><td>");
  Add(out, placement);
  Add(out, " ");
  out->append(Plain(d.direction.view()));
  NumCell(out, d.AS, kAreaDecimals);
  IntCell(out, d.NBAR);
  IntCell(out, d.NSIZE);
  NumCell(out, d.SPAC);
  NumCell(out, d.MTCAP);
  NumCell(out, d.VBCAP);
  NumCell(out, d.VPCAP);
  NumCell(out, d.DS);
  NumCell(out, d.FCACT);
}

void Results(const Result& r, Markup* out) {
  const Footing& f = r.driver.footing;
  const bool piles = r.values.type == FootingType::kPile;
  Add(out, "<h3>Results</h3><table>");
  auto size = [](Markup* out) {
    Add(out, "<thead><tr>");
    Heading(out, "B", "ft");
    Heading(out, "D", "ft");
    Heading(out, "T", "ft");
    Heading(out, "P1/PA", "");
  };
  // One Once call in each branch: the two lambdas differ in type, so pile and spread pages keep
  // separate heads, with and without NP, BP and DP.
  if (piles) {
    Once(out, [&](Markup* out) {
      size(out);
      Heading(out, "NP", "piles");
      Heading(out, "BP", "ft");
      Heading(out, "DP", "ft");
      Add(out, "</thead>");
    });
  } else {
    Once(out, [&](Markup* out) {
      size(out);
      Add(out, "</thead>");
    });
  }
  Add(out, "<tbody><tr>");
  NumCell(out, f.B);
  NumCell(out, f.D);
  NumCell(out, f.T);
  // The cell's class comes from the raw ratio, even where RatioAndVerdict writes only a dash.
  Add(out, r.ratio > 1.0f ? Html("<td class=\"over\">") : Html("<td>"));
  RatioAndVerdict(r, out);
  if (piles) {
    IntCell(out, f.NP);
    NumCell(out, f.BP);
    NumCell(out, f.DP);
  }
  Add(out, "</tbody></table>");
  Add(out, "<div class=\"wide\"><table class=\"res\">");
  Once(out, [](Markup* out) {
    Add(out, "<thead><tr>");
    Heading(out, "Placement", "");
    Heading(out, "AS", "in\xC2\xB2/ft");
    Heading(out, "NO.", "bars");
    Heading(out, "SIZE", "#");
    Heading(out, "SPAC.", "in");
    Heading(out, "MT.", "kip-ft/ft");
    Heading(out, "VB", "kips/ft");
    Heading(out, "VP", "kips/ft");
    Heading(out, "DS", "in");
    Heading(out, "FC", "ksi");
    Add(out, "</thead>");
  });
  Add(out, "<tbody>");
  // TOP comes before BOT. here, the reverse of the card's order.
  LayerRow(r.reinforcement.upper, "TOP", out);
  LayerRow(r.reinforcement.lower, "BOT.", out);
  Add(out, "</tbody></table></div>");
}

void DesignLoads(const Result& r, Markup* out) {
  const GoverningTable& TBL = r.driver.table;
  Add(out, "<h3>Design loads</h3><div class=\"wide\"><table class=\"gov\">");
  // The corner values are pile loads or soil pressures.
  auto head = [](Markup* out, std::string_view corner_unit) {
    Add(out, "<thead><tr>");
    Heading(out, "LOAD", "");
    Heading(out, "Case", "");
    Heading(out, "G", "");
    Heading(out, "LDID", "");
    Heading(out, "P", "kips");
    Heading(out, "MT", "kip-ft");
    Heading(out, "VT", "kips");
    Heading(out, "ML", "kip-ft");
    Heading(out, "VL", "kips");
    Heading(out, "P4", corner_unit);
    Heading(out, "P3", corner_unit);
    Heading(out, "P2", corner_unit);
    Heading(out, "P1", corner_unit);
    Heading(out, "MTF", "kip-ft/ft");
    Heading(out, "VBF", "kips/ft");
    Heading(out, "VPF", "kips/ft");
    Heading(out, "GF", "");
    Add(out, "</thead>");
  };
  if (r.values.type == FootingType::kPile) {
    Once(out, [&](Markup* out) { head(out, "kips"); });
  } else {
    Once(out, [&](Markup* out) { head(out, "ksf"); });
  }
  Add(out, "<tbody>");
  for (GovRow g : kAllGovRows) {
    Add(out, "<tr><th>");
    out->append(Plain(std::string_view(Info(g).label, 6)));
    const int lc = TBL.case_of(g);
    // A row with no load case, or with a case outside 1..NLC, becomes one cell spanning the 16
    // columns after LOAD, so loads[lc - 1] is read only for a valid case.
    if (!TBL.filled(g) || lc < 1 || lc > r.values.NLC) {
      Add(out, "<td colspan=\"16\" class=\"none\">no load case");
      continue;
    }
    const Row& row = TBL[g];
    const LoadCase& c = r.values.loads[lc - 1];
    IntCell(out, lc);
    // The group column holds only the first byte of GR.
    TextCell(out, std::string_view(&c.GR.c[0], 1));
    TextCell(out, c.LDID.view());
    for (Cell cell : {Cell::P, Cell::MT, Cell::VT, Cell::ML, Cell::VL, Cell::P4, Cell::P3,
                      Cell::P2, Cell::P1}) {
      NumCell(out, row[cell]);
    }
    // The L-direction rows show their own moment and beam shear, as the report does.
    const bool l_row = g == GovRow::kMaxML || g == GovRow::kMaxVL;
    // The rows of maximum ML and VL fill the MTF and VBF columns with FML and FVL; every other row
    // uses FMT and FVT.
    NumCell(out, l_row ? row[Cell::FML] : row[Cell::FMT]);
    NumCell(out, l_row ? row[Cell::FVL] : row[Cell::FVT]);
    NumCell(out, row[Cell::FVP]);
    // The group factor uses two decimals, as the report prints it.
    NumCell(out, row[Cell::GF], kFactorDecimals);
  }
  Add(out, "</tbody></table></div>");
}

// A failed driver: the loads of the case being processed, as the report's
// load dump gives them.
void FailedCase(const Result& r, Markup* out) {
  const int lc = r.driver.failed_case;
  // A failed case outside 1..NLC writes nothing: no heading and no table.
  if (lc < 1 || lc > r.values.NLC) return;
  Add(out, "<h3>Loads of the case being processed</h3><div class=\"wide\"><table>");
  Once(out, [](Markup* out) {
    Add(out, "<thead><tr>");
    Heading(out, "Case", "");
    // Head and row both walk the load line's fields in catalogue order and keep only the number
    // fields, so each value sits under its heading.
    for (const DeckField& f : CatalogueLine(DeckLine::kLoad)) {
      if (IsNumber(f)) Heading(out, f.name, UnitName(f.unit));
    }
    Add(out, "</thead>");
  });
  Add(out, "<tbody><tr>");
  IntCell(out, lc);
  for (const DeckField& f : CatalogueLine(DeckLine::kLoad)) {
    if (IsNumber(f)) NumCell(out, UsedValue(r.values, f, lc - 1));
  }
  Add(out, "</tbody>");
  // After a rotation the values are the ones the program used, and the caption says so.
  if (r.values.rotated()) {
    Add(out, "<caption>As the program used them: T and L exchanged for the rotation.</caption>");
  }
  Add(out, "</table></div>");
}

// ---- Input -------------------------------------------------------------

std::string_view FieldLabel(const DeckField& f) { return f.label.empty() ? f.name : f.label; }

void DesignData(const Result& r, Markup* out) {
  const DesignValues& d = r.design;
  Add(out, "<h4>Design data</h4><div class=\"wide\"><table class=\"dsg\">");
  Once(out, [](Markup* out) {
    Add(out, "<thead><tr>");
    for (const DeckField& f : CatalogueLine(DeckLine::kDesign)) {
      // LINEID is skipped in the head and in the row alike; the two loops must skip the same
      // fields to keep the columns aligned.
      if (f.name == "LINEID") continue;
      Heading(out, FieldLabel(f), UnitName(f.unit));
    }
    Add(out, "</thead>");
  });
  Add(out, "<tbody><tr>");
  bool any_default = false;
  for (const DeckField& f : CatalogueLine(DeckLine::kDesign)) {
    if (f.name == "LINEID") continue;
    // The two mode words show only their first letter.
    if (f.name == "IDMODE" || f.name == "SLMODE") {
      const Word w = f.name == "IDMODE" ? d.IDMODE() : d.SLMODE();
      TextCell(out, w.view().substr(0, 1));
      continue;
    }
    // A value that took its default gets the dflt class and a star, and the table then gets one "*
    // default" caption.
    const bool defaulted = TookDefault(d, f);
    any_default = any_default || defaulted;
    Add(out, defaulted ? Html("<td class=\"dflt\">") : Html("<td>"));
    // N is written with one decimal, e.g. 3.0; every other field has three.
    Num(out, UsedValue(d, f), f.name == "N" ? 1 : kLengthDecimals);
    if (defaulted) Add(out, "*");
  }
  Add(out, "</tbody>");
  if (any_default) {
    Add(out, "<caption>* default</caption>");
  }
  Add(out, "</table></div>");
}

void FootingDataTable(const Result& r, Markup* out) {
  const FootingData& fd = r.problem.footing;
  const bool prepared = r.problem.end == ReadEnd::kReady;
  Add(out, "<h4>Footing data</h4><div class=\"wide\"><table class=\"ftd\">");
  Once(out, [](Markup* out) {
    Add(out, "<thead><tr>");
    for (const DeckField& f : CatalogueLine(DeckLine::kFooting)) {
      if (f.name == "LINEID") continue;
      Heading(out, FieldLabel(f), UnitName(f.unit));
    }
    Add(out, "</thead>");
  });
  Add(out, "<tbody><tr>");
  std::string notes;
  for (const DeckField& f : CatalogueLine(DeckLine::kFooting)) {
    if (f.name == "LINEID") continue;
    // A code word shows its first letter; otherwise the slot holds a real, written as a number, or
    // an integer.
    if (const Word* code = WordOf(r.problem, f)) {
      TextCell(out, code->view().substr(0, 1));
      continue;
    }
    const ConstNumberSlot read = SlotOf(r.problem, f);
    if (!read.integer) {
      NumCell(out, *read.real);
      continue;
    }
    // NP as read; fewer than 4 are raised to 4, which is marked.
    const bool raised = f.name == "NP" && prepared && r.values.piles_raised;
    Add(out, raised ? Html("<td class=\"dflt\">") : Html("<td>"));
    out->append(*read.integer);
    if (raised) {
      Add(out, "*");
      // Each note begins with a blank, so the notes run together in one caption.
      notes += " * fewer than 4 piles read: the pattern of 4 is used.";
    }
  }
  Add(out, "</tbody>");
  if (prepared && r.values.round_column) notes += " BC blank: a round column of diameter DC.";
  if (fd.S == 2) {
    notes += " S = 2: the footing is turned 90 degrees; the program exchanges the column sides "
             "and the T and L loads.";
  }
  // The caption is written only when at least one note was added.
  if (!notes.empty()) {
    Add(out, "<caption>");
    out->append(Plain(notes));
    Add(out, "</caption>");
  }
  Add(out, "</table></div>");
}

void LoadData(const Result& r, Markup* out) {
  const Problem& p = r.problem;
  // With no load line read, a note replaces the table and no head is written.
  if (p.loads_read == 0) {
    Add(out, "<h4>Load data</h4><p class=\"none\">No load line was read.</p>");
    return;
  }
  Add(out, "<h4>Load data</h4><div class=\"wide\"><table class=\"lds\">");
  Once(out, [](Markup* out) {
    Add(out, "<thead><tr>");
    Heading(out, "Case", "");
    for (const DeckField& f : CatalogueLine(DeckLine::kLoad)) {
      if (f.name == "LINEID") continue;
      Heading(out, FieldLabel(f), UnitName(f.unit));
    }
    Add(out, "</thead>");
  });
  Add(out, "<tbody>");
  // Rows stop at kMaxLoadCases even when loads_read is larger.
  for (int i = 0; i < p.loads_read && i < kMaxLoadCases; ++i) {
    Add(out, "<tr>");
    IntCell(out, i + 1);
    for (const DeckField& f : CatalogueLine(DeckLine::kLoad)) {
      if (f.name == "LINEID") continue;
      if (const Word* text = WordOf(p, f, i)) {
        // Text is cut to its field's width: a field in columns 5 to 10 keeps 6 bytes.
        TextCell(out, text->view().substr(0, static_cast<size_t>(f.last_column - f.first_column + 1)));
      } else {
        NumCell(out, ReadValue(p, f, i));
      }
    }
  }
  Add(out, "</tbody></table></div>");
}

void Input(const Result& r, Markup* out) {
  const Problem& p = r.problem;
  Add(out, "<h3>Input</h3>");
  // Each table needs the line before it: no design line writes only a note, no footing line stops
  // after the design data, and a data error stops before the loads.
  if (!p.has_design) {
    Add(out, "<p class=\"none\">Nothing was read of this problem's data lines.</p>");
    return;
  }
  DesignData(r, out);
  if (!p.has_footing) return;
  FootingDataTable(r, out);
  if (p.end == ReadEnd::kDataError) return;
  LoadData(r, out);
}

}  // namespace

Html OutcomeWords(Outcome o) {
  switch (o) {
    case Outcome::kDesigned:
      return "designed";
    case Outcome::kInvestigated:
      return "investigated";
    case Outcome::kNotRun:
      return "not analysed: footing type neither S nor P";
    case Outcome::kOutOfOrder:
      return "data out of order";
    case Outcome::kDataError:
      return "data error";
    case Outcome::kEndOfDeck:
      return "the deck ended inside the problem";
    case Outcome::kFatal:
      return "run stopped: a field could not be read";
    case Outcome::kTrouble:
      return "trouble with the footing design";
    case Outcome::kSideRatio:
      return "side ratios too restricting";
    case Outcome::kUplift:
      return "governed by uplift";
    case Outcome::kPileCount:
      return "maximum number of piles exceeded";
  }
  // Reached only for a value outside the enumerators listed.
  return "";
}

Html OutcomeClass(Outcome o) {
  // Only designed and investigated are good outcomes; all other outcomes, even without a failing
  // check, get the fail class.
  return o == Outcome::kDesigned || o == Outcome::kInvestigated ? Html("good") : Html("fail");
}

void AppendProblemSection(const Result& r, int index, Markup* out) {
  const Problem& p = r.problem;
  Add(out, "<section class=\"problem\" id=\"p");
  out->append(index);
  Add(out, "\" data-drawings=\"");
  // How many drawings the section holds: the plan, the soil pressure and its
  // sides or the piles, and the two sections.
  out->append(!r.has_pages() ? 0 : r.values.type == FootingType::kSpread ? 5 : 4);
  Add(out, "\"><h2>Problem ");
  out->append(DeckText::Trimmed(p.PROBNO.view()));
  Add(out, " &mdash; ");
  out->append(DeckText::Trimmed(Title(p)));
  Add(out, "</h2>");
  Card(r, out);
  Messages(r, out);
  Checks(r, out);
  Drawings(r, out);
  // Results and design loads need the final footing. A problem that ran but ended without one
  // shows the case that was being processed instead.
  if (r.has_pages()) {
    Results(r, out);
    DesignLoads(r, out);
  } else if (r.ran) {
    FailedCase(r, out);
  }
  Input(r, out);
  Add(out, "</section>\n");
}

void AppendIndexRow(const Result& r, int index, Markup* out) {
  const Problem& p = r.problem;
  // The link points at id "p" plus index, so the index passed here must be the one given to
  // AppendProblemSection for the same problem.
  Add(out, "<tr><td><a href=\"#p");
  out->append(index);
  Add(out, "\">");
  out->append(DeckText::Trimmed(p.PROBNO.view()));
  Add(out, "</a><td>");
  out->append(DeckText::Trimmed(Title(p)));
  Add(out, "<td>");
  out->append(KindWords(r));
  Add(out, "<td>");
  out->append(OutcomeWords(r.outcome()));
  Add(out, "<td>");
  // The verdict here covers every check of the problem, not just P1/PA; problems without pages
  // leave the last cell empty.
  if (r.has_pages()) RatioAndVerdict(r, out, /*problem_verdict=*/true);
  // A line end instead of </tr>: the next <tr> or the end of the table closes the row.
  Add(out, "\n");
}

void AppendFieldGuide(Markup* out) {
  Add(out, "<details><summary>The deck's fields</summary><div class=\"wide\">"
           "<table class=\"fields\"><thead><tr><th>Line<th>Name<th>Label<th>Columns<th>Unit"
           "<th>Default<th>Used for<th>Meaning</thead><tbody>");
  // Indexed by the integer value of f.line, "header" at 0 to "4 bars" at 4, so the order must
  // follow DeckLine's values.
  static constexpr Html kLines[] = {"header", "1 design", "2 footing", "3 load", "4 bars"};
  for (const DeckField& f : Catalogue()) {
    // The optional bars line of an existing footing is described in the
    // deck's documentation; the guide keeps to the lines every deck has.
    if (f.line == DeckLine::kBars) continue;
    Add(out, "<tr><td>");
    Add(out, kLines[static_cast<int>(f.line)]);
    Add(out, "<td>");
    out->append(Plain(f.name));
    Add(out, "<td>");
    out->append(Plain(f.label));
    Add(out, "<td>");
    // A field of several columns reads "5-10"; a field of one column just "5".
    out->append(f.first_column);
    if (f.last_column != f.first_column) {
      Add(out, "-");
      out->append(f.last_column);
    }
    Add(out, "<td>");
    out->append(Plain(UnitName(f.unit)));
    Add(out, "<td>");
    out->append(Plain(f.fallback.text));
    Add(out, "<td>");
    out->append(Plain(UsedFor(f)));
    Add(out, "<td>");
    out->append(Plain(f.help));
  }
  Add(out, "</tbody></table></div></details>\n");
}

void AppendDeckMessage(const DeckMessage& m, Markup* out) {
  StringOut text;
  WriteDeckMessage(m, &text);
  Add(out, "<p class=\"deckmsg\"><span class=\"flag\">&#9888; Message</span>");
  // Without its carriage control and line end.
  std::string_view line = text.text;
  // Only the first byte is dropped, whatever it is, and then every trailing line end; an empty
  // text writes an empty message.
  if (!line.empty()) line.remove_prefix(1);
  while (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  out->append(DeckText(line));
  Add(out, "</p>\n");
}

}  // namespace footing
