/*
 * Reads one problem's design line, footing line and NLC load lines, in that order, into the shared
 * State. Each line is echoed to the report before it is checked. ReadProblem chains the three
 * readers and stops at the first outcome that is not kReady. Each reader goes through ReadData,
 * which turns the end of the deck into an out-of-order message and an unconvertible field into
 * kFatal. Messages show the current LINEID and PROBNO, so LINEID must hold the right identifier
 * before a message is written.
 */
#include "deck/deck.h"

#include <cmath>
#include <utility>

#include "deck/deck_reader.h"
#include "fields/report.h"

namespace footing {
namespace {

const Layout kDesignLine("3A1,F3.1,F5.3,F6.3,2F5.3,F4.3,3F5.3,F3.2,F4.2,F4.3,2F6.3");
const Layout kFootingLine("2A1,I2,6F5.3,I2,I1,2F5.3,5F4.3");
const Layout kLoadLine("2A1,A4,2(2F7.3,F6.3,F7.3,F6.3)");

const Layout kOutOfOrder("'0','DATA OUT OF ORDER LINE ',A1,' PROBLEM ',A4");
const Layout kDataError("'0','DATA ERROR IN LINE ',A1,' PROBLEM ',A4");

const Layout kDesignEcho(
    "'0',/,'0',51X,'DESIGN DATA',/,"
    "' ','I/D S/L   N     FPC     FY','      FC      FS     WTS     ASP      CL      CP  PSMIN',"
    "'  PSMAX   DPL    P1 MAX   P3 MIN',/,"
    "' ',1X,A1,3X,A1,F6.1,F8.3,F8.3,F8.3,F8.3,F7.3,F8.3,F8.3,F8.3,F6.2,F7.2,F7.3,F9.3,F9.3");
const Layout kFootingEcho(
    "'0',/,'0',52X,'FOOTING DATA',/,"
    "' ','S/P  NLC    B       D       T       BC      DC   ',"
    "'   HS    NP  S    BP      DP      DB      DD      DT  ',' R B/D  R D/B',/,"
    "' ',1X,A1,4X,I2,F7.3,5F8.3,I5,I3,F7.3,4F8.3,2F7.3");
const Layout kLoadHeading(
    "'0',/,'0',42X,'LOAD DATA',/,"
    "' ','GR. LDID     PS      MTS   ','   VTS     MLS      VLS      PF      MTF      VTF  ',"
    "'   MLF      VLF'");
const Layout kLoadEcho("' ',1X,A1,2X,A4,2(2F9.3,F8.3,F9.3,F8.3)");

// Defaults of the design data.
constexpr float kDefaultFPC = 3.0f;    // ksi
constexpr float kFCRatio = 0.4f;       // allowable concrete stress over f'c
constexpr float kDefaultFY = 40.0f;    // ksi
constexpr float kDefaultFS = 20.0f;    // ksi
constexpr float kDefaultWTS = 0.11f;   // kcf
constexpr float kDefaultCL = 3.0f;     // in
constexpr float kDefaultPSMIN = 2.5f;  // ft, scaled per pattern
constexpr float kDefaultPSMAX = 5.0f;  // ft, scaled per pattern
constexpr float kDefaultCP = 1.25f;    // ft
constexpr float kDefaultDPL = 1.0f;    // ft
constexpr float kSteelModulus = 29000.0f;  // ksi
// 33 * 145^1.5 held in single precision: Ec = 57619.03 sqrt(f'c psi) / 1000 ksi.
constexpr float kEcFactor = 57619.03f;
constexpr float kPiOver4 = 0.7853982f;
// Least sum of the two side-ratio limits (a square footing must be allowed).
constexpr float kMinRatioSum = 2.0f;

// A zero or negative value, which is what a blank field gives, takes the default; a positive value
// is kept as read.
void Default(float* v, float value) {
  if (*v <= 0) *v = value;
}

// Needs FPC, FY, FC and FS already defaulted and SLMODE already set to S or L. SQFC is sqrt(f'c in
// psi) turned back into ksi: FPC 3 gives sqrt(3000)/1000 = 0.05477. RMAX for FPC 3 and FY 40 is
// 0.6375 x 3 x 0.85 x 87 / (40 x 127) = 0.02784.
void DesignDerived(State& s) {
  s.SQFC = std::sqrt(1000.0f * s.FPC) / 1000.0f;
  s.FSD = PHIF * s.FY;
  s.FCD = 0.0f;
  s.VC = 0.95f * s.SQFC;
  s.VBD = 2.0f * PHIV * s.SQFC;
  // For FPC 3 this gives 1.2 x 7.5 x 0.05477 / (6 x 0.9 x 3) = 0.03043. The S branch gives 2.25 x
  // 1.2 / 20 = 0.135.
  if (s.SLMODE == kWordL) {
    float FR = 7.5f * s.SQFC;  // modulus of rupture, ksi
    s.ASMF = 1.2f * FR / (6.0f * PHIF * s.FPC);
  } else {
    s.ASMF = 2.25f * s.FC / s.FS;
  }
  // 0.75 * beta1 * 0.85 f'c/fy * 87/(87 + fy), with 0.75 * 0.85 held as a float.
  constexpr float kRhoFactor = 0.75f * 0.85f;
  s.RMAX = kRhoFactor * s.FPC * 0.85f * 87.0f / (s.FY * (87.0f + s.FY));
}

DeckOutcome Message(State& s, const Layout& layout, DeckOutcome outcome) {
  s.OUTUNIT->Write(layout, {s.LINEID, s.PROBNO});
  return outcome;
}

DeckOutcome DataError(State& s) { return Message(s, kDataError, DeckOutcome::kDataError); }

// Reads one data line; maps the deck's end and fatal errors to outcomes.
bool ReadData(State& s, const Layout& layout, std::initializer_list<Dest> dests,
              DeckOutcome* outcome) {
  switch (s.INUNIT->Read(layout, dests)) {
    case Deck::Status::kOk:
      return true;
    case Deck::Status::kEnd:
      *outcome = Message(s, kOutOfOrder, DeckOutcome::kEndOfDeck);
      return false;
    case Deck::Status::kFatal:
      *outcome = DeckOutcome::kFatal;
      return false;
  }
  return false;
}

DeckOutcome ReadDesignLine(State& s) {
  // ReadData sets this on every false return; the initial value is never returned as is.
  DeckOutcome outcome = DeckOutcome::kFatal;
  if (!ReadData(s, kDesignLine,
                {{&s.LINEID}, {&s.IDMODE}, {&s.SLMODE}, {&s.N, "N"}, {&s.FPC, "FPC"},
                 {&s.FY, "FY"}, {&s.FC, "FC"}, {&s.FS, "FS"}, {&s.WTS, "WTS"},
                 {&s.ASP, "ASP"}, {&s.CL, "CL"}, {&s.CP, "CP"}, {&s.PSMIN, "PSMIN"},
                 {&s.PSMAX, "PSMAX"}, {&s.DPL, "DPL"}, {&s.P1MAX, "P1 MAX"},
                 {&s.P3MIN, "P3 MIN"}},
                &outcome)) {
    return outcome;
  }
  // The identifier is checked only after the whole line has been converted, so a bad number on a
  // misplaced line still stops the run.
  if (!(s.LINEID == kWord1)) return Message(s, kOutOfOrder, DeckOutcome::kOutOfOrder);
  // Any code other than an upper-case D means investigation, and any S/L code other than S means
  // the L method, so a lower-case d investigates.
  if (!(s.IDMODE == kWordD)) s.IDMODE = kWordI;
  if (!(s.SLMODE == kWordS)) s.SLMODE = kWordL;

  // The order matters. FC's default uses the final FPC, and N's default uses EC from that same
  // FPC: FPC 3 gives EC 3155.924 and N 9.189.
  Default(&s.FPC, kDefaultFPC);
  Default(&s.FC, kFCRatio * s.FPC);
  Default(&s.FY, kDefaultFY);
  Default(&s.FS, kDefaultFS);
  float EC = kEcFactor * std::sqrt(1000.0f * s.FPC) / 1000.0f;
  Default(&s.N, kSteelModulus / EC);
  Default(&s.WTS, kDefaultWTS);
  Default(&s.CL, kDefaultCL);
  Default(&s.PSMIN, kDefaultPSMIN);
  Default(&s.PSMAX, kDefaultPSMAX);
  Default(&s.CP, kDefaultCP);
  Default(&s.DPL, kDefaultDPL);

  // The echo shows the values after defaulting, but the derived values are not computed until
  // DesignDerived runs after it.
  s.OUTUNIT->Write(kDesignEcho, {s.IDMODE, s.SLMODE, s.N, s.FPC, s.FY, s.FC, s.FS, s.WTS,
                                 s.ASP, s.CL, s.CP, s.PSMIN, s.PSMAX, s.DPL, s.P1MAX,
                                 s.P3MIN});
  DesignDerived(s);
  return DeckOutcome::kReady;
}

// The footing-data checks, in their order; false at the first that fails.
bool FootingChecks(State& s) {
  // The checks run in this order and the first failure ends them, so any values changed after a
  // failed check are left as they were.
  if (s.T <= 0) return false;
  if (s.NLC <= 0 || s.NLC > kMaxLoadCases) return false;
  bool design = s.IDMODE == kWordD;
  if (!(s.SPTYPE == kWordP)) {
    if (s.B * s.D <= 0) return false;
    if (design) {
      if (s.DB <= 0 && s.DD <= 0) return false;
      if (s.DT <= 0) return false;
      if (s.RBD <= 0) return false;
      if (s.RDB <= 0) return false;
      if (s.RBD + s.RDB < kMinRatioSum) return false;
    }
  } else {
    // Too few piles are raised to kMinPiles without a message (2 becomes 4); too many is a data
    // error.
    if (s.NP < kMinPiles) s.NP = kMinPiles;
    if (s.NP > NPMAX) return false;  // no pattern has more piles
    if (design) {
      if (s.DT <= 0) return false;
    } else {
      if (s.BP * s.DP <= 0) return false;
      if (s.B * s.D <= 0) return false;
    }
  }
  // BMIN and DMIN keep the plan dimensions as read.
  s.BMIN = s.B;
  s.DMIN = s.D;
  // A round column of diameter DC 2 becomes a square of side sqrt(0.7854 x 4) = 1.7725, with area
  // pi.
  if (s.BC == 0) {  // a round column becomes the square of equal area
    s.BC = std::sqrt(kPiOver4 * s.DC * s.DC);
    s.DC = s.BC;
  }
  // Rejects a column with one size given and the other zero, or a round column with no diameter.
  if (s.BC * s.DC <= 0) return false;
  return true;
}

DeckOutcome ReadFootingLine(State& s) {
  DeckOutcome outcome = DeckOutcome::kFatal;
  if (!ReadData(s, kFootingLine,
                {{&s.LINEID}, {&s.SPTYPE}, {&s.NLC, "NLC"}, {&s.B, "B"}, {&s.D, "D"},
                 {&s.T, "T"}, {&s.BC, "BC"}, {&s.DC, "DC"}, {&s.HS, "HS"}, {&s.NP, "NP"},
                 {&s.S, "S"}, {&s.BP, "BP"}, {&s.DP, "DP"}, {&s.DB, "DB"}, {&s.DD, "DD"},
                 {&s.DT, "DT"}, {&s.RBD, "R B/D"}, {&s.RDB, "R D/B"}},
                &outcome)) {
    return outcome;
  }
  if (!(s.LINEID == kWord2)) return Message(s, kOutOfOrder, DeckOutcome::kOutOfOrder);
  s.OUTUNIT->Write(kFootingEcho, {s.SPTYPE, s.NLC, s.B, s.D, s.T, s.BC, s.DC, s.HS, s.NP,
                                  s.S, s.BP, s.DP, s.DB, s.DD, s.DT, s.RBD, s.RDB});
  // The echo is written first, so the rejected line appears in the report above the message.
  if (!FootingChecks(s)) return DataError(s);

  // The two checks that follow concern the design data: reported as line 1.
  s.LINEID = kWord1;
  if (s.SPTYPE == kWordS && s.ASP <= 0) return DataError(s);
  if (s.SPTYPE == kWordP && s.P1MAX <= 0) return DataError(s);
  s.WSH = s.WTS * s.HS;
  return DeckOutcome::kReady;
}

DeckOutcome ReadLoadLines(State& s) {
  s.OUTUNIT->Write(kLoadHeading, {});
  // Load cases are stored from index 1 to NLC; FootingChecks has already limited NLC to
  // kMaxLoadCases.
  for (s.LC = 1; s.LC <= s.NLC; ++s.LC) {
    int i = s.LC;
    DeckOutcome outcome = DeckOutcome::kFatal;
    if (!ReadData(s, kLoadLine,
                  {{&s.LINEID}, {&s.GR[i]}, {&s.LDID[i]}, {&s.PS[i], "PS"},
                   {&s.MTS[i], "MTS"}, {&s.VTS[i], "VTS"}, {&s.MLS[i], "MLS"},
                   {&s.VLS[i], "VLS"}, {&s.PF[i], "PF"}, {&s.MTF[i], "MTF"},
                   {&s.VTF[i], "VTF"}, {&s.MLF[i], "MLF"}, {&s.VLF[i], "VLF"}},
                  &outcome)) {
      return outcome;
    }
    if (!(s.LINEID == kWord3)) return Message(s, kOutOfOrder, DeckOutcome::kOutOfOrder);
    s.OUTUNIT->Write(kLoadEcho, {s.GR[i], s.LDID[i], s.PS[i], s.MTS[i], s.VTS[i], s.MLS[i],
                                 s.VLS[i], s.PF[i], s.MTF[i], s.VTF[i], s.MLF[i], s.VLF[i]});
    // The swap comes after the echo, so the report shows the values as read: MTS 10 and MLS 20 are
    // used as MT 20 and ML 10.
    if (s.S == 2) {  // the footing is turned by 90 degrees: T and L trade places
      std::swap(s.MTS[i], s.MLS[i]);
      std::swap(s.VTS[i], s.VLS[i]);
      std::swap(s.MTF[i], s.MLF[i]);
      std::swap(s.VTF[i], s.VLF[i]);
    }
  }
  // Swapped once, after all load lines have been read: BC 2 and DC 3 become 3 and 2, giving AC 6,
  // HBC 1.5 and HDC 1.
  if (s.S == 2) std::swap(s.BC, s.DC);
  s.AC = s.BC * s.DC;
  s.HBC = 0.5f * s.BC;
  s.HDC = 0.5f * s.DC;
  return DeckOutcome::kReady;
}

}  // namespace

void WriteOutOfOrder(State& s) { s.OUTUNIT->Write(kOutOfOrder, {s.LINEID, s.PROBNO}); }

// The order is required: the footing checks use IDMODE, ASP and P1MAX from the design line, and
// the load loop uses NLC and S from the footing line.
DeckOutcome ReadProblem(State& s) {
  DeckOutcome outcome = ReadDesignLine(s);
  if (outcome != DeckOutcome::kReady) return outcome;
  outcome = ReadFootingLine(s);
  if (outcome != DeckOutcome::kReady) return outcome;
  return ReadLoadLines(s);
}

}  // namespace footing
