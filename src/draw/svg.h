// A small writer of SVG elements into a string, for the drawings of the
// HTML report and the pictures of the pile patterns. Coordinates are SVG
// pixels written with one decimal; the look of every element comes from its
// class, styled by the page (or, for a picture in a file of its own, by the
// style sheet the writer puts into it), so that one drawing costs few bytes.

#ifndef FOOTING_DRAW_SVG_H_
#define FOOTING_DRAW_SVG_H_

#include <string>
#include <string_view>

namespace footing {

struct Point {
  float x = 0, y = 0;  // px
};

class Svg {
 public:
  // Opens an <svg> element width x height pixels with the class `css_class`
  // on `out`; `title` is its accessible name. A standalone picture (a file
  // of its own) carries the XML namespace and the style sheet `style`.
  Svg(std::string* out, float width, float height, std::string_view css_class,
      std::string_view title, std::string_view style = {});
  ~Svg();  // closes the element
  Svg(const Svg&) = delete;
  Svg& operator=(const Svg&) = delete;

  void Line(Point a, Point b, std::string_view cls);
  void Rect(float x, float y, float width, float height, std::string_view cls);
  void Circle(Point centre, float r, std::string_view cls);
  void Polygon(const Point* points, int n, std::string_view cls);
  // Text whose first line of characters starts, centres or ends at `at`
  // (the class chooses), escaped.
  void Text(Point at, std::string_view text, std::string_view cls);
  // The same, turned to read upward.
  void TextUp(Point at, std::string_view text, std::string_view cls);
  // A path: the caller writes its data with Move, LineTo and Dot between
  // BeginPath and EndPath.
  void BeginPath(std::string_view cls);
  void Move(Point p);
  void LineTo(Point p);
  // A zero-length stroke: drawn as a round dot by a path with round caps.
  void Dot(Point p);
  void EndPath();

  // A line with arrows at both ends and its text beside the middle: a
  // dimension. `above` puts the text over a horizontal line (left of a
  // vertical one), else under it (right of it).
  void Dimension(Point a, Point b, std::string_view text, bool above);

  std::string* out() { return out_; }

 private:
  void Number(float v);
  void Attribute(std::string_view name, float v);
  void Class(std::string_view cls);
  std::string* out_;
};

}  // namespace footing

#endif  // FOOTING_DRAW_SVG_H_
