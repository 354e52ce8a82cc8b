#include "draw/drawings.h"

#include <algorithm>
#include <cmath>

#include "draw/contact.h"
#include "draw/frame.h"
#include "draw/pile_rows.h"
#include "draw/svg.h"
#include "markup/markup.h"
#include "problem/constants.h"
#include "spread/critsf.h"

namespace footing {

const Html kDrawingStyle =
    "svg.dwg{max-width:100%;height:auto;background:#fff}"
    ".dwg text{font:11px sans-serif;fill:#000}"
    ".dwg .mid{text-anchor:middle}.dwg .end{text-anchor:end}"
    ".dwg .b{font-weight:bold}.dwg .sm{font-size:9px}"
    ".dwg .ttl{font-weight:bold;font-size:12px}"
    ".ftg{fill:#fff;stroke:#000;stroke-width:1.6}"
    ".col{fill:#9a9a9a;stroke:#000;stroke-width:1}"
    ".coleq{fill:none;stroke:#000;stroke-width:.8;stroke-dasharray:2 2}"
    ".cl{stroke:#666;stroke-width:.7;stroke-dasharray:10 3 2 3}"
    ".secm{stroke:#b00;stroke-width:2}"
    ".secv{stroke:#05a;stroke-width:1.6;stroke-dasharray:7 3}"
    ".secp{fill:none;stroke:#070;stroke-width:1.6;stroke-dasharray:2 2.5}"
    ".dim{fill:none;stroke:#000;stroke-width:.8}"
    ".arr{marker-start:url(#arrow);marker-end:url(#arrow)}"
    "svg.defs{position:absolute}"
    ".scl{fill:#000;stroke:#000;stroke-width:1}"
    ".sclw{fill:#fff;stroke:#000;stroke-width:1}"
    ".contact{fill:#c8c8c8;stroke:none}"
    ".zero{stroke:#000;stroke-width:2.2;stroke-dasharray:8 4}"
    ".pos{fill:#c8c8c8;stroke:#000;stroke-width:1}"
    ".neg{fill:none;stroke:#000;stroke-width:1;stroke-dasharray:3 2}"
    ".base{stroke:#000;stroke-width:1.2}"
    ".allow{stroke:#000;stroke-width:1;stroke-dasharray:1 2}"
    ".row{stroke:#444;stroke-width:1;stroke-dasharray:5 3}"
    ".pile{fill:#fff;stroke:#000;stroke-width:1.4}"
    ".pile.up{fill:#000}"
    ".conc{fill:#e4e4e4;stroke:#000;stroke-width:1.4}"
    ".soil{fill:#f7f3e8;stroke:#777;stroke-width:.8;stroke-dasharray:4 3}"
    ".ptop{stroke:#555;stroke-width:.8;stroke-dasharray:3 3}"
    ".pl{fill:#fff;stroke:#000;stroke-width:1.2}"
    ".bar{stroke:#000;stroke-width:2.4}"
    ".dots{stroke:#000;stroke-linecap:round;fill:none}"
    ".dwg .over{fill:#b00;font-weight:bold}";

namespace {

// ---- Sizes of the drawings, px ------------------------------------------

// Plan-like drawings (plan, soil pressure, piles): the picture's width, and
// the box the footing is fitted into against its top, leaving room for the
// dimensions and labels around it; the picture ends kPlanBelow under the
// footing (the B dimension, the scale bar).
constexpr float kPlanWidth = 400.0f;
constexpr Box kPlanBox{62.0f, 26.0f, 242.0f, 240.0f};
constexpr float kRotationNoteRoom = 34.0f;  // two lines over the plan of a rotated footing
constexpr float kPlanBelow = 66.0f;

// Sections: full width, the section on the left, the bar labels on the
// right; the picture ends kSectionBelow under the lowest point.
constexpr float kSectionWidth = 720.0f;
constexpr Box kSectionBox{76.0f, 24.0f, 420.0f, 170.0f};
constexpr float kSectionBelow = 58.0f;
constexpr float kSectionLabels = 76.0f + 420.0f + 24.0f;  // x of the bar labels

// The pressure along the sides: four small diagrams, one above the other.
constexpr float kSidesWidth = 400.0f;
constexpr float kSideLeft = 70.0f;     // the diagram's corner `from`
constexpr float kSideLength = 250.0f;  // the longer side of the plan
constexpr float kSideDepth = 40.0f;    // the largest value
constexpr float kSideTitle = 18.0f;    // the diagram's name over it
constexpr float kSideLabels = 20.0f;   // the zero point's label under it

// Distances of labels from what they name: the gap beside a point or a
// line, px; the drop that centres an 11-px label on a line (half the
// height of its capitals); one line of such labels.
constexpr float kGap = 4.0f;
constexpr float kHalfCap = 4.0f;
constexpr float kLineHeight = 13.0f;
constexpr float kLabelOffset = 9.0f;  // a corner number off its corner, each way

// The scale bar: at most this long, in the bottom left corner.
constexpr float kScaleBarMost = 110.0f;
constexpr float kScaleBarHeight = 4.0f;
constexpr float kScaleBarLeft = 14.0f;    // from the picture's left edge
constexpr float kScaleBarBottom = 10.0f;  // its top, up from the picture's bottom

// Bars seen end-on: the dot is the bar to scale, but at least this wide so
// that it shows; beyond this many bars the layer is drawn as a band.
constexpr float kLeastDot = 2.5f;
constexpr int kMostBarsDrawn = 600;

// The column above the soil and the piles below the footing are drawn
// this far, feet, then broken off.
constexpr float kColumnStub = 1.0f;
constexpr float kPileStub = 1.5f;

// Piles in the plan: the circle of a corner pile, px (the method gives
// piles no diameter; the circle marks the place).
constexpr float kPileMark = 5.5f;

// The places of the pile rows in a plan, px: along B under the plan, an
// inner row's a line further down; along D right of the plan, beyond the
// piles in the rows.
constexpr float kPlanRowPlaceDrop = 11.0f;
constexpr float kPlanInnerRowPlaceDrop = 10.0f;
constexpr float kPlanRowPlaceShift = 42.0f;
constexpr float kPlanInnerRowPlaceShift = 30.0f;

// The figure around a drawing: opened before the SVG; its caption follows
// the SVG, written into the Pieces CaptionStart returns, and CloseFigure
// ends both.
void OpenFigure(Markup* out, bool wide = false) {
  out->append(wide ? Html("<figure class=\"fig wide\">") : Html("<figure class=\"fig\">"));
}
Pieces CaptionStart(Markup* out) {
  out->append("<figcaption>");
  return Pieces(out);
}
void CloseFigure(Markup* out) { out->append("</figcaption></figure>"); }

// A figure that has no drawing, and why.
void NoDrawing(Markup* out, Html what, Html why) {
  Pieces(out) << "<p class=\"nodwg\">No " << what << " drawing: " << why << "</p>";
}

void ScaleBar(Svg& svg, const Frame& f, float x, float y) {
  const float feet = ScaleBarFeet(f.scale, kScaleBarMost);
  if (!(feet > 0)) return;
  const float length = f.Length(feet);
  // Two halves, black and white, as on a drawing sheet; the length at its end.
  svg.Rect(x, y, length * 0.5f, kScaleBarHeight, "scl");
  svg.Rect(x + length * 0.5f, y, length * 0.5f, kScaleBarHeight, "sclw");
  svg.Text({x + length + kGap, y + kScaleBarHeight}, "sm") << Dec(feet, feet < 1 ? 2 : 0) << " ft";
}

// The rectangle of u0..u1, v0..v1 (feet) in a frame.
void FeetRect(Svg& svg, const Frame& f, float u0, float v0, float u1, float v1,
              Html cls) {
  svg.Rect(f.X(std::min(u0, u1)), f.Y(std::max(v0, v1)), f.Length(std::fabs(u1 - u0)),
           f.Length(std::fabs(v1 - v0)), cls);
}

// Where a B x D plan goes: its frame, against the top of the plan box (lower
// when the rotation note stands over it), and the picture's height.
struct PlanLayout {
  Frame f;
  float height = 0;
  float under = 0;  // room taken under the plan before the B dimension, px
};

PlanLayout LayOutPlan(const Result& r) {
  const Footing& ftg = r.driver.footing;
  Box box = kPlanBox;
  if (r.values.rotated()) box.y += kRotationNoteRoom;
  PlanLayout l;
  l.f = FitTop({-ftg.B * 0.5f, ftg.B * 0.5f, -ftg.D * 0.5f, ftg.D * 0.5f}, box);
  l.height = l.f.Y(-ftg.D * 0.5f) + kPlanBelow;
  return l;
}

bool PlanDrawable(const Footing& ftg) { return Drawable(ftg.B) && Drawable(ftg.D); }

bool ColumnDrawable(const Result& r) {
  const Column& c = r.values.column;
  return Drawable(c.BC) && Drawable(c.DC) &&
         (!r.values.round_column || Drawable(r.problem.footing.DC));
}

bool Finite(std::initializer_list<float> values) {
  for (float v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// The column at the centre of the plan: a round one with the square of
// equal area the method carries, dashed.
void PlanColumn(Svg& svg, const Frame& f, const Result& r) {
  const Column& c = r.values.column;
  if (r.values.round_column) {
    svg.Circle({f.X(0), f.Y(0)}, f.Length(r.problem.footing.DC * 0.5f), "col");
    FeetRect(svg, f, -c.HBC, -c.HDC, c.HBC, c.HDC, "coleq");
  } else {
    FeetRect(svg, f, -c.HBC, -c.HDC, c.HBC, c.HDC, "col");
  }
}

// What every plan-like drawing shows: the outline, the column, the centre
// lines, the corner numbers, B and D, the scale bar, and the rotation.
// `fill` draws what lies on the plan (the area in contact) over the
// outline and under the column.
template <typename Fill>
void PlanBase(Svg& svg, const PlanLayout& layout, const Result& r, bool corner_numbers,
              Fill fill) {
  const Frame& f = layout.f;
  const Footing& ftg = r.driver.footing;
  const float hb = ftg.B * 0.5f, hd = ftg.D * 0.5f;
  FeetRect(svg, f, -hb, -hd, hb, hd, "ftg");
  fill();
  PlanColumn(svg, f, r);
  const float over = 12.0f;  // px the centre lines reach past the outline
  svg.Line({f.X(-hb) - over, f.Y(0)}, {f.X(hb) + over, f.Y(0)}, "cl");
  svg.Line({f.X(0), f.Y(hd) - over}, {f.X(0), f.Y(-hd) + over}, "cl");
  if (corner_numbers) {
    for (int corner = 1; corner <= 4; ++corner) {
      const PlanPoint p = CornerPoint(corner, ftg);
      const float sx = p.u > 0 ? 1.0f : -1.0f, sy = p.v > 0 ? -1.0f : 1.0f;
      svg.Text({f.X(p.u) + sx * kLabelOffset, f.Y(p.v) + sy * kLabelOffset + kHalfCap}, "b mid")
          << corner;
    }
  }
  // D on the left, B under the plan.
  const float left = f.X(-hb) - 30.0f;
  svg.Dimension({left, f.Y(hd)}, {left, f.Y(-hd)}, true) << "D = " << Dec(ftg.D) << " ft";
  const float below = f.Y(-hd) + 30.0f + layout.under;
  svg.Dimension({f.X(-hb), below}, {f.X(hb), below}, false) << "B = " << Dec(ftg.B) << " ft";
  ScaleBar(svg, f, kScaleBarLeft, layout.height - kScaleBarBottom);
  if (r.values.rotated()) {
    svg.Text({kPlanWidth * 0.5f, 14.0f}, "mid over") << "NOTE: FOOTING SHOULD BE ROTATED 90 DEGREES";
    svg.Text({kPlanWidth * 0.5f, 14.0f + kLineHeight}, "sm mid")
        << "(drawn as analysed: S = 2, column sides and moments exchanged)";
  }
}

// The critical sections of a plan, in feet from the centre lines.
struct PlanSections {
  float face_B = 0, face_D = 0;    // moment sections (the column faces)
  float shear_B = 0, shear_D = 0;  // beam-shear sections
  float BPUN = 0, DPUN = 0;        // the punching perimeter's sides
  float depth = 0;                 // the effective depth that places them, ft
};

PlanSections SectionsOf(const Result& r) {
  PlanSections s;
  const Column& c = r.values.column;
  if (r.values.type == FootingType::kSpread) {
    const SpreadSections at = CriticalSections(r.driver.spread, c);
    s.face_B = at.face_B;
    s.face_D = at.face_D;
    s.shear_B = at.shear_B;
    s.shear_D = at.shear_D;
    s.BPUN = at.BPUN;
    s.DPUN = at.DPUN;
    s.depth = at.DF;
  } else {
    const PileGeometry& g = r.driver.piles;
    s.face_B = c.HBC;
    s.face_D = c.HDC;
    s.shear_B = c.HBC + g.DEFF;
    s.shear_D = c.HDC + g.DEFF;
    s.BPUN = g.BPUN;
    s.DPUN = g.DPUN;
    s.depth = g.DEFF;
  }
  return s;
}

// The governing case of a row, in words: "load case 3 (group 2, WIND)".
void CaseWords(Pieces& p, const Result& r, GovRow row) {
  const int lc = r.driver.table.case_of(row);
  if (lc < 1 || lc > r.values.NLC) {
    p << "no load case";
    return;
  }
  const LoadCase& c = r.values.loads[lc - 1];
  p << "load case " << lc << " (group " << DeckText(std::string_view(&c.GR.c[0], 1)) << ", "
    << DeckText::Trimmed(c.LDID.view()) << ")";
}

// "OK" or "OVER", a word in a colour, for a value against its allowable.
Html Verdict(bool ok) {
  return ok ? Html("<strong class=\"ok\">OK</strong>") : Html("<strong class=\"over\">OVER</strong>");
}

Corners MaxP1Corners(const Result& r) {
  const Row& row = r.driver.table[GovRow::kMaxP1];
  return {row[Cell::P1], row[Cell::P2], row[Cell::P3], row[Cell::P4]};
}

// Where the labels of the pile rows go, px. Over the plan the piles in each
// row along B, right of it the piles in each row along D; the rows' places
// in unit distances under the plan (along B) and beside it (along D). An
// inner row's labels stand a step further out than its outer row's, as the
// two rows may stand close.
struct RowLabels {
  float counts_y;          // the piles of an outer row along B (baseline)
  float counts_x;          // the piles of an outer row along D (start)
  float distances_y;       // an outer row's place along B (baseline)
  float inner_distance_y;  // the step further down for an inner row's place
  float distances_x;       // an outer row's place along D
  float inner_distance_x;  // the step further out (negative: to the left) for an inner row's
  Html distances_class;    // the place along D starts ("sm") or ends ("sm end") at distances_x
};
constexpr float kInnerCountRise = kLineHeight;  // an inner row's piles along B, higher
constexpr float kInnerCountShift = 16.0f;       // an inner row's piles along D, further right

// The rows of a pattern on a plan in frame `f`: each pair of rows, the
// piles in each row and its place ("+2 BP": two unit distances BP from the
// centre line). A row spans the pattern's extent across it, where its
// piles stand.
void PileRowLines(Svg& svg, const Frame& f, const PileLayout& l, const RowLabels& at) {
  for (int i = 0; i < l.along_B.count; ++i) {
    const PileRow& pr = l.along_B.rows[i];
    const float inner = pr.outer ? 0.0f : 1.0f;
    for (float sign : {1.0f, -1.0f}) {
      const float x = f.X(sign * pr.offset);
      svg.Line({x, f.Y(l.corner_v)}, {x, f.Y(-l.corner_v)}, "row");
      svg.Text({x, at.counts_y - inner * kInnerCountRise}, "b mid") << pr.piles;
      svg.Text({x, at.distances_y + inner * at.inner_distance_y}, "sm mid")
          << (sign > 0 ? Html("+") : Html("-")) << Dec(pr.units, 0) << " BP";
    }
  }
  for (int i = 0; i < l.along_D.count; ++i) {
    const PileRow& pr = l.along_D.rows[i];
    const float inner = pr.outer ? 0.0f : 1.0f;
    for (float sign : {1.0f, -1.0f}) {
      const float y = f.Y(sign * pr.offset);
      svg.Line({f.X(l.corner_u), y}, {f.X(-l.corner_u), y}, "row");
      svg.Text({at.counts_x + inner * kInnerCountShift, y + kHalfCap}, "b") << pr.piles;
      svg.Text({at.distances_x + inner * at.inner_distance_x, y + kHalfCap}, at.distances_class)
          << (sign > 0 ? Html("+") : Html("-")) << Dec(pr.units, 0) << " DP";
    }
  }
}

// ---- Sections ------------------------------------------------------------

// The pixel layout of a section beyond the box it is fitted into: the
// piles, the bar labels on the right with their leaders, the dimensions on
// the left and under the section, the cover marked right of it.
constexpr float kPileHalfWidth = 3.0f;      // a pile is drawn 6 px wide
constexpr float kPileCountDrop = 11.0f;     // a row's pile count under the pile stubs
constexpr float kBarBandInset = 3.0f;       // a band of bars stops short of the faces
constexpr float kLeaderStart = 2.0f;        // a leader starts right of the face...
constexpr float kLeaderEnd = 3.0f;          // ...and ends short of its label,
constexpr float kLeaderDrop = 4.0f;         // level with the label's middle
constexpr float kBarLabelDrop = 8.0f;       // a layer's first label line under its slot's top
constexpr float kBarLabelGap = 6.0f;        // between the two layers' labels
constexpr float kLabelsMargin = 8.0f;       // under the last label line
constexpr float kThicknessLeft = 20.0f;     // the T dimension left of the section
constexpr float kSoilLeft = 26.0f;          // the HS dimension further left
constexpr float kLengthBelow = 16.0f;       // the length dimension under the base...
constexpr float kLengthBelowPiles = 26.0f;  // ...or under the pile counts
constexpr float kCoverRight = 10.0f;        // the cover's mark right of the section
constexpr float kCoverTick = 4.0f;          // half its end ticks
constexpr float kCoverLabelDrop = 10.0f;    // its label under the pile tops (or base)

// A section's frame: the footing from its base (or the pile stubs under
// it) to the column stub over the soil, fitted into the section's box.
struct SectionLayout {
  Frame f;
  float hl = 0;           // half the section's length, ft
  float soil_top = 0;     // T + HS, ft
  float column_top = 0;   // ft
  float pile_bottom = 0;  // ft, 0 on soil
  float height = 0;       // the picture's, px
};

SectionLayout LayOutSection(const SectionView& s) {
  SectionLayout l;
  l.hl = s.length * 0.5f;
  l.soil_top = s.T + s.HS;
  l.column_top = l.soil_top + kColumnStub;
  l.pile_bottom = s.piles ? -kPileStub : 0.0f;
  l.f = FitTop({-l.hl, l.hl, l.pile_bottom, l.column_top}, kSectionBox);
  // Room under the section for the pile counts, the dimension and the scale
  // bar; at least as much as the bar labels need beside it.
  const float labels_bottom = l.f.Y(s.T) + 4 * kLineHeight + kBarLabelDrop;
  l.height = std::max(l.f.Y(l.pile_bottom) + kSectionBelow, labels_bottom + kLabelsMargin);
  return l;
}

// The soil beside the column (none where the column is as wide as the
// footing or wider, as a rotated one may be), the column, the concrete.
void SectionBody(Svg& svg, const SectionLayout& l, const SectionView& s) {
  const Frame& f = l.f;
  const float hc = s.column * 0.5f;
  if (s.HS > 0 && hc < l.hl) {
    FeetRect(svg, f, -l.hl, s.T, -hc, l.soil_top, "soil");
    FeetRect(svg, f, hc, s.T, l.hl, l.soil_top, "soil");
  }
  FeetRect(svg, f, -hc, s.T, hc, l.column_top, "col");
  FeetRect(svg, f, -l.hl, 0, l.hl, s.T, "conc");
}

// Pile rows below, reaching DPL into the footing, with the piles in each
// under them; the piles on the centre line stand at 0 in this direction.
void SectionPiles(Svg& svg, const SectionLayout& l, const SectionView& s) {
  const Frame& f = l.f;
  svg.Line({f.X(-l.hl), f.Y(s.pile_top)}, {f.X(l.hl), f.Y(s.pile_top)}, "ptop");
  auto pile = [&](float u, int count) {
    svg.Rect(f.X(u) - kPileHalfWidth, f.Y(s.pile_top), 2 * kPileHalfWidth,
             f.Length(s.pile_top - l.pile_bottom), "pl");
    svg.Text({f.X(u), f.Y(l.pile_bottom) + kPileCountDrop}, "sm mid") << count;
  };
  for (int i = 0; i < s.pile_rows.count; ++i) {
    pile(s.pile_rows.rows[i].offset, s.pile_rows.rows[i].piles);
    pile(-s.pile_rows.rows[i].offset, s.pile_rows.rows[i].piles);
  }
  if (s.pile_rows.on_centre_line > 0) pile(0, s.pile_rows.on_centre_line);
}

// One layer's bars: dots for bars seen end-on, a band for bars along the
// section or too many to tell apart.
void LayerBars(Svg& svg, const SectionLayout& l, const LayerView& layer, float y) {
  const Frame& f = l.f;
  const float dot = std::max(f.Length(layer.diameter / kInPerFt), kLeastDot);
  if (layer.lengthwise || layer.count > kMostBarsDrawn || !(layer.spacing > 0) ||
      !std::isfinite(layer.spacing)) {
    svg.Line({f.X(-l.hl) + kBarBandInset, y}, {f.X(l.hl) - kBarBandInset, y}, "bar");
  } else {
    svg.DotRow({f.X(BarPosition(layer, 0)), y}, f.Length(layer.spacing / kInPerFt), layer.count,
               dot);
  }
}

// The bars; their labels on the right, the upper layer's first, each with
// a leader to its layer.
void SectionBars(Svg& svg, const SectionLayout& l, const SectionView& s) {
  const Frame& f = l.f;
  float label_y = f.Y(s.T);
  for (const LayerView* layer : {&s.layers[1], &s.layers[0]}) {
    const float y = f.Y(s.T - layer->depth);
    if (layer->present) LayerBars(svg, l, *layer, y);
    svg.Line({f.X(l.hl) + kLeaderStart, y}, {kSectionLabels - kLeaderEnd, label_y + kLeaderDrop},
             "dim");
    {
      Svg::Label text = svg.Text({kSectionLabels, label_y + kBarLabelDrop}, "b");
      text << (layer->lower ? Html("BOT. ") : Html("TOP ")) << Plain(layer->direction.view());
      if (layer->present) {
        text << " " << layer->count << " #" << layer->size << " @ " << Dec(layer->spacing)
             << " in";
      } else {
        text << ": no bars";
      }
    }
    {
      Svg::Label text = svg.Text({kSectionLabels, label_y + kBarLabelDrop + kLineHeight}, "sm");
      text << "DS " << Dec(layer->depth * kInPerFt) << " in";
      if (layer->present) {
        text << (layer->lengthwise ? Html(", along the section") : Html(", seen end-on"));
      }
    }
    label_y += 2 * kLineHeight + kBarLabelGap;
  }
}

// T and HS on the left, the length under the section, the scale bar.
void SectionDimensions(Svg& svg, const SectionLayout& l, const SectionView& s, Html name) {
  const Frame& f = l.f;
  const float dim_x = f.X(-l.hl) - kThicknessLeft;
  svg.Dimension({dim_x, f.Y(0)}, {dim_x, f.Y(s.T)}, true) << "T " << Dec(s.T);
  if (s.HS > 0) {
    svg.Dimension({dim_x - kSoilLeft, f.Y(s.T)}, {dim_x - kSoilLeft, f.Y(l.soil_top)}, true)
        << "HS " << Dec(s.HS);
  }
  const float below = f.Y(l.pile_bottom) + (s.piles ? kLengthBelowPiles : kLengthBelow);
  svg.Dimension({f.X(-l.hl), below}, {f.X(l.hl), below}, false)
      << name << " = " << Dec(s.length) << " ft";
  ScaleBar(svg, f, kScaleBarLeft, l.height - kScaleBarBottom);
}

// The cover, from the base (or the pile tops) to the underside of the
// lower bars, marked beside the section.
void SectionCover(Svg& svg, const SectionLayout& l, const SectionView& s) {
  const LayerView& lower = s.layers[0];
  if (!lower.present) return;
  const Frame& f = l.f;
  const float underside = s.T - lower.depth - lower.diameter / kInPerFt * 0.5f;
  const float cx = f.X(l.hl) + kCoverRight;
  svg.Line({cx - kCoverTick, f.Y(s.pile_top)}, {cx + kCoverTick, f.Y(s.pile_top)}, "dim");
  svg.Line({cx - kCoverTick, f.Y(underside)}, {cx + kCoverTick, f.Y(underside)}, "dim");
  svg.Line({cx, f.Y(s.pile_top)}, {cx, f.Y(underside)}, "dim");
  svg.Text({cx + kGap, f.Y(s.pile_top) + kCoverLabelDrop}, "CL", "sm");
}

}  // namespace

void DrawPlan(const Result& r, Markup* out) {
  const Footing& ftg = r.driver.footing;
  const PlanSections s = SectionsOf(r);
  if (!PlanDrawable(ftg) || !ColumnDrawable(r) ||
      !Finite({s.face_B, s.face_D, s.shear_B, s.shear_D, s.BPUN, s.DPUN})) {
    NoDrawing(out, "plan", "the footing's plan or its sections are not lengths that can be drawn");
    return;
  }
  OpenFigure(out);
  const PlanLayout layout = LayOutPlan(r);
  const Frame& f = layout.f;
  const float hb = ftg.B * 0.5f, hd = ftg.D * 0.5f;
  {
    Svg svg(out, kPlanWidth, layout.height, "dwg", "Plan and critical sections");
    PlanBase(svg, layout, r, true, [] {});
    const float top = f.Y(hd), bottom = f.Y(-hd), left = f.X(-hb), right = f.X(hb);
    const float reach = 6.0f;  // px the section lines reach past the outline
    // The punching perimeter, centred on the column.
    FeetRect(svg, f, -s.BPUN * 0.5f, -s.DPUN * 0.5f, s.BPUN * 0.5f, s.DPUN * 0.5f, "secp");
    svg.Text({f.X(-s.BPUN * 0.5f) + 2.0f, f.Y(s.DPUN * 0.5f) - 3.0f}, "punching", "sm");
    // The L-direction sections across the plan, on the side of corner 1;
    // one beyond the edge has nothing of the footing to cut.
    auto across_b = [&](float u, Html cls, Html label, bool label_top) {
      if (u >= hb) return;
      svg.Line({f.X(u), top - reach}, {f.X(u), bottom + reach}, cls);
      svg.Text({f.X(u), label_top ? top - reach - 3.0f : bottom + reach + 10.0f}, label, "b mid");
    };
    across_b(s.face_B, "secm", "ML", true);
    across_b(s.shear_B, "secv", "VL", false);
    auto across_d = [&](float v, Html cls, Html label, float shift) {
      if (v >= hd) return;
      svg.Line({left - reach, f.Y(v)}, {right + reach, f.Y(v)}, cls);
      svg.Text({right + reach + kGap + shift, f.Y(v) + kHalfCap}, label, "b");
    };
    across_d(s.face_D, "secm", "MT", 0.0f);
    across_d(s.shear_D, "secv", "VT", 22.0f);
  }
  Pieces cap = CaptionStart(out);
  cap << "<b>Plan</b>: beam-shear sections d = " << Dec(s.depth)
      << " ft beyond the column faces; punching perimeter " << Dec(s.BPUN) << " &times; "
      << Dec(s.DPUN) << " ft.";
  if (s.shear_B >= hb || s.shear_D >= hd) {
    cap << " A beam-shear section beyond the edge is not drawn: no beam shear there.";
  }
  if (s.BPUN >= ftg.B || s.DPUN >= ftg.D) {
    cap << " The punching perimeter reaches the edge: no punching shear.";
  }
  if (r.values.round_column) {
    cap << " Round column, diameter " << Dec(r.problem.footing.DC)
        << " ft; dashed: the square of equal area the program uses.";
  }
  CloseFigure(out);
}

void DrawSoilPressure(const Result& r, Markup* out) {
  const Footing& ftg = r.driver.footing;
  const Row& row = r.driver.table[GovRow::kMaxP1];
  const Corners p = MaxP1Corners(r);
  if (!PlanDrawable(ftg) || !ColumnDrawable(r) || !Finite({p.P1, p.P2, p.P3, p.P4})) {
    NoDrawing(out, "soil-pressure", "the plan or the corner pressures are not finite");
    return;
  }
  const ContactArea contact = SoilContactArea(p, ftg);
  OpenFigure(out);
  const PlanLayout layout = LayOutPlan(r);
  const Frame& f = layout.f;
  {
    Svg svg(out, kPlanWidth, layout.height, "dwg", "Soil pressure");
    PlanBase(svg, layout, r, false, [&] {
      Point poly[ContactArea::kMostVertices];
      for (int i = 0; i < contact.vertices; ++i) {
        poly[i] = {f.X(contact.polygon[i].u), f.Y(contact.polygon[i].v)};
      }
      if (contact.vertices > 0) svg.Polygon(poly, contact.vertices, "contact");
    });
    if (!contact.full && contact.placed) {
      const Point a{f.X(contact.zero_from.u), f.Y(contact.zero_from.v)};
      const Point b{f.X(contact.zero_to.u), f.Y(contact.zero_to.v)};
      svg.Line(a, b, "zero");
      // Named at its middle, on the lifted side (away from corner 1).
      svg.Text({(a.x + b.x) * 0.5f - 6.0f, (a.y + b.y) * 0.5f + 14.0f}, "p = 0", "b end");
    }
    // The corner values outside their corners.
    for (int corner = 1; corner <= 4; ++corner) {
      const PlanPoint q = CornerPoint(corner, ftg);
      const bool right = q.u > 0, upper = q.v > 0;
      svg.Text({f.X(q.u) + (right ? kGap : -kGap), f.Y(q.v) + (upper ? -6.0f : 15.0f)},
               right ? Html("b") : Html("b end"))
          << "P" << corner << " " << Dec(CornerValue(p, corner));
    }
    if (contact.full) svg.Text({f.X(0), f.Y(ftg.D * 0.25f)}, "full contact", "b mid");
  }
  const float PA = r.values.design.ASP * row[Cell::GF];
  Pieces cap = CaptionStart(out);
  cap << "<b>Soil pressure</b>, ksf, MAX.P1: ";
  CaseWords(cap, r, GovRow::kMaxP1);
  cap << (contact.full     ? Html(". Full contact (P3 &ge; 0).")
          : contact.placed ? Html(". Partial contact: shaded up to the zero-pressure line.")
                           : Html(". Partial contact; the zero-pressure line cannot be placed."))
      << " P1 " << Dec(p.P1) << " against ASP &times; GF = " << Dec(r.values.design.ASP)
      << " &times; " << Dec(row[Cell::GF], 2) << " = " << Dec(PA) << ": "
      << Verdict(!(r.ratio > 1.0f)) << ".";
  CloseFigure(out);
}

void DrawSidePressures(const Result& r, Markup* out) {
  const Footing& ftg = r.driver.footing;
  const Row& row = r.driver.table[GovRow::kMaxP1];
  const Corners p = MaxP1Corners(r);
  const float PA = r.values.design.ASP * row[Cell::GF];
  if (!PlanDrawable(ftg) || !Finite({p.P1, p.P2, p.P3, p.P4, PA})) {
    NoDrawing(out, "side-pressure", "the plan or the corner pressures are not finite");
    return;
  }
  const ContactArea contact = SoilContactArea(p, ftg);
  const std::array<SideProfile, 4> sides = SideProfiles(p, ftg, contact);
  // One scale of length for the four sides, one of pressure.
  const float px_per_ft = kSideLength / std::max(ftg.B, ftg.D);
  float most = std::max({std::fabs(p.P1), std::fabs(p.P2), std::fabs(p.P3), std::fabs(p.P4), PA});
  if (!(most > 0)) most = 1.0f;
  const float px_per_ksf = kSideDepth / most;
  // Each diagram: its name, the plane's negative values above the side's
  // line, the pressure below it (the soil pushing up on the base), and the
  // values' labels.
  const float lowest = std::min({p.P1, p.P2, p.P3, p.P4, 0.0f});
  const float above = std::max(-lowest * px_per_ksf, 4.0f);
  const float below = std::max(std::max({p.P1, p.P2, p.P3, p.P4, PA}) * px_per_ksf, 4.0f);
  const float chart = kSideTitle + above + below + kSideLabels;
  OpenFigure(out);
  {
    Svg svg(out, kSidesWidth, 4 * chart + 4.0f, "dwg", "Soil pressure along the sides");
    static constexpr Html kSideNames[4] = {
        "side 1-2, along B at +D/2", "side 4-3, along B at -D/2", "side 1-4, along D at +B/2",
        "side 2-3, along D at -B/2"};
    for (int i = 0; i < 4; ++i) {
      const SideProfile& sd = sides[i];
      const float top = i * chart;
      const float y = top + kSideTitle + above;  // the side's line
      const float x0 = kSideLeft, x1 = kSideLeft + sd.length * px_per_ft;
      auto at = [&](float ksf) { return y + ksf * px_per_ksf; };
      svg.Text({6.0f, top + 11.0f}, kSideNames[i], "b");
      if (sd.has_zero) {
        // Compression up to the zero point, the plane's tension beyond it.
        const float xz = x0 + sd.zero_at * px_per_ft;
        const Point from_part[3] = {{x0, y}, {x0, at(sd.p_from)}, {xz, y}};
        const Point to_part[3] = {{xz, y}, {x1, at(sd.p_to)}, {x1, y}};
        svg.Polygon(sd.p_from > 0 ? from_part : to_part, 3, "pos");
        svg.Polygon(sd.p_from > 0 ? to_part : from_part, 3, "neg");
        svg.Line({xz, y - 4.0f}, {xz, y + 4.0f}, "base");
        svg.Text({xz, at(0) + 14.0f}, "sm mid")
            << "0 at " << Dec(sd.zero_at) << " ft from " << sd.from;
      } else {
        const Point quad[4] = {{x0, y}, {x0, at(sd.p_from)}, {x1, at(sd.p_to)}, {x1, y}};
        svg.Polygon(quad, 4, sd.p_from > 0 || sd.p_to > 0 ? Html("pos") : Html("neg"));
      }
      svg.Line({x0, y}, {x1, y}, "base");
      svg.Line({x0, at(PA)}, {x1, at(PA)}, "allow");
      if (i == 0) svg.Text({x1 + kGap, at(PA) + kHalfCap}, "allowable", "sm");
      svg.Text({x0 - kGap, at(sd.p_from) + kHalfCap}, "end sm") << "P" << sd.from << " "
                                                           << Dec(sd.p_from);
      svg.Text({x1 + kGap, at(sd.p_to) + (i == 0 ? -6.0f : kHalfCap)}, "sm")
          << "P" << sd.to << " " << Dec(sd.p_to);
    }
  }
  CaptionStart(out) << "<b>Pressure along the sides</b>, ksf; dotted: the allowable " << Dec(PA)
                    << ".";
  CloseFigure(out);
}

void DrawPiles(const Result& r, Markup* out) {
  const Footing& ftg = r.driver.footing;
  const PileLayout l = PileRows(ftg.NP, ftg.BP, ftg.DP);
  const Row& row = r.driver.table[GovRow::kMaxP1];
  const Corners p = MaxP1Corners(r);
  if (!PlanDrawable(ftg) || !ColumnDrawable(r) || !l.valid ||
      !Finite({ftg.BP, ftg.DP, p.P1, p.P2, p.P3, p.P4})) {
    NoDrawing(out, "pile", "the plan, the pattern or the pile loads cannot be drawn");
    return;
  }
  OpenFigure(out);
  PlanLayout layout = LayOutPlan(r);
  layout.under = kLineHeight;  // the rows' distances under the plan
  layout.height += layout.under;
  const Frame& f = layout.f;
  const float hb = ftg.B * 0.5f, hd = ftg.D * 0.5f;
  {
    Svg svg(out, kPlanWidth, layout.height, "dwg", "Pile rows and corner pile loads");
    PlanBase(svg, layout, r, false, [] {});
    const float top = f.Y(hd), right = f.X(hb), bottom = f.Y(-hd);
    // The places along D right of the piles, clear of the B dimension and
    // the D dimension on the left.
    PileRowLines(svg, f, l,
                 {.counts_y = top - kGap,
                  .counts_x = right + kGap,
                  .distances_y = bottom + kPlanRowPlaceDrop,
                  .inner_distance_y = kPlanInnerRowPlaceDrop,
                  .distances_x = right + kPlanRowPlaceShift,
                  .inner_distance_x = kPlanInnerRowPlaceShift,
                  .distances_class = "sm"});
    // The corner piles with their loads; a negative load is uplift.
    for (int corner = 1; corner <= 4; ++corner) {
      const float u = corner == 1 || corner == 4 ? l.corner_u : -l.corner_u;
      const float v = corner == 1 || corner == 2 ? l.corner_v : -l.corner_v;
      const float load = CornerValue(p, corner);
      const bool uplift = load < 0;
      const Point at{f.X(u), f.Y(v)};
      svg.Circle(at, kPileMark, uplift ? Html("pile up") : Html("pile"));
      const bool east = u > 0, north = v > 0;
      svg.Text({at.x + (east ? -8.0f : 8.0f), at.y + (north ? 16.0f : -9.0f)},
               uplift ? (east ? Html("end over") : Html("over")) : (east ? Html("b end") : Html("b")))
          << "P" << corner << " " << Dec(load) << (uplift ? Html(" UPLIFT") : Html(""));
    }
  }
  auto rows_words = [](Pieces& cap, const RowSet& s, Html unit) {
    for (int i = 0; i < s.count; ++i) {
      cap << (i > 0 ? Html(", ") : Html("")) << s.rows[i].piles << " at &plusmn;" << Dec(s.rows[i].units, 0)
          << " " << unit;
    }
    if (s.on_centre_line > 0) cap << ", " << s.on_centre_line << " at 0";
  };
  const float PA = r.values.design.P1MAX * row[Cell::GF];
  Pieces cap = CaptionStart(out);
  cap << "<b>Piles</b>: " << ftg.NP << ", BP " << Dec(ftg.BP) << ", DP " << Dec(ftg.DP)
      << " ft; along B ";
  rows_words(cap, l.along_B, "BP");
  cap << "; along D ";
  rows_words(cap, l.along_D, "DP");
  cap << ". Loads, kips, MAX.P1: ";
  CaseWords(cap, r, GovRow::kMaxP1);
  cap << "; P1 " << Dec(p.P1) << " against P1 MAX &times; GF = " << Dec(PA) << ": "
      << Verdict(!(r.ratio > 1.0f)) << "." << (p.P3 < 0 ? Html(" Black: uplift.") : Html(""));
  CloseFigure(out);
}

void DrawSection(const Result& r, Cut cut, Markup* out) {
  const SectionView s = SectionOf(r, cut);
  if (!Drawable(s.length) || !Drawable(s.T) || !Drawable(s.column) ||
      !Finite({s.HS, s.pile_top, s.cover, s.layers[0].depth, s.layers[1].depth}) || s.HS < 0) {
    NoDrawing(out, "section", "the section's sizes are not lengths that can be drawn");
    return;
  }
  const SectionLayout l = LayOutSection(s);
  const Html name = cut == Cut::kAlongB ? Html("B") : Html("D");
  OpenFigure(out, true);
  {
    Svg svg(out, kSectionWidth, l.height, "dwg",
            cut == Cut::kAlongB ? Html("Section along B") : Html("Section along D"));
    SectionBody(svg, l, s);
    if (s.piles) SectionPiles(svg, l, s);
    SectionBars(svg, l, s);
    SectionDimensions(svg, l, s, name);
    SectionCover(svg, l, s);
  }
  Pieces cap = CaptionStart(out);
  cap << "<b>Section along " << name << "</b>: T " << Dec(s.T) << " ft, HS " << Dec(s.HS)
      << " ft, CL " << Dec(s.cover) << " in from the ";
  if (s.piles) {
    cap << "pile tops, DPL " << Dec(s.pile_top) << " ft.";
  } else {
    cap << "base.";
  }
  CloseFigure(out);
}

std::string PatternPicture(int NP) {
  // Unit distances of one drawn unit each way: the picture shows the
  // pattern, not a footing; the outline stands one unit outside.
  const PileLayout l = PileRows(NP, 1.0f, 1.0f);
  if (!l.valid) return {};
  // Room above the plan for the title and the piles of the rows along B
  // (two lines), left of it for the distances along D, under it for the
  // distances along B and the note.
  constexpr float kWidth = 300.0f, kHeight = 310.0f;
  // The rows' places along B under the outline, along D left of it.
  constexpr float kPatternRowPlaceDrop = 14.0f;
  constexpr float kPatternInnerRowPlaceShift = 34.0f;
  constexpr Box kBox{80.0f, 72.0f, 300.0f - 80.0f - 40.0f, 310.0f - 72.0f - 72.0f};
  const float margin = 1.0f;  // unit distances from the outermost rows to the edge
  const float hb = l.corner_u + margin, hd = l.corner_v + margin;
  const Frame f = Fit({-hb, hb, -hd, hd}, kBox);
  Markup out;
  out.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  {
    Markup title;
    Pieces(&title) << "Pile pattern " << NP << ": rows in unit distances BP and DP";
    Svg svg(&out, kWidth, kHeight, "dwg", title.html(), kDrawingStyle);
    svg.Text({kWidth * 0.5f, 18.0f}, "ttl mid") << "NP = " << NP;
    svg.Text({kWidth * 0.5f, 34.0f}, "B across, D up; piles per row at each row", "sm mid");
    FeetRect(svg, f, -hb, -hd, hb, hd, "ftg");
    svg.Line({f.X(-hb) - 10.0f, f.Y(0)}, {f.X(hb) + 10.0f, f.Y(0)}, "cl");
    svg.Line({f.X(0), f.Y(hd) - 10.0f}, {f.X(0), f.Y(-hd) + 10.0f}, "cl");
    // The places along D on the left, where a plan has its D dimension.
    PileRowLines(svg, f, l,
                 {.counts_y = f.Y(hd) - kGap,
                  .counts_x = f.X(hb) + kGap,
                  .distances_y = f.Y(-hd) + kPatternRowPlaceDrop,
                  .inner_distance_y = kLineHeight,
                  .distances_x = f.X(-hb) - kGap,
                  .inner_distance_x = -kPatternInnerRowPlaceShift,
                  .distances_class = "sm end"});
    for (float u : {l.corner_u, -l.corner_u}) {
      for (float v : {l.corner_v, -l.corner_v}) svg.Circle({f.X(u), f.Y(v)}, kPileMark, "pile");
    }
    svg.Text({kWidth * 0.5f, kHeight - 14.0f}, "sm mid")
        << "on the centre lines: " << l.along_B.on_centre_line << " (across B), "
        << l.along_D.on_centre_line << " (across D)";
  }
  out.append("\n");
  return out.str();
}

}  // namespace footing
