// The problems of a deck, one at a time, as values. A problem begins at a
// header line, recognised by the deck code "*K72" in columns 1 to 4
// (problem number in 5 to 8, title in 9 to 80), and goes on with its
// design-data line, its footing-data line and one load line per load case,
// and, for an investigation of an existing footing, its bars line (4, then
// LONG or TRAN: deck/catalogue.h):
//
//   *K72 201ABUTMENT FOOTING
//   1DL     3.5  60.0          0.12  5.0  3.0
//   2S 5  6.0  6.0  1.5  2.0  3.0  3.0              0.5 0.50.25 1.5 1.5
//   31DL    300.0               100.0        420.0               140.0
//
// Each line is read whole with the layout expected at that point before its
// line identifier (column 1) is looked at. The line after the last load
// line is looked at first: only a bars line is read as one; any other is
// the header line due next, read as it always was. A problem whose lines are out of
// order, whose data break a rule (deck/data_rules.h), or that the deck's
// end cuts short, ends with its message as a value; the next header is then
// sought by skipping lines, which are neither examined nor reported. A line
// where a header was due that is not one is reported out of order by
// itself. The identifier of the last data line read carries over from
// problem to problem: the messages print it.
//
// The same reader serves `footing check`, which reads on where the run
// stops or passes lines over, and a watch (ReadingWatch) that sees every
// line with what the reader took it for:
//
//   - a field that is not a number stops the run; the check reads on, the
//     field read as zero;
//   - a header line where a data line was due: the run reads it as that
//     data line (and stops at a field, or reports the line out of order and
//     loses the problem the header begins); the check ends the problem
//     there and takes the header up;
//   - the load lines of a problem with a data error, which the run passes
//     over: with a watch they are read as load lines (the values go to the
//     watch alone), as many as NLC says while they are load lines.
//
// With a watch, the run also reads the problem it loses at a header that
// came too early, for the watch alone: so a watch sees the same problems
// and lines in a run as in the check, up to where the run stops. Without a
// watch the run reads exactly as described first.

#ifndef FOOTING_DECK_PROBLEM_READER_H_
#define FOOTING_DECK_PROBLEM_READER_H_

#include <array>
#include <string>

#include "deck/catalogue.h"
#include "deck/data_rules.h"
#include "deck/deck_reader.h"
#include "problem/problem.h"

namespace footing {

// Layouts of the deck's lines (their fields are described in deck/catalogue.h).
extern const Layout kHeaderLine;   // 20A4: deck code, problem number, title
extern const Layout kDesignLine;   // 3A1,F3.1,F5.3,F6.3,2F5.3,F4.3,3F5.3,F3.2,F4.2,F4.3,2F6.3
extern const Layout kFootingLine;  // 2A1,I2,6F5.3,I2,I1,2F5.3,5F4.3
extern const Layout kLoadLine;     // 2A1,A4,2(2F7.3,F6.3,F7.3,F6.3)
extern const Layout kBarsLine;     // A1,A4,2(I2,I3,F5.3)

// Whether a line is a bars line: 4 in column 1, LONG or TRAN in 2 to 5.
bool IsBarsLine(std::string_view text);

// What the reader took a line for.
enum class LineRole : uint8_t {
  kHeader,       // the header line of a problem
  kData,         // the data line due (design, footing or load): column 1 as due
  kWrongData,    // read as the data line due, but column 1 is another: out of order
  kEarlyHeader,  // a header line where a data line was due, read as that line
  kNotHeader,    // a line where a header line was due that is not one: out of order
  kPassedLoad,   // a load line of a problem with a data error, passed over by the run
  kSkipped,      // passed over on the way to the next header line
};

// A line as the reader took it.
struct TappedLine {
  const LineReading* reading;  // its number, text, notes and fields not numbers
  DeckLine kind;               // the layout it was read with
  LineRole role;
  // Where its values went (kHeader, kData, kPassedLoad): the problem, and
  // the load case of a load line (0-based).
  const Problem* problem = nullptr;
  int load = 0;
  // Of a footing-data line read as due: the data rules its problem breaks.
  BrokenRules rules = 0;
};

// Sees what a reader reads: every line, and each problem once it is read
// as far as it goes.
class ReadingWatch {
 public:
  virtual ~ReadingWatch() = default;
  virtual void Line(const TappedLine& line) = 0;
  // The problem begun at the last kHeader line; its `end` says how it
  // ended (kOutOfOrder at a header that came too early).
  virtual void ProblemRead(const Problem& problem) = 0;
};

class ProblemReader final : public ProblemSource {
 public:
  enum class Mode { kRun, kCheck };

