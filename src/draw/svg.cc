#include "draw/svg.h"

#include <cmath>

#include "html/markup.h"

namespace footing {
namespace {

// Pixels are written with one decimal: a tenth of a pixel is below what a
// screen or a printer at the page's size shows.
constexpr int kPixelDecimals = 1;

// Extension lines and arrow heads of a dimension, px.
constexpr float kArrowLength = 5.0f;
constexpr float kArrowHalfWidth = 2.5f;
constexpr float kTextGap = 4.0f;

}  // namespace

Svg::Svg(std::string* out, float width, float height, std::string_view css_class,
         std::string_view title, std::string_view style)
    : out_(out) {
  out_->append("<svg");
  if (!style.empty()) out_->append(" xmlns=\"http://www.w3.org/2000/svg\"");
  Class(css_class);
  Attribute("width", width);
  Attribute("height", height);
  out_->append(" viewBox=\"0 0 ");
  Number(width);
  out_->push_back(' ');
  Number(height);
  out_->append("\" role=\"img\"><title>");
  AppendEscaped(out_, title);
  out_->append("</title>");
  if (!style.empty()) {
    out_->append("<style>");
    out_->append(style);
    out_->append("</style>");
  }
}

Svg::~Svg() { out_->append("</svg>"); }

void Svg::Number(float v) {
  // A coordinate that is not finite would make the drawing invalid: the
  // drawings check their values first, this keeps the markup valid anyway.
  AppendFixed(out_, std::isfinite(v) ? v : 0.0f, kPixelDecimals);
}

void Svg::Attribute(std::string_view name, float v) {
  out_->push_back(' ');
  out_->append(name);
  out_->append("=\"");
  Number(v);
  out_->push_back('"');
}

void Svg::Class(std::string_view cls) {
  if (cls.empty()) return;
  out_->append(" class=\"");
  out_->append(cls);
  out_->push_back('"');
}

void Svg::Line(Point a, Point b, std::string_view cls) {
  out_->append("<line");
  Class(cls);
  Attribute("x1", a.x);
  Attribute("y1", a.y);
  Attribute("x2", b.x);
  Attribute("y2", b.y);
  out_->append("/>");
}

void Svg::Rect(float x, float y, float width, float height, std::string_view cls) {
  out_->append("<rect");
  Class(cls);
  Attribute("x", x);
  Attribute("y", y);
  Attribute("width", std::fabs(width));
  Attribute("height", std::fabs(height));
  out_->append("/>");
}

void Svg::Circle(Point centre, float r, std::string_view cls) {
  out_->append("<circle");
  Class(cls);
  Attribute("cx", centre.x);
  Attribute("cy", centre.y);
  Attribute("r", r);
  out_->append("/>");
}

void Svg::Polygon(const Point* points, int n, std::string_view cls) {
  out_->append("<polygon");
  Class(cls);
  out_->append(" points=\"");
  for (int i = 0; i < n; ++i) {
    if (i > 0) out_->push_back(' ');
    Number(points[i].x);
    out_->push_back(',');
    Number(points[i].y);
  }
  out_->append("\"/>");
}

void Svg::Text(Point at, std::string_view text, std::string_view cls) {
  out_->append("<text");
  Class(cls);
  Attribute("x", at.x);
  Attribute("y", at.y);
  out_->push_back('>');
  AppendEscaped(out_, text);
  out_->append("</text>");
}

void Svg::TextUp(Point at, std::string_view text, std::string_view cls) {
  out_->append("<text");
  Class(cls);
  out_->append(" transform=\"translate(");
  Number(at.x);
  out_->push_back(' ');
  Number(at.y);
  out_->append(") rotate(-90)\">");
  AppendEscaped(out_, text);
  out_->append("</text>");
}

void Svg::BeginPath(std::string_view cls) {
  out_->append("<path");
  Class(cls);
  out_->append(" d=\"");
}

void Svg::Move(Point p) {
  out_->push_back('M');
  Number(p.x);
  out_->push_back(' ');
  Number(p.y);
}

void Svg::LineTo(Point p) {
  out_->push_back('L');
  Number(p.x);
  out_->push_back(' ');
  Number(p.y);
}

void Svg::Dot(Point p) {
  Move(p);
  out_->append("h0");
}

void Svg::EndPath() { out_->append("\"/>"); }

void Svg::Dimension(Point a, Point b, std::string_view text, bool above) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  BeginPath("dim");
  Move(a);
  LineTo(b);
  if (length > 2 * kArrowLength) {
    // Arrow heads pointing outward at both ends.
    const float ux = dx / length, uy = dy / length;
    auto head = [&](Point tip, float sign) {
      Point base{tip.x + sign * ux * kArrowLength, tip.y + sign * uy * kArrowLength};
      Move({base.x - uy * kArrowHalfWidth, base.y + ux * kArrowHalfWidth});
      LineTo(tip);
      LineTo({base.x + uy * kArrowHalfWidth, base.y - ux * kArrowHalfWidth});
    };
    head(a, 1.0f);
    head(b, -1.0f);
  }
  EndPath();
  const Point mid{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
  const bool vertical = std::fabs(dx) < std::fabs(dy);
  if (vertical) {
    TextUp({mid.x + (above ? -kTextGap : kTextGap + 8.0f), mid.y}, text, "lbl mid");
  } else {
    Text({mid.x, mid.y + (above ? -kTextGap : kTextGap + 8.0f)}, text, "lbl mid");
  }
}

}  // namespace footing
