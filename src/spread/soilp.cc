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
// False when the contact area has collapsed to nothing or to a line (no
// area, or no second moment to carry the moments): the resultant has
// reached the edge of the base, where the load tips the footing.
bool Pressures(const Contact& c, float PT, Row& row) {
  float DET = c.IVV * c.IUU - c.IUV * c.IUV;
  if (c.A == 0 || DET == 0) return false;
  float KB = (c.M1 * c.IVV - c.M2 * c.IUV) / DET;  // gradient along u
  float KD = (c.M2 * c.IUU - c.M1 * c.IUV) / DET;  // gradient along v
  float S0 = PT / c.A;
  row[Cell::P1] = (S0 + KB * c.EU1) + KD * c.EV1;
  row[Cell::P2] = (S0 - KB * c.EU2) + KD * c.EV1;
  row[Cell::P3] = (S0 - KB * c.EU2) - KD * c.EV2;
  row[Cell::P4] = (S0 + KB * c.EU1) - KD * c.EV2;
  return true;
}

// The contact area bounded by the zero-pressure line through the corner
// values, split into two rectangles and a right triangle. x runs from
// corner 1 towards corner 2, y from corner 1 towards corner 4. False when
// the line cannot be placed because the pressure is the same at both ends of
// an edge it should cut: no part of that edge is in compression, the limit
// at which the contact area vanishes.
bool ContactArea(const State& s, const Row& row, float MTB, float PT, Contact& c) {
  const float P1 = row[Cell::P1], P2 = row[Cell::P2], P3 = row[Cell::P3], P4 = row[Cell::P4];
  float X0, Y0, X1, Y1;
  if (P2 > 0) {  // the zero line cuts edge 2-3
    if (P2 == P3) return false;
    X0 = s.B;
    Y0 = s.D * P2 / (P2 - P3);
  } else {       // it cuts edge 1-2
    if (P1 == P2) return false;
    Y0 = 0.0f;
    X0 = s.B * P1 / (P1 - P2);
  }
  if (P4 > 0) {  // it cuts edge 4-3
    if (P4 == P3) return false;
    Y1 = s.D;
    X1 = s.B * P4 / (P4 - P3);
  } else {       // it cuts edge 1-4
    if (P1 == P4) return false;
    X1 = 0.0f;
    Y1 = s.D * P1 / (P1 - P4);
  }
  float H = Y1 - Y0;
  float W = X0 - X1;
  float R1 = X0 * Y0;
  float vR1 = s.HD - Y0 * 0.5f;
  float R2 = X1 * H;
  float uR2 = s.HB - X1 * 0.5f;
  float vR2 = -(Y0 * 0.5f);
  float TR = W * H * 0.5f;
  float uTR = (s.HB - X1) - W / 3.0f;
  float vTR = (s.HD - Y0) - H / 3.0f;

  c.A = (R1 + R2) + TR;
  if (c.A == 0) return false;
  c.YBAR = (R1 * vR1 + R2 * vR2 + TR * vTR) / c.A;
  c.IVV = ((Y0 * Y0) * R1 + (H * H) * R2) / 12.0f + (H * H) * TR / 18.0f +
          R1 * (vR1 * vR1) + R2 * (vR2 * vR2) + TR * (vTR * vTR) - c.A * (c.YBAR * c.YBAR);
  c.XBAR = (R2 * uR2 + TR * uTR) / c.A;
  c.IUU = ((X0 * X0) * R1 + (X1 * X1) * R2) / 12.0f + (W * W) * TR / 18.0f +
          R2 * (uR2 * uR2) + TR * (uTR * uTR) - c.A * (c.XBAR * c.XBAR);
  // TR^2/18 = W^2 H^2 / 72: the triangle's own product moment.
  c.IUV = (R2 * vR2 * uR2 + TR * vTR * uTR) - (TR * TR) / 18.0f - c.A * c.YBAR * c.XBAR;

  c.M1 = s.MLB - PT * c.XBAR;
  c.M2 = MTB - PT * c.YBAR;
  c.EV1 = s.HD - c.YBAR;
  c.EV2 = s.HD + c.YBAR;
  c.EU1 = s.HB - c.XBAR;
  c.EU2 = s.HB + c.XBAR;
  return true;
}

}  // namespace

int SOILP(State& s) {
  Row& row = s.ROW;
  s.MLB = std::fabs(row[Cell::ML] + s.T * row[Cell::VL]);
  float MTB = std::fabs(row[Cell::MT] + s.T * row[Cell::VT]);
  float PT = row[Cell::P] + s.WF;
  Contact c{s.FAREA, s.XIB, s.XID, 0.0f, 0.0f, 0.0f, s.MLB, MTB, s.HB, s.HB, s.HD, s.HD};
  bool full_contact = true;
  float Q1 = 0, Q2 = 0, Q3 = 0, Q4 = 0;
  // A collapsed contact area leaves the corner values of the last pass
  // (zeros when not even the full plan has an area).
  auto collapsed = [&] {
    row[Cell::P1] = Q1;
    row[Cell::P2] = Q2;
    row[Cell::P3] = Q3;
    row[Cell::P4] = Q4;
    return kSoilUnstable;
  };
  for (int pass = 1;; ++pass) {
    if (!Pressures(c, PT, row)) return collapsed();
    if (!full_contact) {
      if (pass >= ITSOIL) return kSoilNoConvergence;
      if (std::fabs(row[Cell::P1] - Q1) <= TOLP && std::fabs(row[Cell::P2] - Q2) <= TOLP &&
          std::fabs(row[Cell::P3] - Q3) <= TOLP && std::fabs(row[Cell::P4] - Q4) <= TOLP) {
        return 0;
      }
    } else {
      if (row[Cell::P3] >= 0) return 0;  // the whole base is in contact
      full_contact = false;
      // The resultant lies outside the plan (equality is still stable), or
      // nothing presses the footing down at all.
      if (PT <= 0 || s.HB < s.MLB / PT || s.HD < MTB / PT) return kSoilUnstable;
    }
    Q1 = row[Cell::P1];
    Q2 = row[Cell::P2];
    Q3 = row[Cell::P3];
    Q4 = row[Cell::P4];
    if (!ContactArea(s, row, MTB, PT, c)) return collapsed();
  }
}

}  // namespace footing
