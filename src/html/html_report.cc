#include "html/html_report.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/version.h"
#include "draw/drawings.h"
#include "html/markup.h"
#include "html/problem_page.h"

namespace footing {
namespace {

// Markup is gathered in memory up to this size, then handed to its file.
constexpr size_t kFlushBytes = 1 << 20;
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

class HtmlReport final : public OutputWriter {
 public:
  HtmlReport(std::string path, const RunIdentity& run, int page, int body, int index)
      : path_(std::move(path)), run_(run), page_(page), body_(body), index_(index) {
    body_text_.reserve(kFlushBytes * 2);
    index_text_.reserve(kFlushBytes / 8);
  }
  ~HtmlReport() override {
    for (int fd : {page_, body_, index_}) {
      if (fd >= 0) ::close(fd);
    }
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

  void Finish(const RunSummary& summary) override {
    Flush(body_, &body_text_);
    Flush(index_, &index_text_);
    if (!ok()) return;
    std::string head;
    Head(summary, &head);
    if (!WriteAll(page_, head, &error_)) return;
    if (!CopyAll(index_, page_, &error_)) return;
    if (!WriteAll(page_, "</tbody></table></nav></header>\n<main>\n", &error_)) return;
    if (!CopyAll(body_, page_, &error_)) return;
    WriteAll(page_, "</main>\n</body>\n</html>\n", &error_);
  }

  std::optional<Failure> Close() override {
    if (page_ >= 0 && ::close(page_) != 0 && error_.empty()) error_ = std::strerror(errno);
    page_ = -1;
    if (error_.empty()) return std::nullopt;
    return Failure{kExitReport, "cannot write HTML report " + Quoted(path_) + ": " + error_};
  }

 private:
  void FlushIfFull() {
    if (body_text_.size() >= kFlushBytes) Flush(body_, &body_text_);
    if (index_text_.size() >= kFlushBytes) Flush(index_, &index_text_);
  }

  void Flush(int fd, std::string* text) {
    if (ok()) WriteAll(fd, *text, &error_);
    text->clear();  // keeps its capacity: memory stays flat
  }

  void Head(const RunSummary& summary, std::string* out) const {
    out->append("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                "<meta name=\"generator\" content=\"footing " FOOTING_VERSION "\">\n<title>");
    out->append("footing: ");
    AppendDeckText(out, run_.deck);
    out->append("</title>\n<style>");
    out->append(kPageStyle);
    out->append(kDrawingStyle);
    out->append("</style>\n</head>\n<body>\n<header class=\"run\">\n"
                "<h1>footing &mdash; the analysis and design of footings</h1>\n<dl>"
                "<dt>Program</dt><dd>footing " FOOTING_VERSION "</dd><dt>Deck</dt><dd>");
    AppendDeckText(out, run_.deck);
    out->append("</dd><dt>Run</dt><dd>");
    AppendDeckText(out, std::string_view(run_.clock.RUNDATE.data(), run_.clock.RUNDATE.size()));
    out->append(" ");
    AppendDeckText(out, std::string_view(run_.clock.RUNTIME.data(), run_.clock.RUNTIME.size()));
    out->append("</dd><dt>Problems</dt><dd>");
    AppendInt(out, summary.problems);
    out->append("</dd></dl>\n<h2>Outcomes</h2>\n<table class=\"counts\"><thead><tr>"
                "<th scope=\"col\" class=\"t\">Outcome</th><th scope=\"col\">Problems</th>"
                "</tr></thead><tbody>");
    for (int i = 0; i <= static_cast<int>(Outcome::kPileCount); ++i) {
      const Outcome o = static_cast<Outcome>(i);
      if (summary.count(o) == 0) continue;
      out->append("<tr><td class=\"t\">");
      out->append(OutcomeWords(o));
      out->append("</td><td>");
      AppendInt(out, summary.count(o));
      out->append("</td></tr>");
    }
    out->append("</tbody></table>\n<nav>\n<h2>Problems</h2>\n<table class=\"index\"><thead><tr>"
                "<th scope=\"col\">Problem</th><th scope=\"col\" class=\"t\">Title</th>"
                "<th scope=\"col\" class=\"t\">Footing</th><th scope=\"col\" class=\"t\">Outcome"
                "</th><th scope=\"col\">P1/PA</th></tr></thead><tbody>\n");
  }

  std::string path_;
  RunIdentity run_;
  int page_, body_, index_;
  std::string body_text_, index_text_;
  int problems_ = 0;
  std::string error_;  // the first failure to write, empty while all is well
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
  std::string dir = std::filesystem::path(path).parent_path().string();
  if (dir.empty()) dir = ".";
  // Beside the page, so that the copy stays on one file system; where that
  // directory takes no temporary file (a page on a device), $TMPDIR.
  int body = TemporaryFile(dir);
  int index = body >= 0 ? TemporaryFile(dir) : -1;
  if (index < 0) {
    if (body >= 0) ::close(body);
    const char* tmp = std::getenv("TMPDIR");
    const std::string fallback = tmp && *tmp ? tmp : "/tmp";
    body = TemporaryFile(fallback);
    index = body >= 0 ? TemporaryFile(fallback) : -1;
  }
  if (index < 0) {
    const std::string why = std::strerror(errno);
    if (body >= 0) ::close(body);
    ::close(page);
    return Failure{kExitFile, "cannot create the temporary files of the " + label + ": " + why};
  }
  return std::unique_ptr<OutputWriter>(new HtmlReport(path, run, page, body, index));
}

}  // namespace footing
