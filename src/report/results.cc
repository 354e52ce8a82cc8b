/*
 * Writes the closing pages of a problem through column layouts whose first item is the
 * carriage-control character. WriteDriverReport chooses by how the driver ended. A failure gets
 * its message lines and the ten loads of the failed case. A finished design gets the loads page,
 * the results table with its notes, the pile line and the rotation note. MessageLines renders the
 * same layouts into a string and strips each line's control character, so the message list repeats
 * the report's own wording.
 */
#include "report/results.h"

#include <cstring>

#include "fields/number_format.h"
#include "report/report_writer.h"

namespace footing {
namespace {

const Layout kLoadsHeading(
    "'1',56X,'FOOTING DESIGN LOADS',/,"
    "'0','  G LDID',7X,'P',8X,'MT      VT ',6X,'ML',6X,'VL      P4      P3      P2      P1',"
    "6X,'MTF',5X,'VBF',5X,'VPF     LOAD'");
// Values in order: group, load id, P, MT, VT, ML, then the eight F8.3 fields VL, P4, P3, P2, P1,
// moment, shear and FVP, and last the label. The blank row skips the same widths: 2F9.3, F8.3,
// F9.3 and 8F8.3 are 18+8+9+64 = 99 columns, so its label lands under the filled rows' labels.
const Layout kLoadsRow("'0',2X,A1,1X,A4,2X,2F9.3,F8.3,F9.3,8F8.3,2X,A6");
// A row that no load case filled: its label, and blanks where the values go.
const Layout kLoadsRowUnfilled("'0',2X,1X,1X,4X,2X,99X,2X,A6");
const Layout kResultsHead(
    "'0',/,'0',36X,'FOOTING ANALYSIS/DESIGN RESULTS',/,"
    "'0','     FOOTING SIZE',12X,' *   BAR REINFORCEMENT STEEL',5X,'*',9X,"
    "'SECTION CAPACITIES',9X,'*',/,"
    "'0','   B       D       T    P1/PA   AS   NO.SIZE  SPAC.',"
    "' PLACEMENT    MT.     VB      VP      DS      FC',/,"
    "'0',F6.3,2F8.3,F7.3,F6.2,I4,' #',I2,' @',F6.3,'  TOP ',A4,4F8.3,F7.3");
// The field of P1/PA in the first result line (F7.3).
constexpr int kRatioWidth = 7;
constexpr int kRatioDecimals = 3;
// The 29X spans the B, D, T and ratio fields of the first line (6+8+8+7), so the bottom layer's AS
// lines up under the top layer's.
const Layout kResultsBottom("'0',29X,F6.2,I4,' #',I2,' @',F6.3,'  BOT.',A4,4F8.3,F7.3");
const Layout kNoDepth(
    "'0','**** FOOTING THICKNESS LEAVES NO EFFECTIVE DEPTH BELOW THE COVER:',"
    "' NO REINFORCEMENT DESIGNED ****'");
const Layout kLongCannotCarry(
    "'0','**** LONGITUDINAL SECTION CANNOT CARRY ITS DESIGN MOMENT WITH ANY AMOUNT OF STEEL ****'");
const Layout kTranCannotCarry(
    "'0','**** TRANSVERSE SECTION CANNOT CARRY ITS DESIGN MOMENT WITH ANY AMOUNT OF STEEL ****'");
// Under the results table of an investigation given an existing footing's
// bars: the directions whose bars it gave.
const Layout kBothGiven("'0','**** NOTE: LONG AND TRAN BARS AS GIVEN, NOT DESIGNED ****'");
const Layout kOneGiven("'0','**** NOTE: ',A4,' BARS AS GIVEN, NOT DESIGNED ****'");
const Layout kUnstable("'0','UNSTABLE LOAD CONDITION ON FOOTING'");
const Layout kNoConvergence("'0','TOO MANY ITERATIONS TO FIND SOIL STRESS FOR FOOTING'");
const Layout kTrouble("'0','HAVING TROUBLE WITH FOOTING DESIGN'");
const Layout kSideRatio("'0','SIDE RATIOS TOO RESTRICTING FOR FOOTING'");
const Layout kUplift("'0','FOOTING IS BEING GOVERNED BY UPLIFT OF',F7.3,'KIPS WITH',I3,' PILES'");
const Layout kPileCount("'0','MAXIMUM NUMBER OF PILES EXCEEDED IN FOOTING'");
const Layout kLoadDump(
    "'0','LOADS ARE:     PS        MTS       VTS       MLS  ',"
    "'     VLS       PF        MTF       VTF       MLF  ','     VLF',/,'0',10X,10F10.3");
const Layout kPileLine("'0','NUMBER OF PILES =',I3,'  BP =',F6.3,'  DP =',F6.3");
const Layout kRotationNote("'0','**** NOTE: FOOTING SHOULD BE ROTATED 90 DEGREES ****'");

// Adapts a braced value list to the span WriteLayout takes; the list's storage lives until the end
// of the full expression, which covers the call.
void Write(const Layout& layout, std::initializer_list<Value> values, TextOut* out) {
  WriteLayout(layout, std::span<const Value>(values.begin(), values.size()), out);
}

// The ten loads of the case being processed, service then factored.
void WriteLoadDump(const LoadCase& c, TextOut* out) {
  const Loads& s = c.service;
  const Loads& f = c.factored;
  Write(kLoadDump, {s.P, s.MT, s.VT, s.ML, s.VL, f.P, f.MT, f.VT, f.ML, f.VL}, out);
}

void WriteSectionNote(const DirectionResult& d, TextOut* out) {
  if (d.note == SectionNote::kCannotCarry) {
    // Only kCannotCarry prints here; kNoDepth is written once for both layers by
    // WriteSectionNotes.
    Write(d.direction == kLong ? kLongCannotCarry : kTranCannotCarry, {}, out);
  }
}

// The note of bars given, ahead of the notes of directions that could not
// be designed.
void WriteGivenNote(const Reinforcement& r, TextOut* out) {
  // Both given collapses to one combined line; otherwise each given layer gets its own line, the
  // lower first.
  if (r.lower.given && r.upper.given) return Write(kBothGiven, {}, out);
  if (r.lower.given) Write(kOneGiven, {r.lower.direction}, out);
  if (r.upper.given) Write(kOneGiven, {r.upper.direction}, out);
}

// The notes under the results table for directions that could not be designed.
void WriteSectionNotes(const Reinforcement& r, TextOut* out) {
  WriteGivenNote(r, out);
  // The no-depth line appears once even when both layers lack depth.
  if (r.upper.note == SectionNote::kNoDepth || r.lower.note == SectionNote::kNoDepth) {
    Write(kNoDepth, {}, out);
  }
  WriteSectionNote(r.upper, out);
  WriteSectionNote(r.lower, out);
}

// The message lines of a driver that failed (the load dump follows them).
void WriteFailureMessages(const DriverOutcome& d, TextOut* out) {
  switch (d.end) {
    case DriverEnd::kTrouble:
      // A trouble ending first says why the soil stress failed, when the soil status records it.
      if (d.soil == SoilStatus::kUnstable) Write(kUnstable, {}, out);
      if (d.soil == SoilStatus::kNoConvergence) Write(kNoConvergence, {}, out);
      Write(kTrouble, {}, out);
      return;
    case DriverEnd::kSideRatio:
      Write(kSideRatio, {}, out);
      return;
    case DriverEnd::kUplift:
      // The uplift line carries the P3 uplift and the pile count of the footing the driver
      // reached.
      Write(kUplift, {d.uplift_P3, d.footing.NP}, out);
      return;
    case DriverEnd::kPileCount:
      Write(kPileCount, {}, out);
      return;
    case DriverEnd::kDone:
      return;
  }
}

// The lines of `text` without their carriage control.
void AppendLines(const std::string& text, std::vector<std::string>* lines) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    // Drops the first character of each line, its carriage control: "0ABC\n 12\n" gives "ABC" and
    // "12". A last line without a newline runs to the end of the text.
    lines->push_back(text.substr(start + 1, end - start - 1));
    start = end + 1;
  }
}

}  // namespace

