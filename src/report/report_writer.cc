#include "report/report_writer.h"

#include <cstring>

#include "report/results.h"

namespace footing {
namespace {

const Layout kPageHeader(
    "'0',9A1,33X,'KESTLAN DEPARTMENT OF TRANSPORTATION',25X,'PROB. NO. ',A4,/,"
    "' ',8A1,21X,'HOLBRECK',/,"
    "' ',42X,'THE ANALYSIS AND DESIGN OF FOOTINGS',/,"
    "49X,'REVISED:  JUNE 26, 2008'");
constexpr int kTitleLength = 72;
constexpr int kTitleCentre = 118;  // twice the print position the title centres on

const Layout kOutOfOrder("'0','DATA OUT OF ORDER LINE ',A1,' PROBLEM ',A4");
const Layout kDataError("'0','DATA ERROR IN LINE ',A1,' PROBLEM ',A4");
// After the data error of a pile investigation whose piles stand outside
// its footing: the outermost row and the edge, feet from the centre line.
//    OUTER PILE ROW AT  10.500 FT ALONG B LIES BEYOND THE FOOTING EDGE AT   7.000 FT
const Layout kPilesOutside(
    "' ','OUTER PILE ROW AT',F8.3,' FT ALONG ',A1,' LIES BEYOND THE FOOTING EDGE AT',F8.3,"
    "' FT'");

const Layout kDesignEcho(
    "'0',/,'0',51X,'DESIGN DATA',/,"
    "' ','I/D S/L   N     FPC     FY','      FC      FS     WTS     ASP      CL      CP  PSMIN',"
    "'  PSMAX   DPL    P1 MAX   P3 MIN',/,"
    "' ',1X,A1,3X,A1,F6.1,F8.3,F8.3,F8.3,F8.3,F7.3,F8.3,F8.3,F8.3,F6.2,F7.2,F7.3,F9.3,F9.3");
const Layout kFootingEcho(
    "'0',/,'0',52X,'FOOTING DATA',/,"
    "' ','S/P  NLC    B       D       T       BC      DC   ',"
    "'   HS    NP  S    BP      DP      DB      DD      DT  ',' R B/D  R D/B',/,"
    "' ',1X,A1,4X,I2,F7.3,5F8.3,I5,I3,F7.3,4F8.3,2F7.3");
const Layout kLoadHeading(
    "'0',/,'0',42X,'LOAD DATA',/,"
    "' ','GR. LDID     PS      MTS   ','   VTS     MLS      VLS      PF      MTF      VTF  ',"
    "'   MLF      VLF'");
const Layout kLoadEcho("' ',1X,A1,2X,A4,2(2F9.3,F8.3,F9.3,F8.3)");

void Write(const Layout& layout, std::initializer_list<Value> values, TextOut* out) {
  WriteLayout(layout, std::span<const Value>(values.begin(), values.size()), out);
}

void WritePageHeader(const Problem& p, const RunClock& clock, Report* out) {
  int NTITLE = kTitleLength;
  while (NTITLE > 0 && p.TITLE[NTITLE - 1] == ' ') --NTITLE;
  if (NTITLE == 0) NTITLE = kTitleLength;
  const int ITOFF = (kTitleCentre - NTITLE) / 2;
  Value values[18];
  int n = 0;
  for (size_t i = 0; i < clock.RUNDATE.size(); ++i) {
    values[n++] = Value(std::string_view(clock.RUNDATE.data() + i, 1));
  }
  values[n++] = Value(p.PROBNO);
  for (size_t i = 0; i < clock.RUNTIME.size(); ++i) {
    values[n++] = Value(std::string_view(clock.RUNTIME.data() + i, 1));
  }
  out->Write(kPageHeader, std::span<const Value>(values, n));
  char line[kTitleCentre];
  std::memset(line, ' ', ITOFF);
  std::memcpy(line + ITOFF, p.TITLE.data(), NTITLE);
  out->Line(std::string_view(line, ITOFF + NTITLE));
}

void WriteDesignEcho(const DesignValues& d, TextOut* out) {
  Write(kDesignEcho,
        {d.IDMODE(), d.SLMODE(), d.N, d.FPC, d.FY, d.FC, d.FS, d.WTS, d.ASP, d.CL, d.CP, d.PSMIN,
         d.PSMAX, d.DPL, d.P1MAX, d.P3MIN},
        out);
}

void WriteFootingEcho(const FootingData& f, TextOut* out) {
  Write(kFootingEcho,
        {f.SPTYPE, f.NLC, f.B, f.D, f.T, f.BC, f.DC, f.HS, f.NP, f.S, f.BP, f.DP, f.DB, f.DD, f.DT,
         f.RBD, f.RDB},
        out);
}

void WriteLoadEcho(const LoadCase& c, TextOut* out) {
  const Loads& s = c.service;
  const Loads& f = c.factored;
  Write(kLoadEcho, {c.GR, c.LDID, s.P, s.MT, s.VT, s.ML, s.VL, f.P, f.MT, f.VT, f.ML, f.VL}, out);
}

}  // namespace

void WriteDeckMessage(const DeckMessage& m, TextOut* out) {
  const char id[1] = {m.line_id};
  Write(m.kind == DeckMessage::Kind::kOutOfOrder ? kOutOfOrder : kDataError,
        {std::string_view(id, 1), m.PROBNO}, out);
  if (m.pile_axis == '\0') return;
  const char axis[1] = {m.pile_axis};
  Write(kPilesOutside, {m.pile_row, std::string_view(axis, 1), m.pile_edge}, out);
}

void ReportWriter::OutOfOrder(const DeckMessage& m) { WriteDeckMessage(m, out_); }

void ReportWriter::Write(const Result& r) {
  const Problem& p = r.problem;
  WritePageHeader(p, clock_, out_);
  // What was read, up to where the reading stopped, then the message.
  auto message = [&] {
    if (p.end != ReadEnd::kFatal) WriteDeckMessage(p.message, out_);
  };
  if (!p.has_design) return message();
  WriteDesignEcho(r.design, out_);
  if (!p.has_footing) return message();
  WriteFootingEcho(p.footing, out_);
  // A data error of the footing or design data comes before the load lines;
  // one of the bars line after them, which are echoed.
  if (p.end == ReadEnd::kDataError && p.loads_read == 0) return message();
  footing::Write(kLoadHeading, {}, out_);
  for (int i = 0; i < p.loads_read; ++i) WriteLoadEcho(p.loads[i], out_);
  if (p.end != ReadEnd::kReady) return message();
  WriteDriverReport(r, out_);
}

}  // namespace footing
