#include "draw/svg.h"

#include <cmath>

#include "markup/markup.h"

namespace footing {
namespace {

// The text of a dimension: its gap from the line, px, and the height of a
// capital of the 11-px font, by which text under a line is set lower.
constexpr float kTextGap = 4.0f;
constexpr float kCapHeight = 8.0f;

}  // namespace

const Html kArrowMarker =
    "<svg class=\"defs\" width=\"0\" height=\"0\" aria-hidden=\"true\"><defs>"
    "<marker id=\"arrow\" viewBox=\"0 0 10 10\" refX=\"10\" refY=\"5\" markerWidth=\"6\" "
    "markerHeight=\"6\" markerUnits=\"userSpaceOnUse\" orient=\"auto-start-reverse\">"
    "<path d=\"M0 1L10 5L0 9\" fill=\"none\" stroke=\"#000\" stroke-width=\"1.4\"/></marker>"
    "</defs></svg>";

Svg::Svg(Markup* out, float width, float height, Html css_class, Html title, Html style)
    : out_(out) {
  out_->append("<svg");
  if (style.size() > 0) out_->append(" xmlns=\"http://www.w3.org/2000/svg\"");
  Class(css_class);
  Attribute("width", width);
  Attribute("height", height);
  Markup::Room(out_, 40 + 2 * kPixelsRoom)
      << " viewBox=\"0 0 " << Pixels{width} << " " << Pixels{height} << "\" role=\"img\"><title>";
  out_->append(title);
  out_->append("</title>");
  if (style.size() > 0) {
    out_->append("<style>");
    out_->append(style);
    out_->append("</style>");
  }
}

Svg::~Svg() {
  FlushLines();
  out_->append("</svg>");
}

void Svg::FlushLines() {
  if (lines_open_) out_->append("\"/>");
  lines_open_ = false;
}

void Svg::Attribute(Html name, float v) {
  Markup::Room(out_, 4 + name.size() + kPixelsRoom) << " " << name << "=\"" << Pixels{v} << "\"";
}

void Svg::Class(Html cls) {
  if (cls.size() == 0) return;
  Markup::Room(out_, 10 + cls.size()) << " class=\"" << cls << "\"";
}

// The elements below are written straight into room reserved for the whole
// element: its markup, and kPixelsRoom for each number.

void Svg::Line(Point a, Point b, Html cls) {
  // Lines of one class one after another go into one open path.
  if (!lines_open_ || lines_class_ != cls.view()) {
    FlushLines();
    out_->append("<path");
    Class(cls);
    out_->append(" d=\"");
    lines_class_ = cls.view();
    lines_open_ = true;
  }
  Markup::Room(out_, 4 + 4 * kPixelsRoom)
      << "M" << Pixels{a.x} << " " << Pixels{a.y} << "L" << Pixels{b.x} << " " << Pixels{b.y};
}

void Svg::Rect(float x, float y, float width, float height, Html cls) {
  FlushLines();
  Markup::Room(out_, 48 + cls.size() + 4 * kPixelsRoom)
      << "<rect class=\"" << cls << "\" x=\"" << Pixels{x} << "\" y=\"" << Pixels{y}
      << "\" width=\"" << Pixels{std::fabs(width)} << "\" height=\"" << Pixels{std::fabs(height)}
      << "\"/>";
}

void Svg::Circle(Point centre, float r, Html cls) {
  FlushLines();
  Markup::Room(out_, 40 + cls.size() + 3 * kPixelsRoom)
      << "<circle class=\"" << cls << "\" cx=\"" << Pixels{centre.x} << "\" cy=\""
      << Pixels{centre.y} << "\" r=\"" << Pixels{r} << "\"/>";
}

void Svg::Polygon(const Point* points, int n, Html cls) {
  FlushLines();
  Markup::Room room(out_, 32 + cls.size() + static_cast<size_t>(n) * (2 * kPixelsRoom + 2));
  room << "<polygon class=\"" << cls << "\" points=\"";
  for (int i = 0; i < n; ++i) {
    if (i > 0) room << " ";
    room << Pixels{points[i].x} << "," << Pixels{points[i].y};
  }
  room << "\"/>";
}

Svg::Label Svg::Text(Point at, Html cls) {
  FlushLines();
  Markup::Room(out_, 32 + cls.size() + 2 * kPixelsRoom)
      << "<text class=\"" << cls << "\" x=\"" << Pixels{at.x} << "\" y=\"" << Pixels{at.y}
      << "\">";
  return Label(out_);
}

Svg::Label Svg::TextUp(Point at, Html cls) {
  FlushLines();
  Markup::Room(out_, 64 + cls.size() + 2 * kPixelsRoom)
      << "<text class=\"" << cls << "\" transform=\"translate(" << Pixels{at.x} << " "
      << Pixels{at.y} << ") rotate(-90)\">";
  return Label(out_);
}

Svg::Label Svg::Dimension(Point a, Point b, bool above) {
  // The arrow heads are markers of the page (kArrowMarker), not drawn here.
  Line(a, b, "dim arr");
  const Point mid{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
  const bool vertical = std::fabs(b.x - a.x) < std::fabs(b.y - a.y);
  const float away = above ? -kTextGap : kTextGap + kCapHeight;
  return vertical ? TextUp({mid.x + away, mid.y}, "mid") : Text({mid.x, mid.y + away}, "mid");
}

void Svg::DotRow(Point first, float pitch, int count, float width) {
  if (count <= 0) return;
  // Zero-length dashes with round caps, one every `pitch` pixels: a dot
  // each, however many. The line reaches half a pitch past the last dot so
  // that its dash is not lost to rounding, and no further.
  FlushLines();
  out_->append("<line class=\"dots\"");
  Attribute("x1", first.x);
  Attribute("y1", first.y);
  Attribute("x2", first.x + pitch * (static_cast<float>(count - 1) + 0.5f));
  Attribute("y2", first.y);
  Pieces(out_) << " stroke-width=\"" << Dec(width, 1) << "\" stroke-dasharray=\"0 "
               << Dec(pitch, 2) << "\"/>";
}

}  // namespace footing
