// The problem state: the one record of the run and of the current problem.
// Every routine of the program reads and writes named fields of it; a change
// made by one routine is seen by every later reader. Nothing is cleared
// between problems except by the routines that own a group of fields: the
// reading of a problem overwrites the input, CLRGOV resets the governing-load
// table, and the geometry routines set the footing properties afresh.
//
// Fields keep the names of the engineering method. Arrays indexed by load
// case (1 to 25), table row (1 to 7) or number of piles (4 to 25) are
// one-based: element 0 is never used.
//
// Units: forces in kips, moments in kip-feet; footing, column and pile
// dimensions in feet; cover, depths, bar diameters and spacings in inches;
// soil pressures in ksf; strengths and stresses in ksi; unit weights in kcf;
// section forces per foot of footing width.

#ifndef FOOTING_STATE_STATE_H_
#define FOOTING_STATE_STATE_H_

#include <array>
#include <cstdint>

#include "fields/word.h"
#include "state/constants.h"

namespace footing {

class Deck;
class Report;

// The fifteen cells of a working row, in their fixed order.
enum class Cell : int {
  P, MT, VT, ML, VL,      // loads of the case: axial, moment and shear T, moment and shear L
  P4, P3, P2, P1,         // corner soil pressures (ksf) or pile loads (kips)
  FMT, FVT, FVP, FML, FVL,  // section forces: moments, beam shears, punching shear
  GF,                     // group factor the row was evaluated with
};
constexpr int kCells = 15;

// One evaluated load case.
struct Row {
  std::array<float, kCells> cell{};
  float& operator[](Cell c) { return cell[static_cast<int>(c)]; }
  float operator[](Cell c) const { return cell[static_cast<int>(c)]; }
};

// How a driver ended its problem.
enum class DriverEnd : uint8_t {
  kNotRun,      // no driver ran (faulty data, or a type letter other than S and P)
  kDone,        // the report pages follow
  kTrouble,     // "HAVING TROUBLE WITH FOOTING DESIGN"
  kSideRatio,   // "SIDE RATIOS TOO RESTRICTING FOR FOOTING"
  kUplift,      // uplift governs the pile footing
  kPileCount,   // no pattern of up to 25 piles suffices
};

// Why a reinforcement direction has a cleared result row although its
// section has a design moment.
enum class SectionNote : uint8_t {
  kNone,
  kNoDepth,     // the thickness leaves no effective depth below the cover
  kCannotCarry, // no amount of steel carries the design moment (load-factor method)
};

struct State {
  // ---- Run values -------------------------------------------------------
  Deck* INUNIT = nullptr;         // the deck
  Report* OUTUNIT = nullptr;     // the report
  char RUNDATE[9] = {};          // dd-MON-yy
  char RUNTIME[8] = {};          // hh:mm:ss
  Word PROBNO;                   // problem number as written on the header line
  char TITLE[72] = {};
  int32_t NTITLE = 0;            // title length without trailing blanks (72 when blank)
  int32_t ITOFF = 0;             // blanks before the centred title

  // ---- Input of the current problem -------------------------------------
  Word LINEID;                   // identifier of the last data line read
  Word IDMODE, SLMODE, SPTYPE;   // "I"/"D", "S"/"L", "S"/"P"
  float N = 0, FPC = 0, FY = 0, FC = 0, FS = 0, WTS = 0, ASP = 0, CL = 0, CP = 0;
  float PSMIN = 0, PSMAX = 0, DPL = 0, P1MAX = 0, P3MIN = 0;
  int32_t NLC = 0, NP = 0, S = 0;
  float B = 0, D = 0, T = 0, BC = 0, DC = 0, HS = 0, BP = 0, DP = 0;
  float DB = 0, DD = 0, DT = 0, RBD = 0, RDB = 0;
  Word GR[kMaxLoadCases + 1], LDID[kMaxLoadCases + 1];
  float PS[kMaxLoadCases + 1] = {}, MTS[kMaxLoadCases + 1] = {}, VTS[kMaxLoadCases + 1] = {};
  float MLS[kMaxLoadCases + 1] = {}, VLS[kMaxLoadCases + 1] = {};
  float PF[kMaxLoadCases + 1] = {}, MTF[kMaxLoadCases + 1] = {}, VTF[kMaxLoadCases + 1] = {};
  float MLF[kMaxLoadCases + 1] = {}, VLF[kMaxLoadCases + 1] = {};

