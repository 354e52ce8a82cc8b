#include "html/html_report.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "base/version.h"
#include "draw/drawings.h"
#include "draw/svg.h"
#include "markup/markup.h"
#include "html/problem_page.h"

namespace footing {
namespace {

// Markup is gathered in memory up to this size, then handed to its file.
constexpr size_t kFlushBytes = 1 << 20;

// How to read the page: written once in the run header.
constexpr Html kReadingGuide =
    "<details open><summary>How to read this page</summary>"
    "<p>Each problem starts with a summary card and the messages of the report, then the checks "
    "(a ratio above 1 is marked <strong class=\"over\">OVER</strong>), the drawings, the "
    "results, the design loads and the input as read (* marks a value the program took as its "
    "default).</p>"
    "<p>The drawings are to scale, dimensions in feet, each with its scale bar. Plans: B across, "
    "D up; B runs along the L direction (moment ML, LONG bars), D along the T direction (moment "
    "MT, TRAN bars). The corners are numbered as the program numbers them: corner 1 (top right) "
    "carries the largest soil pressure or pile load, corner 3 the smallest. The critical "
    "sections lie where the program placed them, on the side of corner 1: "
    "<span class=\"k secm\">moment</span> at the column faces (ML, MT), "
    "<span class=\"k secv\">beam shear</span> one effective depth beyond them (VL, VT), the "
    "<span class=\"k secp\">punching</span> perimeter around the column. The soil pressure is "
    "that of the MAX.P1 load case: the area in contact is "
    "<span class=\"k contact\">shaded</span> up to the zero-pressure line; beyond it the "
    "corner values are those of the pressure plane, which the soil does not take. Pile plans "
    "show the rows of the pattern with the number of piles in each row; the pattern tables "
    "place single piles only at the corners, where the outermost rows cross (black: uplift). "
    "Sections show the bars of both layers at their effective depths DS below the top face, "
    "the dots being bars seen end-on.</p></details>\n";

// Bytes copied from a temporary file into the page at a time, when the
// kernel cannot copy them itself.
constexpr size_t kCopyBytes = 1 << 20;

std::string Quoted(const std::string& name) {
  std::string q = "'";
  q += name;
  q += "'";
  return q;
}

// An unnamed file for writing and reading back, in `dir`: it has no name
// from the start where the file system allows it, else it loses its name at
// once. -1 (with errno) when neither works.
int TemporaryFile(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  std::string name = dir + "/.footing-html-XXXXXX";
  fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd >= 0) ::unlink(name.c_str());
  return fd;
}

// Everything of the temporary file `from` after what `to` holds.
bool CopyAll(int from, int to, std::string* error) {
  if (::lseek(from, 0, SEEK_SET) != 0) {
    *error = std::strerror(errno);
    return false;
  }
  // The kernel copies between two files itself; a pipe or an older
  // kernel falls back to reading and writing.
  for (;;) {
    ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, kCopyBytes, 0);
    if (n == 0) return true;
    if (n > 0) continue;
    if (errno == EINTR) continue;
    if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP ||
        errno == EBADF) {
      break;
    }
    *error = std::strerror(errno);
    return false;
  }
  std::unique_ptr<char[]> buf(new char[kCopyBytes]);
  for (;;) {
    ssize_t n = ::read(from, buf.get(), kCopyBytes);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *error = std::strerror(errno);
      return false;
    }
    if (n == 0) return true;
    for (ssize_t done = 0; done < n;) {
      ssize_t w = ::write(to, buf.get() + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) {
        *error = std::strerror(errno);
        return false;
      }
      done += w;
    }
  }
}

bool WriteAll(int fd, std::string_view text, std::string* error) {
  while (!text.empty()) {
    ssize_t w = ::write(fd, text.data(), text.size());
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) {
      *error = std::strerror(errno);
      return false;
    }
    text.remove_prefix(static_cast<size_t>(w));
  }
  return true;
}

// The counts of the run header are written in fields of this many
// characters, so that the header has the same length before the run (when
// it is written with zeros at the start of a page it can be written over)
// and after it: the largest count of problems has ten digits.
constexpr int kCountWidth = 10;

void AppendCount(Markup* out, int n) {
  const size_t digits = std::to_string(n).size();
  if (digits < kCountWidth) out->AppendBlanks(kCountWidth - digits);
  out->append(n);
}

// The index of the problems, after them, and the end of the page.
const char kIndexHead[] =
    "</main>\n<nav id=\"index\">\n<h2>Index of the problems</h2>\n<table class=\"index\">"
    "<thead><tr><th>Problem</th><th class=\"t\">Title</th><th class=\"t\">Footing</th>"
    "<th class=\"t\">Outcome</th><th>P1/PA</th></tr></thead><tbody>\n";
