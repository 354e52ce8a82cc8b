// Where the outputs of a run go, through the real binary at a shell, against
// real files, directories, links, pipes and devices: no output may be the
// deck or another output, however it is spelt; standard output is one
// place, which one output takes; nothing existing is truncated while the
// run may still be refused or fail, and a run refused or failed leaves
// every old file as it was; a write that fails, on any output, is status 4
// with a message; a name a message prints shows its control bytes escaped.

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "session.h"

namespace footing_test {
namespace {

const std::string kExamples = std::string(FOOTING_SOURCE_DIR) + "/examples/";

// What a file holds after the run: exactly these bytes, or one of these.
const char kOld[] = "OLD\n";
const char kAbsent[] = "<absent>";
const char kDeck[] = "<the deck>";
const char kReport[] = "<the report of the deck>";
const char kReportBegun[] = "<the report of the deck, then what came before the stop>";
const char kPage[] = "<an HTML page>";
const char kEmpty[] = "";
// A text beginning with '^' is what the file begins with.

struct Row {
  const char* what;
  std::string command;  // bash, in the scratch directory; $FOOTING is the program
  int status;
  std::string stderr_line;  // the first line of standard error; "..." at its end: a beginning
  std::vector<std::pair<std::string, std::string>> files;
  std::string stdout_line = "-";  // the first line of standard output; "-": not looked at
};

// The first line of `text`, with its line end.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n') + 1); }

class Outputs : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SOURCE_DATE_EPOCH", "1204726079", 1);
    deck_ = ReadFile(kExamples + "spread_design.dat");
    report_ = MaskClock(ReadFile(kExamples + "spread_design.rpt"));
  }
  void TearDown() override { unsetenv("SOURCE_DATE_EPOCH"); }

  // A fresh directory: the deck d.dat, a deck bad.dat that stops at a
  // field after its first problems, old outputs and a subdirectory.
  void Prepare(const ScratchDir& dir) const {
    WriteFile(dir.File("d.dat"), deck_);
    WriteFile(dir.File("bad.dat"), deck_ + "*K72   9\n1IS     3.0  4X.0\n");
    for (const char* old : {"r.rpt", "j.jsonl", "c.csv", "p.html"}) WriteFile(dir.File(old), kOld);
    ASSERT_EQ(::mkdir(dir.File("sub").c_str(), 0777), 0);
  }

  void ExpectFile(const ScratchDir& dir, const std::string& name, const std::string& expected,
                  const std::string& what) const {
    const std::string path = dir.File(name);
    if (expected == kAbsent) {
      EXPECT_FALSE(Exists(path)) << what << ": " << name;
      return;
    }
    ASSERT_TRUE(Exists(path)) << what << ": " << name;
    const std::string text = ReadFile(path);
    if (expected == kDeck) {
      EXPECT_EQ(text, deck_) << what << ": " << name;
    } else if (expected == kReport) {
      EXPECT_EQ(MaskClock(text), report_) << what << ": " << name;
    } else if (expected == kReportBegun) {
      EXPECT_EQ(MaskClock(text).rfind(report_, 0), 0u) << what << ": " << name;
      EXPECT_GT(text.size(), report_.size()) << what << ": " << name;
    } else if (expected == kPage) {
      EXPECT_EQ(text.rfind("<!DOCTYPE html>\n", 0), 0u) << what << ": " << name;
      EXPECT_TRUE(text.ends_with("</html>\n")) << what << ": " << name;
    } else if (expected.starts_with('^')) {
      EXPECT_EQ(text.rfind(expected.substr(1), 0), 0u) << what << ": " << name << " begins "
                                                   << text.substr(0, expected.size() + 40);
    } else {
      EXPECT_EQ(text, expected) << what << ": " << name;
    }
  }

  void Expect(const Row& row) const {
    ScratchDir dir;
    Prepare(dir);
    Outcome o = RunShell(row.command, dir.path());
    const std::string what = std::string(row.what) + " [" + row.command + "]";
    EXPECT_EQ(o.exit_status, row.status) << what << "\n" << o.stderr_text;
    std::string line = row.stderr_line;
    for (size_t at; (at = line.find("$PWD")) != std::string::npos;) line.replace(at, 4, dir.path());
    if (line.ends_with("...")) {
      EXPECT_EQ(o.stderr_text.rfind(line.substr(0, line.size() - 3), 0), 0u) << what << "\n"
                                                                              << o.stderr_text;
    } else {
      EXPECT_EQ(FirstLine(o.stderr_text), line.empty() ? "" : line + "\n") << what;
    }
    if (row.stdout_line != "-") {
      EXPECT_EQ(FirstLine(o.console), row.stdout_line + "\n") << what;
    }
    for (const auto& [name, expected] : row.files) ExpectFile(dir, name, expected, what);
  }

