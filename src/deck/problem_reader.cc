#include "deck/problem_reader.h"

#include "deck/catalogue.h"
#include "problem/prepare.h"

namespace footing {

// The layouts of the field catalogue, which describes every field.
const Layout kHeaderLine(kHeaderLayout);
const Layout kDesignLine(kDesignLayout);
const Layout kFootingLine(kFootingLayout);
const Layout kLoadLine(kLoadLayout);

ProblemSource::Event ProblemReader::Next(Problem* problem, DeckMessage* message) {
  if (failed_) return Event::kFatal;
  if (ended_) return Event::kEnd;
  for (;;) {
    Word code;
    Problem& p = *problem;
    Dest dests[20] = {Dest(&code), Dest(&p.PROBNO)};
    for (int i = 0; i < 18; ++i) dests[i + 2] = Dest::Chars(p.TITLE.data() + 4 * i);
    switch (deck_->Read(kHeaderLine, dests)) {
      case Deck::Status::kOk:
        break;
      case Deck::Status::kEnd:
        ended_ = true;
        return Event::kEnd;
      case Deck::Status::kFatal:
        failed_ = true;
        return Event::kFatal;
    }
    if (!(code == kDeckCode)) {
      if (!seek_header_) continue;  // skipped lines are passed over silently
      seek_header_ = false;
      *message = {DeckMessage::Kind::kOutOfOrder, LINEID_.first(), p.PROBNO};
      return Event::kOutOfOrder;
    }
    p.header_line = deck_->line_number();
    ReadData(&p);
    seek_header_ = p.end == ReadEnd::kReady;
    ended_ = p.end == ReadEnd::kEndOfDeck;
    failed_ = p.end == ReadEnd::kFatal;
    return Event::kProblem;
  }
}

void ProblemReader::End(Problem* p, ReadEnd end, DeckMessage::Kind kind) {
  p->end = end;
  p->message = {kind, LINEID_.first(), p->PROBNO};
}

bool ProblemReader::DataLine(const Layout& layout, std::span<const Dest> dests, Problem* p) {
  switch (deck_->Read(layout, dests)) {
    case Deck::Status::kOk:
      return true;
    case Deck::Status::kEnd:
      End(p, ReadEnd::kEndOfDeck, DeckMessage::Kind::kOutOfOrder);
      return false;
    case Deck::Status::kFatal:
      p->end = ReadEnd::kFatal;
      return false;
  }
  return false;
}

void ProblemReader::ReadData(Problem* p) {
  p->has_design = p->has_footing = false;
  p->loads_read = 0;
  p->end = ReadEnd::kReady;

  DesignData& d = p->design;
  d = DesignData{};
  const Dest design[] = {{&LINEID_},        {&d.IDMODE},       {&d.SLMODE},
                         {&d.N, "N"},       {&d.FPC, "FPC"},   {&d.FY, "FY"},
                         {&d.FC, "FC"},     {&d.FS, "FS"},     {&d.WTS, "WTS"},
                         {&d.ASP, "ASP"},   {&d.CL, "CL"},     {&d.CP, "CP"},
                         {&d.PSMIN, "PSMIN"}, {&d.PSMAX, "PSMAX"}, {&d.DPL, "DPL"},
                         {&d.P1MAX, "P1 MAX"}, {&d.P3MIN, "P3 MIN"}};
  if (!DataLine(kDesignLine, design, p)) return;
  if (!(LINEID_ == kWord1)) return End(p, ReadEnd::kOutOfOrder, DeckMessage::Kind::kOutOfOrder);
  p->has_design = true;

  FootingData& f = p->footing;
  f = FootingData{};
  const Dest footing[] = {{&LINEID_},     {&f.SPTYPE},     {&f.NLC, "NLC"}, {&f.B, "B"},
                          {&f.D, "D"},     {&f.T, "T"},     {&f.BC, "BC"},   {&f.DC, "DC"},
                          {&f.HS, "HS"},   {&f.NP, "NP"},   {&f.S, "S"},     {&f.BP, "BP"},
                          {&f.DP, "DP"},   {&f.DB, "DB"},   {&f.DD, "DD"},   {&f.DT, "DT"},
                          {&f.RBD, "R B/D"}, {&f.RDB, "R D/B"}};
  if (!DataLine(kFootingLine, footing, p)) return;
  if (!(LINEID_ == kWord2)) return End(p, ReadEnd::kOutOfOrder, DeckMessage::Kind::kOutOfOrder);
  p->has_footing = true;
  FootingCheck check = CheckFooting(d, f);
  if (check == FootingCheck::kFootingError) {
    return End(p, ReadEnd::kDataError, DeckMessage::Kind::kDataError);
  }
  // What follows concerns the design data: reported as line 1.
  LINEID_ = kWord1;
  if (check == FootingCheck::kDesignError) {
    return End(p, ReadEnd::kDataError, DeckMessage::Kind::kDataError);
  }

  for (int i = 0; i < f.NLC; ++i) {
    LoadCase& c = p->loads[i];
    const Dest load[] = {{&LINEID_},
                         {&c.GR},
                         {&c.LDID},
                         {&c.service.P, "PS"},
                         {&c.service.MT, "MTS"},
                         {&c.service.VT, "VTS"},
                         {&c.service.ML, "MLS"},
                         {&c.service.VL, "VLS"},
                         {&c.factored.P, "PF"},
                         {&c.factored.MT, "MTF"},
                         {&c.factored.VT, "VTF"},
                         {&c.factored.ML, "MLF"},
                         {&c.factored.VL, "VLF"}};
    if (!DataLine(kLoadLine, load, p)) return;
    if (!(LINEID_ == kWord3)) return End(p, ReadEnd::kOutOfOrder, DeckMessage::Kind::kOutOfOrder);
    p->loads_read = i + 1;
  }
}

}  // namespace footing