const char kPageEnd[] = "</tbody></table></nav>\n</body>\n</html>\n";

// Everything before the problems. Its length does not depend on the
// counts: an outcome no problem had is a hidden row, and "<tr hidden>"
// and "<tr       >" are the same length.
void AppendHead(const RunIdentity& run, const RunSummary& summary, Markup* out) {
  out->append("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
              "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
              "<meta name=\"generator\" content=\"footing " FOOTING_VERSION "\">\n<title>");
  out->append("footing: ");
  out->append(DeckText(run.deck));
  out->append("</title>\n<style>");
  out->append(kPageStyle);
  out->append(kDrawingStyle);
  out->append("</style>\n</head>\n<body>\n");
  out->append(kArrowMarker);
  out->append("\n<header class=\"run\">\n"
              "<h1>footing &mdash; the analysis and design of footings</h1>\n<dl>"
              "<dt>Program</dt><dd>footing " FOOTING_VERSION "</dd><dt>Deck</dt><dd>");
  out->append(DeckText(run.deck));
  out->append("</dd><dt>Run</dt><dd>");
  out->append(DeckText(std::string_view(run.clock.RUNDATE.data(), run.clock.RUNDATE.size())));
  out->append(" ");
  out->append(DeckText(std::string_view(run.clock.RUNTIME.data(), run.clock.RUNTIME.size())));
  out->append("</dd><dt>Problems</dt><dd>");
  AppendCount(out, summary.problems);
  out->append(" (<a href=\"#index\">index at the end</a>)</dd></dl>\n"
              "<table class=\"counts\"><thead><tr><th class=\"t\">Outcome</th>"
              "<th>Problems</th></tr></thead><tbody>");
  for (int i = 0; i <= static_cast<int>(Outcome::kPileCount); ++i) {
    const Outcome o = static_cast<Outcome>(i);
    out->append(summary.count(o) == 0 ? Html("<tr hidden>") : Html("<tr       >"));
    out->append("<td class=\"t\">");
    out->append(OutcomeWords(o));
    out->append("</td><td>");
    AppendCount(out, summary.count(o));
    out->append("</td></tr>");
  }
  out->append("</tbody></table>\n");
  out->append(kReadingGuide);
  AppendFieldGuide(out);
  out->append("</header>\n<main>\n");
}

class HtmlReport final : public OutputWriter {
 public:
  // `body` is `page` when the page is a regular file: the problems go
  // straight into it after a header that is written again at the end.
  HtmlReport(std::string path, const RunIdentity& run, int page, int body, int index)
      : path_(std::move(path)), run_(run), page_(page), body_(body), index_(index) {
    if (body_ == page_) {
      Markup head;
      AppendHead(run_, RunSummary{}, &head);
      WriteAll(page_, head.view(), &error_);
    }
  }
  ~HtmlReport() override {
    if (body_ >= 0 && body_ != page_) ::close(body_);
    if (index_ >= 0) ::close(index_);
    if (page_ >= 0) ::close(page_);
  }

  void OutOfOrder(const DeckMessage& m) override {
    AppendDeckMessage(m, &body_text_);
    FlushIfFull();
  }

  void Write(const Result& r) override {
    ++problems_;
    AppendProblemSection(r, problems_, &body_text_);
    AppendIndexRow(r, problems_, &index_text_);
    FlushIfFull();
  }

  bool ok() const override { return error_.empty(); }

  // The page, in order: the header, the problems, the index of the
  // problems. A page that is a regular file has the problems already, after
  // a header with zero counts that is written over now; any other has
  // everything written now, the problems copied from their temporary file.
  void Finish(const RunSummary& summary) override {
    Flush(body_, &body_text_);
    Flush(index_, &index_text_);
    if (!ok()) return;
    Markup head;
    AppendHead(run_, summary, &head);
    if (body_ == page_) {
      if (!WriteAt(page_, head.view(), 0)) return;
    } else {
      if (!WriteAll(page_, head.view(), &error_)) return;
      if (!CopyAll(body_, page_, &error_)) return;
    }
    if (!WriteAll(page_, kIndexHead, &error_)) return;
    if (!CopyAll(index_, page_, &error_)) return;
    WriteAll(page_, kPageEnd, &error_);
  }

  std::optional<Failure> Close() override {
    if (page_ >= 0 && ::close(page_) != 0 && error_.empty()) error_ = std::strerror(errno);
    if (body_ == page_) body_ = -1;
    page_ = -1;
    if (error_.empty()) return std::nullopt;
    return Failure{kExitReport, "cannot write HTML report " + Quoted(path_) + ": " + error_};
  }