  std::string deck_;
  std::string report_;
};

TEST_F(Outputs, NoOutputIsTheDeck) {
  const Row kRows[] = {
      {"a deck read from standard input, named by --json",
       R"sh("$FOOTING" -f - n.rpt --json d.dat < d.dat)sh", 2,
       "footing: the JSON results file 'd.dat' is the input deck; it would be destroyed",
       {{"d.dat", kDeck}, {"n.rpt", kAbsent}}},
      {"a deck read through /dev/stdin, named otherwise by --csv",
       R"sh("$FOOTING" -f /dev/stdin n.rpt --csv ./d.dat < d.dat)sh", 2,
       "footing: the CSV results file './d.dat' is the input deck; it would be destroyed",
       {{"d.dat", kDeck}, {"n.rpt", kAbsent}}},
      {"a deck read from standard input, named as the report",
       R"sh("$FOOTING" -f - sub/../d.dat < d.dat)sh", 2,
       "footing: the report file 'sub/../d.dat' is the input deck; it would be destroyed",
       {{"d.dat", kDeck}}},
      {"the report on standard output, which is the deck",
       R"sh("$FOOTING" d.dat - >> d.dat)sh", 2,
       "footing: the report (standard output) is the input deck; it would be destroyed",
       {{"d.dat", kDeck}}},
      {"the page, through a link to the deck",
       R"sh(ln -s d.dat link.dat && "$FOOTING" -f d.dat n.rpt --html link.dat)sh", 2,
       "footing: the HTML report 'link.dat' is the input deck; it would be destroyed",
       {{"d.dat", kDeck}, {"n.rpt", kAbsent}}},
  };
  for (const Row& row : kRows) Expect(row);
}

// The old report stays as it was when another output makes the run refuse,
// whatever the answer to the question would have been: nothing is asked.
TEST_F(Outputs, TheReportIsNotTouchedBeforeTheOtherOutputsAreSettled) {
  const Row kRows[] = {
      {"--json naming the report", R"sh("$FOOTING" -f d.dat r.rpt --json ./r.rpt)sh", 2,
       "footing: the JSON results file './r.rpt' is the report; it would be destroyed",
       {{"r.rpt", kOld}}},
      {"--json into a directory", R"sh("$FOOTING" -f d.dat r.rpt --json sub)sh", 2,
       "footing: cannot create JSON results file 'sub': Is a directory", {{"r.rpt", kOld}}},
      {"--json into a missing directory", R"sh("$FOOTING" -f d.dat r.rpt --json no/j.jsonl)sh", 2,
       "footing: cannot create JSON results file 'no/j.jsonl': No such file or directory",
       {{"r.rpt", kOld}}},
      {"--html that cannot be created", R"sh("$FOOTING" -f d.dat r.rpt --html /proc/p.html)sh", 2,
       "footing: cannot create HTML report '/proc/p.html': ...", {{"r.rpt", kOld}}},
      {"the question not asked before a refusal",
       R"sh(printf 'Y\n' | "$FOOTING" d.dat r.rpt --csv no/c.csv)sh", 2,
       "footing: cannot create CSV results file 'no/c.csv': No such file or directory",
       {{"r.rpt", kOld}, {"c.csv", kOld}}},
      {"the replacement refused at the question",
       R"sh(printf 'N\n' | "$FOOTING" d.dat r.rpt --json j.jsonl)sh", 0,
       " OUTPUT FILE ALREADY EXISTS.  DO YOU WISH TO DELETE IT [DEFAULT IS N]? (Y/N) ",
       {{"r.rpt", kOld}, {"j.jsonl", kOld}}},
  };
  for (const Row& row : kRows) Expect(row);
}

TEST_F(Outputs, ADirectoryTheUserMayNotWriteTakesNoNewOutput) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write any directory";
  Expect({"--json into a read-only directory",
          R"sh(mkdir ro && chmod 555 ro && "$FOOTING" -f d.dat r.rpt --json ro/j.jsonl)sh", 2,
          "footing: cannot create JSON results file 'ro/j.jsonl': Permission denied",
          {{"r.rpt", kOld}}});
}