void PRLOAD(const GoverningTable& TBL, const MethodValues& v, TextOut* out) {
  Write(kLoadsHeading, {}, out);
  for (GovRow r : kAllGovRows) {
    const std::string_view label(Info(r).label);
    if (!TBL.filled(r)) {
      Write(kLoadsRowUnfilled, {label}, out);
      continue;
    }
    const Row& row = TBL[r];
    // case_of is one-based, hence the minus one to index the loads.
    const LoadCase& c = v.loads[TBL.case_of(r) - 1];
    // The L-direction rows show their own moment and beam shear.
    const bool l_row = r == GovRow::kMaxML || r == GovRow::kMaxVL;
    float moment = l_row ? row[Cell::FML] : row[Cell::FMT];
    float shear = l_row ? row[Cell::FVL] : row[Cell::FVT];
    Write(kLoadsRow,
          {c.GR, c.LDID, row[Cell::P], row[Cell::MT], row[Cell::VT], row[Cell::ML], row[Cell::VL],
           row[Cell::P4], row[Cell::P3], row[Cell::P2], row[Cell::P1], moment, shear,
           row[Cell::FVP], label},
          out);
  }
}

void PRRES(const Footing& f, float ratio, const Reinforcement& r, TextOut* out) {
  const DirectionResult& top = r.upper;
  const DirectionResult& bot = r.lower;
  // The upper layer fills the first line, marked TOP, and the lower layer the second, marked BOT.;
  // the footing size and ratio appear only on the first.
  Write(kResultsHead,
        {f.B, f.D, f.T, ratio, top.AS, top.NBAR, top.NSIZE, top.SPAC, top.direction, top.MTCAP,
         top.VBCAP, top.VPCAP, top.DS, top.FCACT},
        out);
  Write(kResultsBottom,
        {bot.AS, bot.NBAR, bot.NSIZE, bot.SPAC, bot.direction, bot.MTCAP, bot.VBCAP, bot.VPCAP,
         bot.DS, bot.FCACT},
        out);
  WriteSectionNotes(r, out);
}

