#include "spread/soilp.h"

#include <cmath>
#include <string>

namespace footing {
namespace {

// The loads at the base.
constexpr StepDef kMLB{"MLB", "abs(ML + T * VL)", "kip-ft", "4.2"};
constexpr StepDef kMTB{"MTB", "abs(MT + T * VT)", "kip-ft", "4.2"};
constexpr StepDef kPT{"PT", "P + WF", "kips", "4.2"};
// The eccentricities, for the checker: the engine judges the contact by P3.
constexpr StepDef kEB{"eB", "MLB / PT", "ft", "4.2"};
constexpr StepDef kED{"eD", "MTB / PT", "ft", "4.2"};
constexpr StepDef kKern{"kern", "6 * eB / B + 6 * eD / D", "", "5.1"};

// The pressure plane of pass 1, over the whole plan: the general plane of
// the contact area with A = FAREA, IUU = XIB, IVV = XID, IUV = 0, M1 = MLB,
// M2 = MTB, EU = HB and EV = HD, whose terms in IUV vanish exactly.
constexpr StepDef kFullDET{"DET", "XID * XIB", "ft8", "5.1"};
constexpr StepDef kFullKB{"KB", "MLB * XID / DET", "ksf/ft", "5.1"};
constexpr StepDef kFullKD{"KD", "MTB * XIB / DET", "ksf/ft", "5.1"};
constexpr StepDef kFullS0{"S0", "PT / FAREA", "ksf", "5.1"};
constexpr StepDef kFullP1{"P1", "(S0 + KB * HB) + KD * HD", "ksf", "5.1"};
constexpr StepDef kFullP2{"P2", "(S0 - KB * HB) + KD * HD", "ksf", "5.1"};
constexpr StepDef kFullP3{"P3", "(S0 - KB * HB) - KD * HD", "ksf", "5.1"};
constexpr StepDef kFullP4{"P4", "(S0 + KB * HB) - KD * HD", "ksf", "5.1"};

// The pressure plane over a contact area.
constexpr StepDef kDET{"DET", "IVV * IUU - IUV * IUV", "ft8", "5.2"};
constexpr StepDef kKB{"KB", "(M1 * IVV - M2 * IUV) / DET", "ksf/ft", "5.2"};
constexpr StepDef kKD{"KD", "(M2 * IUU - M1 * IUV) / DET", "ksf/ft", "5.2"};
constexpr StepDef kS0{"S0", "PT / A", "ksf", "5.2"};
constexpr StepDef kP1{"P1", "(S0 + KB * EU1) + KD * EV1", "ksf", "5.2"};
constexpr StepDef kP2{"P2", "(S0 - KB * EU2) + KD * EV1", "ksf", "5.2"};
constexpr StepDef kP3{"P3", "(S0 - KB * EU2) - KD * EV2", "ksf", "5.2"};
constexpr StepDef kP4{"P4", "(S0 + KB * EU1) - KD * EV2", "ksf", "5.2"};

// The zero-pressure line, by the edges it cuts.
constexpr StepDef kX0Edge23{"X0", "B", "ft", "5.2"};
constexpr StepDef kY0Edge23{"Y0", "D * P2 / (P2 - P3)", "ft", "5.2"};
constexpr StepDef kY0Edge12{"Y0", "0", "ft", "5.2"};
constexpr StepDef kX0Edge12{"X0", "B * P1 / (P1 - P2)", "ft", "5.2"};
constexpr StepDef kY1Edge43{"Y1", "D", "ft", "5.2"};
constexpr StepDef kX1Edge43{"X1", "B * P4 / (P4 - P3)", "ft", "5.2"};
constexpr StepDef kX1Edge14{"X1", "0", "ft", "5.2"};
constexpr StepDef kY1Edge14{"Y1", "D * P1 / (P1 - P4)", "ft", "5.2"};

// The contact area: two rectangles and a triangle.
constexpr StepDef kH{"H", "Y1 - Y0", "ft", "5.2"};
constexpr StepDef kW{"W", "X0 - X1", "ft", "5.2"};
constexpr StepDef kR1{"R1", "X0 * Y0", "ft2", "5.2"};
constexpr StepDef kvR1{"vR1", "HD - Y0 * 0.5", "ft", "5.2"};
constexpr StepDef kR2{"R2", "X1 * H", "ft2", "5.2"};
constexpr StepDef kuR2{"uR2", "HB - X1 * 0.5", "ft", "5.2"};
constexpr StepDef kvR2{"vR2", "-(Y0 * 0.5)", "ft", "5.2"};
constexpr StepDef kTR{"TR", "W * H * 0.5", "ft2", "5.2"};
constexpr StepDef kuTR{"uTR", "(HB - X1) - W / 3", "ft", "5.2"};
constexpr StepDef kvTR{"vTR", "(HD - Y0) - H / 3", "ft", "5.2"};
constexpr StepDef kA{"A", "(R1 + R2) + TR", "ft2", "5.2"};
constexpr StepDef kYBAR{"YBAR", "(R1 * vR1 + R2 * vR2 + TR * vTR) / A", "ft", "5.2"};
constexpr StepDef kIVV{"IVV",
                       "((Y0 * Y0) * R1 + (H * H) * R2) / 12 + (H * H) * TR / 18 + "
                       "R1 * (vR1 * vR1) + R2 * (vR2 * vR2) + TR * (vTR * vTR) - A * (YBAR * YBAR)",
                       "ft4", "5.2"};
constexpr StepDef kXBAR{"XBAR", "(R2 * uR2 + TR * uTR) / A", "ft", "5.2"};
constexpr StepDef kIUU{"IUU",
                       "((X0 * X0) * R1 + (X1 * X1) * R2) / 12 + (W * W) * TR / 18 + "
                       "R2 * (uR2 * uR2) + TR * (uTR * uTR) - A * (XBAR * XBAR)",
                       "ft4", "5.2"};
constexpr StepDef kIUV{"IUV",
                       "(R2 * vR2 * uR2 + TR * vTR * uTR) - (TR * TR) / 18 - A * YBAR * XBAR",
                       "ft4", "5.2"};
constexpr StepDef kM1{"M1", "MLB - PT * XBAR", "kip-ft", "5.2"};
constexpr StepDef kM2{"M2", "MTB - PT * YBAR", "kip-ft", "5.2"};
constexpr StepDef kEV1{"EV1", "HD - YBAR", "ft", "5.2"};
constexpr StepDef kEV2{"EV2", "HD + YBAR", "ft", "5.2"};
constexpr StepDef kEU1{"EU1", "HB - XBAR", "ft", "5.2"};
constexpr StepDef kEU2{"EU2", "HB + XBAR", "ft", "5.2"};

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
// meaning, whatever the moments. `full`: the whole plan (pass 1).
template <typename Rec>
bool Pressures(const Contact& c, float PT, Corners& p, bool full, Rec& rec) {
  float DET = c.IVV * c.IUU - c.IUV * c.IUV;
  if (full) {
    rec.Put(kFullDET, DET, c.IVV, c.IUU);
  } else {
    rec.Put(kDET, DET, c.IVV, c.IUU, c.IUV);
  }
  if (!(c.A > 0) || !(DET > 0)) {
    rec.Note("The contact area or its determinant is not positive: the load tips the footing.");
    return false;
  }
  float KB = (c.M1 * c.IVV - c.M2 * c.IUV) / DET;  // gradient along u
  float KD = (c.M2 * c.IUU - c.M1 * c.IUV) / DET;  // gradient along v
  float S0 = PT / c.A;
  p.P1 = (S0 + KB * c.EU1) + KD * c.EV1;
  p.P2 = (S0 - KB * c.EU2) + KD * c.EV1;
  p.P3 = (S0 - KB * c.EU2) - KD * c.EV2;
  p.P4 = (S0 + KB * c.EU1) - KD * c.EV2;
  if (full) {
    rec.Put(kFullKB, KB, c.M1, c.IVV, DET);
    rec.Put(kFullKD, KD, c.M2, c.IUU, DET);
    rec.Put(kFullS0, S0, PT, c.A);
    rec.Put(kFullP1, p.P1, S0, KB, c.EU1, KD, c.EV1);
    rec.Put(kFullP2, p.P2, S0, KB, c.EU2, KD, c.EV1);
    rec.Put(kFullP3, p.P3, S0, KB, c.EU2, KD, c.EV2);
    rec.Put(kFullP4, p.P4, S0, KB, c.EU1, KD, c.EV2);
  } else {
    rec.Put(kKB, KB, c.M1, c.IVV, c.M2, c.IUV, DET);
    rec.Put(kKD, KD, c.M2, c.IUU, c.M1, c.IUV, DET);
    rec.Put(kS0, S0, PT, c.A);
    rec.Put(kP1, p.P1, S0, KB, c.EU1, KD, c.EV1);
    rec.Put(kP2, p.P2, S0, KB, c.EU2, KD, c.EV1);
    rec.Put(kP3, p.P3, S0, KB, c.EU2, KD, c.EV2);
    rec.Put(kP4, p.P4, S0, KB, c.EU1, KD, c.EV2);
  }
  return true;
}

}  // namespace

template <typename Rec>
bool ZeroPressureLine(const Corners& p, const Footing& f, SoilContact* line, Rec& rec) {
  const float P1 = p.P1, P2 = p.P2, P3 = p.P3, P4 = p.P4;
  float X0, Y0, X1, Y1;
  if (P2 > 0) {  // the line cuts edge 2-3
    if (P2 == P3) return false;
    X0 = f.B;
    Y0 = f.D * P2 / (P2 - P3);
    rec.Note("P2 > 0: the zero-pressure line cuts the edge from corner 2 to corner 3.");
    rec.Put(kX0Edge23, X0, f.B);
    rec.Put(kY0Edge23, Y0, f.D, P2, P3);
  } else {       // it cuts edge 1-2
    if (P1 == P2) return false;
    Y0 = 0.0f;
    X0 = f.B * P1 / (P1 - P2);
    rec.Note("P2 <= 0: the zero-pressure line cuts the edge from corner 1 to corner 2.");
    rec.Put(kY0Edge12, Y0);
    rec.Put(kX0Edge12, X0, f.B, P1, P2);
  }
  if (P4 > 0) {  // it cuts edge 4-3
    if (P4 == P3) return false;
    Y1 = f.D;
    X1 = f.B * P4 / (P4 - P3);
    rec.Note("P4 > 0: it cuts the edge from corner 4 to corner 3.");
    rec.Put(kY1Edge43, Y1, f.D);
    rec.Put(kX1Edge43, X1, f.B, P4, P3);
  } else {       // it cuts edge 1-4
    if (P1 == P4) return false;
    X1 = 0.0f;
    Y1 = f.D * P1 / (P1 - P4);
    rec.Note("P4 <= 0: it cuts the edge from corner 1 to corner 4.");
    rec.Put(kX1Edge14, X1);
    rec.Put(kY1Edge14, Y1, f.D, P1, P4);
  }
  *line = {false, X0, Y0, X1, Y1};
  return true;
}

template bool ZeroPressureLine(const Corners&, const Footing&, SoilContact*, NoSteps&);
template bool ZeroPressureLine(const Corners&, const Footing&, SoilContact*, StepRecorder&);

namespace {

// The moments carried to the centroid of the contact area, and the
// distances from the centroid to the edges.
template <typename Rec>
void MomentsAboutCentroid(const SpreadGeometry& g, float MLB, float MTB, float PT, Contact& c,
                          Rec& rec) {
  c.M1 = MLB - PT * c.XBAR;
  c.M2 = MTB - PT * c.YBAR;
  c.EV1 = g.HD - c.YBAR;
  c.EV2 = g.HD + c.YBAR;
  c.EU1 = g.HB - c.XBAR;
  c.EU2 = g.HB + c.XBAR;
  rec.Put(kM1, c.M1, MLB, PT, c.XBAR);
  rec.Put(kM2, c.M2, MTB, PT, c.YBAR);
  rec.Put(kEV1, c.EV1, g.HD, c.YBAR);
  rec.Put(kEV2, c.EV2, g.HD, c.YBAR);
  rec.Put(kEU1, c.EU1, g.HB, c.XBAR);
  rec.Put(kEU2, c.EU2, g.HB, c.XBAR);
}

// The contact area bounded by the zero-pressure line through the corner
// values, split into two rectangles and a right triangle. False when the
// line cannot be placed because the pressure is the same at both ends of an
// edge it should cut: no part of that edge is in compression, the limit at
// which the contact area vanishes.
template <typename Rec>
bool ContactArea(const Footing& f, const SpreadGeometry& g, const Corners& p, float MLB,
                 float MTB, float PT, Contact& c, Rec& rec) {
  SoilContact line;
  if (!ZeroPressureLine(p, f, &line, rec)) {
    rec.Note("The pressure is equal at both ends of an edge the line should cut: "
             "the contact area vanishes.");
    return false;
  }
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
  rec.Put(kH, H, Y1, Y0);
  rec.Put(kW, W, X0, X1);
  rec.Put(kR1, R1, X0, Y0);
  rec.Put(kvR1, vR1, g.HD, Y0);
  rec.Put(kR2, R2, X1, H);
  rec.Put(kuR2, uR2, g.HB, X1);
  rec.Put(kvR2, vR2, Y0);
  rec.Put(kTR, TR, W, H);
  rec.Put(kuTR, uTR, g.HB, X1, W);
  rec.Put(kvTR, vTR, g.HD, Y0, H);

  c.A = (R1 + R2) + TR;
  rec.Put(kA, c.A, R1, R2, TR);
  if (!(c.A > 0)) {
    rec.Note("The contact area is not positive: the load tips the footing.");
    return false;
  }
  c.YBAR = (R1 * vR1 + R2 * vR2 + TR * vTR) / c.A;
  c.IVV = ((Y0 * Y0) * R1 + (H * H) * R2) / 12.0f + (H * H) * TR / 18.0f +
          R1 * (vR1 * vR1) + R2 * (vR2 * vR2) + TR * (vTR * vTR) - c.A * (c.YBAR * c.YBAR);
  c.XBAR = (R2 * uR2 + TR * uTR) / c.A;
  c.IUU = ((X0 * X0) * R1 + (X1 * X1) * R2) / 12.0f + (W * W) * TR / 18.0f +
          R2 * (uR2 * uR2) + TR * (uTR * uTR) - c.A * (c.XBAR * c.XBAR);
  // TR^2/18 = W^2 H^2 / 72: the triangle's own product moment.
  c.IUV = (R2 * vR2 * uR2 + TR * vTR * uTR) - (TR * TR) / 18.0f - c.A * c.YBAR * c.XBAR;
  rec.Put(kYBAR, c.YBAR, R1, vR1, R2, vR2, TR, vTR, c.A);
  rec.Put(kIVV, c.IVV, Y0, R1, H, R2, TR, vR1, vR2, vTR, c.A, c.YBAR);
  rec.Put(kXBAR, c.XBAR, R2, uR2, TR, uTR, c.A);
  rec.Put(kIUU, c.IUU, X0, R1, X1, R2, W, TR, uR2, uTR, c.A, c.XBAR);
  rec.Put(kIUV, c.IUV, R2, vR2, uR2, TR, vTR, uTR, c.A, c.YBAR, c.XBAR);
  MomentsAboutCentroid(g, MLB, MTB, PT, c, rec);
  return true;
}

// The heading of a pass of the partial-contact solution.
template <typename Rec>
void PassHeading(int pass, Rec& rec) {
  if constexpr (Rec::kOn) {
    rec.Heading("Pass " + std::to_string(pass) +
                ": the contact area bounded by the zero line of the pass before");
  }
}

// The base loads of a case, and for the checker the eccentricities of
// their resultant.
template <typename Rec>
void BaseLoads(const Loads& loads, const Footing& f, float WF, float MLB, float MTB, float PT,
               Rec& rec) {
  rec.Put(kMLB, MLB, loads.ML, f.T, loads.VL);
  rec.Put(kMTB, MTB, loads.MT, f.T, loads.VT);
  rec.Put(kPT, PT, loads.P, WF);
  if constexpr (Rec::kOn) {
    if (PT > 0) {
      const float eB = MLB / PT, eD = MTB / PT;
      rec.Put(kEB, eB, MLB, PT);
      rec.Put(kED, eD, MTB, PT);
      rec.Put(kKern, 6.0f * eB / f.B + 6.0f * eD / f.D, eB, f.B, eD, f.D);
    }
  }
}

}  // namespace

template <typename Rec>
SoilPressures SOILP(const Loads& loads, const Footing& f, const SpreadGeometry& g, Rec& rec) {
  SoilPressures out;
  Corners& p = out.corners;
  const float MLB = std::fabs(loads.ML + f.T * loads.VL);
  const float MTB = std::fabs(loads.MT + f.T * loads.VT);
  const float PT = loads.P + g.WF;
  BaseLoads(loads, f, g.WF, MLB, MTB, PT, rec);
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
    if (!Pressures(c, PT, p, pass == 1, rec)) return collapsed();
    if (!full_contact) {
      if (pass >= ITSOIL) {
        rec.Note("The passes have not settled after the last one allowed (ITSOIL).");
        out.status = SoilStatus::kNoConvergence;
        return out;
      }
      if (std::fabs(p.P1 - q.P1) <= TOLP && std::fabs(p.P2 - q.P2) <= TOLP &&
          std::fabs(p.P3 - q.P3) <= TOLP && std::fabs(p.P4 - q.P4) <= TOLP) {
        rec.Note("Every corner value is within TOLP = 0.001 ksf of the pass before: "
                 "the passes have settled.");
        return out;
      }
    } else {
      if (p.P3 >= 0) {  // the whole base is in contact
        rec.Note("P3 >= 0: the whole base is in contact.");
        return out;
      }
      full_contact = false;
      // The resultant lies outside the plan (equality is still stable), or
      // nothing presses the footing down at all.
      if (PT <= 0 || g.HB < MLB / PT || g.HD < MTB / PT) {
        rec.Note("The resultant lies outside the plan, or nothing presses the footing down: "
                 "the load tips the footing.");
        out.status = SoilStatus::kUnstable;
        return out;
      }
      rec.Note("P3 < 0: the base lifts at corner 3; the soil takes no tension, so the "
               "contact area is found by passes on the zero-pressure line.");
    }
    q = p;
    PassHeading(pass + 1, rec);
    if (!ContactArea(f, g, p, MLB, MTB, PT, c, rec)) return collapsed();
  }
}

template SoilPressures SOILP(const Loads&, const Footing&, const SpreadGeometry&, NoSteps&);
template SoilPressures SOILP(const Loads&, const Footing&, const SpreadGeometry&, StepRecorder&);

}  // namespace footing