// Two outputs that would write one file, which does not exist yet: every
// spelling of it is the same place.
TEST_F(Outputs, TwoOutputsAreNeverOneFile) {
  const Row kRows[] = {
      {"the page and ./ the same", R"sh("$FOOTING" -f d.dat n.rpt --html x.out --json ./x.out)sh", 2,
       "footing: the HTML report 'x.out' is the JSON results file; it would be destroyed",
       {{"x.out", kAbsent}, {"n.rpt", kAbsent}}},
      {"./", R"sh("$FOOTING" -f d.dat n.rpt --json y.out --csv ./y.out)sh", 2,
       "footing: the CSV results file './y.out' is the JSON results file; it would be destroyed",
       {{"y.out", kAbsent}}},
      {"sub/..", R"sh("$FOOTING" -f d.dat n.rpt --json y.out --csv sub/../y.out)sh", 2,
       "footing: the CSV results file 'sub/../y.out' is the JSON results file; it would be "
       "destroyed",
       {{"y.out", kAbsent}}},
      {"the absolute spelling", R"sh("$FOOTING" -f d.dat n.rpt --json y.out --csv "$PWD/y.out")sh", 2,
       "footing: the CSV results file '$PWD/y.out' is the JSON results file; it would be "
       "destroyed",
       {{"y.out", kAbsent}}},
      {"a link to a new file", R"sh(ln -s y.out to-y && "$FOOTING" -f d.dat n.rpt --json y.out --html to-y)sh",
       2, "footing: the HTML report 'to-y' is the JSON results file; it would be destroyed",
       {{"y.out", kAbsent}}},
      {"one pipe", R"sh(mkfifo p && "$FOOTING" -f d.dat n.rpt --json p --csv p)sh", 2,
       "footing: the CSV results file 'p' is the JSON results file; it would be destroyed",
       {{"n.rpt", kAbsent}}},
      {"one device, which may take both", R"sh("$FOOTING" -f d.dat n.rpt --json /dev/null --csv /dev/null)sh",
       0, "", {{"n.rpt", kReport}}},
  };
  for (const Row& row : kRows) Expect(row);
}

TEST_F(Outputs, StandardOutputTakesOneOutput) {
  const Row kRows[] = {
      {"the report and /dev/stdout, to a file", R"sh("$FOOTING" d.dat - --json /dev/stdout > out.txt)sh",
       1, "footing: --json /dev/stdout: standard output is the report; name a file for the JSON "
          "results",
       {{"out.txt", kEmpty}}},
      {"the report and /dev/stdout, to a pipe",
       R"sh("$FOOTING" d.dat - --json /dev/stdout | cat > out.txt; exit ${PIPESTATUS[0]})sh", 1,
       "footing: --json /dev/stdout: standard output is the report; name a file for the JSON "
       "results",
       {{"out.txt", kEmpty}}},
      {"the report and the file standard output is", R"sh("$FOOTING" -f d.dat - --csv out.txt > out.txt)sh",
       1, "footing: --csv out.txt: standard output is the report; name a file for the CSV results",
       {{"out.txt", kEmpty}}},
      {"--json - and --summary", R"sh("$FOOTING" -f d.dat r.rpt --json - --summary)sh", 1,
       "footing: --summary: standard output is the JSON results; name a file for the JSON results",
       {{"r.rpt", kOld}}},
      {"--csv - and --summary", R"sh("$FOOTING" -f d.dat r.rpt --csv - --summary)sh", 1,
       "footing: --summary: standard output is the CSV results; name a file for the CSV results",
       {{"r.rpt", kOld}}},
      {"/dev/stdout alone is written as it is, after what it holds",
       R"sh(printf 'LOG\n' > log.txt && "$FOOTING" -f d.dat r.rpt --json /dev/stdout >> log.txt)sh", 0,
       "", {{"log.txt", "^LOG\n{\"footing-results\":1"}, {"r.rpt", kReport}}},
  };
  for (const Row& row : kRows) Expect(row);
}

// The page's temporary files: beside a new page, in $TMPDIR for a page on a
// device or a pipe (here a $TMPDIR that does not exist shows where they go).
TEST_F(Outputs, ThePagesTemporaryFiles) {
  const Row kRows[] = {
      {"a page on a pipe",
       R"sh("$FOOTING" -f d.dat r.rpt --html /dev/stdout | cat > page.html; exit ${PIPESTATUS[0]})sh",
       0, "", {{"page.html", kPage}, {"r.rpt", kReport}}},
      {"a page on a device: the temporary files in $TMPDIR",
       R"sh(TMPDIR="$PWD/none" "$FOOTING" -f d.dat r.rpt --html /dev/null)sh", 2,
       "footing: cannot create the temporary files of the HTML report '/dev/null' in "
       "'$PWD/none': No such file or directory",
       {{"r.rpt", kOld}}},
      {"a new page: the temporary files beside it",
       R"sh(TMPDIR="$PWD/none" "$FOOTING" -f d.dat r.rpt --html p.html)sh", 0, "",
       {{"p.html", kPage}, {"r.rpt", kReport}}},
  };
  for (const Row& row : kRows) Expect(row);
}

