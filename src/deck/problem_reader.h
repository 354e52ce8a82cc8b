// The problems of a deck, one at a time, as values. A problem begins at a
// header line, recognised by the deck code "*K72" in columns 1 to 4
// (problem number in 5 to 8, title in 9 to 80), and goes on with its
// design-data line, its footing-data line and one load line per load case:
//
//   *K72 201ABUTMENT FOOTING
//   1DL     3.5  60.0          0.12  5.0  3.0
//   2S 5  6.0  6.0  1.5  2.0  3.0  3.0              0.5 0.50.25 1.5 1.5
//   31DL    300.0               100.0        420.0               140.0
//
// Each line is read whole with the layout expected at that point before its
// line identifier (column 1) is looked at. A problem whose lines are out of
// order, whose footing data fail their checks, or that the deck's end cuts
// short, ends with its message as a value; the next header is then sought by
// skipping lines, which are neither examined nor reported. A line where a
// header was due that is not one is reported out of order by itself.
//
// The identifier of the last data line read carries over from problem to
// problem: the messages print it.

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

class ProblemReader final : public ProblemSource {
 public:
  explicit ProblemReader(Deck* deck) : deck_(deck) {}

  Event Next(Problem* problem, DeckMessage* message) override;
  std::string error() const override { return deck_->error(); }
  int line_number() const { return deck_->line_number(); }

 private:
  // Reads the data lines of the problem whose header was just accepted.
  void ReadData(Problem* p);
  // Reads one data line; false (with p->end set) when the deck ended or
  // failed there.
  bool DataLine(const Layout& layout, std::span<const Dest> dests, Problem* p);
  void End(Problem* p, ReadEnd end, DeckMessage::Kind kind);
  // Ends the problem with the data error of the rule.
  void DataError(Problem* p, DataRule rule);

  // Where the fields of each line go, from the catalogue: the members of
  // the problem being read, the line identifier into LINEID_ and the deck
  // code into code_. Made again only when another Problem is read into.
  static constexpr size_t kMostDests = 20;  // the header line: code, number, 18 x 4 title
  struct LineDests {
    std::array<Dest, kMostDests> dests;
    size_t size = 0;
    std::span<const Dest> view() const { return {dests.data(), size}; }
  };
  void Aim(Problem* p);
  LineDests DestsOf(DeckLine line, Problem* p, int load);

  Deck* deck_;
  Word code_;                // the deck code of the line where a header is due
  const Problem* aimed_ = nullptr;  // the problem the destinations point into
  LineDests header_, design_, footing_;
  std::array<LineDests, kMaxLoadCases> loads_;
  Word LINEID_;             // identifier of the last data line read (zero bytes before any)
  bool seek_header_ = true;  // a header is due (else lines are skipped until one)
  bool ended_ = false;       // the deck ended inside a problem
  bool failed_ = false;
};

}  // namespace footing

#endif  // FOOTING_DECK_PROBLEM_READER_H_
