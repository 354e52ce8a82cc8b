// libFuzzer target: the whole problem loop on a deck held in memory.
//
// Every input is a deck. It is read, echoed, checked and run through the
// spread-footing and pile-footing drivers exactly as the program does for a
// deck file, with AddressSanitizer and UndefinedBehaviorSanitizer watching.
// Beyond what the sanitizers catch, the report itself is checked as it is
// written: it is a text file for a 132-column line printer, so it never holds
// a zero byte, no line is longer than the carriage-control character plus
// 132 print positions, and the last line is ended like every other. A run
// that stops with a failure must say why, and with a deck in memory and a
// sink that cannot fail, the only failure there is is a deck field that is
// not a number.
//
// The run clock is fixed so that every run of an input writes the same
// report: a finding reproduces byte for byte.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string_view>

#include "app/run.h"
#include "deck/deck_reader.h"
#include "fields/line_reader.h"
#include "fields/report.h"
#include "report/report_writer.h"

namespace {

// A report line: the carriage-control character in column 1, then the
// printer's 132 print positions.
constexpr size_t kPrintPositions = 132;
constexpr size_t kMaxReportLine = 1 + kPrintPositions;

// The run date and time printed in every page header: 05-MAR-08 14:07:59.
constexpr int kClockDay = 5;
constexpr int kClockMonth = 2;           // months since January: March
constexpr int kClockYear = 2008 - 1900;  // years since 1900, as std::tm counts them
constexpr int kClockHour = 14;
constexpr int kClockMinute = 7;
constexpr int kClockSecond = 59;

// Discards the report but checks every byte of it on the way. Lines may
// arrive split over several writes (the report hands its buffer over when
// it fills), so the length of the current line carries from write to write.
class CheckingSink : public footing::ByteSink {
 public:
  bool Write(const char* data, size_t n) override {
    for (size_t i = 0; i < n; ++i) {
      char c = data[i];
      if (c == '\0') __builtin_trap();  // a zero byte in a text report
      if (c == '\n') {
        line_length_ = 0;
        continue;
      }
      if (++line_length_ > kMaxReportLine) __builtin_trap();  // wider than the printer
    }
    return true;
  }

  bool at_line_start() const { return line_length_ == 0; }

 private:
  size_t line_length_ = 0;
};

std::tm FixedClock() {
  std::tm t{};
  t.tm_mday = kClockDay;
  t.tm_mon = kClockMonth;
  t.tm_year = kClockYear;
  t.tm_hour = kClockHour;
  t.tm_min = kClockMinute;
  t.tm_sec = kClockSecond;
  return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  footing::MemorySource source(std::string_view(reinterpret_cast<const char*>(data), size));
  footing::Deck deck(&source, "fuzz.dat");
  CheckingSink sink;
  footing::Report report(&sink);
  footing::ReportWriter writer(&report, footing::RunClockOf(FixedClock()));
  footing::ResultWriter* const writers[] = {&writer};

  std::optional<footing::Failure> failure = footing::RunProblems(deck, writers);
  if (failure) {
    if (failure->message.empty()) __builtin_trap();  // a failure that does not say why
    if (failure->status != footing::kExitDeck) __builtin_trap();  // nothing else can fail here
  }
  report.Flush();  // the lines still buffered are checked too
  if (!sink.at_line_start()) __builtin_trap();  // the report ends inside a line
  return 0;
}
