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
  const double longest = static_cast<double>(max_pixels) / scale;  // feet
  if (!(longest > 0) || !std::isfinite(longest)) return 0;
  const double decade = std::pow(10.0, std::floor(std::log10(longest)));
  // 1, 2, 5 per decade: the steps a drawing office uses for scale bars.
  constexpr double kSteps[] = {5, 2, 1};
  for (double step : kSteps) {
    if (step * decade <= longest) return static_cast<float>(step * decade);
  }
  return static_cast<float>(decade * 0.5);  // the decade rounded above `longest`
}

}  // namespace footing
