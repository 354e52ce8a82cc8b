// A model of how the program takes up the lines of a deck: which layout
// reads each line, and so whether a line can stop the run.
//
// The program reads a line as a header while it looks for the next problem
// (and while it skips the rest of a faulty one), then the design-data line,
// the footing-data line and NLC load lines, each in its own layout. Every
// numeric field a layout reads must hold a number; text there stops the
// run. A generator that spoils decks on purpose needs to know, before it
// writes a spoiled problem, whether its lines could stop the run: a missing
// load line makes the next header be read as a load line, a line moved up
// is read in the layout of the line it displaced.
//
// The model follows every way the reading can go. It does not repeat the
// program's checks of the values: after a footing-data line it assumes both
// that the checks pass (the load lines follow) and that they fail (the
// lines up to the next header are skipped). Its judgement of a field is
// stricter than the program's, never more lenient: a field it calls a
// number the program reads as one.

#ifndef FOOTING_BENCH_READER_MODEL_H_
#define FOOTING_BENCH_READER_MODEL_H_

#include <string>
#include <string_view>
#include <vector>

#include "deck_lines.h"

namespace footing::bench {

// Whether the program surely reads the text of a field as a number: blanks
// anywhere, an optional sign, digits with at most one decimal point, and
// for a real an optional exponent (E or D, either case, then an optionally
// signed integer) small enough for a 32-bit real.
bool ReadsAsReal(std::string_view field);
bool ReadsAsInteger(std::string_view field);

// Whether every numeric field of the layout reads as a number on the line.
bool LineReadsIn(std::string_view line, const FieldSpot* fields, int count);

class ReaderModel {
 public:
  // At the start of a deck the program looks for a header.
  ReaderModel() : states_{State{}} {}

  // Whether reading `lines` next may stop the run; *at is then the index of
  // the first line that may.
  bool MayStop(const std::vector<std::string>& lines, size_t* at = nullptr) const;

  // Follows the reading over `lines`. Ways of reading that stop the run end
  // there and are not followed further.
  void Advance(const std::vector<std::string>& lines);

  // True when the next line is surely read as a header: the reading is not
  // inside a problem however the program judged the lines before.
  bool AtHeader() const;

 private:
  enum class Layout { kHeader, kDesign, kFooting, kLoad };
  struct State {
    Layout layout = Layout::kHeader;
    int load = 0, loads = 0;  // for kLoad: this load line, of how many
    bool operator==(const State&) const = default;
  };

  // The states after reading `line` in `state`; false when the line stops
  // the run there.
  static bool Step(const State& state, std::string_view line, std::vector<State>* next);
  // Reads all lines from `states`; false when one may stop the run.
  static bool Follow(std::vector<State>* states, const std::vector<std::string>& lines,
                     size_t* at);

  std::vector<State> states_;
};

}  // namespace footing::bench

#endif  // FOOTING_BENCH_READER_MODEL_H_
