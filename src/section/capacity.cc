#include "section/capacity.h"

#include <cmath>

namespace footing {

void CAPSL(State& s) {
  float r = s.ASC * s.N / BW;
  float x = std::sqrt(2.0f * s.DS * r + r * r) - r;  // neutral-axis depth, in
  float JD = s.DS - x / 3.0f;                       // lever arm, in
  float MC = s.FCD * BW * x * JD / 24.0f;           // concrete at FCD, kip-ft
  float MS = s.FSD * s.ASC * JD / 12.0f;            // steel at FSD, kip-ft
  s.MTCAP = MS > MC ? MC : MS;
  s.VBCAP = s.BD * s.VBD;
  s.VPCAP = s.BD * s.VPD;
}

void CAPLF(State& s) {
  float a = s.ASC * s.FY / (0.85f * s.FPC * BW);  // depth of the stress block, in
  s.MTCAP = s.ASC * s.FSD * (s.DS - a * 0.5f) / 12.0f;
  s.VBCAP = s.BD * s.VBD;
  s.VPCAP = s.BD * s.VPD;
}

}  // namespace footing
