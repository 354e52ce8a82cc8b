/*
 * Reads one problem at a time from a Deck into a Problem: a header line, the design line, the
 * footing line, NLC load lines and an optional bars line. Aim builds each line's destination table
 * from the catalogue once per Problem pointer. Next reads a line with the header layout and, when
 * it is a header, calls ReadData, which walks ReadLines and ReadBars until the first out-of-order
 * line, data error or fatal read. The flags seek_header_, ended_ and failed_ carry how the last
 * problem ended into the next call. When a ReadingWatch is set, Tap tells it of each line. For the
 * watch, PassOver, Stopped and ReadShadow also read again, after Deck::Hold, lines the run skips,
 * into the separate passed_ problem.
 */
#include "deck/problem_reader.h"

#include "deck/catalogue.h"
#include "deck/data_rules.h"
#include "section/reinf.h"

namespace footing {

// The layouts of the field catalogue, which describes every field.
const Layout kHeaderLine(kHeaderLayout);
const Layout kDesignLine(kDesignLayout);
const Layout kFootingLine(kFootingLayout);
const Layout kLoadLine(kLoadLayout);
const Layout kBarsLine(kBarsLayout);

// A bars line has '4' in column 1 and, in columns 2 to 5, one of the two placement words; a line
// under 5 characters never qualifies.
bool IsBarsLine(std::string_view text) {
  if (text.size() < 5 || text[0] != '4') return false;
  const Word placement = Word::Of(text.substr(1, 4));
  return placement == kLong || placement == kTran;
}

namespace {

// kLoad, and any value outside the enum, reach the return after the switch.
const Layout& LayoutOf(DeckLine kind) {
  switch (kind) {
    case DeckLine::kHeader:
      return kHeaderLine;
    case DeckLine::kDesign:
      return kDesignLine;
    case DeckLine::kFooting:
      return kFootingLine;
    case DeckLine::kLoad:
      break;
    case DeckLine::kBars:
      return kBarsLine;
  }
  return kLoadLine;
}

// The identifier a data line of the kind must have in column 1.
Word Identifier(DeckLine kind) {
  // Header and load kinds both fall through to kWord3.
  switch (kind) {
    case DeckLine::kDesign:
      return kWord1;
    case DeckLine::kFooting:
      return kWord2;
    case DeckLine::kBars:
      return kWord4;
    case DeckLine::kHeader:
    case DeckLine::kLoad:
      break;
  }
  return kWord3;
}


}  // namespace

// watch_ starts null so that set_watch also sets the deck's noting to match.
ProblemReader::ProblemReader(Deck* deck, Mode mode, ReadingWatch* watch)
    : deck_(deck), mode_(mode), watch_(nullptr) {
  set_watch(watch);
}

void ProblemReader::set_watch(ReadingWatch* watch) {
  watch_ = watch;
  // The deck keeps notes only while a watch wants them.
  deck_->set_noting(watch != nullptr);
}

// One Dest per catalogue field, in catalogue order. LINEID and CODE go to the shared identifier
// words; an "18A4" title becomes one Dest per four-character piece at that piece's column. Other
// fields go to a word, or else to a numeric slot with its label.
ProblemReader::LineDests ProblemReader::DestsOf(DeckLine line, const ProblemDests& to,
                                                Problem* p, int load) {
  LineDests out;
  auto add = [&](Dest d) { out.dests[out.size++] = d; };
  for (const DeckField& f : CatalogueLine(line)) {
    const AsRead& m = f.read;
    // Safe to pass as a C string only because the label is a literal ending in a zero byte.
    const char* label = LabelOf(f).data();  // a literal: ended by a zero byte
    if (f.name == "LINEID") {
      add(Dest(to.lineid));
    } else if (f.name == "CODE") {
      add(Dest(to.code));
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

// Rebuilt only when the Problem changes. All kMaxLoadCases load tables are built, since NLC is not
// known until the footing line is read.
void ProblemReader::Aim(ProblemDests* to, Problem* p) {
  if (to->problem == p) return;
  to->problem = p;
  to->header = DestsOf(DeckLine::kHeader, *to, p, 0);
  to->design = DestsOf(DeckLine::kDesign, *to, p, 0);
  to->footing = DestsOf(DeckLine::kFooting, *to, p, 0);
  to->bars = DestsOf(DeckLine::kBars, *to, p, 0);
  for (int i = 0; i < kMaxLoadCases; ++i) to->loads[i] = DestsOf(DeckLine::kLoad, *to, p, i);
}

void ProblemReader::Tap(DeckLine kind, LineRole role, const Problem* p, int load,
                        BrokenRules rules) {
  if (watch_) watch_->Line({&deck_->last(), kind, role, p, load, rules});
}

// True when the deck's last line has the deck code in its first four columns.
bool ProblemReader::AtHeader() const {
  const std::string_view text = deck_->last().text;
  return text.size() >= 4 && Word::Of(text.substr(0, 4)) == kDeckCode;
}

ProblemSource::Event ProblemReader::Next(Problem* problem, DeckMessage* message) {
  // Both ends are sticky: once fatal or ended, every later call returns the same.
  if (failed_) return Event::kFatal;
  if (ended_) return Event::kEnd;
  // Set before Aim, because DestsOf copies these pointers into every line's table.
  dests_.lineid = &LINEID_;
  dests_.code = &code_;
  Aim(&dests_, problem);
  for (;;) {
    Problem& p = *problem;
    // Every line is first read with the header layout; code_ then decides whether it begins a
    // problem.
    switch (deck_->Read(kHeaderLine, dests_.header.view())) {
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
      // After a problem that ended ready, a non-header line is reported out of order once. After
      // any other end, lines up to the next header are passed over.
      if (!seek_header_) {  // skipped lines are passed over silently
        PassOver();
        continue;
      }
      seek_header_ = false;
      passed_loads_left_ = 0;
      Tap(DeckLine::kHeader, LineRole::kNotHeader);
      *message = {DeckMessage::Kind::kOutOfOrder, LINEID_.first(), p.PROBNO};
      return Event::kOutOfOrder;
    }
    passed_loads_left_ = 0;
    p.header_line = deck_->line_number();
    Tap(DeckLine::kHeader, LineRole::kHeader, &p);
    ReadData(&p, dests_, false);
    // How this problem ended sets the next call's behaviour: ready seeks a header, end of deck
    // ends, and fatal fails.
    seek_header_ = p.end == ReadEnd::kReady;
    ended_ = p.end == ReadEnd::kEndOfDeck;
    failed_ = p.end == ReadEnd::kFatal;
    return Event::kProblem;
  }
}

// Matters only to a watch. After a data error, up to NLC lines starting with '3' are read as that
// problem's loads into passed_; any other line stops that count and is tapped as skipped.
void ProblemReader::PassOver() {
  if (!watch_) return;
  const std::string_view text = deck_->last().text;
  if (passed_loads_left_ > 0 && !text.empty() && text[0] == '3') {
    // A load line of the problem with a data error: read as one, for the
    // watch, with identifiers of its own (the run's carry over).
    const int i = passed_loads_read_++;
    --passed_loads_left_;
    passed_dests_.lineid = &passed_lineid_;
    passed_dests_.code = &passed_code_;
    Aim(&passed_dests_, &passed_);
    deck_->Hold();
    deck_->Read(kLoadLine, passed_dests_.loads[i].view(), Deck::Fields::kReadOn);
    return Tap(DeckLine::kLoad, LineRole::kPassedLoad, &passed_, i);
  }
  passed_loads_left_ = 0;
  Tap(DeckLine::kHeader, LineRole::kSkipped);
}

// Reads the header the run took as a data line into passed_, then reads its data with fields read
// on, so the watch sees the problem the run lost.
void ProblemReader::ReadShadow() {
  passed_dests_.lineid = &passed_lineid_;
  passed_dests_.code = &passed_code_;
  Aim(&passed_dests_, &passed_);
  deck_->Hold();  // the header line, read as one this time
  deck_->Read(kHeaderLine, passed_dests_.header.view());
  passed_.header_line = deck_->line_number();
  Tap(DeckLine::kHeader, LineRole::kHeader, &passed_);
  ReadData(&passed_, passed_dests_, true);
}

void ProblemReader::End(Problem* p, const ProblemDests& to, ReadEnd end,
                        DeckMessage::Kind kind) {
  p->end = end;
  p->message = {kind, to.lineid->first(), p->PROBNO};
}

// An NLC from 1 to kMaxLoadCases sets how many following load lines PassOver reads for the watch;
// an NLC outside that range gives 0, and those lines are tapped as skipped.
void ProblemReader::DataError(Problem* p, const ProblemDests& to, DataRule rule) {
  End(p, to, ReadEnd::kDataError, DeckMessage::Kind::kDataError);
  const int NLC = p->footing.NLC;
  passed_loads_left_ = NLC >= 1 && NLC <= kMaxLoadCases ? NLC : 0;
  passed_loads_read_ = 0;
  // Only the two pile-spacing rules record the outermost pile row in the message.
  if (rule != DataRule::kPilesAlongB && rule != DataRule::kPilesAlongD) return;
  const OuterPileRow row = OutermostRow(p->footing, rule == DataRule::kPilesAlongB ? 'B' : 'D');
  p->message.pile_axis = row.axis;
  p->message.pile_row = row.row;
  p->message.pile_edge = row.edge;
}

// Marks the problem fatal. Only with a watch, and only when the last line has errors, the whole
// line is then read on for the watch.
void ProblemReader::Stopped(DeckLine kind, Problem* p, const ProblemDests& to, int load) {
  p->end = ReadEnd::kFatal;
  if (!watch_ || deck_->last().errors.empty()) return;  // no line, or no watch
  if (AtHeader()) return Tap(kind, LineRole::kEarlyHeader);
  const LineDests& dests = kind == DeckLine::kDesign    ? to.design
                           : kind == DeckLine::kFooting ? to.footing
                           : kind == DeckLine::kBars    ? to.bars
                                                        : to.loads[load];
  // Every field, for the watch: the run stops here and shows none of them.
  deck_->Hold();
  deck_->Read(LayoutOf(kind), dests.view(), Deck::Fields::kReadOn);
  // due: the line carries the identifier its kind requires; only a due footing line has its rules
  // checked.
  const bool due = *to.lineid == Identifier(kind);
  const bool footing = due && kind == DeckLine::kFooting;
  Tap(kind, due ? LineRole::kData : LineRole::kWrongData, p, load,
      footing ? CheckData(p->design, p->footing) : 0);
}

bool ProblemReader::DataLine(DeckLine kind, Problem* p, const ProblemDests& to, int load,
                             bool shadow) {
  const LineDests& dests = kind == DeckLine::kDesign    ? to.design
                           : kind == DeckLine::kFooting ? to.footing
                           : kind == DeckLine::kBars    ? to.bars
                                                        : to.loads[load];
  // When checking, or reading a shadow, fields are read on past a bad one; a plain run stops at
  // the first.
  const bool read_on = shadow || mode_ == Mode::kCheck;
  switch (deck_->Read(LayoutOf(kind), dests.view(),
                      read_on ? Deck::Fields::kReadOn : Deck::Fields::kStop)) {
    case Deck::Status::kOk:
      break;
    // The deck ended inside a problem: reported as out of order.
    case Deck::Status::kEnd:
      End(p, to, ReadEnd::kEndOfDeck, DeckMessage::Kind::kOutOfOrder);
      return false;
    case Deck::Status::kFatal:
      Stopped(kind, p, to, load);
      return false;
  }
  if (*to.lineid == Identifier(kind)) {
    // The footing data complete what the rules are about.
    if (kind == DeckLine::kFooting) rules_ = CheckData(p->design, p->footing);
    Tap(kind, LineRole::kData, p, load, kind == DeckLine::kFooting ? rules_ : 0);
    return true;
  }
  // A header in place of a data line is held when reading on, so the next Next starts from it. A
  // run consumes it instead, and ReadData shows the lost problem to the watch.
  const bool header = watch_ && AtHeader();
  Tap(kind, header ? LineRole::kEarlyHeader : LineRole::kWrongData, p, load);
  // The check takes the header up as the next problem's; the run has read
  // it as this line and skips on.
  if (header && read_on) deck_->Hold();
  End(p, to, ReadEnd::kOutOfOrder, DeckMessage::Kind::kOutOfOrder);
  return false;
}

void ProblemReader::ReadLines(Problem* p, const ProblemDests& to, bool shadow) {
  // Everything is reset first, so a reused Problem keeps nothing from its last read.
  p->has_design = p->has_footing = false;
  p->loads_read = 0;
  p->end = ReadEnd::kReady;

  p->design = DesignData{};
  if (!DataLine(DeckLine::kDesign, p, to, 0, shadow)) return;
  p->has_design = true;

  p->footing = FootingData{};
  if (!DataLine(DeckLine::kFooting, p, to, 0, shadow)) return;
  p->has_footing = true;
  const std::optional<DataRule> broken = FirstBroken(rules_);
  if (broken && RuleLine(*broken) == '2') return DataError(p, to, *broken);
  // What follows concerns the design data: reported as line 1.
  *to.lineid = kWord1;
  if (broken) return DataError(p, to, *broken);

  // loads_read counts only load lines read successfully; a failure stops at that load.
  for (int i = 0; i < p->footing.NLC; ++i) {
    if (!DataLine(DeckLine::kLoad, p, to, i, shadow)) return;
    p->loads_read = i + 1;
  }
  ReadBars(p, to, shadow);
}

void ProblemReader::ReadBars(Problem* p, const ProblemDests& to, bool shadow) {
  p->has_bars = false;
  p->bars = BarsData{};
  std::string_view next;
  // With no next line, or one that is not a bars line, the bars are absent, and the line stays for
  // the next Next as a header.
  if (!deck_->Peek(&next) || !IsBarsLine(next)) return;  // read as a header line
  if (!DataLine(DeckLine::kBars, p, to, 0, shadow)) return;
  p->has_bars = true;
  const std::optional<DataRule> broken =
      FirstBroken(CheckBars(p->design, p->footing, p->bars));
  // A broken bars rule ends the problem as a data error, without DataError's load-line count or
  // pile row.
  if (broken) End(p, to, ReadEnd::kDataError, DeckMessage::Kind::kDataError);
}

void ProblemReader::ReadData(Problem* p, const ProblemDests& to, bool shadow) {
  ReadLines(p, to, shadow);
  if (!watch_) return;
  watch_->ProblemRead(*p);
  // The run has read a header line as this problem's data line and lost
  // the problem it begins: the watch sees it all the same.
  const bool lost = !shadow && mode_ == Mode::kRun && p->end == ReadEnd::kOutOfOrder &&
                    AtHeader();
  if (lost) ReadShadow();
}

}  // namespace footing
