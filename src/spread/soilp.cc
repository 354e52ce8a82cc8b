#include "spread/soilp.h"

#include <cmath>

namespace footing {
namespace {

// The contact area and the moments about its centroid.
struct Contact {
  float A, IUU, IVV, IUV, XBAR, YBAR;
  float M1, M2;            // base moments carried to the centroid
  float EU1, EU2, EV1, EV2;  // centroid to the edges of the corners
};

// Pressure plane over the contact area, evaluated at the four corners.
// False when the contact area has collapsed (no positive area, or no
// positive determinant of its second moments to carry the moments): the
// resultant has reached the edge of the base, where the load tips the
// footing. Rounding near the edge may leave the area or the determinant
// just below zero rather than at it; a plane over such an area has no
// meaning, whatever the moments.
bool Pressures(const Contact& c, float PT, Corners& p) {
  float DET = c.IVV * c.IUU - c.IUV * c.IUV;
  if (!(c.A > 0) || !(DET > 0)) return false;
  float KB = (c.M1 * c.IVV - c.M2 * c.IUV) / DET;  // gradient along u
  float KD = (c.M2 * c.IUU - c.M1 * c.IUV) / DET;  // gradient along v
  float S0 = PT / c.A;
  p.P1 = (S0 + KB * c.EU1) + KD * c.EV1;
  p.P2 = (S0 - KB * c.EU2) + KD * c.EV1;
  p.P3 = (S0 - KB * c.EU2) - KD * c.EV2;
  p.P4 = (S0 + KB * c.EU1) - KD * c.EV2;
  return true;
}

}  // namespace

bool ZeroPressureLine(const Corners& p, const Footing& f, SoilContact* line) {
  const float P1 = p.P1, P2 = p.P2, P3 = p.P3, P4 = p.P4;
  float X0, Y0, X1, Y1;
  if (P2 > 0) {  // the line cuts edge 2-3
    if (P2 == P3) return false;
    X0 = f.B;
    Y0 = f.D * P2 / (P2 - P3);
  } else {       // it cuts edge 1-2
    if (P1 == P2) return false;
    Y0 = 0.0f;
    X0 = f.B * P1 / (P1 - P2);
  }
  if (P4 > 0) {  // it cuts edge 4-3
    if (P4 == P3) return false;
    Y1 = f.D;
    X1 = f.B * P4 / (P4 - P3);
  } else {       // it cuts edge 1-4
    if (P1 == P4) return false;
    X1 = 0.0f;
    Y1 = f.D * P1 / (P1 - P4);
  }
  *line = {false, X0, Y0, X1, Y1};
  return true;
}

namespace {

// The contact area bounded by the zero-pressure line through the corner
// values, split into two rectangles and a right triangle. False when the
// line cannot be placed because the pressure is the same at both ends of an
// edge it should cut: no part of that edge is in compression, the limit at
// which the contact area vanishes.
bool ContactArea(const Footing& f, const SpreadGeometry& g, const Corners& p, float MLB,
                 float MTB, float PT, Contact& c) {
  SoilContact line;
  if (!ZeroPressureLine(p, f, &line)) return false;
  const float X0 = line.X0, Y0 = line.Y0, X1 = line.X1, Y1 = line.Y1;
  float H = Y1 - Y0;
  float W = X0 - X1;
  float R1 = X0 * Y0;
  float vR1 = g.HD - Y0 * 0.5f;
  float R2 = X1 * H;
  float uR2 = g.HB - X1 * 0.5f;
  float vR2 = -(Y0 * 0.5f);
  float TR = W * H * 0.5f;
  float uTR = (g.HB - X1) - W / 3.0f;
  float vTR = (g.HD - Y0) - H / 3.0f;

  c.A = (R1 + R2) + TR;
  if (!(c.A > 0)) return false;
  c.YBAR = (R1 * vR1 + R2 * vR2 + TR * vTR) / c.A;
  c.IVV = ((Y0 * Y0) * R1 + (H * H) * R2) / 12.0f + (H * H) * TR / 18.0f +
          R1 * (vR1 * vR1) + R2 * (vR2 * vR2) + TR * (vTR * vTR) - c.A * (c.YBAR * c.YBAR);
  c.XBAR = (R2 * uR2 + TR * uTR) / c.A;
  c.IUU = ((X0 * X0) * R1 + (X1 * X1) * R2) / 12.0f + (W * W) * TR / 18.0f +
          R2 * (uR2 * uR2) + TR * (uTR * uTR) - c.A * (c.XBAR * c.XBAR);
  // TR^2/18 = W^2 H^2 / 72: the triangle's own product moment.
  c.IUV = (R2 * vR2 * uR2 + TR * vTR * uTR) - (TR * TR) / 18.0f - c.A * c.YBAR * c.XBAR;

  c.M1 = MLB - PT * c.XBAR;
  c.M2 = MTB - PT * c.YBAR;
  c.EV1 = g.HD - c.YBAR;
  c.EV2 = g.HD + c.YBAR;
  c.EU1 = g.HB - c.XBAR;
  c.EU2 = g.HB + c.XBAR;
  return true;
}

}  // namespace

SoilPressures SOILP(const Loads& loads, const Footing& f, const SpreadGeometry& g) {
  SoilPressures out;
  Corners& p = out.corners;
  const float MLB = std::fabs(loads.ML + f.T * loads.VL);
  const float MTB = std::fabs(loads.MT + f.T * loads.VT);
  const float PT = loads.P + g.WF;
  out.MLB = MLB;
  Contact c{g.FAREA, g.XIB, g.XID, 0.0f, 0.0f, 0.0f, MLB, MTB, g.HB, g.HB, g.HD, g.HD};
  bool full_contact = true;
  Corners q;  // the corner values of the pass before
  // A collapsed contact area leaves the corner values of the last complete
  // pass (zeros when not even the full plan has an area).
  auto collapsed = [&] {
    p = q;
    out.status = SoilStatus::kUnstable;
    return out;
  };
  for (int pass = 1;; ++pass) {
    if (!Pressures(c, PT, p)) return collapsed();
    if (!full_contact) {
      if (pass >= ITSOIL) {
        out.status = SoilStatus::kNoConvergence;
        return out;
      }
      if (std::fabs(p.P1 - q.P1) <= TOLP && std::fabs(p.P2 - q.P2) <= TOLP &&
          std::fabs(p.P3 - q.P3) <= TOLP && std::fabs(p.P4 - q.P4) <= TOLP) {
        return out;
      }
    } else {
      if (p.P3 >= 0) return out;  // the whole base is in contact
      full_contact = false;
      // The resultant lies outside the plan (equality is still stable), or
      // nothing presses the footing down at all.
      if (PT <= 0 || g.HB < MLB / PT || g.HD < MTB / PT) {
        out.status = SoilStatus::kUnstable;
        return out;
      }
    }
    q = p;
    if (!ContactArea(f, g, p, MLB, MTB, PT, c)) return collapsed();
  }
}

}  // namespace footing
