// The warnings `footing DECK REPORT` prints on standard error as it runs:
// those `footing check` gives for the deck, read in the same single pass as
// the run reads it.
//
// A full check of every problem would cost the run half as much again, and
// almost every problem of a working deck has nothing to warn about. So each
// line the run reads is first screened, cheaply, for the signs that any
// warning looks for: a byte that does not print; a number without its
// decimal point, with a blank inside it, or beginning with a point; a code
// letter other than the ones that select; a value outside the range of its
// field, a negative plan step, an option other than 0 to 2, NP below 4 in a
// pile investigation; a data line read past by the run. Only the lines of a
// problem showing one of them are checked in full (its header line and the
// lines up to the next one), and that check, not the screen, decides what
// is printed: the same warnings, in the same words, as `footing check`.
//
// The warnings of a problem are printed once the run has read past it: when
// it meets the next header line, or the end of the deck. A run that stops at
// a field it cannot convert has checked the lines up to that one.

#ifndef FOOTING_CHECK_RUN_WARNINGS_H_
#define FOOTING_CHECK_RUN_WARNINGS_H_

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "deck/deck_reader.h"
#include "problem/constants.h"

namespace footing {

// The most warnings a run prints before it says how many more there are.
inline constexpr int kRunWarningLimit = 50;

class RunWarnings final : public LineTap {
 public:
  // Warnings name the deck `name` and go to `out`.
  RunWarnings(std::string name, std::FILE* out) : name_(std::move(name)), out_(out) {}

  void Line(const TappedLine& line) override;
  // The deck has been read as far as the run goes: the last problem's
  // warnings, and how many more there were than were printed.
  void Finish();

  int warnings() const { return warnings_; }
  // Problems checked in full, of those the screen let through.
  int checked() const { return checked_; }

 private:
  // The lines of one problem that can carry a warning: its header line, the
  // design-data and footing-data lines and at most kMaxLoadCases load lines.
  static constexpr size_t kProblemLines = 3 + kMaxLoadCases;

  // The most fields of a data line.
  static constexpr size_t kMostFields = 18;
  // The columns kept of a line: more than the fields take and a finding
  // shows (80).
  static constexpr size_t kKeptColumns = 128;

  void CheckProblem();
  // True when a line shows a sign of a warning.
  bool Suspect(const TappedLine& line);
  bool LoadSuspect(std::string_view text, std::span<const Dest> dests, float largest) const;
  bool SkippedLoadSuspect(std::string_view text) const;

  std::string name_;
  std::FILE* out_;
  // The lines kept of the problem being read, kKeptColumns apart, their
  // lengths, how many and the number of the first.
  std::vector<char> lines_ = std::vector<char>(kProblemLines * kKeptColumns);
  std::array<size_t, kProblemLines> lengths_{};
  size_t kept_ = 0;
  int first_number_ = 0;
  bool suspect_ = false;  // the screen found a sign of a warning
  // The problem's design-data line, once read: its I/D and S/L codes and
  // its values; and its kind, once the footing-data line is read.
  bool design_read_ = false;
  bool footing_read_ = false;
  char mode_ = ' ';
  char method_ = ' ';
  std::array<float, kMostFields> design_{};
  uint8_t kinds_ = 0;    // footing types and modes, as the catalogue's bits
  uint8_t methods_ = 0;
  int warnings_ = 0;
  int checked_ = 0;
};

}  // namespace footing

#endif  // FOOTING_CHECK_RUN_WARNINGS_H_
