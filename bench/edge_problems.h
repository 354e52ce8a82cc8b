// Problems at the limits of the method, for the `edge` profile of the deck
// generator.
//
// Each problem starts from one of the realistic mix (realistic_problems.h)
// and is then taken to one limit, chosen at random from the kinds below;
// its title names the kind. Every line stays readable: no field holds text
// the program cannot read as a number, so the whole deck runs.
//
//   side ratios     R B/D + R D/B exactly 2.00 (now and then 1.99); a design
//                   whose B/D or D/B reaches its limit exactly on a step
//   design steps    DB or DD zero, or negative with the other positive
//   resultant       ML/PT or MT/PT exactly half the side, or a tenth of a
//                   kip-ft inside or outside it; exactly a sixth, or a
//                   twelfth about both axes at once, where P3 is zero at
//                   full contact
//   loads           net uplift (PS negative), all loads zero or blank,
//                   99,999 kips and kip-ft
//   thin footings   T below the cover of the bars (and below DPL)
//   round columns   BC blank, DC from a hundredth of a foot to wider than
//                   the footing, or blank too
//   piles           NP from 0 to 30 in turn; every pattern from 4 to 25 in
//                   turn in investigations
//   options         S from 0 to 9 in turn, both footings
//   load groups     1 to 5, A, blank and other characters
//   load cases      exactly 25 (now and then 26)
//   defaults        every field with a default left blank
//   zero, negative  one to three fields zero or negative
//   number forms    numbers with exponents (1.5E2, 1.5D2); every field of a
//                   line filled to its last column, without a blank
//
// The modes go round I/D x S/L problem by problem, so all four combinations
// appear evenly; kinds that only mean something in a design keep D.

#ifndef FOOTING_BENCH_EDGE_PROBLEMS_H_
#define FOOTING_BENCH_EDGE_PROBLEMS_H_

#include "deck_lines.h"
#include "random_draws.h"

namespace footing::bench {

class EdgeProblems {
 public:
  explicit EdgeProblems(Draws& draws) : g_(draws) {}

  // The next problem; the caller numbers it.
  Problem Next();

 private:
  enum class Need { kAny, kYes, kNo };
  struct Kind {
    const char* title;
    Need pile, design;
    int load_cases;  // 0: as the mix draws them
    int weight;      // chances against the other kinds
    void (EdgeProblems::*make)(Problem&);
  };
  // A kind at random, by weight.
  const Kind& PickKind();
  static const Kind kKinds[];

  void SideRatiosSumToTwo(Problem& p);
  void SideRatioReachedOnAStep(Problem& p);
  void ZeroDesignStep(Problem& p);
  void NegativeDesignStep(Problem& p);
  void ResultantOnTheEdge(Problem& p);
  void ResultantAtTheKernLimit(Problem& p);
  void NetUplift(Problem& p);
  void ZeroLoads(Problem& p);
  void ExtremeLoads(Problem& p);
  void ThinFooting(Problem& p);
  void RoundColumn(Problem& p);
  void PileCountInTurn(Problem& p);
  void EveryPilePattern(Problem& p);
  void OptionDigitInTurn(Problem& p);
  void EveryGroupCode(Problem& p);
  void MostLoadCases(Problem& p);
  void BlankDefaults(Problem& p);
  void ZeroOrNegativeFields(Problem& p);
  void NumbersWithExponents(Problem& p);
  void FieldsFilledToTheLastColumn(Problem& p);

  void WideRatiosOrNot(Problem& p);
  // A spread footing whose weight WF is known exactly, so that the total
  // load PT = P + WF is too. Sets the plan and returns WF in tenths of a kip.
  int64_t ExactWeightPlan(Problem& p);

  Draws& g_;
  std::string detail_;   // the title's account of the chosen limit
  int count_ = 0;        // problems made
  int piles_turn_ = 0;   // NP of the next pile-count problem, counting from 0
  int pattern_turn_ = 0; // next pattern of the every-pattern problems
  int option_turn_ = 0;  // next S digit
};

}  // namespace footing::bench

#endif  // FOOTING_BENCH_EDGE_PROBLEMS_H_
