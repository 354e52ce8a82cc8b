#include "report/results.h"

#include "fields/report.h"
#include "loads/govern.h"
#include "section/reinf.h"
#include "spread/soilp.h"

namespace footing {
namespace {

const Layout kLoadsHeading(
    "'1',56X,'FOOTING DESIGN LOADS',/,"
    "'0','  G LDID',7X,'P',8X,'MT      VT ',6X,'ML',6X,'VL      P4      P3      P2      P1',"
    "6X,'MTF',5X,'VBF',5X,'VPF     LOAD'");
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
const Layout kResultsBottom("'0',29X,F6.2,I4,' #',I2,' @',F6.3,'  BOT.',A4,4F8.3,F7.3");

const Layout kNoDepth(
    "'0','**** FOOTING THICKNESS LEAVES NO EFFECTIVE DEPTH BELOW THE COVER:',"
    "' NO REINFORCEMENT DESIGNED ****'");
const Layout kLongCannotCarry(
    "'0','**** LONGITUDINAL SECTION CANNOT CARRY ITS DESIGN MOMENT WITH ANY AMOUNT OF STEEL ****'");
const Layout kTranCannotCarry(
    "'0','**** TRANSVERSE SECTION CANNOT CARRY ITS DESIGN MOMENT WITH ANY AMOUNT OF STEEL ****'");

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

void WriteLoadDump(const State& s, Report& out) {
  const float* c = s.CLOAD;
  out.Write(kLoadDump, {c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10]});
}

void WriteSectionNote(SectionNote note, const Word& direction, Report& out) {
  if (note == SectionNote::kCannotCarry) {
    out.Write(direction == kLong ? kLongCannotCarry : kTranCannotCarry, {});
  }
}

}  // namespace

void PRLOAD(const State& s, Report& out) {
  out.Write(kLoadsHeading, {});
  for (int r = 1; r <= 7; ++r) {
    const Row& row = s.TBL[r];
    int L = s.IDX[r];
    if (L == 0) {
      out.Write(kLoadsRowUnfilled, {std::string_view(kRowLabel[r])});
      continue;
    }
    Word group = s.GR[L];
    Word id = s.LDID[L];
    // The L-direction rows show their own moment and beam shear.
    bool l_row = r == 5 || r == 6;
    float moment = l_row ? row[Cell::FML] : row[Cell::FMT];
    float shear = l_row ? row[Cell::FVL] : row[Cell::FVT];
    out.Write(kLoadsRow, {group, id, row[Cell::P], row[Cell::MT], row[Cell::VT],
                          row[Cell::ML], row[Cell::VL], row[Cell::P4], row[Cell::P3],
                          row[Cell::P2], row[Cell::P1], moment, shear, row[Cell::FVP],
                          std::string_view(kRowLabel[r])});
  }
}

void PRRES(const State& s, float PA, Report& out) {
  float ratio = 0.0f;
  if (PA != 0) ratio = s.TBL[1][Cell::P1] / (s.TBL[1][Cell::GF] * PA);
  out.Write(kResultsHead, {s.B, s.D, s.T, ratio, s.AS, s.NBAR, s.NSIZE, s.SPAC, s.PLTOP,
                           s.MTCAP, s.VBCAP, s.VPCAP, s.DS, s.FCACT});
  out.Write(kResultsBottom, {s.AS2, s.NBAR2, s.NSIZE2, s.SPAC2, s.PLBOT, s.MTCAP2, s.VBCAP2,
                             s.VPCAP2, s.DS2, s.FCACT2});
  if (s.NOTE == SectionNote::kNoDepth || s.NOTE2 == SectionNote::kNoDepth) {
    out.Write(kNoDepth, {});
  }
  WriteSectionNote(s.NOTE, s.PLTOP, out);
  WriteSectionNote(s.NOTE2, s.PLBOT, out);
}

void WriteDriverReport(const State& s, Report& out) {
  switch (s.END) {
    case DriverEnd::kNotRun:
      return;
    case DriverEnd::kTrouble:
      if (s.SOILST == kSoilUnstable) out.Write(kUnstable, {});
      if (s.SOILST == kSoilNoConvergence) out.Write(kNoConvergence, {});
      out.Write(kTrouble, {});
      WriteLoadDump(s, out);
      return;
    case DriverEnd::kSideRatio:
      out.Write(kSideRatio, {});
      WriteLoadDump(s, out);
      return;
    case DriverEnd::kUplift:
      out.Write(kUplift, {s.ROW[Cell::P3], s.NP});
      WriteLoadDump(s, out);
      return;
    case DriverEnd::kPileCount:
      out.Write(kPileCount, {});
      WriteLoadDump(s, out);
      return;
    case DriverEnd::kDone:
      break;
  }
  bool piles = s.SPTYPE == kWordP;
  PRLOAD(s, out);
  PRRES(s, piles ? s.P1MAX : s.ASP, out);
  if (piles) out.Write(kPileLine, {s.NP, s.BP, s.DP});
  if (s.S == 2) out.Write(kRotationNote, {});
}

}  // namespace footing
