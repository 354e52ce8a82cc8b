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

const char kArrowMarker[] =
    "<svg class=\"defs\" width=\"0\" height=\"0\" aria-hidden=\"true\"><defs>"
    "<marker id=\"arrow\" viewBox=\"0 0 10 10\" refX=\"10\" refY=\"5\" markerWidth=\"6\" "
    "markerHeight=\"6\" markerUnits=\"userSpaceOnUse\" orient=\"auto-start-reverse\">"
    "<path d=\"M0 1L10 5L0 9\" fill=\"none\" stroke=\"#000\" stroke-width=\"1.4\"/></marker>"
    "</defs></svg>";

Svg::Svg(Markup* out, float width, float height, std::string_view css_class,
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

Svg::~Svg() {
  FlushLines();
  out_->append("</svg>");
}

void Svg::FlushLines() {
  if (lines_open_) out_->append("\"/>");
  lines_open_ = false;
}

void Svg::Number(float v) { AppendPixels(out_, v); }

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

// The elements below are written straight into room reserved for the whole
// element: a class name is at most kClassRoom characters, a number at most
// kNumberRoom (WritePixels).
namespace {
constexpr size_t kClassRoom = 40;
constexpr size_t kNumberRoom = 16;
}  // namespace

void Svg::Line(Point a, Point b, std::string_view cls) {
  // Lines of one class one after another go into one open path.
  if (!lines_open_ || lines_class_ != cls) {
    FlushLines();
    out_->append("<path");
    Class(cls);
    out_->append(" d=\"");
    lines_class_ = cls;
    lines_open_ = true;
  }
  char* const start = out_->Reserve(8 + 4 * kNumberRoom);
  char* p = start;
  *p++ = 'M';
  p = WritePixels(p, a.x);
  *p++ = ' ';
  p = WritePixels(p, a.y);
  *p++ = 'L';
  p = WritePixels(p, b.x);
  *p++ = ' ';
  p = WritePixels(p, b.y);
  out_->Commit(static_cast<size_t>(p - start));
}

void Svg::Rect(float x, float y, float width, float height, std::string_view cls) {
  FlushLines();
  char* const start = out_->Reserve(64 + kClassRoom + 4 * kNumberRoom);
  char* p = Put(start, "<rect class=\"");
  p = Put(p, cls.substr(0, kClassRoom));
  p = Put(p, "\" x=\"");
  p = WritePixels(p, x);
  p = Put(p, "\" y=\"");
  p = WritePixels(p, y);
  p = Put(p, "\" width=\"");
  p = WritePixels(p, std::fabs(width));
  p = Put(p, "\" height=\"");
  p = WritePixels(p, std::fabs(height));
  p = Put(p, "\"/>");
  out_->Commit(static_cast<size_t>(p - start));
}

void Svg::Circle(Point centre, float r, std::string_view cls) {
  FlushLines();
  char* const start = out_->Reserve(48 + kClassRoom + 3 * kNumberRoom);
  char* p = Put(start, "<circle class=\"");
  p = Put(p, cls.substr(0, kClassRoom));
  p = Put(p, "\" cx=\"");
  p = WritePixels(p, centre.x);
  p = Put(p, "\" cy=\"");
  p = WritePixels(p, centre.y);
  p = Put(p, "\" r=\"");
  p = WritePixels(p, r);
  p = Put(p, "\"/>");
  out_->Commit(static_cast<size_t>(p - start));
}

void Svg::Polygon(const Point* points, int n, std::string_view cls) {
  FlushLines();
  char* const start =
      out_->Reserve(32 + kClassRoom + static_cast<size_t>(n) * (2 * kNumberRoom + 2));
  char* p = Put(start, "<polygon class=\"");
  p = Put(p, cls.substr(0, kClassRoom));
  p = Put(p, "\" points=\"");
  for (int i = 0; i < n; ++i) {
    if (i > 0) *p++ = ' ';
    p = WritePixels(p, points[i].x);
    *p++ = ',';
    p = WritePixels(p, points[i].y);
  }
  p = Put(p, "\"/>");
  out_->Commit(static_cast<size_t>(p - start));
}

Svg::Label Svg::Text(Point at, std::string_view cls) {
  FlushLines();
  char* const start = out_->Reserve(32 + kClassRoom + 2 * kNumberRoom);
  char* p = Put(start, "<text class=\"");
  p = Put(p, cls.substr(0, kClassRoom));
  p = Put(p, "\" x=\"");
  p = WritePixels(p, at.x);
  p = Put(p, "\" y=\"");
  p = WritePixels(p, at.y);
  p = Put(p, "\">");
  out_->Commit(static_cast<size_t>(p - start));
  return Label(out_);
}

Svg::Label Svg::TextUp(Point at, std::string_view cls) {
  FlushLines();
  char* const start = out_->Reserve(64 + kClassRoom + 2 * kNumberRoom);
  char* p = Put(start, "<text class=\"");
  p = Put(p, cls.substr(0, kClassRoom));
  p = Put(p, "\" transform=\"translate(");
  p = WritePixels(p, at.x);
  *p++ = ' ';
  p = WritePixels(p, at.y);
  p = Put(p, ") rotate(-90)\">");
  out_->Commit(static_cast<size_t>(p - start));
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
  out_->append(" stroke-width=\"");
  AppendFixed(out_, width, 1);
  out_->append("\" stroke-dasharray=\"0 ");
  AppendFixed(out_, pitch, 2);
  out_->append("\"/>");
}

}  // namespace footing
