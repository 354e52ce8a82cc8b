#include "draw/frame.h"

#include <algorithm>
#include <cmath>

namespace footing {

bool Drawable(float feet) { return std::isfinite(feet) && feet > 0; }

Frame Fit(const Extents& e, const Box& box) {
  Frame f;
  f.scale = std::min(box.width / e.width(), box.height / e.height());
  // The spare room of the looser direction is split on both sides.
  f.x0 = box.x + (box.width - e.width() * f.scale) * 0.5f - e.u0 * f.scale;
  f.y0 = box.y + (box.height - e.height() * f.scale) * 0.5f + e.v1 * f.scale;
  return f;
}

Frame FitTop(const Extents& e, const Box& box) {
  Frame f = Fit(e, box);
  f.y0 = box.y + e.v1 * f.scale;
  return f;
}

float ScaleBarFeet(float scale, float max_pixels) {
  const float longest = max_pixels / scale;  // feet
  // 1, 2 and 5 per decade, from a hundredth of a foot to a thousand feet:
  // the steps a drawing office uses for scale bars, and more than any
  // footing needs either way.
  constexpr float kSteps[] = {0.01f, 0.02f, 0.05f, 0.1f, 0.2f, 0.5f, 1.0f,   2.0f,   5.0f,
                              10.0f, 20.0f, 50.0f, 100.0f, 200.0f, 500.0f, 1000.0f};
  float best = 0;
  for (float step : kSteps) {
    if (step <= longest) best = step;
  }
  return best;
}

}  // namespace footing
