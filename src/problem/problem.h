// A problem as the deck gives it: the header line and the data lines, every
// field as read, before any default, check or conversion; and how the
// reading ended. The deck reader (deck/problem_reader.h) makes one Problem
// per accepted header line; the method's values are prepared from it
// (problem/prepare.h), the report echoes it as read.
//
// A problem whose reading stopped early holds what was read up to there:
// the design data when the design-data line was read and accepted as line
// 1, the footing data likewise, and the load cases read so far.

#ifndef FOOTING_PROBLEM_PROBLEM_H_
#define FOOTING_PROBLEM_PROBLEM_H_

#include <array>
#include <cstdint>
#include <string>

#include "fields/word.h"
#include "problem/constants.h"

namespace footing {

// The design-data line (identifier 1), as read.
struct DesignData {
  Word IDMODE, SLMODE;  // "D" designs, "S" service-load method (as read)
  float N = 0, FPC = 0, FY = 0, FC = 0, FS = 0, WTS = 0, ASP = 0, CL = 0, CP = 0;
  float PSMIN = 0, PSMAX = 0, DPL = 0, P1MAX = 0, P3MIN = 0;
};

// The footing-data line (identifier 2), as read.
struct FootingData {
  Word SPTYPE;  // "S" spread footing, "P" pile footing (as read)
  int32_t NLC = 0;
  float B = 0, D = 0, T = 0, BC = 0, DC = 0, HS = 0;
  int32_t NP = 0, S = 0;
  float BP = 0, DP = 0, DB = 0, DD = 0, DT = 0, RBD = 0, RDB = 0;
};

// Five loads acting together at the top of the footing: the axial load,
// and the moment and shear of each direction. Kips and kip-feet.
struct Loads {
  float P = 0, MT = 0, VT = 0, ML = 0, VL = 0;
};

// A load line (identifier 3): one load case.
struct LoadCase {
  Word GR;    // load group code
  Word LDID;  // load identifier
  Loads service;   // PS, MTS, VTS, MLS, VLS
  Loads factored;  // PF, MTF, VTF, MLF, VLF
};

// The bars line (identifier 4), which an investigation may give after its
// load lines: the bottom bars of an existing footing. BOT names the
// direction whose bars form the lower layer, in the words of the results
// table: "LONG" (bars spread across D, under the L-direction moment) or
// "TRAN" (bars spread across B, under the T-direction moment). For each
// direction the bar size and either the number of bars across the footing
// or their spacing (in); a direction whose three fields are all blank is
// designed as it would be without the line.
struct BarsData {
  Word BOT;
  int32_t LSIZE = 0, LNBAR = 0;
  float LSPAC = 0;
  int32_t TSIZE = 0, TNBAR = 0;
  float TSPAC = 0;
};

// A message of the deck: "DATA OUT OF ORDER LINE x PROBLEM nnnn" or "DATA
// ERROR IN LINE x PROBLEM nnnn", with the line identifier it names (the
// first character of the last line identifier read, a zero byte before any
// was) and the problem number. A data error of piles outside the footing
// also names the row and the edge.
struct DeckMessage {
  enum class Kind : uint8_t { kOutOfOrder, kDataError };
  Kind kind = Kind::kOutOfOrder;
  char line_id = '\0';
  Word PROBNO;
  char pile_axis = '\0';  // 'B' or 'D': the outermost pile row along it lies outside
  float pile_row = 0;     // its distance from the centre line, ft
  float pile_edge = 0;    // the footing's edge, ft
};

// How the reading of a problem ended.
enum class ReadEnd : uint8_t {
  kReady,       // every line read and accepted: the problem goes to its driver
  kOutOfOrder,  // a data line out of order: message, then the next header is sought
  kDataError,   // a check failed: message, then the next header is sought
  kEndOfDeck,   // the deck ended inside the problem: message, then the run ends
  kFatal,       // a field could not be converted: the run stops
};

struct Problem {
  Word PROBNO;                 // columns 5-8 of the header line, as text
  std::array<char, 72> TITLE;  // columns 9-80 of the header line
  int header_line = 0;         // line number of the header in the deck

  bool has_design = false;
  DesignData design;
  bool has_footing = false;
  FootingData footing;
  int loads_read = 0;          // load lines read and accepted
  std::array<LoadCase, kMaxLoadCases> loads;
  bool has_bars = false;       // the bars line was read after the load lines
  BarsData bars;

  ReadEnd end = ReadEnd::kReady;
  DeckMessage message;         // for kOutOfOrder, kDataError, kEndOfDeck
};

// Where the problems of a run come from: a fixed-column deck
// (deck/problem_reader.h), or another form of input giving the same values.
class ProblemSource {
 public:
  enum class Event {
    kProblem,     // *problem holds the next problem (possibly cut short)
    kOutOfOrder,  // *message: a line where a header was due is not one
    kEnd,         // the input has ended
    kFatal,       // the input cannot be read on (see error())
  };
  virtual ~ProblemSource() = default;
  // The next event of the input. A problem that ends with ReadEnd::kFatal is
  // handed over first; the next call reports kFatal.
  virtual Event Next(Problem* problem, DeckMessage* message) = 0;
  // What made the input fail: a diagnostic naming the file and the place.
  virtual std::string error() const = 0;
  // Problems of the input that could not be taken up at all (a JSON problem
  // with a fault of its own), and so have no Result.
  virtual int left_out() const { return 0; }
  // Why an input that gave no problem has none, in its own terms.
  virtual std::string NoProblems() const { return "no line begins with *K72"; }
};

}  // namespace footing

#endif  // FOOTING_PROBLEM_PROBLEM_H_
