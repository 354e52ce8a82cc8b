#include "draw/section_view.h"

#include "problem/constants.h"
#include "section/reinf.h"

namespace footing {
namespace {

LayerView Layer(const DirectionResult& d, Cut cut, bool lower) {
  LayerView l;
  l.lower = lower;
  l.direction = d.direction;
  // LONG bars resist the L-direction moment, which bends the footing along B.
  l.lengthwise = (d.direction == kLong) == (cut == Cut::kAlongB);
  l.present = d.NSIZE >= NBMIN && d.NSIZE <= NBMAX && d.NBAR > 0;
  l.depth = d.DS / kInPerFt;
  l.size = d.NSIZE;
  l.diameter = l.present ? DIA[d.NSIZE] : 0.0f;
  l.count = d.NBAR;
  l.spacing = d.SPAC;
  return l;
}

}  // namespace

SectionView SectionOf(const Result& r, Cut cut) {
  const MethodValues& v = r.values;
  const Footing& f = r.driver.footing;
  const bool along_b = cut == Cut::kAlongB;
  SectionView s;
  s.cut = cut;
  s.length = along_b ? f.B : f.D;
  s.T = f.T;
  s.HS = v.HS;
  s.round = v.round_column;
  // A round column keeps the diameter it was read with; the method carries
  // the square of equal area.
  s.column = s.round ? r.problem.footing.DC : (along_b ? v.column.BC : v.column.DC);
  s.piles = v.type == FootingType::kPile;
  s.pile_top = s.piles ? v.design.DPL : 0.0f;
  s.cover = v.design.CL;
  s.layers[0] = Layer(r.reinforcement.lower, cut, true);
  s.layers[1] = Layer(r.reinforcement.upper, cut, false);
  if (s.piles) {
    const PileLayout l = PileRows(f.NP, f.BP, f.DP);
    s.pile_rows = along_b ? l.along_B : l.along_D;
  }
  return s;
}

float BarPosition(const LayerView& layer, int i) {
  const float middle = static_cast<float>(layer.count - 1) * 0.5f;
  return (static_cast<float>(i) - middle) * layer.spacing / kInPerFt;
}

}  // namespace footing
