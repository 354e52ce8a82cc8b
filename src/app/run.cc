/*
 * Reads a deck problem by problem and writes each one's report pages, starting from a header line
 * read as fixed four-character fields. The problem number and title are kept in the State and
 * reused by the page header, which centres the title. RunProblems alternates between looking for a
 * header and skipping lines, and the `next` state decides whether a non-header line is reported.
 * Each accepted header writes the page header before ReadProblem, so the echoed data lines fall
 * under it. A failure of the deck or of the report flushes the report first, so that every line
 * written so far is kept.
 */
#include "app/run.h"

#include <cstdio>
#include <cstring>

#include "deck/deck.h"
#include "deck/deck_reader.h"
#include "fields/report.h"
#include "loads/govern.h"
#include "piles/pildrv.h"
#include "report/results.h"
#include "spread/spread.h"

namespace footing {
namespace {

const Layout kHeaderLine("20A4");
const Layout kPageHeader(
    "'0',9A1,33X,'KESTLAN DEPARTMENT OF TRANSPORTATION',25X,'PROB. NO. ',A4,/,"
    "' ',8A1,21X,'HOLBRECK',/,"
    "' ',42X,'THE ANALYSIS AND DESIGN OF FOOTINGS',/,"
    "49X,'REVISED:  JUNE 26, 2008'");

constexpr int kTitleLength = 72;
constexpr int kTitleCentre = 118;  // twice the print position the title centres on

// Reads the next line as a header: deck code, PROBNO and TITLE.
Deck::Status ReadHeader(State& s, Word* code) {
  // The twenty four-character fields of the layout are the deck code, PROBNO and eighteen title
  // words, so the title is 72 characters.
  Dest dests[20] = {Dest(code), Dest(&s.PROBNO)};
  for (int i = 0; i < 18; ++i) dests[i + 2] = Dest::Chars(s.TITLE + 4 * i);
  return s.INUNIT->Read(kHeaderLine, dests);
}

void WritePageHeader(State& s) {
  s.NTITLE = kTitleLength;
  while (s.NTITLE > 0 && s.TITLE[s.NTITLE - 1] == ' ') --s.NTITLE;
  if (s.NTITLE == 0) s.NTITLE = kTitleLength;
  // With a 40-character title, ITOFF is (118-40)/2 = 39, so the title fills positions 39 to 78
  // around position 59. The sum ITOFF+NTITLE is at most (118+72)/2 = 95, which fits in `line`.
  s.ITOFF = (kTitleCentre - s.NTITLE) / 2;

  Value values[18];
  int n = 0;
  // The 18 values are the nine date characters, PROBNO and the eight time characters, filled in
  // the layout's field order, one character per A1 field.
  for (int i = 0; i < 9; ++i) values[n++] = Value(std::string_view(s.RUNDATE + i, 1));
  values[n++] = Value(s.PROBNO);
  for (int i = 0; i < 8; ++i) values[n++] = Value(std::string_view(s.RUNTIME + i, 1));
  s.OUTUNIT->Write(kPageHeader, std::span<const Value>(values, n));

  char line[kTitleCentre];
  std::memset(line, ' ', s.ITOFF);
  std::memcpy(line + s.ITOFF, s.TITLE, s.NTITLE);
  s.OUTUNIT->Line(std::string_view(line, s.ITOFF + s.NTITLE));
}

void RunDriver(State& s) {
  CLRGOV(s);
  // END is reset before the drivers, so a type other than S or P reaches WriteDriverReport as not
  // run.
  s.END = DriverEnd::kNotRun;
  if (s.SPTYPE == kWordS) {
    SPREAD(s);
  } else if (s.SPTYPE == kWordP) {
    PILDRV(s);
  }
  WriteDriverReport(s, *s.OUTUNIT);
}

// The deck cannot go on; the report keeps every line written so far.
Failure DeckFailure(const State& s) {
  // Flushing before returning keeps the partial report for a kExitDeck ending.
  s.OUTUNIT->Flush();
  return Failure{kExitDeck, s.INUNIT->error()};
}

}  // namespace

void SetRunClock(State& s, const std::tm& t) {
  static const char* const kMonths[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  char date[16];
  char time[16];
  // tm_mon % 12 keeps the month index inside kMonths. Each % 100 limits a field to two digits, so
  // the text always fits the 16-byte buffers. tm_year counts from 1900, so 1900 is added before
  // the last two digits are taken.
  std::snprintf(date, sizeof date, "%02d-%s-%02d", t.tm_mday % 100, kMonths[t.tm_mon % 12],
                (t.tm_year + 1900) % 100);
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", t.tm_hour % 100, t.tm_min % 100,
                t.tm_sec % 100);
  std::memcpy(s.RUNDATE, date, sizeof s.RUNDATE);
  std::memcpy(s.RUNTIME, time, sizeof s.RUNTIME);
}

std::optional<Failure> RunProblems(State& s) {
  Word code;
  enum class Next { kHeader, kSkip } next = Next::kHeader;
  for (;;) {
    Deck::Status st = ReadHeader(s, &code);
    if (st == Deck::Status::kEnd) break;
    if (st == Deck::Status::kFatal) return DeckFailure(s);
    // Only the first stray line after a finished problem or at the start is reported. Later ones
    // are skipped silently until the next header.
    if (!(code == kDeckCode)) {
      // Skipped lines are passed over silently; a line where a header was
      // due is reported out of order.
      if (next == Next::kHeader) WriteOutOfOrder(s);
      next = Next::kSkip;
      continue;
    }
    WritePageHeader(s);
    DeckOutcome outcome = ReadProblem(s);
    if (outcome == DeckOutcome::kFatal) return DeckFailure(s);
    // ReadProblem can meet the end of the deck while a problem is being read. The loop then ends
    // normally, without running a driver.
    if (outcome == DeckOutcome::kEndOfDeck) break;
    if (outcome == DeckOutcome::kReady) {
      RunDriver(s);
      next = Next::kHeader;
    } else {
      next = Next::kSkip;
    }
    // A report sink that has gone bad stops the loop. The Flush below then returns kExitReport
    // with the sink's error.
    if (!s.OUTUNIT->ok()) break;  // reported below
  }
  if (!s.OUTUNIT->Flush()) return Failure{kExitReport, s.OUTUNIT->error()};
  return std::nullopt;
}

}  // namespace footing
