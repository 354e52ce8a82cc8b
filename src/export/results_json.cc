#include "export/results_json.h"

#include "base/version.h"
#include "deck/catalogue.h"
#include "deck/problem_fields.h"
#include "export/json_text.h"
#include "export/result_names.h"
#include "report/report_writer.h"
#include "report/results.h"
#include "solve/checks.h"

namespace footing {
namespace {

// The format of the records; raised when a member changes meaning or goes.
constexpr int kFormatVersion = 1;

// The numbers of a deck line as members of a record, from the field
// catalogue: their names made once.
struct Member {
  Name name;
  const DeckField* field;
};
std::vector<Member> MembersOf(DeckLine line) {
  std::vector<Member> members;
  for (const NumberField& f : NumberFields(line)) members.push_back({Name(f.field->name), f.field});
  return members;
}
const std::vector<Member>& Members(DeckLine line) {
  static const std::vector<Member> kLines[] = {{}, MembersOf(DeckLine::kDesign),
                                               MembersOf(DeckLine::kFooting),
                                               MembersOf(DeckLine::kLoad),
                                               MembersOf(DeckLine::kBars)};
  return kLines[static_cast<size_t>(line)];
}

// Units of the members that are not deck fields.
constexpr std::string_view kMomentPerFoot = "kip-ft/ft";
constexpr std::string_view kForcePerFoot = "kips/ft";
constexpr std::string_view kSteelPerFoot = "in2/ft";
constexpr std::string_view kPureNumber = "";

// The columns of the design-loads page, with the cell each shows and its
// unit. The rows MAX.ML and MAX.VL show their own moment and beam shear
// (FML, FVL) under MTF and VBF, as the page does. The corner values are
// soil pressures or pile loads by the kind of footing.
struct PageColumn {
  Name name;
  Cell cell;
  Cell l_row_cell;
  bool computed;  // worked out by the method (else a load or a group factor)
  bool corner;    // a corner value: ksf or kips
  std::string_view unit;
};
constexpr std::string_view kKips = "kips";
constexpr std::string_view kKipFt = "kip-ft";
constexpr PageColumn kPageColumns[] = {
    {"P", Cell::P, Cell::P, false, false, kKips},
    {"MT", Cell::MT, Cell::MT, false, false, kKipFt},
    {"VT", Cell::VT, Cell::VT, false, false, kKips},
    {"ML", Cell::ML, Cell::ML, false, false, kKipFt},
    {"VL", Cell::VL, Cell::VL, false, false, kKips},
    {"P4", Cell::P4, Cell::P4, true, true, {}},
    {"P3", Cell::P3, Cell::P3, true, true, {}},
    {"P2", Cell::P2, Cell::P2, true, true, {}},
    {"P1", Cell::P1, Cell::P1, true, true, {}},
    {"MTF", Cell::FMT, Cell::FML, true, false, kMomentPerFoot},
    {"VBF", Cell::FVT, Cell::FVL, true, false, kForcePerFoot},
    {"VPF", Cell::FVP, Cell::FVP, true, false, kForcePerFoot},
    {"GF", Cell::GF, Cell::GF, false, false, kPureNumber},
};

// A float read from the deck, or taken from one by a few steps.
void Field(JsonText& j, const Name& name, float value) {
  j.Key(name);
  j.Number(value);
}

// A float the method worked out.
void Computed(JsonText& j, const Name& name, float value) {
  j.Key(name);
  j.Computed(value);
}

// Bytes of the deck: problem numbers, titles, load identifiers and groups.
void TextField(JsonText& j, const Name& name, std::optional<std::string_view> bytes) {
  j.Key(name);
  if (bytes) {
    j.Text(*bytes);
  } else {
    j.Null();
  }
}

// The program's own words.
void WordField(JsonText& j, const Name& name, std::optional<std::string_view> word) {
  j.Key(name);
  if (word) {
    j.Word(*word);
  } else {
    j.Null();
  }
}

// The design data after the defaults; null before the design-data line.
void WriteDesign(JsonText& j, const Result& r) {
  const bool read = r.problem.has_design;
  for (const Member& m : Members(DeckLine::kDesign)) {
    j.Key(m.name);
    if (read) {
      j.Number(UsedValue(r.design, *m.field));
    } else {
      j.Null();
    }
  }
}

// The footing data as read, NP as the method uses it (fewer than 4 piles
// are 4); null before the footing-data line.
void WriteFooting(JsonText& j, const Result& r) {
  const Problem& p = r.problem;
  const bool prepared = p.end == ReadEnd::kReady;
  for (const Member& m : Members(DeckLine::kFooting)) {
    j.Key(m.name);
    const ConstNumberSlot read = SlotOf(p, *m.field);
    if (!p.has_footing) {
      j.Null();
    } else if (read.real) {
      j.Number(*read.real);
    } else if (m.field->name == "NP" && prepared) {
      j.Integer(static_cast<int32_t>(UsedValue(r.values, *m.field)));
    } else {
      j.Integer(*read.integer);
    }
  }
}

// The existing bars of an investigation's bars line, as its JSON problem
// gives them; nothing for a problem without the line.
void WriteBars(JsonText& j, const Problem& p) {
  if (!p.has_bars) return;
  const DeckField& lower_layer = *FindField(DeckLine::kBars, "BOT");
  TextField(j, Name(KeyOf(lower_layer)), TrimRight(p.bars.BOT.view()));
  for (const Member& m : Members(DeckLine::kBars)) {
    const ConstNumberSlot read = SlotOf(p, *m.field);
    j.Key(m.name);
    read.real ? j.Number(*read.real) : j.Integer(*read.integer);
  }
}

void WriteLoadCases(JsonText& j, const Problem& p) {
  j.Key("loads");
  j.BeginArray();
  for (int i = 0; i < p.loads_read; ++i) {
    const LoadCase& c = p.loads[i];
    j.BeginObject();
    TextField(j, "group", std::string_view(c.GR.c.data(), 1));
    TextField(j, "id", TrimRight(c.LDID.view()));
    for (const Member& m : Members(DeckLine::kLoad)) Field(j, m.name, *SlotOf(p, *m.field, i).real);
    j.EndObject();
  }
  j.EndArray();
}

// The fields that took their default: the design data's, and NP when fewer
// than 4 piles were raised to 4.
void WriteDefaulted(JsonText& j, const Result& r) {
  j.Key("defaulted");
  j.BeginArray();
  if (r.problem.has_design) {
    for (const DeckField& f : CatalogueLine(DeckLine::kDesign)) {
      if (TookDefault(r.design, f)) j.Word(f.name);
    }
  }
  if (r.problem.end == ReadEnd::kReady && r.values.piles_raised) j.Word("NP");
  j.EndArray();
}

void WriteInput(JsonText& j, const Result& r) {
  const Problem& p = r.problem;
  j.Key("input");
  j.BeginObject();
  TextField(j, "problem", ProblemNumber(p.PROBNO));
  TextField(j, "title", Title(p.TITLE));
  WordField(j, "kind", KindName(r));
  WordField(j, "mode", ModeName(r));
  WordField(j, "method", MethodName(r));
  WriteDesign(j, r);
  WriteFooting(j, r);
  WriteBars(j, p);
  WriteLoadCases(j, p);
  WriteDefaulted(j, r);
  j.EndObject();
}

std::string_view Label(GovRow row) { return TrimRight(Info(row).label); }

// The load case of a governing row: its number, identifier and group; null
// for a row no case filled.
void WriteCaseOf(JsonText& j, const MethodValues& v, int load_case) {
  const LoadCase* c = load_case == 0 ? nullptr : &v.loads[load_case - 1];
  j.Key("load_case");
  c ? j.Integer(load_case) : j.Null();
  TextField(j, "id", c ? std::optional(TrimRight(c->LDID.view())) : std::nullopt);
  TextField(j, "group", c ? std::optional(std::string_view(c->GR.c.data(), 1)) : std::nullopt);
}

// The seven rows of the design-loads page; a row that no load case filled
// keeps its label and has every other member null.
void WriteGoverning(JsonText& j, const Result& r) {
  j.Key("governing");
  if (!r.has_pages()) return j.Null();
  const GoverningTable& TBL = r.driver.table;
  j.BeginArray();
  for (GovRow row : kAllGovRows) {
    j.BeginObject();
    WordField(j, "label", Label(row));
    WriteCaseOf(j, r.values, TBL.case_of(row));
    const bool l_row = row == GovRow::kMaxML || row == GovRow::kMaxVL;
    for (const PageColumn& c : kPageColumns) {
      j.Key(c.name);
      if (TBL.filled(row)) {
        const float value = TBL[row][l_row ? c.l_row_cell : c.cell];
        c.computed ? j.Computed(value) : j.Number(value);
      } else {
        j.Null();
      }
    }
    j.EndObject();
  }
  j.EndArray();
}

std::optional<std::string_view> NoteName(SectionNote note) {
  switch (note) {
    case SectionNote::kNone:
      return std::nullopt;
    case SectionNote::kNoDepth:
      return "no-depth";
    case SectionNote::kCannotCarry:
      return "cannot-carry";
  }
  return std::nullopt;
}

void WriteLayer(JsonText& j, const Name& name, const DirectionResult& d) {
  j.Key(name);
  j.BeginObject();
  TextField(j, "direction", TrimRight(d.direction.view()));
  Computed(j, "AS", d.AS);
  j.Key("count");
  j.Integer(d.NBAR);
  j.Key("size");
  j.Integer(d.NSIZE);
  Field(j, "spacing", d.SPAC);
  Computed(j, "MT", d.MTCAP);
  Computed(j, "VB", d.VBCAP);
  Computed(j, "VP", d.VPCAP);
  Field(j, "DS", d.DS);
  Computed(j, "FC", d.FCACT);
  WordField(j, "note", NoteName(d.note));
  // The bars of an existing footing (an investigation's bars line), or
  // bars the program chose.
  j.Key("bars_given");
  j.Bool(d.given);
  j.EndObject();
}

// The results table: null when the problem ended without it.
void WriteResultTable(JsonText& j, const Result& r) {
  j.Key("result");
  if (!r.has_pages()) return j.Null();
  const Footing& f = r.driver.footing;
  const bool piles = r.values.type == FootingType::kPile;
  j.BeginObject();
  Field(j, "B", f.B);
  Field(j, "D", f.D);
  Field(j, "T", f.T);
  j.Key("P1/PA");
  switch (HowRatioPrints(r)) {
    case RatioPrint::kPrinted:
      j.Computed(r.ratio);
      break;
    case RatioPrint::kNoCase:
      j.NullBecause("no load case filled MAX.P1");
      break;
    case RatioPrint::kAsterisks:
      j.NullBecause(FloatText(r.ratio) + " is beyond the report's field (asterisks)");
      break;
  }
  j.Key("NP");
  piles ? j.Integer(f.NP) : j.Null();
  j.Key("BP");
  piles ? j.Number(f.BP) : j.Null();
  j.Key("DP");
  piles ? j.Number(f.DP) : j.Null();
  WriteLayer(j, "lower", r.reinforcement.lower);
  WriteLayer(j, "upper", r.reinforcement.upper);
  j.EndObject();
}

void WriteChecks(JsonText& j, const Result& r) {
  j.Key("checks");
  j.BeginArray();
  for (const Check& c : Checks(r)) {
    j.BeginObject();
    WordField(j, "name", c.name);
    WordField(j, "direction",
              c.direction.empty() ? std::nullopt : std::optional<std::string_view>(c.direction));
    j.Key("load_case");
    c.load_case != 0 ? j.Integer(c.load_case) : j.Null();
    j.Key("demand");
    c.filled() ? j.Computed(c.demand) : j.Null();
    Computed(j, "capacity", c.capacity);
    j.Key("ratio");
    c.ratio ? j.Computed(*c.ratio) : j.Null();
    j.Key("ok");
    c.verdict == CheckVerdict::kNone ? j.Null() : j.Bool(c.verdict == CheckVerdict::kPass);
    j.EndObject();
  }
  j.EndArray();
}

// The report's message lines, then the notes of the values written as null.
void WriteMessages(JsonText& j, const std::vector<std::string>& lines) {
  std::vector<std::string> notes = j.TakeNotes();
  j.Key("messages");
  j.BeginArray();
  for (const std::string& line : lines) j.Text(line);
  for (const std::string& note : notes) j.Text(note);
  j.EndArray();
}

// The units of the input fields, from the field catalogue.
void WriteFieldUnits(JsonText& j, DeckLine line) {
  for (const DeckField& f : CatalogueLine(line)) {
    if (f.format.find('A') != std::string_view::npos) continue;  // codes and text
    if (f.name == "NLC") continue;  // the number of load cases is the length of "loads"
    j.Key(Name(f.name));
    j.Word(UnitName(f.unit));
  }
}

// A unit that follows the kind of footing: corner soil pressures or pile loads.
void CornerUnit(JsonText& j, const Name& name) {
  j.Key(name);
  j.BeginObject();
  WordField(j, "spread", UnitName(Unit::kKsf));
  WordField(j, "pile", UnitName(Unit::kKips));
  j.EndObject();
}

void WriteUnits(JsonText& j) {
  j.Key("units");
  j.BeginObject();
  j.Key("input");
  j.BeginObject();
  WriteFieldUnits(j, DeckLine::kDesign);
  WriteFieldUnits(j, DeckLine::kFooting);
  j.EndObject();
  j.Key("loads");
  j.BeginObject();
  WriteFieldUnits(j, DeckLine::kLoad);
  j.EndObject();
  j.Key("governing");
  j.BeginObject();
  for (const PageColumn& c : kPageColumns) {
    c.corner ? CornerUnit(j, c.name) : WordField(j, c.name, c.unit);
  }
  j.EndObject();
  j.Key("result");
  j.BeginObject();
  for (std::string_view feet : {"B", "D", "T", "BP", "DP"}) {
    WordField(j, Name(feet), UnitName(Unit::kFt));
  }
  WordField(j, "P1/PA", kPureNumber);
  WordField(j, "NP", kPureNumber);
  WordField(j, "AS", kSteelPerFoot);
  WordField(j, "spacing", UnitName(Unit::kIn));
  WordField(j, "MT", kMomentPerFoot);
  WordField(j, "VB", kForcePerFoot);
  WordField(j, "VP", kForcePerFoot);
  WordField(j, "DS", UnitName(Unit::kIn));
  WordField(j, "FC", UnitName(Unit::kKsi));
  j.EndObject();
  j.Key("checks");
  j.BeginObject();
  WordField(j, "soil-pressure", UnitName(Unit::kKsf));
  WordField(j, "pile-load", UnitName(Unit::kKips));
  WordField(j, "pile-uplift", UnitName(Unit::kKips));
  WordField(j, "moment", kMomentPerFoot);
  WordField(j, "beam-shear", kForcePerFoot);
  WordField(j, "punching-shear", kForcePerFoot);
  j.EndObject();
  j.EndObject();
}

}  // namespace

std::string ResultsJsonHeader() {
  JsonText j;
  j.BeginObject();
  j.Key("footing-results");
  j.Integer(kFormatVersion);
  WordField(j, "version", std::string_view(FOOTING_VERSION));
  WriteUnits(j);
  j.EndObject();
  return std::string(j.text());
}

void WriteResultJson(const Result& r, JsonText* text) {
  const Problem& p = r.problem;
  JsonText& j = *text;
  j.BeginObject();
  TextField(j, "problem", ProblemNumber(p.PROBNO));
  j.Key("line");
  p.header_line > 0 ? j.Integer(p.header_line) : j.Null();
  TextField(j, "title", Title(p.TITLE));
  WordField(j, "kind", KindName(r));
  WordField(j, "mode", ModeName(r));
  WordField(j, "method", MethodName(r));
  j.Key("rotated");
  j.Bool(p.has_footing && p.footing.S == 2);
  WordField(j, "outcome", OutcomeName(r.outcome()));
  j.Key("passed");
  j.Bool(Judge(r).passed);
  WriteInput(j, r);
  WriteGoverning(j, r);
  WriteResultTable(j, r);
  WriteChecks(j, r);
  WriteMessages(j, MessageLines(r));
  j.EndObject();
}

namespace {

// The record of a line that is no problem, or of the stop of an input that
// could not be read on: no input, no results, its one message.
void WriteRecordWithout(JsonText& j, std::optional<std::string_view> problem,
                        std::string_view outcome, const std::string& message) {
  j.BeginObject();
  TextField(j, "problem", problem);
  for (std::string_view name : {"line", "title", "kind", "mode", "method"}) {
    j.Key(Name(name));
    j.Null();
  }
  j.Key("rotated");
  j.Bool(false);
  WordField(j, "outcome", outcome);
  j.Key("passed");
  j.Bool(false);
  for (std::string_view name : {"input", "governing", "result"}) {
    j.Key(Name(name));
    j.Null();
  }
  j.Key("checks");
  j.BeginArray();
  j.EndArray();
  WriteMessages(j, {message});
  j.EndObject();
}

}  // namespace

void WriteDeckMessageJson(const DeckMessage& m, JsonText* text) {
  StringOut line;
  WriteDeckMessage(m, &line);
  // The report's line without its carriage control and line end.
  std::string message = line.text.substr(1, line.text.size() - 2);
  WriteRecordWithout(*text, ProblemNumber(m.PROBNO), kOutOfOrderName, message);
}

void WriteStopJson(const std::string& diagnostic, JsonText* text) {
  WriteRecordWithout(*text, std::string_view(), OutcomeName(Outcome::kFatal), diagnostic);
}

std::string ResultJson(const Result& r) {
  JsonText j;
  WriteResultJson(r, &j);
  return std::string(j.text());
}

std::string DeckMessageJson(const DeckMessage& m) {
  JsonText j;
  WriteDeckMessageJson(m, &j);
  return std::string(j.text());
}

JsonResultsWriter::JsonResultsWriter(std::unique_ptr<OutputFile> file) : file_(std::move(file)) {
  file_->Write(ResultsJsonHeader());
  file_->Write("\n");
}

// The records are written straight into records_ and handed over in large
// pieces: each problem's record is copied no more than it must be.
void JsonResultsWriter::Pass(bool all) {
  if (!all && records_.size() < kRecordBytes) return;
  file_->Write(records_.text());
  records_.Clear();
}

void JsonResultsWriter::OutOfOrder(const DeckMessage& m) {
  WriteDeckMessageJson(m, &records_);
  records_.EndLine();
  Pass(false);
}

void JsonResultsWriter::Write(const Result& r) {
  WriteResultJson(r, &records_);
  records_.EndLine();
  Pass(false);
}

void JsonResultsWriter::Finish(const RunSummary& summary) {
  if (!summary.stopped.empty()) {
    WriteStopJson(summary.stopped, &records_);
    records_.EndLine();
  }
  Pass(true);
}

}  // namespace footing
