// Where a drawing of real lengths goes on the page. The drawings of the
// HTML report are to scale: a Frame maps plan coordinates in feet (u to the
// right, v upward, from a chosen origin) onto SVG pixels (x to the right, y
// downward), with one scale for both axes, and the scale bar beside each
// drawing says how long a foot is.

#ifndef FOOTING_DRAW_FRAME_H_
#define FOOTING_DRAW_FRAME_H_

namespace footing {

// A rectangle on the page, SVG pixels.
struct Box {
  float x = 0, y = 0, width = 0, height = 0;
};

// The part of the plane a drawing shows, feet: u from u0 to u1, v from v0 to v1.
struct Extents {
  float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  float width() const { return u1 - u0; }
  float height() const { return v1 - v0; }
};

struct Frame {
  float scale = 0;       // pixels per foot
  float x0 = 0, y0 = 0;  // the pixel of u = 0, v = 0
  float X(float u) const { return x0 + u * scale; }
  float Y(float v) const { return y0 - v * scale; }
  float Length(float feet) const { return feet * scale; }
};

// True for a length a drawing can be made of: finite and positive.
bool Drawable(float feet);

// The largest scale at which `e` fits into `box`, centred in it. The
// extents must be drawable in both directions (Drawable(width, height)).
Frame Fit(const Extents& e, const Box& box);

// The same, but against the top of the box: the drawing's height then
// follows from the scale (Frame::Y(e.v0) is its lowest point).
Frame FitTop(const Extents& e, const Box& box);

// The length of a scale bar at `scale` pixels per foot: the longest of 1, 2
// or 5 times a power of ten feet, from 0.01 to 1000 ft, that is at most
// `max_pixels` long; 0 when even the shortest is longer.
float ScaleBarFeet(float scale, float max_pixels);

}  // namespace footing

#endif  // FOOTING_DRAW_FRAME_H_
