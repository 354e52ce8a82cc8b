#include "draw/contact.h"

namespace footing {

PlanPoint CornerPoint(int corner, const Footing& f) {
  const float hb = f.B * 0.5f, hd = f.D * 0.5f;
  switch (corner) {
    case 1:
      return {hb, hd};
    case 2:
      return {-hb, hd};
    case 3:
      return {-hb, -hd};
    default:
      return {hb, -hd};
  }
}

float CornerValue(const Corners& p, int corner) {
  switch (corner) {
    case 1:
      return p.P1;
    case 2:
      return p.P2;
    case 3:
      return p.P3;
    default:
      return p.P4;
  }
}

namespace {

// The solver measures x from corner 1 towards corner 2 and y from corner 1
// towards corner 4.
PlanPoint FromSolver(float x, float y, const Footing& f) {
  return {f.B * 0.5f - x, f.D * 0.5f - y};
}

}  // namespace

ContactArea SoilContactArea(const Corners& p, const Footing& f) {
  ContactArea c;
  auto add = [&c](PlanPoint q) { c.polygon[c.vertices++] = q; };
  if (p.P3 >= 0) {
    for (int corner = 1; corner <= 4; ++corner) add(CornerPoint(corner, f));
    return c;
  }
  c.full = false;
  if (!ZeroPressureLine(p, f, &c.line)) {
    c.placed = false;
    return c;
  }
  c.zero_from = FromSolver(c.line.X0, c.line.Y0, f);
  c.zero_to = FromSolver(c.line.X1, c.line.Y1, f);
  // From corner 1 along side 1-2, across the zero line, back along side 4-3
  // or 1-4: the corners on the pressed side of the line.
  add(CornerPoint(1, f));
  if (p.P2 > 0) add(CornerPoint(2, f));
  add(c.zero_from);
  add(c.zero_to);
  if (p.P4 > 0) add(CornerPoint(4, f));
  return c;
}

std::array<SideProfile, 4> SideProfiles(const Corners& p, const Footing& f,
                                        const ContactArea& contact) {
  auto side = [&](int from, int to, float length) {
    SideProfile s;
    s.from = from;
    s.to = to;
    s.length = length;
    s.p_from = CornerValue(p, from);
    s.p_to = CornerValue(p, to);
    return s;
  };
  std::array<SideProfile, 4> sides = {side(1, 2, f.B), side(4, 3, f.B), side(1, 4, f.D),
                                      side(2, 3, f.D)};
  if (contact.full || !contact.placed) return sides;
  // The zero line starts on side 2-3 (P2 > 0) or 1-2, and ends on side 4-3
  // (P4 > 0) or 1-4; its ends are measured from corner 1 in the solver's
  // axes, so from corners 2 and 4 along sides 2-3 and 4-3.
  const SoilContact& l = contact.line;
  SideProfile& start = p.P2 > 0 ? sides[3] : sides[0];
  start.has_zero = true;
  start.zero_at = p.P2 > 0 ? l.Y0 : l.X0;
  SideProfile& end = p.P4 > 0 ? sides[1] : sides[2];
  end.has_zero = true;
  end.zero_at = p.P4 > 0 ? l.X1 : l.Y1;
  return sides;
}

float TwiceArea(const PlanPoint* points, int n) {
  float sum = 0;
  for (int i = 0; i < n; ++i) {
    const PlanPoint& a = points[i];
    const PlanPoint& b = points[(i + 1) % n];
    sum += a.u * b.v - b.u * a.v;
  }
  return sum;
}

}  // namespace footing
