/*
 * Turns each problem's Result into a one-line summary, and decides whether the problem passes for
 * --strict. SummaryLine builds a list of parts and joins them with two blanks. Verdict, Layer and
 * OutcomeText supply the parts, and Fixed3 gives numbers in the report's three-decimal form.
 * SummaryOutput prints each line on standard output as results arrive. StrictOutput counts faults
 * and stray lines through Write and OutOfOrder, adds left-out problems in Finish, and builds the
 * kExitWarnings failure in Close, so Finish must come before Close.
 */
#include "app/summary.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "check/finding.h"
#include "fields/line.h"
#include "report/check_words.h"
#include "report/report_writer.h"
#include "report/results.h"

namespace footing {
namespace {

// The allowable that P1/PA is measured against: above it the ratio is OVER.
constexpr float kRatioLimit = 1.0f;

// A value the report could not print (not finite) reads as the report
// prints it: asterisks.
std::string Fixed3(float value) {
  if (!std::isfinite(value)) return "****";
  char text[48];
  // 48 bytes hold any finite float in %.3f: the largest float has 39 integer digits, plus a sign
  // and ".000". For example, 9.5 gives "9.500".
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
  return text;
}

// Text of the deck as the report prints it: unprintable bytes as blanks.
std::string Shown(std::string_view text) {
  std::string out;
  for (char c : text) out += ReportChar(c);
  return out;
}

std::string Trimmed(std::string text) {
  // For an all-blank string, find_last_not_of returns npos, and npos+1 wraps to 0, which erases
  // everything. The second erase then leaves the empty string as it is. For example, "  12 "
  // becomes "12".
  text.erase(text.find_last_not_of(' ') + 1);
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

std::string Joined(const std::vector<std::string>& lines, const char* separator) {
  std::string out;
  for (const std::string& line : lines) {
    std::string text = Trimmed(line);
    // Blank lines are dropped so that no empty part sits between separators.
    if (text.empty()) continue;
    if (!out.empty()) out += separator;
    out += text;
  }
  return out;
}

std::string Layer(const char* place, const DirectionResult& d) {
  std::string text = std::string(place) + " ";
  // NSIZE 0 means no bars, so the count and spacing are left out, as in "BOT. no bars LONG".
  if (d.NSIZE == 0) return text + "no bars " + std::string(d.direction.view());
  // NBAR 12, NSIZE 6, SPAC 9.5 and TRAN give "TOP 12 #6 @ 9.500 TRAN".
  return text + std::to_string(d.NBAR) + " #" + std::to_string(d.NSIZE) + " @ " + Fixed3(d.SPAC) +
         " " + std::string(d.direction.view());
}

// The deck's message as the report prints it, without carriage control.
std::string MessageText(const DeckMessage& m) {
  StringOut text;
  WriteDeckMessage(m, &text);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.text.size()) {
    size_t end = text.text.find('\n', start);
    if (end == std::string::npos) end = text.text.size();
    // Each line's first character is the carriage-control character, so the substring starts after
    // it. A line holding only that character becomes empty and Joined drops it. For example,
    // "0ABC\n DEF\n" gives "ABC; DEF".
    if (end > start) lines.push_back(text.text.substr(start + 1, end - start - 1));
    start = end + 1;
  }
  return Joined(lines, "; ");
}

// The test is strictly greater, so a ratio of exactly 1.0 is not OVER.
bool Over(const Result& r) { return r.ratio > kRatioLimit; }

// "P1/PA 0.987 OK" when every check passes; else "P1/PA 0.872 OVER" and the
// other checks that fail ("P1/PA 0.872 OVER: punching shear along D 1.072").
std::string Verdict(const Result& r) {
  // A ratio the report prints as asterisks, or one no load case gave.
  std::string text =
      "P1/PA " + (HowRatioPrints(r) == RatioPrint::kPrinted ? Fixed3(r.ratio) : "****");
  const std::vector<Check> failing = Judge(r).failing;
  // OK needs both an empty failing list and a ratio within the limit. A failing check alone makes
  // the verdict OVER even when P1/PA is under 1.
  if (failing.empty() && !Over(r)) return text + " OK";
  text += " OVER";
  // The first listed check follows ": " and each later one follows ", ". This gives the form
  // "OVER: punching shear along D 1.072, ...".
  const char* separator = ": ";
  for (const Check& c : failing) {
    if (c.row == GovRow::kMaxP1) continue;  // P1/PA itself
    text += separator + CheckInBrief(c);
    separator = ", ";
  }
  return text;
}

std::string OutcomeText(const Result& r) {
  switch (r.outcome()) {
    case Outcome::kDesigned:
      return "designed";
    case Outcome::kInvestigated:
      return "investigated";
    case Outcome::kNotRun:
      return "not analysed: the footing type is neither S nor P";
    case Outcome::kFatal:
      return "the run stopped: a field of the deck is not a number";
    default:
      // Any other outcome is told in the report's own message lines, joined by "; ".
      return Joined(MessageLines(r), "; ");
  }
}

}  // namespace

std::string SummaryLine(const Result& r) {
  const Problem& p = r.problem;
  std::vector<std::string> parts;
  parts.push_back(Shown(p.PROBNO.view()));
  if (p.has_footing) {
    const Word& type = p.footing.SPTYPE;
    // S and P are named. Any other type shows its first character as the report prints it, for
    // example "type X", or just "type" when that character is blank.
    parts.push_back(type == kWordS   ? std::string("spread")
                    : type == kWordP ? std::string("pile")
                                     : "type " + Trimmed(Shown(type.view().substr(0, 1))));
  } else {
    parts.push_back("-");
  }
  if (p.has_design) {
    // Only the first letter of each mode is kept, for example I/D and S/L.
    parts.push_back(std::string(1, r.design.IDMODE().first()));
    parts.push_back(std::string(1, r.design.SLMODE().first()));
  } else {
    parts.push_back("-");
    parts.push_back("-");
  }
  parts.push_back(OutcomeText(r));
  // The dimensions come from the driver's footing, so they appear only when a driver ran.
  if (r.ran) {
    const Footing& f = r.driver.footing;
    parts.push_back(Fixed3(f.B) + " x " + Fixed3(f.D) + " x " + Fixed3(f.T) + " ft");
  }
  if (r.has_pages()) parts.push_back(Verdict(r));
  // The pile count and unit distances are added only for a pile footing that ran, and come after
  // the verdict.
  if (r.ran && r.values.type == FootingType::kPile) {
    const Footing& f = r.driver.footing;
    parts.push_back("NP " + std::to_string(f.NP));
    parts.push_back("BP " + Fixed3(f.BP));
    parts.push_back("DP " + Fixed3(f.DP));
  }
  if (r.has_pages()) {
    parts.push_back(Layer("TOP", r.reinforcement.upper));
    parts.push_back(Layer("BOT.", r.reinforcement.lower));
    std::string notes = Joined(MessageLines(r), "; ");
    if (!notes.empty()) parts.push_back(notes);
  }
  std::string line;
  for (const std::string& part : parts) {
    if (!line.empty()) line += "  ";
    line += part;
  }
  return line;
}

// The four leading blanks set a stray line apart from the problem lines.
std::string SummaryLine(const DeckMessage& m) { return "    " + MessageText(m); }

std::optional<std::string> StrictFault(const Result& r) {
  switch (r.outcome()) {
    case Outcome::kDesigned:
    case Outcome::kInvestigated:
      break;
    case Outcome::kFatal:
      // A fatal outcome already fails the whole run, so it is not counted again as a strict fault.
      return std::nullopt;
    default:
      return OutcomeText(r);
  }
  // In full: a ratio just above 1 prints as 1.000 in the report.
  if (Over(r)) {
    // FormatValue shows the digits that make the ratio over even when %.3f would print 1.000, for
    // example 1.0000001. A non-finite ratio falls back to asterisks.
    return "P1/PA " + (std::isfinite(r.ratio) ? FormatValue(r.ratio) : Fixed3(r.ratio)) +
           " is above 1.000";
  }
  // The upper layer is checked before the lower one, and the first section note found is the whole
  // fault.
  for (const DirectionResult* d : {&r.reinforcement.upper, &r.reinforcement.lower}) {
    if (d->note == SectionNote::kNoDepth) {
      return "the thickness leaves no effective depth below the cover: no bars";
    }
    if (d->note == SectionNote::kCannotCarry) {
      return std::string(d->direction == kLong ? "the longitudinal" : "the transverse") +
             " section cannot carry its design moment with any amount of steel";
    }
  }
  std::string failing;
  for (const Check& c : Judge(r).failing) {
    if (!failing.empty()) failing += "; ";
    AppendCheckInFull(r, c, &failing);
  }
  // An empty list means every check passed.
  if (!failing.empty()) return failing;
  return std::nullopt;
}

void SummaryOutput::OutOfOrder(const DeckMessage& m) {
  std::fputs((SummaryLine(m) + "\n").c_str(), stdout);
}

void SummaryOutput::Write(const Result& r) {
  std::fputs((SummaryLine(r) + "\n").c_str(), stdout);
}

std::optional<Failure> SummaryOutput::Close() {
  // fputs results are not checked line by line. The flush and the error flag catch any write
  // failure at the end.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    return Failure{kExitReport, std::string("cannot write the summary (standard output): ") +
                                    std::strerror(errno)};
  }
  return std::nullopt;
}

