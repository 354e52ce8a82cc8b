// Bottom reinforcement of the footing in both directions.
//
// The direction whose governing moment, divided by its group factor, is the
// larger (the longitudinal one on a tie) is designed first and lies in the
// lower layer; the other lies on it, its depth less the diameter of the
// lower bars. For each direction the steel area per foot is found (service
// load: cracked elastic section with the steel at FSD, neutral axis by
// Newton's method; load factor: rectangular stress block with the minimum
// steel rule), then the smallest bar size from 4 to 11 whose spacing, cut to
// eighths of an inch, is at least its size number in inches; a spacing over
// 18 in is replaced by about 18 in. Since the depth depends on the bar, the
// design starts from a half-diameter of HD0 and is repeated until the bar
// keeps the half-diameter assumed.
//
// A direction with no bending demand (a design moment of zero or below) gets
// a cleared result: no bars, no area, no capacities, and the depth it was
// given. So does one that cannot be designed: the section has no effective
// depth below the cover, or (load-factor method) no amount of steel carries
// the moment; its result notes why.

#ifndef FOOTING_SECTION_REINF_H_
#define FOOTING_SECTION_REINF_H_

#include <cstdint>

#include "loads/govern.h"
#include "section/capacity.h"

namespace footing {

// Bar table by size number 2 to 11: diameter (in) and area (in2).
constexpr float DIA[12] = {0.0f, 0.0f, 0.25f, 0.375f, 0.5f, 0.625f,
                           0.75f, 0.875f, 1.0f, 1.128f, 1.27f, 1.41f};
constexpr float AREA[12] = {0.0f, 0.0f, 0.05f, 0.11f, 0.2f, 0.31f,
                            0.44f, 0.6f, 0.79f, 1.0f, 1.27f, 1.56f};

constexpr Word kLong = Word::Of("LONG");  // bars across D, moment ML
constexpr Word kTran = Word::Of("TRAN");  // bars across B, moment MT

// Why a direction with a design moment has a cleared result.
enum class SectionNote : uint8_t {
  kNone,
  kNoDepth,      // the thickness leaves no effective depth below the cover
  kCannotCarry,  // no amount of steel carries the design moment (load-factor method)
};

// The design of one direction: a result row of the results table.
struct DirectionResult {
  float AS = 0;     // required steel per foot of width, in2/ft
  float SPAC = 0;   // bar spacing, in
  float MTCAP = 0, VBCAP = 0, VPCAP = 0;  // capacities with the steel provided
  float DS = 0;     // effective depth, in
  float FCACT = 0;  // concrete stress under the design moment (service load), ksi
  int32_t NBAR = 0;   // bars across the footing
  int32_t NSIZE = 0;  // bar size number (0: no bars)
  Word direction;     // kLong or kTran
  SectionNote note = SectionNote::kNone;
  bool given = false;  // the bars are an existing footing's, not designed
  // The shear capacities of the layer's concrete section, which do not
  // depend on its bars: VBCAP and VPCAP when it has bars; without bars
  // (the report then prints zeros), those of its section at the depth a
  // design of it starts from, DBAR less the half bar HD0 (none without
  // depth below the cover). The checks hold the shears to these.
  float VBSEC = 0, VPSEC = 0;
};

// The two layers of the bottom mat.
struct Reinforcement {
  DirectionResult lower;  // designed first: the BOT. line
  DirectionResult upper;  // on the lower bars: the TOP line
};

// The depths of the final footing's section, in: DBAR to the underside of
// the bars, DS the effective depth before a bar is chosen, HSQ the section
// thickness squared (in2); BETA its longer side over its shorter one.
struct SectionDepths {
  float DBAR = 0, DS = 0, HSQ = 0, BETA = 0;
};

// The width (in) over which the bars spread across footing side L (ft)
// are spaced.
float SpacedWidth(float L);

// Sizes of the bar table that the bars of an existing footing may have.
constexpr int32_t kSmallestTableBar = 2;
constexpr int32_t kLargestTableBar = 11;

// One direction of the bars line as given (problem/problem.h): the size,
// the number of bars across the footing and their spacing (in). A number
// given is taken as it is, its spacing as a design would print it (W/NBAR
// cut to eighths, 0 for fewer than two bars); a spacing given is taken as
// it is, with as many bars as whole spacings fit in W.
struct GivenBars {
  bool given = false;  // one of its three fields is not blank
  int32_t NSIZE = 0, NBAR = 0;
  float SPAC = 0;
};
// `direction`: kLong or kTran; L the footing side (ft) across which the
// bars are spread, D for LONG and B for TRAN.
GivenBars GivenOf(const BarsData& bars, Word direction, float L);
// The bars are in the table, and a number or a spacing (not both) is given.
bool InTable(int32_t NSIZE);

// Designs both directions from the governing-load table. B and D are the
// final plan (ft); VPD the punching stress the driver's last factored
// evaluation set (load-factor method; the service-load method sets its own).
//
// `given`: the bars of an existing footing (an investigation's bars line),
// or nullptr. With them the lower layer is the direction the line names;
// a direction given bars keeps them, and its capacities are those of its
// bars at their own depth, by the routines and the design stresses of a
// designed direction (AS and FC too: the required steel and the concrete
// stress a design computes at that depth). A direction the line leaves out
// is designed in its layer as without the line: the upper layer on the
// lower bars, given or designed.
Reinforcement REINF(const GoverningTable& TBL, float B, float D, const SectionDepths& depths,
                    const DesignValues& v, float VPD, const BarsData* given = nullptr);

// The row of a direction given bars: M its design moment (kip-ft per ft),
// L and DBAR as for DESDIR.
DirectionResult GIVDIR(const GivenBars& bars, float M, float L, float DBAR, float HSQ,
                       const DesignValues& v, const DesignStresses& d);

// Designs one direction: M the design moment (kip-ft per ft), L the footing
// dimension (ft) across which its bars are spread, DBAR the depth to the
// underside of this layer (in), DS the effective depth the result keeps
// when there is no moment.
DirectionResult DESDIR(float M, float L, float DBAR, float DS, float HSQ, const DesignValues& v,
                       const DesignStresses& d);

// The bar choice for a total steel area ASTOT (in2) spread over W inches.
struct Bars {
  int32_t NBAR = 0, NSIZE = 0;
  float SPAC = 0;
};
Bars ChooseBars(float ASTOT, float W);

}  // namespace footing

#endif  // FOOTING_SECTION_REINF_H_