// A run that cannot write an output, the help and the version included.
TEST_F(Outputs, AWriteThatFailsIsStatus4) {
  const Row kRows[] = {
      {"--help", R"sh("$FOOTING" --help > /dev/full)sh", 4,
       "footing: cannot write the help (standard output): No space left on device", {}},
      {"--version", R"sh("$FOOTING" --version > /dev/full)sh", 4,
       "footing: cannot write the version (standard output): No space left on device", {}},
      {"check", R"sh("$FOOTING" check d.dat > /dev/full)sh", 4,
       "footing: cannot write the findings (standard output): No space left on device", {}},
      {"the report", R"sh("$FOOTING" -f d.dat /dev/full)sh", 4,
       "footing: cannot write report file '/dev/full': No space left on device", {}},
      {"--csv, the others left as they were",
       R"sh("$FOOTING" -f d.dat r.rpt --json j.jsonl --csv /dev/full)sh", 4,
       "footing: cannot write CSV results file '/dev/full': No space left on device",
       {{"r.rpt", kOld}, {"j.jsonl", kOld}}},
      {"--summary, the report left as it was", R"sh("$FOOTING" -f d.dat r.rpt --summary > /dev/full)sh",
       4, "footing: cannot write the summary (standard output): No space left on device",
       {{"r.rpt", kOld}}},
  };
  for (const Row& row : kRows) Expect(row);
}

// The outputs take the place of the old files when the run ends: at the
// end of the deck, or at a field that stops it, the report keeping every
// line written before.
TEST_F(Outputs, OldFilesAreReplacedWhenTheRunEnds) {
  const Row kRows[] = {
      {"every output",
       R"sh("$FOOTING" -f d.dat r.rpt --json j.jsonl --csv c.csv --html p.html && ls -A | tr '\n' ' ' && echo)sh",
       0, "",
       {{"r.rpt", kReport}, {"j.jsonl", "^{\"footing-results\":1"}, {"c.csv", "^problem,title,"},
        {"p.html", kPage}},
       "bad.dat c.csv d.dat j.jsonl p.html r.rpt sub "},
      {"a field that stops the run", R"sh("$FOOTING" -f -q bad.dat r.rpt --json j.jsonl)sh", 3,
       "footing: bad.dat:...", {{"r.rpt", kReportBegun}, {"j.jsonl", "^{\"footing-results\":1"}}},
      {"a report through a link: the link stays",
       R"sh(mkdir real && mv r.rpt real/ && ln -s real/r.rpt r.rpt && "$FOOTING" -f d.dat r.rpt && test -L r.rpt)sh",
       0, "", {{"real/r.rpt", kReport}}},
      {"a report into a pipe",
       R"sh(mkfifo p && { cat p > got.txt & } && "$FOOTING" -f d.dat p; s=$?; wait; exit $s)sh", 0, "",
       {{"got.txt", kReport}}},
  };
  for (const Row& row : kRows) Expect(row);
}

// A name with control bytes, in every message that prints one.
TEST_F(Outputs, NamesInMessagesShowTheirControlBytesEscaped) {
  const Row kRows[] = {
      {"the deck", R"sh("$FOOTING" "$(printf 'd\033[2J.dat')")sh", 2,
       "footing: cannot open input deck 'd\\x1B[2J.dat': No such file or directory", {}},
      {"SOURCE_DATE_EPOCH", R"sh(SOURCE_DATE_EPOCH="$(printf '1\033[2J')" "$FOOTING" d.dat r.rpt)sh", 1,
       "footing: SOURCE_DATE_EPOCH '1\\x1B[2J' is not a number of seconds since 1970-01-01 "
       "00:00:00 UTC (digits only, at most 253402300799)",
       {{"r.rpt", kOld}}},
      {"the finding lines of check", R"sh("$FOOTING" check "$(printf 'e\033.dat')")sh", 2, "",
       {}, "e\\x1B.dat: error: cannot read the deck: No such file or directory"},
      {"the HTML report", R"sh("$FOOTING" -f d.dat r.rpt --html "$(printf 'no/p\033.html')")sh", 2,
       "footing: cannot create HTML report 'no/p\\x1B.html': No such file or directory", {}},
      {"a JSON problem file", R"sh(printf '[{' > "$(printf 'j\033.json')" && "$FOOTING" -f "$(printf 'j\033.json')" n.rpt)sh",
       3, "footing: j\\x1B.json:1:...", {}},
  };
  for (const Row& row : kRows) Expect(row);
}

}  // namespace
}  // namespace footing_test
