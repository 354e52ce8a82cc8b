#include "app/check_warnings.h"

#include "deck/deck_reader.h"
#include "report/check_words.h"

namespace footing {

std::string ProblemName(const Problem& p) {
  std::string number = Printable(p.PROBNO.view());
  number.erase(number.find_last_not_of(' ') + 1);
  number.erase(0, number.find_first_not_of(' '));
  if (!number.empty()) return "problem " + number;
  return "the problem at line " + std::to_string(p.header_line);
}

void CheckWarnings::Write(const Result& r) {
  // The lines of a problem in one write: standard error takes each at once.
  lines_.clear();
  size_t prefix = 0;  // "footing: DECK: problem N: ", made for the first line
  Checks(r, &checks_);
  for (const Check& c : checks_) {
    if (!c.fails()) continue;
    if (prefix == 0) {
      lines_.append("footing: ").append(deck_).append(": ").append(ProblemName(r.problem));
      lines_ += ": ";
      prefix = lines_.size();
    } else {
      lines_.append(lines_, 0, prefix);
    }
    AppendCheckInFull(r, c, &lines_);
    lines_ += '\n';
  }
  if (!lines_.empty()) std::fputs(lines_.c_str(), out_);
}

}  // namespace footing