void StrictOutput::Fault(std::string line) {
  // Only the text is capped. faults_ and stray_ keep the full counts, so Close can report the
  // rest.
  if (static_cast<int>(named_.size()) < kStrictNamed) named_.push_back(std::move(line));
}

void StrictOutput::OutOfOrder(const DeckMessage& m) {
  ++stray_;
  Fault("a line where a header was due: " + MessageText(m));
}

void StrictOutput::Write(const Result& r) {
  if (std::optional<std::string> fault = StrictFault(r)) {
    ++faults_;
    Fault("problem " + Trimmed(Shown(r.problem.PROBNO.view())) + ": " + *fault);
  }
}

void StrictOutput::Finish(const RunSummary& summary) {
  // A problem of a JSON problem file left out did not pass either.
  problems_ = summary.problems + summary.left_out;
  // Left-out problems count both as problems and as faults, so they raise both numbers in the
  // message.
  faults_ += summary.left_out;
  if (summary.left_out > 0) {
    Fault(std::to_string(summary.left_out) +
          (summary.left_out == 1 ? " problem was" : " problems were") +
          " left out of the JSON problem file");
  }
}

std::optional<Failure> StrictOutput::Close() {
  // With nothing counted, --strict does not change the run's status.
  if (faults_ == 0 && stray_ == 0) return std::nullopt;
  std::string message = "--strict: " + std::to_string(faults_) + " of " +
                        std::to_string(problems_) + (problems_ == 1 ? " problem" : " problems") +
                        " did not pass";
  if (stray_ > 0) {
    message += ", and " + std::to_string(stray_) +
               (stray_ == 1 ? " line was" : " lines were") + " out of order";
  }
  message += ":";
  for (const std::string& line : named_) message += "\n  " + line;
  // With 23 failing problems and no stray lines, 20 are named and this adds "and 3 more".
  const int unnamed = faults_ + stray_ - static_cast<int>(named_.size());
  if (unnamed > 0) message += "\n  and " + std::to_string(unnamed) + " more";
  return Failure{kExitWarnings, message};
}

}  // namespace footing