RatioPrint HowRatioPrints(const Result& r) {
  if (!r.driver.table.filled(GovRow::kMaxP1)) return RatioPrint::kNoCase;
  char field[kRatioWidth];
  // Formats into a blank-filled buffer as the F7.3 field would; an overflowing value fills it with
  // asterisks, so the first character tells. For example, 999.999 needs 7 columns and prints, but
  // 1000.0 needs 8 and does not.
  std::memset(field, ' ', sizeof field);
  FormatRealGeneral(r.ratio, kRatioWidth, kRatioDecimals, field);
  return field[0] == '*' ? RatioPrint::kAsterisks : RatioPrint::kPrinted;
}

void WriteDriverReport(const Result& r, TextOut* out) {
  // A driver that did not run leaves nothing to write here.
  if (!r.ran) return;
  const DriverOutcome& d = r.driver;
  const MethodValues& v = r.values;
  if (d.end != DriverEnd::kDone) {
    WriteFailureMessages(d, out);
    // failed_case is one-based like case_of; after the dump nothing else of the driver's pages is
    // written.
    WriteLoadDump(v.loads[d.failed_case - 1], out);
    return;
  }
  PRLOAD(d.table, v, out);
  PRRES(d.footing, r.ratio, r.reinforcement, out);
  if (v.type == FootingType::kPile) {
    Write(kPileLine, {d.footing.NP, d.footing.BP, d.footing.DP}, out);
  }
  if (v.rotated()) Write(kRotationNote, {}, out);
}

std::vector<std::string> MessageLines(const Result& r) {
  StringOut text;
  const Problem& p = r.problem;
  // Ready and fatal reading ends add no deck message to this list.
  if (p.end != ReadEnd::kReady && p.end != ReadEnd::kFatal) WriteDeckMessage(p.message, &text);
  if (r.ran) {
    if (r.driver.end != DriverEnd::kDone) {
      // No load dump here: only the worded failure lines.
      WriteFailureMessages(r.driver, &text);
    } else {
      // A finished design lists the same notes that PRRES and WriteDriverReport print under the
      // table.
      WriteSectionNotes(r.reinforcement, &text);
      if (r.values.rotated()) Write(kRotationNote, {}, &text);
    }
  }
  std::vector<std::string> lines;
  AppendLines(text.text, &lines);
  return lines;
}

}  // namespace footing