  // ---- Values derived from the input ------------------------------------
  float SQFC = 0;                // sqrt(f'c) in ksi units: sqrt(1000 FPC) / 1000
  float VC = 0;                  // allowable beam-shear stress before the group factor
  float ASMF = 0;                // trial (service) or minimum-steel (load factor) coefficient
  float RMAX = 0;                // maximum steel ratio, 0.75 of balanced
  float BMIN = 0, DMIN = 0;      // B and D as read: least plan of a designed pile footing
  float AC = 0, HBC = 0, HDC = 0;  // column area, half column sides
  float WSH = 0;                 // pressure of the soil cover, ksf

  // ---- Load-case work ----------------------------------------------------
  int32_t LC = 0;                // load case being processed
  float CLOAD[11] = {};          // its ten loads, service then factored (1-based)
  Word GRC;                      // group code of the case being evaluated
  int32_t LCNO = 0;              // its number
  Row ROW;                       // the working row
  Row RSAV;                      // a saved working row
  Row TBL[8];                    // governing-load table, rows 1 to 7
  int32_t IDX[8] = {};           // load case held by each table row (0: none)
  float GROW = 0, ASPA = 0;      // spread driver: DB + DD; allowable pressure of the case
  int32_t LCLAST = 0;
  float RNP = 0;                 // number of piles as a real
  int32_t PILEOK = 0;
  float P1LIM = 0, P3LIM = 0;    // pile-load limits of the case
  float BPMIN[NPMAX + 1] = {}, BPMAX[NPMAX + 1] = {};
  float DPMIN[NPMAX + 1] = {}, DPMAX[NPMAX + 1] = {};

  // ---- Footing properties -------------------------------------------------
  float FAREA = 0, XIB = 0, XID = 0, HD = 0, HB = 0, WF = 0, WQ = 0, HSQ = 0;
  float DBAR = 0, DS = 0, BETA = 0, MLB = 0;
  float DHALF = 0, BPUN = 0, DPUN = 0;
  float XB1 = 0, XB2 = 0, XD1 = 0, XD2 = 0, SB1 = 0, SB2 = 0, SD1 = 0, SD2 = 0;
  float FB1P = 0, FB2P = 0, FD1P = 0, FD2P = 0, FB1S = 0, FB2S = 0, FD1S = 0, FD2S = 0;

  // ---- Section design -------------------------------------------------------
  float FSD = 0, FCD = 0, VBD = 0, VPD = 0;  // design stresses
  float BD = 0, ASC = 0;                     // strip area; steel area per foot
  // Result row 1 (the direction designed last: TOP line). DS is above.
  float AS = 0, SPAC = 0, MTCAP = 0, VBCAP = 0, VPCAP = 0, FCACT = 0;
  int32_t NBAR = 0, NSIZE = 0;
  Word PLTOP;
  SectionNote NOTE = SectionNote::kNone;
  // Result row 2 (the direction designed first: BOT. line).
  float AS2 = 0, SPAC2 = 0, MTCAP2 = 0, VBCAP2 = 0, VPCAP2 = 0, DS2 = 0, FCACT2 = 0;
  int32_t NBAR2 = 0, NSIZE2 = 0;
  Word PLBOT;
  SectionNote NOTE2 = SectionNote::kNone;

  // ---- How the driver ended ---------------------------------------------------
  DriverEnd END = DriverEnd::kNotRun;
  int32_t SOILST = 0;            // the soil solver's failure status behind kTrouble
};

}  // namespace footing

#endif  // FOOTING_STATE_STATE_H_
