// Reading one problem's data lines: the design-data line, the footing-data
// line and one load line per load case. Each line is echoed in the report
// (DESIGN DATA, FOOTING DATA, LOAD DATA), defaults are filled in, the values
// are checked and the derived values computed.
//
// Design-data line, 69 columns:
//   col  1     line identifier "1"        col 28-31  WTS   F4.3
//   col  2     I/D                        col 32-36  ASP   F5.3
//   col  3     S/L                        col 37-41  CL    F5.3
//   col  4-6   N     F3.1                 col 42-46  CP    F5.3
//   col  7-11  FPC   F5.3                 col 47-49  PSMIN F3.2
//   col 12-17  FY    F6.3                 col 50-53  PSMAX F4.2
//   col 18-22  FC    F5.3                 col 54-57  DPL   F4.3
//   col 23-27  FS    F5.3                 col 58-63  P1MAX F6.3
//                                         col 64-69  P3MIN F6.3
// Footing-data line, 67 columns:
//   col  1     line identifier "2"        col 35-36  NP    I2
//   col  2     S/P                        col 37     S     I1 (2: turn 90 degrees)
//   col  3-4   NLC   I2                   col 38-42  BP    F5.3
//   col  5-9   B     F5.3                 col 43-47  DP    F5.3
//   col 10-14  D     F5.3                 col 48-51  DB    F4.3
//   col 15-19  T     F5.3                 col 52-55  DD    F4.3
//   col 20-24  BC    F5.3 (0: round)      col 56-59  DT    F4.3
//   col 25-29  DC    F5.3                 col 60-63  R B/D F4.3
//   col 30-34  HS    F5.3                 col 64-67  R D/B F4.3
// Load line, 72 columns, one per load case:
//   col  1     line identifier "3"        col 40-46  PF    F7.3
//   col  2     group code                 col 47-53  MTF   F7.3
//   col  3-6   load identifier            col 54-59  VTF   F6.3
//   col  7-13  PS    F7.3                 col 60-66  MLF   F7.3
//   col 14-20  MTS   F7.3                 col 67-72  VLF   F6.3
//   col 21-26  VTS   F6.3
//   col 27-33  MLS   F7.3
//   col 34-39  VLS   F6.3

#ifndef FOOTING_DECK_DECK_H_
#define FOOTING_DECK_DECK_H_

#include "state/state.h"

namespace footing {

enum class DeckOutcome {
  kReady,       // all lines read and accepted
  kOutOfOrder,  // message written
  kDataError,   // message written
  kEndOfDeck,   // the deck ended inside the problem; message written
  kFatal,       // a field could not be converted: the run stops
};

// Reads, echoes and checks the data lines of the problem whose header was
// just accepted, from s.INUNIT into the state, writing to s.OUTUNIT.
DeckOutcome ReadProblem(State& s);

// "DATA OUT OF ORDER LINE x PROBLEM nnnn" with the current LINEID and PROBNO.
void WriteOutOfOrder(State& s);

}  // namespace footing

#endif  // FOOTING_DECK_DECK_H_