 private:
  void FlushIfFull() {
    if (body_text_.size() >= kFlushBytes) Flush(body_, &body_text_);
    if (index_text_.size() >= kFlushBytes) Flush(index_, &index_text_);
  }

  void Flush(int fd, Markup* text) {
    if (ok()) WriteAll(fd, text->view(), &error_);
    text->clear();  // keeps its capacity: memory stays flat
  }

  bool WriteAt(int fd, std::string_view text, off_t at) {
    while (!text.empty()) {
      ssize_t w = ::pwrite(fd, text.data(), text.size(), at);
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) {
        error_ = std::strerror(errno);
        return false;
      }
      text.remove_prefix(static_cast<size_t>(w));
      at += w;
    }
    return true;
  }

  std::string path_;
  RunIdentity run_;
  int page_, body_, index_;
  Markup body_text_, index_text_;
  int problems_ = 0;
  std::string error_;  // the first failure to write, empty while all is well
};

// The page made in memory: the problems and the index gathered as they
// come, the page put together once the counts are known.
class HtmlReportText final : public OutputWriter {
 public:
  HtmlReportText(const RunIdentity& run, std::string* page) : run_(run), page_(page) {}

  void OutOfOrder(const DeckMessage& m) override { AppendDeckMessage(m, &body_); }

  void Write(const Result& r) override {
    ++problems_;
    AppendProblemSection(r, problems_, &body_);
    AppendIndexRow(r, problems_, &index_);
  }

  void Finish(const RunSummary& summary) override {
    Markup head;
    AppendHead(run_, summary, &head);
    page_->clear();
    page_->reserve(head.size() + body_.size() + index_.size() + sizeof kIndexHead +
                   sizeof kPageEnd);
    *page_ += head.view();
    *page_ += body_.view();
    *page_ += kIndexHead;
    *page_ += index_.view();
    *page_ += kPageEnd;
  }

  std::optional<Failure> Close() override { return std::nullopt; }

 private:
  RunIdentity run_;
  std::string* page_;
  Markup body_, index_;
  int problems_ = 0;
};

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True when the file named `path` exists and is the one open on `fd`.
bool IsOpenOn(const std::string& path, int fd) {
  struct stat by_name {}, by_fd {};
  return fd >= 0 && ::stat(path.c_str(), &by_name) == 0 && ::fstat(fd, &by_fd) == 0 &&
         S_ISREG(by_name.st_mode) && SameFile(by_name, by_fd);
}

}  // namespace

std::variant<std::unique_ptr<OutputWriter>, Failure> OpenHtmlReport(const std::string& path,
                                                                    const RunIdentity& run) {
  const std::string label = "HTML report " + Quoted(path);
  if (IsOpenOn(path, run.deck_fd)) {
    return Failure{kExitFile, "the " + label + " is the input deck; it would be destroyed"};
  }
  if (IsOpenOn(path, run.report_fd)) {
    return Failure{kExitFile, "the " + label + " is the report; it would be overwritten"};
  }
  const int page = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (page < 0) return Failure{kExitFile, "cannot create " + label + ": " + std::strerror(errno)};
  // A regular file takes the problems at once and its header again at the
  // end; a pipe or a device has its problems kept in a temporary file.
  struct stat st {};
  const bool regular = ::fstat(page, &st) == 0 && S_ISREG(st.st_mode);
  const std::string parent = std::filesystem::path(path).parent_path().string();
  const std::string dir = parent.empty() ? std::string(".") : parent;
  const int temporaries = regular ? 1 : 2;
  int fds[2] = {-1, -1};
  // Beside the page, so that the copy stays on one file system; where that
  // directory takes no temporary file (a page on a device), $TMPDIR.
  const char* tmp = std::getenv("TMPDIR");
  for (const std::string& where : {dir, std::string(tmp && *tmp ? tmp : "/tmp")}) {
    int made = 0;
    while (made < temporaries && (fds[made] = TemporaryFile(where)) >= 0) ++made;
    if (made == temporaries) break;
    for (int& fd : fds) {
      if (fd >= 0) ::close(fd);
      fd = -1;
    }
  }
  if (fds[temporaries - 1] < 0) {
    const std::string why = std::strerror(errno);
    ::close(page);
    return Failure{kExitFile, "cannot create the temporary files of the " + label + ": " + why};
  }
  const int index = fds[0];
  const int body = regular ? page : fds[1];
  return std::unique_ptr<OutputWriter>(new HtmlReport(path, run, page, body, index));
}

std::unique_ptr<OutputWriter> HtmlReportInMemory(const RunIdentity& run, std::string* page) {
  return std::make_unique<HtmlReportText>(run, page);
}

}  // namespace footing