  explicit ProblemReader(Deck* deck, Mode mode = Mode::kRun, ReadingWatch* watch = nullptr);

  Event Next(Problem* problem, DeckMessage* message) override;
  std::string error() const override { return deck_->error(); }
  int line_number() const { return deck_->line_number(); }

  // Shows every line read from now on to `watch` (nullptr: to none).
  void set_watch(ReadingWatch* watch);

 private:
  // Where the fields of each line go, from the catalogue: the members of
  // the problem being read, the line identifier into LINEID_ and the deck
  // code into code_.
  static constexpr size_t kMostDests = 20;  // the header line: code, number, 18 x 4 title
  struct LineDests {
    std::array<Dest, kMostDests> dests;
    size_t size = 0;
    std::span<const Dest> view() const { return {dests.data(), size}; }
  };
  struct ProblemDests {
    const Problem* problem = nullptr;  // the problem they point into
    Word* lineid = nullptr;            // where the line identifiers go
    Word* code = nullptr;              // where the deck code goes
    LineDests header, design, footing, bars;
    std::array<LineDests, kMaxLoadCases> loads;
  };
  void Aim(ProblemDests* to, Problem* p);
  static LineDests DestsOf(DeckLine line, const ProblemDests& to, Problem* p, int load);

  // Reads the data lines of the problem whose header was just accepted
  // into `p` through `to`; `shadow`: a problem the run loses, read for the
  // watch alone.
  void ReadData(Problem* p, const ProblemDests& to, bool shadow);
  void ReadLines(Problem* p, const ProblemDests& to, bool shadow);
  // After the load lines: the bars line, when the next line is one.
  void ReadBars(Problem* p, const ProblemDests& to, bool shadow);
  // Reads one data line; false (with p->end set) when the problem ends there.
  bool DataLine(DeckLine kind, Problem* p, const ProblemDests& to, int load, bool shadow);
  // The line just read could not be read as `kind` to its end: the run
  // stops there. The watch sees every field of it.
  void Stopped(DeckLine kind, Problem* p, const ProblemDests& to, int load);
  void End(Problem* p, const ProblemDests& to, ReadEnd end, DeckMessage::Kind kind);
  // Ends the problem with the data error of the rule.
  void DataError(Problem* p, const ProblemDests& to, DataRule rule);
  // A line passed over on the way to the next header, shown to the watch.
  void PassOver();
  // With a watch: the problem the run loses at a header that came too early.
  void ReadShadow();
  void Tap(DeckLine kind, LineRole role, const Problem* p = nullptr, int load = 0,
           BrokenRules rules = 0);
  // The last line read is a header line (where a data line was due).
  bool AtHeader() const;

  Deck* deck_;
  Mode mode_;
  ReadingWatch* watch_;
  Word LINEID_;             // identifier of the last data line read (zero bytes before any)
  Word code_;               // the deck code of the line where a header is due
  bool seek_header_ = true;  // a header is due (else lines are skipped until one)
  bool ended_ = false;       // the deck ended inside a problem
  bool failed_ = false;
  BrokenRules rules_ = 0;    // of the footing-data line just read
  ProblemDests dests_;       // into the problem handed out
  // Load lines a problem with a data error may still have, for the watch.
  int passed_loads_left_ = 0;
  int passed_loads_read_ = 0;
  // For the watch alone: the problem lost at an early header and the load
  // lines passed over, with identifiers and code of their own, so that
  // nothing the run reports changes.
  Problem passed_;
  Word passed_lineid_, passed_code_;
  ProblemDests passed_dests_;
};

}  // namespace footing

#endif  // FOOTING_DECK_PROBLEM_READER_H_
