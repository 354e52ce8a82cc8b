// A small writer of SVG elements into a string, for the drawings of the
// HTML report and the pictures of the pile patterns. Coordinates are SVG
// pixels written with one decimal; the look of every element comes from its
// class, styled by the page (or, for a picture in a file of its own, by the
// style sheet the writer puts into it), so that one drawing costs few bytes.

#ifndef FOOTING_DRAW_SVG_H_
#define FOOTING_DRAW_SVG_H_

#include <string>
#include <string_view>

#include "markup/markup.h"

namespace footing {

// The arrow head of the dimensions, defined once in a page: an SVG of no
// size holding the marker "arrow".
extern const Html kArrowMarker;

struct Point {
  float x = 0, y = 0;  // px
};

class Svg {
 public:
  // Opens an <svg> element width x height pixels with the class `css_class`
  // on `out`; `title` is its accessible name. A standalone picture (a file
  // of its own) carries the XML namespace and the style sheet `style`.
  Svg(Markup* out, float width, float height, Html css_class, Html title, Html style = "");
  ~Svg();  // closes the element
  Svg(const Svg&) = delete;
  Svg& operator=(const Svg&) = delete;

  // Lines of one class drawn one after the other are written as one path.
  void Line(Point a, Point b, Html cls);
  void Rect(float x, float y, float width, float height, Html cls);
  void Circle(Point centre, float r, Html cls);
  void Polygon(const Point* points, int n, Html cls);
  // A label, whose text starts, centres or ends at `at` (the class
  // chooses): the pieces written into the object returned make its text,
  // and the element is closed when the object goes, at the end of the
  // statement.
  //
  //   svg.Text(at, "b") << "P" << corner << " " << Dec(load);
  class Label : public Pieces {
   public:
    explicit Label(Markup* out) : Pieces(out) {}
    Label(const Label&) = delete;
    Label& operator=(const Label&) = delete;
    ~Label() { out_->append("</text>"); }
  };
  Label Text(Point at, Html cls);
  // The same, turned to read upward.
  Label TextUp(Point at, Html cls);
  void Text(Point at, Html text, Html cls) { Text(at, cls) << text; }
  // A line with arrows at both ends and its text beside the middle: a
  // dimension. `above` puts the text over a horizontal line (left of a
  // vertical one), else under it (right of it). The arrows are the marker
  // kArrowMarker, which the page holds once.
  // The text is written into the label returned.
  Label Dimension(Point a, Point b, bool above);

  // `count` round dots `width` pixels wide in a row to the right of
  // `first`, `pitch` pixels apart: bars seen end-on.
  void DotRow(Point first, float pitch, int count, float width);

  Markup* out() { return out_; }

 private:
  void Attribute(Html name, float v);
  void Class(Html cls);
  void FlushLines();
  Markup* out_;
  // A path of lines is open (its data being written) while lines of one
  // class follow one another; any other element closes it first.
  bool lines_open_ = false;
  std::string_view lines_class_;  // the class of those lines
};

}  // namespace footing

#endif  // FOOTING_DRAW_SVG_H_
