// Problems with the mistakes of a hand-written deck, for the `hostile`
// profile of the deck generator.
//
// Each problem starts from one of the realistic mix (realistic_problems.h,
// with its own data faults). Four in ten stay as they are; the others get
// one to three mistakes, chosen at random from these:
//
//   in the values   numbers without decimal points, written for the field's
//                   implied decimals (12500 for 12.5 in F5.3) or with the
//                   point simply forgotten (125, read as 0.125); blanks
//                   inside numbers; lower-case codes (d, i, s, l, p, a)
//   in the lines    a field, or the rest of a line from a field on, shifted
//                   by one to three columns; TABs, ESC, form feeds, CRs,
//                   NULs and bytes from 0x80 (alone or as UTF-8 letters) in
//                   the title, the problem number, a load identifier or a
//                   group code; a load line missing or one too many; a
//                   blank line; two neighbouring lines exchanged; CR LF line
//                   ends; card sequence numbers in columns 73-80 or comments
//                   running on to several hundred columns
//
// All of these leave the deck readable, so the run goes on past them. That
// is not left to chance: a mistake that might put text where the program
// reads a number, in any way the reading can go (reader_model.h), is taken
// back. A problem begun while the reading may still be inside the problem
// before (after a missing load line) gets a title of digits only, which
// reads as numbers in any layout.
//
// The one mistake that stops the run is text in a numeric column: the
// letter O for a zero, l for a one, a decimal comma, a unit behind a
// number. It goes only into the last twentieth of a deck, into about one in
// ten of its problems (one in two hundred overall), and only where the
// design-data line is surely read as one, so it does stop the run there and
// most of the deck runs before it.

#ifndef FOOTING_BENCH_HOSTILE_PROBLEMS_H_
#define FOOTING_BENCH_HOSTILE_PROBLEMS_H_

#include <string>
#include <vector>

#include "deck_lines.h"
#include "random_draws.h"
#include "reader_model.h"

namespace footing::bench {

class HostileProblems {
 public:
  // `planned` is the number of problems of the deck, which places the
  // mistakes that stop the run near its end; 0 puts none in.
  HostileProblems(Draws& draws, int planned) : g_(draws), planned_(planned) {}

  // Appends problem `number` (from 1), its lines ended by their line ends.
  // `line` is the number of lines written before it.
  void Append(int number, int line, std::string* out);

  // Whether the last problem appended kept a mistake of this profile.
  bool spoiled() const { return spoiled_; }
  // The first line of the deck at which the run stops, 0 while none does.
  int stop_line() const { return stop_line_; }
  // Lines written by the last Append.
  int lines() const { return lines_; }

 private:
  // The lines of a problem with what each is, so that a mistake knows the
  // layout of a line wherever it has moved.
  enum class Kind { kHeader, kDesign, kFooting, kLoad, kOther };
  struct Lines {
    std::vector<std::string> text;
    std::vector<Kind> kind;
    bool crlf = false;
  };
  using ValueMistake = void (HostileProblems::*)(Problem&);
  using LineMistake = void (HostileProblems::*)(Lines&);

  // Mistakes in the values, before the lines are written.
  void ImpliedDecimals(Problem& p);
  void ForgottenPoints(Problem& p);
  void BlanksInNumbers(Problem& p);
  void LowerCaseCodes(Problem& p);
  // Mistakes in the written lines.
  void ShiftedField(Lines& l);
  void ShiftedRestOfLine(Lines& l);
  void ControlBytesInTitle(Lines& l);
  void ControlByteInNumber(Lines& l);
  void ControlByteInLoadId(Lines& l);
  void ControlByteInGroup(Lines& l);
  void MissingLoadLine(Lines& l);
  void ExtraLoadLine(Lines& l);
  void BlankLine(Lines& l);
  void LinesOutOfOrder(Lines& l);
  void CrLfLineEnds(Lines& l);
  void OverlongLine(Lines& l);
  // The mistake that stops the run, in the design-data line.
  void TextInNumber(Lines& l);

  // Applies `forms` to the given values of one line of the problem.
  void WriteSomeFieldsAs(Problem& p, Form form);
  // A data line (design, footing or load line) of the problem at random,
  // or a load line; -1 when it has none.
  int SomeDataLine(const Lines& l);
  int SomeLoadLine(const Lines& l);
  // The layout that reads a line of this kind.
  static void LayoutOf(Kind kind, const FieldSpot** fields, int* count);
  static Lines Write(const Problem& p);

  Draws& g_;
  int planned_;
  ReaderModel model_;
  bool spoiled_ = false;
  int stop_line_ = 0;
  int lines_ = 0;
};

}  // namespace footing::bench

#endif  // FOOTING_BENCH_HOSTILE_PROBLEMS_H_
