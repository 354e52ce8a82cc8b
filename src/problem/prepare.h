// From the problem as read to the values the method works with: the codes
// resolved, the defaults filled in (and recorded, so that they can be
// shown), the checks of the footing data, the round column turned into its
// square, the 90-degree exchange, and the values derived from the input.
//
// Defaults of the design data, in this order, each taken when the field is
// zero or negative: FPC 3.0 ksi; FC 0.4 FPC; FY 40.0 ksi; FS 20.0 ksi;
// N = 29000 / Ec with Ec = 57619.03 sqrt(1000 FPC) / 1000 ksi; WTS 0.11 kcf;
// CL 3.0 in; PSMIN 2.5 ft; PSMAX 5.0 ft; CP 1.25 ft; DPL 1.0 ft. ASP, P1 MAX
// and P3 MIN have none.
//
// The data rules a problem must keep before it is prepared are the deck's
// (deck/data_rules.h).

#ifndef FOOTING_PROBLEM_PREPARE_H_
#define FOOTING_PROBLEM_PREPARE_H_

#include <array>
#include <cstdint>
#include <string_view>

#include "problem/problem.h"
#include "steps/step.h"

namespace footing {

enum class Mode : uint8_t { kInvestigate, kDesign };
enum class Method : uint8_t { kLoadFactor, kServiceLoad };
enum class FootingType : uint8_t { kSpread, kPile, kOther };

// Design-data fields that take a default when zero or negative (the field
// catalogue, deck/catalogue.h, says which field takes which).
enum class DefaultField : uint8_t { N, FPC, FY, FC, FS, WTS, CL, CP, PSMIN, PSMAX, DPL };
constexpr int kDefaultFields = 11;

// The design data as the method uses them.
struct DesignValues {
  Mode mode = Mode::kInvestigate;
  Method method = Method::kLoadFactor;
  float N = 0, FPC = 0, FY = 0, FC = 0, FS = 0, WTS = 0, ASP = 0, CL = 0, CP = 0;
  float PSMIN = 0, PSMAX = 0, DPL = 0, P1MAX = 0, P3MIN = 0;

  // Derived.
  float SQFC = 0;  // sqrt(f'c) in ksi units: sqrt(1000 FPC) / 1000
  float VC = 0;    // allowable beam-shear stress of the service-load method before the group factor, ksi
  float ASMF = 0;  // service load: trial steel per inch of depth; load factor: minimum-steel coefficient
  float RMAX = 0;  // largest steel ratio, 0.75 of balanced

  uint32_t defaulted = 0;  // one bit per DefaultField that took its default

  bool is_design() const { return mode == Mode::kDesign; }
  bool is_service_load() const { return method == Method::kServiceLoad; }
  bool Defaulted(DefaultField f) const { return defaulted >> static_cast<int>(f) & 1u; }
  // The codes as the DESIGN DATA echo prints them.
  Word IDMODE() const { return is_design() ? kWordD : kWordI; }
  Word SLMODE() const { return is_service_load() ? kWordS : kWordL; }
};

// The column on the footing, a round one already turned into the square of
// equal area. Feet and square feet.
struct Column {
  float BC = 0, DC = 0;    // sides along B and along D
  float AC = 0;            // area
  float HBC = 0, HDC = 0;  // half sides
};

// The footing as a driver sizes it: plan and thickness (ft), and for a pile
// footing the number of piles and the unit distances of the pattern (ft).
struct Footing {
  float B = 0, D = 0, T = 0;
  int32_t NP = 0;
  float BP = 0, DP = 0;
};

// The problem as the drivers work with it.
struct MethodValues {
  DesignValues design;
  FootingType type = FootingType::kSpread;
  int32_t NLC = 0;
  float B = 0, D = 0, T = 0;  // starting (design) or given (investigation) size, ft
  Column column;              // exchanged when rotated
  float HS = 0;
  int32_t NP = 0, S = 0;      // NP at least 4 for a pile footing
  float BP = 0, DP = 0, DB = 0, DD = 0, DT = 0, RBD = 0, RDB = 0;
  std::array<LoadCase, kMaxLoadCases> loads;  // T and L exchanged when rotated

  // Derived.
  float BMIN = 0, DMIN = 0;  // B and D as read: least plan of a designed pile footing
  float WSH = 0;             // pressure of the soil cover, ksf

  bool round_column = false;  // BC was blank: DC was a diameter
  bool piles_raised = false;  // fewer than 4 piles read: 4 are used

  bool rotated() const { return S == 2; }
  Footing start() const { return {B, D, T, NP, BP, DP}; }
  bool is_design() const { return design.is_design(); }
  bool is_service_load() const { return design.is_service_load(); }
};

DesignValues PrepareDesign(const DesignData& in);

// The kind of footing of a type letter: only an upper-case S or P selects
// one; any other letter is read and echoed, not analysed.
FootingType TypeOf(const Word& SPTYPE);

// The values of a problem read to its end (ReadEnd::kReady).
MethodValues Prepare(const Problem& problem);

// The parts of the preparation a derivation shows, each with its steps in
// `rec` (steps/step.h):
// N = 29000 / Ec, the modular ratio a design-data line leaves blank, of FPC;
template <typename Rec>
float ModularRatio(float FPC, Rec& rec);
// SQFC, VC, ASMF and RMAX of the design data;
template <typename Rec>
void DeriveDesignValues(DesignValues& v, Rec& rec);
// the square of equal area of a round column of diameter DC;
template <typename Rec>
void RoundColumn(Column& c, Rec& rec);
// AC, HBC and HDC of a column of sides BC and DC.
template <typename Rec>
void ColumnValues(Column& c, Rec& rec);

}  // namespace footing

#endif  // FOOTING_PROBLEM_PREPARE_H_
