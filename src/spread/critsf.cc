#include "spread/critsf.h"

namespace footing {
namespace {

struct Strip {
  float moment, shear;
};

// A cantilever strip with centre pressure A13 and edge pressure AEDGE, half
// footing length HALF and half column side HCOL; DF the effective depth, ft.
Strip Cantilever(float A13, float AEDGE, float HALF, float HCOL, float DF, float WQ) {
  float G = (AEDGE - A13) / HALF;  // pressure gradient
  float PFACE = G * HCOL + A13;    // pressure at the column face
  float XV = HCOL + DF;            // shear section from the centre
  float PV = G * XV + A13;
  float LV = HALF - XV;
  if (LV < 0) LV = 0.0f;
  float shear = ((PV + AEDGE) * 0.5f - WQ) * LV;
  float LM = HALF - HCOL;          // cantilever length
  // Trapezoidal pressure from PFACE to AEDGE less the uniform WQ.
  float moment = LM * LM * (PFACE / 6.0f + AEDGE / 3.0f - WQ * 0.5f);
  return {moment, shear};
}

}  // namespace

void CRITSF(State& s) {
  Row& row = s.ROW;
  if (row[Cell::P1] == 0) {
    row[Cell::FMT] = row[Cell::FVT] = row[Cell::FVP] = row[Cell::FML] = row[Cell::FVL] = 0.0f;
    return;
  }
  float DF = s.DS / 12.0f;
  float A14 = (row[Cell::P1] + row[Cell::P4]) * 0.5f;  // middle of edge 1-4
  float A12 = (row[Cell::P1] + row[Cell::P2]) * 0.5f;  // middle of edge 1-2
  float A13 = (row[Cell::P1] + row[Cell::P3]) * 0.5f;  // centre of the plan

  Strip L = Cantilever(A13, A14, s.HB, s.HBC, DF, s.WQ);
  row[Cell::FVL] = L.shear;
  row[Cell::FML] = L.moment;
  Strip T = Cantilever(A13, A12, s.HD, s.HDC, DF, s.WQ);
  row[Cell::FVT] = T.shear;
  row[Cell::FMT] = T.moment;

  float BPUN = s.BC + DF;
  float DPUN = s.DC + DF;
  row[Cell::FVP] =
      (row[Cell::P] - (A13 - s.WF / s.FAREA) * BPUN * DPUN) / (2.0f * (BPUN + DPUN));
  if (s.B <= BPUN || s.D <= DPUN) row[Cell::FVP] = 0.0f;
}

}  // namespace footing
