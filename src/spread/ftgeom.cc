/*
 * Derives the plan, weight and depth properties of a spread footing in one fixed sequence,
 * recording each value as soon as it is set. FootingWeights receives the same recorder, so its
 * steps fall between HB and HSQ.
 */
#include "spread/ftgeom.h"

#include "problem/quotients.h"
#include "problem/weights.h"

namespace footing {
namespace {

constexpr StepDef kFAREA{"FAREA", "B * D", "ft2", "4.3"};
constexpr StepDef kXIB{"XIB", "FAREA * B * B / 12", "ft4", "4.3"};
constexpr StepDef kXID{"XID", "FAREA * D * D / 12", "ft4", "4.3"};
constexpr StepDef kHD{"HD", "D * 0.5", "ft", "4.3"};
constexpr StepDef kHB{"HB", "B * 0.5", "ft", "4.3"};
constexpr StepDef kHSQ{"HSQ", "(12 * T) * (12 * T)", "in2", "4.3"};
constexpr StepDef kDBAR{"DBAR", "12 * T - CL", "in", "4.3"};
constexpr StepDef kDS{"DS", "DBAR - 0.375", "in", "4.3"};
constexpr StepDef kBETA{"BETA", "max(B, D) / min(B, D)", "", "4.3"};

}  // namespace

template <typename Rec>
SpreadGeometry FTGEOM(const Footing& f, float CL, float AC, float WSH, Rec& rec) {
  SpreadGeometry g;
  g.FAREA = f.B * f.D;
  rec.Put(kFAREA, g.FAREA, f.B, f.D);
  // For example, B = 6 and D = 4 give FAREA = 24, XIB = 72 and XID = 32 (ft4).
  g.XIB = g.FAREA * f.B * f.B / 12.0f;
  rec.Put(kXIB, g.XIB, g.FAREA, f.B);
  g.XID = g.FAREA * f.D * f.D / 12.0f;
  rec.Put(kXID, g.XID, g.FAREA, f.D);
  g.HD = f.D * 0.5f;
  rec.Put(kHD, g.HD, f.D);
  g.HB = f.B * 0.5f;
  rec.Put(kHB, g.HB, f.B);
  const Weights w = FootingWeights(g.FAREA, f.T, AC, WSH, rec);
  g.WF = w.WF;
  g.WQ = w.WQ;
  // DBAR first holds the full thickness in inches so that HSQ can be squared from it. Only then is
  // the cover subtracted, so moving that subtraction earlier would change HSQ.
  g.DBAR = kInPerFt * f.T;
  g.HSQ = g.DBAR * g.DBAR;
  rec.Put(kHSQ, g.HSQ, f.T);
  g.DBAR = g.DBAR - CL;
  rec.Put(kDBAR, g.DBAR, f.T, CL);
  g.DS = g.DBAR - HD0;
  rec.Put(kDS, g.DS, g.DBAR);
  g.BETA = PlanSideRatio(f.B, f.D);
  rec.Put(kBETA, g.BETA, f.B, f.D);
  return g;
}

template SpreadGeometry FTGEOM(const Footing&, float, float, float, NoSteps&);
template SpreadGeometry FTGEOM(const Footing&, float, float, float, StepRecorder&);

}  // namespace footing
