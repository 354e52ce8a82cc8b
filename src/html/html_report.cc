#include "html/html_report.h"

#include "base/version.h"
#include "draw/drawings.h"
#include "draw/svg.h"
#include "markup/markup.h"
#include "html/problem_page.h"
#include "os/files.h"
#include "os/names.h"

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
  // The page is written into `page`, whose descriptor stays open. `body`
  // is `page` when the page is rewritable: the problems go straight into
  // it after a header that is written again at the end.
  HtmlReport(const OpenedOutput& page, const RunIdentity& run, Descriptor body, Descriptor index)
      : label_(page.label),
        run_(run),
        page_(page.fd),
        body_file_(std::move(body)),
        index_file_(std::move(index)),
        body_(body_file_.valid() ? body_file_.get() : page_),
        index_(index_file_.get()) {
    if (body_ == page_) {
      Markup head;
      AppendHead(run_, RunSummary{}, &head);
      Note(WriteAll(page_, head.view()));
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

  bool ok() const override { return error_ == 0; }

  // The page, in order: the header, the problems, the index of the
  // problems. A rewritable page has the problems already, after a header
  // with zero counts that is written over now; any other has everything
  // written now, the problems copied from their temporary file.
  void Finish(const RunSummary& summary) override {
    Flush(body_, &body_text_);
    Flush(index_, &index_text_);
    if (!ok()) return;
    Markup head;
    AppendHead(run_, summary, &head);
    if (body_ == page_) {
      if (!Note(WriteAt(page_, head.view(), 0))) return;
    } else {
      if (!Note(WriteAll(page_, head.view())) || !Note(CopyAll(body_, page_))) return;
    }
    if (!Note(WriteAll(page_, kIndexHead)) || !Note(CopyAll(index_, page_))) return;
    Note(WriteAll(page_, kPageEnd));
  }

  std::optional<Failure> Close() override {
    body_file_.Close();
    index_file_.Close();
    if (ok()) return std::nullopt;
    return Failure{kExitReport, "cannot write " + label_ + ": " + ErrorWords(error_)};
  }

 private:
  // Keeps the first error; true while there is none.
  bool Note(int error) {
    if (error_ == 0) error_ = error;
    return ok();
  }

  void FlushIfFull() {
    if (body_text_.size() >= kFlushBytes) Flush(body_, &body_text_);
    if (index_text_.size() >= kFlushBytes) Flush(index_, &index_text_);
  }

  void Flush(int fd, Markup* text) {
    if (ok()) Note(WriteAll(fd, text->view()));
    text->clear();  // keeps its capacity: memory stays flat
  }

  std::string label_;
  RunIdentity run_;
  int page_;
  Descriptor body_file_, index_file_;
  int body_, index_;
  Markup body_text_, index_text_;
  int problems_ = 0;
  int error_ = 0;  // the first failure to write, 0 while all is well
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

}  // namespace

std::variant<std::unique_ptr<OutputWriter>, Failure> OpenHtmlReport(const OpenedOutput& page,
                                                                    const RunIdentity& run) {
  // The index rows wait in a temporary file; so do the problems of a page
  // that cannot be written again (a pipe, a device, standard output).
  Descriptor index, body;
  int error = AnonymousFile(page.temporary_dir, &index);
  if (error == 0 && !page.rewritable) error = AnonymousFile(page.temporary_dir, &body);
  if (error != 0) {
    return Failure{kExitFile, "cannot create the temporary files of the " + page.label + " in " +
                                  QuotedName(page.temporary_dir) + ": " + ErrorWords(error)};
  }
  return std::unique_ptr<OutputWriter>(
      new HtmlReport(page, run, std::move(body), std::move(index)));
}

std::unique_ptr<OutputWriter> HtmlReportInMemory(const RunIdentity& run, std::string* page) {
  return std::make_unique<HtmlReportText>(run, page);
}

}  // namespace footing
