#include "deck/catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "testing/run_testing.h"
#include "fields/layout.h"
#include "loads/govern.h"

namespace footing {
namespace {

constexpr DeckLine kLines[] = {DeckLine::kHeader, DeckLine::kDesign, DeckLine::kFooting,
                               DeckLine::kLoad, DeckLine::kBars};

// Each field's own format, laid at its first column, must be exactly its
// stretch of the layout the program reads the line with: same kinds, widths,
// decimals and columns, with nothing of the layout left over.
TEST(Catalogue, AgreesWithTheLineLayouts) {
  // Line lengths of the deck: the header to column 80, the data lines to
  // the end of their last field.
  const struct {
    DeckLine line;
    int last_column;
  } kLengths[] = {{DeckLine::kHeader, 80},
                  {DeckLine::kDesign, 69},
                  {DeckLine::kFooting, 67},
                  {DeckLine::kLoad, 72},
                  {DeckLine::kBars, 25}};
  for (const auto& [line, last_column] : kLengths) {
    Layout layout(LineLayout(line));
    const auto& ops = layout.read_ops();
    size_t next = 0;
    int expected_first = 1;
    for (const DeckField& field : CatalogueLine(line)) {
      SCOPED_TRACE(std::string(field.name) + " " + std::string(field.format));
      EXPECT_EQ(field.first_column, expected_first);
      Layout own(field.format);
      int width = 0;
      for (const Layout::ReadOp& op : own.read_ops()) {
        ASSERT_LT(next, ops.size());
        EXPECT_EQ(ops[next].kind, op.kind);
        EXPECT_EQ(ops[next].width, op.width);
        EXPECT_EQ(ops[next].decimals, op.decimals);
        EXPECT_EQ(ops[next].column + 1, field.first_column + op.column);
        width += op.width;
        ++next;
      }
      EXPECT_EQ(field.last_column, field.first_column + width - 1);
      expected_first = field.last_column + 1;
    }
    EXPECT_EQ(next, ops.size()) << "layout fields without a catalogue entry";
    EXPECT_EQ(expected_first - 1, last_column);
  }
}

TEST(Catalogue, RangesHoldTheirDefaults) {
  for (const DeckField& field : Catalogue()) {
    SCOPED_TRACE(field.name);
    if (field.range.given) {
      EXPECT_LT(field.range.low, field.range.high);
    }
    if (field.fallback.text.empty()) continue;
    ASSERT_TRUE(field.range.given);
    EXPECT_LE(field.fallback.low, field.fallback.high);
    EXPECT_LE(field.range.low, field.fallback.low);
    EXPECT_LE(field.fallback.high, field.range.high);
  }
}

// FC and N default from f'c: over FPC's range the catalogue's spans must
// hold 0.4 f'c and 29000 / Ec, Ec = 57619.03 sqrt(1000 f'c) / 1000 ksi, and
// be no wider than the rounding of their printed figures.
TEST(Catalogue, DefaultsThatFollowFPC) {
  const DeckField* fpc = FindField(DeckLine::kDesign, "FPC");
  ASSERT_NE(fpc, nullptr);
  auto modular = [](double fc) { return 29000.0 / (57619.03 * std::sqrt(1000.0 * fc) / 1000.0); };
  const struct {
    const char* name;
    double at_low;   // the default at the least f'c
    double at_high;  // at the largest
  } kCases[] = {
      {"FC", 0.4 * fpc->range.low, 0.4 * fpc->range.high},
      {"N", modular(fpc->range.low), modular(fpc->range.high)},
  };
  constexpr double kSlack = 0.01;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const DeckField* field = FindField(DeckLine::kDesign, c.name);
    ASSERT_NE(field, nullptr);
    double low = std::min(c.at_low, c.at_high);
    double high = std::max(c.at_low, c.at_high);
    EXPECT_LE(field->fallback.low, low + 1e-6);
    EXPECT_GE(field->fallback.low, low - kSlack);
    EXPECT_GE(field->fallback.high, high - 1e-6);
    EXPECT_LE(field->fallback.high, high + kSlack);
  }
}

// Places texts right-justified in the named fields of a fresh line.
std::string DeckText(DeckLine line, std::initializer_list<std::pair<const char*, const char*>> set) {
  std::string text;
  for (const auto& [name, value] : set) {
    const DeckField* field = FindField(line, name);
    EXPECT_NE(field, nullptr) << name;
    if (field == nullptr) continue;
    std::string_view v = value;
    if (static_cast<int>(text.size()) < field->last_column) text.resize(field->last_column, ' ');
    text.replace(field->last_column - v.size(), v.size(), v);
  }
  return text + "\n";
}

const std::string kHeader = DeckText(DeckLine::kHeader, {{"CODE", "*K72"}, {"PROBNO", "1"}});
const std::string kLoad = DeckText(DeckLine::kLoad, {{"LINEID", "3"}, {"PS", "100."}});

// The design-data values the reader fills in, by catalogue name.
const struct {
  const char* name;
  float DesignValues::*value;
} kDesignValues[] = {
    {"N", &DesignValues::N},         {"FPC", &DesignValues::FPC},
    {"FY", &DesignValues::FY},       {"FC", &DesignValues::FC},
    {"FS", &DesignValues::FS},       {"WTS", &DesignValues::WTS},
    {"ASP", &DesignValues::ASP},     {"CL", &DesignValues::CL},
    {"CP", &DesignValues::CP},       {"PSMIN", &DesignValues::PSMIN},
    {"PSMAX", &DesignValues::PSMAX}, {"DPL", &DesignValues::DPL},
    {"P1MAX", &DesignValues::P1MAX}, {"P3MIN", &DesignValues::P3MIN},
};

// A blank or negative design-data field is read as the catalogue says: its
// default where it has one (the value itself where the default is one
// number), and as read where it has none.
TEST(Catalogue, DesignDataDefaultsAreTheReadersDefaults) {
  // A footing type other than S and P: read and checked, no driver runs.
  const std::string footing =
      DeckText(DeckLine::kFooting, {{"LINEID", "2"}, {"SPTYPE", "X"}, {"NLC", "1"},
                                    {"B", "8."}, {"D", "8."}, {"T", "2."}, {"DC", "2."}});
  std::string negatives = "1";
  std::set<std::string_view> mapped;
  for (const auto& v : kDesignValues) mapped.insert(v.name);
  for (const DeckField& field : CatalogueLine(DeckLine::kDesign)) {
    if (field.format[0] != 'F') continue;
    EXPECT_TRUE(mapped.count(field.name)) << field.name << " has no value in this test";
    negatives.resize(field.last_column, ' ');
    negatives.replace(field.last_column - 2, 2, "-1");
  }
  const struct {
    const char* what;
    std::string line;
    float as_read;  // the value a field without a default keeps
  } kLinesRead[] = {
      {"blank", "1\n", 0.0f},
      {"negative", negatives + "\n", -1.0f},
  };
  for (const auto& read : kLinesRead) {
    SCOPED_TRACE(read.what);
    TestRun run = RunDeckText(kHeader + read.line + footing + kLoad);
    ASSERT_FALSE(run.failure);
    for (const auto& v : kDesignValues) {
      SCOPED_TRACE(v.name);
      const DeckField* field = FindField(DeckLine::kDesign, v.name);
      ASSERT_NE(field, nullptr);
      float value = run.last().design.*(v.value);
      if (field->fallback.text.empty()) {
        // "-1" read with implied decimals; only its sign matters here.
        EXPECT_EQ(value > 0, read.as_read > 0);
        EXPECT_EQ(value == 0, read.as_read == 0);
        continue;
      }
      EXPECT_TRUE(field->fallback.zero_or_negative);
      EXPECT_GE(value, field->fallback.low);
      EXPECT_LE(value, field->fallback.high);
      if (field->fallback.low == field->fallback.high) {
        EXPECT_EQ(value, field->fallback.low);
      }
    }
  }
}

// NP below the smallest pattern takes the catalogue's default.
TEST(Catalogue, PileCountDefault) {
  const DeckField* np = FindField(DeckLine::kFooting, "NP");
  ASSERT_NE(np, nullptr);
  const std::string design =
      DeckText(DeckLine::kDesign, {{"LINEID", "1"}, {"IDMODE", "I"}, {"P1MAX", "100."}});
  for (const char* given : {"", "0", "3", "-5"}) {
    SCOPED_TRACE(given);
    const std::string footing = DeckText(
        DeckLine::kFooting, {{"LINEID", "2"}, {"SPTYPE", "P"}, {"NLC", "1"}, {"B", "8."},
                             {"D", "8."}, {"T", "3."}, {"BC", "2."}, {"DC", "2."},
                             {"NP", given}, {"BP", "2.5"}, {"DP", "2.5"}});
    TestRun run = RunDeckText(kHeader + design + footing + kLoad);
    ASSERT_FALSE(run.failure);
    EXPECT_EQ(run.last().values.NP, np->fallback.low);
  }
}

// The load-group codes are the program's group table, each with its factor.
TEST(Catalogue, GroupCodesAreTheProgramsGroups) {
  const DeckField* gr = FindField(DeckLine::kLoad, "GR");
  ASSERT_NE(gr, nullptr);
  ASSERT_EQ(gr->choices.size(), std::size(kGroups));
  for (size_t i = 0; i < gr->choices.size(); ++i) {
    EXPECT_EQ(Word::Of(gr->choices[i].code), kGroups[i].code);
    char factor[16];
    std::snprintf(factor, sizeof factor, "%.2f", kGroups[i].factor);
    std::string text = factor;
    if (text.back() == '0') text.pop_back();  // 1.25, 1.4, 1.0
    EXPECT_EQ(gr->choices[i].meaning, "group factor " + text);
  }
}

// The codes of the one-column choice fields are one character; the line
// identifiers are the digits the reader expects; the deck code is the
// program's.
TEST(Catalogue, ChoiceCodes) {
  for (const DeckField& field : Catalogue()) {
    SCOPED_TRACE(field.name);
    if (field.first_column == field.last_column && !field.choices.empty()) {
      for (const Choice& c : field.choices) EXPECT_EQ(c.code.size(), 1u) << c.code;
    }
  }
  const struct {
    DeckLine line;
    const char* name;
    Word code;
  } kFixed[] = {{DeckLine::kHeader, "CODE", kDeckCode},
                {DeckLine::kDesign, "LINEID", kWord1},
                {DeckLine::kFooting, "LINEID", kWord2},
                {DeckLine::kLoad, "LINEID", kWord3}};
  for (const auto& f : kFixed) {
    const DeckField* field = FindField(f.line, f.name);
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(field->choices.size(), 1u);
    EXPECT_EQ(Word::Of(field->choices[0].code), f.code);
  }
}

TEST(Catalogue, NamesAndLookup) {
  for (DeckLine line : kLines) {
    std::set<std::string_view> names;
    for (const DeckField& field : CatalogueLine(line)) {
      EXPECT_TRUE(names.insert(field.name).second) << field.name;
      EXPECT_EQ(FindField(line, field.name), &field);
      EXPECT_FALSE(field.help.empty()) << field.name;
    }
  }
  EXPECT_EQ(FindField(DeckLine::kDesign, "PS"), nullptr);
  EXPECT_EQ(FindField(DeckLine::kLoad, "FPC"), nullptr);
  size_t total = 0;
  for (DeckLine line : kLines) total += CatalogueLine(line).size();
  EXPECT_EQ(total, Catalogue().size());
}

TEST(Catalogue, UsedFor) {
  const struct {
    DeckLine line;
    const char* name;
    const char* used;
  } kCases[] = {
      {DeckLine::kDesign, "FPC", "all"},
      {DeckLine::kDesign, "N", "service-load method"},
      {DeckLine::kDesign, "FY", "load-factor method"},
      {DeckLine::kDesign, "ASP", "spread"},
      {DeckLine::kDesign, "DPL", "pile"},
      {DeckLine::kDesign, "CP", "pile design"},
      // An investigation's uplift check compares its smallest pile load with P3 MIN.
      {DeckLine::kDesign, "P3MIN", "pile"},
      {DeckLine::kFooting, "BP", "pile investigation"},
      {DeckLine::kFooting, "DB", "spread design"},
      {DeckLine::kFooting, "DT", "design"},
      {DeckLine::kLoad, "VLF", "load-factor method"},
  };
  for (const auto& c : kCases) {
    const DeckField* field = FindField(c.line, c.name);
    ASSERT_NE(field, nullptr) << c.name;
    EXPECT_EQ(UsedFor(*field), c.used) << c.name;
  }
}

// Every field of a data line has its place in a problem as read: a number
// one slot, text and codes one word (the title its characters), none for
// the line identifiers and the deck code. Writing a distinct value through
// each number's slot reaches a distinct member.
TEST(Catalogue, EveryFieldHasItsMember) {
  Problem p{};
  std::set<const void*> places;
  for (const DeckField& f : Catalogue()) {
    SCOPED_TRACE(std::string(f.name));
    const bool none = f.name == "LINEID" || f.name == "CODE";
    const NumberSlot slot = SlotOf(p, f, 1);
    const Word* word = WordOf(p, f, 1);
    const bool title = f.read.header_text != nullptr;
    EXPECT_EQ(IsNumber(f), slot.real != nullptr || slot.integer != nullptr);
    EXPECT_EQ(IsInteger(f), slot.integer != nullptr);
    EXPECT_EQ(!IsNumber(f) && !none, word != nullptr || title);
    if (none) {
      EXPECT_TRUE(slot.real == nullptr && slot.integer == nullptr && !word && !title);
    }
    const void* place = slot.real    ? static_cast<const void*>(slot.real)
                        : slot.integer ? static_cast<const void*>(slot.integer)
                                       : static_cast<const void*>(word);
    if (place) {
      EXPECT_TRUE(places.insert(place).second) << "a member named twice";
    }
  }
}

// A problem whose every number is distinct and needs no default or other
// change: prepared, each number's value as used is its value as read, in
// the member the catalogue names (so the catalogue and the preparation
// agree on every field).
TEST(Catalogue, ValuesAsUsedAreTheValuesAsRead) {
  Problem p{};
  p.design.IDMODE = kWordD;
  p.footing.SPTYPE = kWordP;
  float next = 1.5f;
  for (const DeckField& f : Catalogue()) {
    if (!IsNumber(f)) continue;
    for (int load = 0; load < (f.line == DeckLine::kLoad ? 2 : 1); ++load) {
      NumberSlot slot = SlotOf(p, f, load);
      if (slot.real) *slot.real = next;
      next += 1;
    }
  }
  p.footing.NLC = 2;
  p.footing.NP = 9;
  p.footing.S = 1;
  p.loads_read = 2;
  const MethodValues v = Prepare(p);
  for (const DeckField& f : Catalogue()) {
    if (!IsNumber(f)) continue;
    SCOPED_TRACE(std::string(f.name));
    // The bars line's values are used as read.
    if (f.line == DeckLine::kBars) continue;
    EXPECT_TRUE(f.line == DeckLine::kLoad || f.used.design || f.used.real || f.used.integer ||
                f.used.column);
    for (int load = 0; load < (f.line == DeckLine::kLoad ? 2 : 1); ++load) {
      EXPECT_EQ(UsedValue(v, f, load), ReadValue(p, f, load));
    }
    if (f.line == DeckLine::kDesign) {
      EXPECT_FALSE(TookDefault(v.design, f));
    }
  }
}

// A design field left blank takes its default, which the catalogue names.
TEST(Catalogue, DefaultsTakenAreNamed) {
  const DesignValues d = PrepareDesign(DesignData{});
  for (const DeckField& f : CatalogueLine(DeckLine::kDesign)) {
    if (!IsNumber(f)) continue;
    SCOPED_TRACE(std::string(f.name));
    EXPECT_EQ(TookDefault(d, f), f.fallback.zero_or_negative);
    if (TookDefault(d, f)) {
      EXPECT_GE(UsedValue(d, f), f.fallback.low);
      EXPECT_LE(UsedValue(d, f), f.fallback.high);
    }
  }
}

// A form names a field in an engineer's words with the deck's code beside
// it, and never by the program's name of a field the report labels
// otherwise.
TEST(Catalogue, FieldCaptions) {
  const struct {
    DeckLine line;
    const char* name;
    const char* caption;
  } kCases[] = {
      {DeckLine::kHeader, "PROBNO", "Problem number"},
      {DeckLine::kDesign, "IDMODE", "Mode (I/D)"},
      {DeckLine::kDesign, "SLMODE", "Method (S/L)"},
      {DeckLine::kFooting, "SPTYPE", "Footing type (S/P)"},
      {DeckLine::kDesign, "P1MAX", "P1 MAX"},
      {DeckLine::kFooting, "RBD", "R B/D"},
      {DeckLine::kDesign, "FPC", "FPC"},
      {DeckLine::kLoad, "GR", "Group (GR.)"},
  };
  for (const auto& c : kCases) {
    const DeckField* field = FindField(c.line, c.name);
    ASSERT_NE(field, nullptr) << c.name;
    EXPECT_EQ(FieldCaption(*field), c.caption) << c.name;
  }
  for (const DeckField& f : Catalogue()) {
    if (f.label.empty() || f.label.find(f.name) != std::string_view::npos) continue;
    EXPECT_EQ(FieldCaption(f).find(f.name), std::string::npos) << f.name;
  }
}

// A number as the documents print it: shortest form, thousands separated.
std::string DocNumber(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  std::string s = text;
  bool negative = s[0] == '-';
  if (negative) s.erase(0, 1);
  size_t point = s.find('.');
  if (point == std::string::npos) point = s.size();
  for (int i = static_cast<int>(point) - 3; i > 0; i -= 3) s.insert(i, ",");
  return negative ? "-" + s : s;
}

// The row of a field in the column tables of docs/deck.md.
std::string DocRow(const DeckField& f) {
  std::string columns = std::to_string(f.first_column);
  if (f.last_column != f.first_column) columns += "-" + std::to_string(f.last_column);
  std::string fallback = "–";
  if (!f.fallback.text.empty()) {
    fallback = f.fallback.text;
  } else if (!f.blank.empty()) {
    fallback = "blank: " + std::string(f.blank);
  }
  std::string range = "–";
  if (f.range.given) {
    range = f.range.low == -f.range.high ? "±" + DocNumber(f.range.high)
                                         : DocNumber(f.range.low) + " to " + DocNumber(f.range.high);
  }
  auto or_dash = [](std::string_view s) { return s.empty() ? std::string("–") : std::string(s); };
  return "| " + columns + " | `" + std::string(f.name) + "` | " + or_dash(f.label) + " | " +
         std::string(f.format) + " | " + or_dash(UnitName(f.unit)) + " | " + fallback + " | " +
         range + " | " + UsedFor(f) + " | " + std::string(f.help) + " |";
}

// The engineer's description of the deck carries the catalogue's figures:
// every field's table row and every code with its meaning.
TEST(Catalogue, DeckDocumentAgrees) {
  const std::filesystem::path doc =
      std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "docs" / "deck.md";
  std::ifstream in(doc);
  ASSERT_TRUE(in) << "cannot read " << doc;
  std::stringstream text;
  text << in.rdbuf();
  const std::string deck_md = text.str();
  for (const DeckField& field : Catalogue()) {
    std::string row = DocRow(field);
    EXPECT_NE(deck_md.find(row + "\n"), std::string::npos) << "expected row:\n" << row;
    for (const Choice& c : field.choices) {
      std::string line = "- `" + std::string(c.code) + "` — " + std::string(c.meaning) + "\n";
      EXPECT_NE(deck_md.find(line), std::string::npos) << "expected code line:\n" << line;
    }
  }
}

}  // namespace
}  // namespace footing
