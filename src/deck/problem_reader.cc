#include "deck/problem_reader.h"

#include "deck/catalogue.h"
#include "deck/data_rules.h"

namespace footing {

// The layouts of the field catalogue, which describes every field.
const Layout kHeaderLine(kHeaderLayout);
const Layout kDesignLine(kDesignLayout);
const Layout kFootingLine(kFootingLayout);
const Layout kLoadLine(kLoadLayout);

ProblemReader::LineDests ProblemReader::DestsOf(DeckLine line, Problem* p, int load) {
  LineDests out;
  auto add = [&](Dest d) { out.dests[out.size++] = d; };
  for (const DeckField& f : CatalogueLine(line)) {
    const AsRead& m = f.read;
    const char* label = LabelOf(f).data();  // a literal: ended by a zero byte
    if (f.name == "LINEID") {
      add(Dest(&LINEID_));
    } else if (f.name == "CODE") {
      add(Dest(&code_));
    } else if (m.header_text) {
      // "18A4": the title in pieces of four characters.
      const Layout pieces(f.format);
      char* text = (p->*m.header_text).data();
      for (const Layout::ReadOp& op : pieces.read_ops()) add(Dest::Chars(text + op.column));
    } else if (Word* w = WordOf(*p, f, load)) {
      add(Dest(w));
    } else {
      const NumberSlot slot = SlotOf(*p, f, load);
      add(slot.real ? Dest(slot.real, label) : Dest(slot.integer, label));
    }
  }
  return out;
}

void ProblemReader::Aim(Problem* p) {
  if (aimed_ == p) return;
  aimed_ = p;
  header_ = DestsOf(DeckLine::kHeader, p, 0);
  design_ = DestsOf(DeckLine::kDesign, p, 0);
  footing_ = DestsOf(DeckLine::kFooting, p, 0);
  for (int i = 0; i < kMaxLoadCases; ++i) loads_[i] = DestsOf(DeckLine::kLoad, p, i);
}

ProblemSource::Event ProblemReader::Next(Problem* problem, DeckMessage* message) {
  if (failed_) return Event::kFatal;
  if (ended_) return Event::kEnd;
  Aim(problem);
  for (;;) {
    Problem& p = *problem;
    switch (deck_->Read(kHeaderLine, header_.view())) {
      case Deck::Status::kOk:
        break;
      case Deck::Status::kEnd:
        ended_ = true;
        return Event::kEnd;
      case Deck::Status::kFatal:
        failed_ = true;
        return Event::kFatal;
    }
    if (!(code_ == kDeckCode)) {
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

void ProblemReader::DataError(Problem* p, DataRule rule) {
  End(p, ReadEnd::kDataError, DeckMessage::Kind::kDataError);
  if (rule != DataRule::kPilesAlongB && rule != DataRule::kPilesAlongD) return;
  const PileRow row = OutermostRow(p->footing, rule == DataRule::kPilesAlongB ? 'B' : 'D');
  p->message.pile_axis = row.axis;
  p->message.pile_row = row.row;
  p->message.pile_edge = row.edge;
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
  if (!DataLine(kDesignLine, design_.view(), p)) return;
  if (!(LINEID_ == kWord1)) return End(p, ReadEnd::kOutOfOrder, DeckMessage::Kind::kOutOfOrder);
  p->has_design = true;

  FootingData& f = p->footing;
  f = FootingData{};
  if (!DataLine(kFootingLine, footing_.view(), p)) return;
  if (!(LINEID_ == kWord2)) return End(p, ReadEnd::kOutOfOrder, DeckMessage::Kind::kOutOfOrder);
  p->has_footing = true;
  const std::optional<DataRule> broken = FirstBroken(CheckData(d, f));
  if (broken && RuleLine(*broken) == '2') return DataError(p, *broken);
  // What follows concerns the design data: reported as line 1.
  LINEID_ = kWord1;
  if (broken) return DataError(p, *broken);

  for (int i = 0; i < f.NLC; ++i) {
    if (!DataLine(kLoadLine, loads_[i].view(), p)) return;
    if (!(LINEID_ == kWord3)) return End(p, ReadEnd::kOutOfOrder, DeckMessage::Kind::kOutOfOrder);
    p->loads_read = i + 1;
  }
}

}  // namespace footing
