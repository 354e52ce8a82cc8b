#include "steps/formula.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "steps/step.h"

namespace footing {
namespace {

// A formula is set as a calculation sheet writes it, with exactly the
// parentheses its order of evaluation needs: operators of one level group
// from the left, so a right operand of its own level keeps them.
TEST(Formula, TypesetKeepsTheOrderOfEvaluation) {
  const struct {
    const char* formula;
    const char* typeset;
  } kCases[] = {
      {"(S0 + KB * HB) + KD * HD", "S0 + KB\u00b7HB + KD\u00b7HD"},
      {"QP - (QL - QT)", "QP \u2212 (QL \u2212 QT)"},
      {"A / (B * C)", "A / (B\u00b7C)"},
      {"(A / B) * C", "A / B\u00b7C"},
      {"-(Y0 * 0.5)", "\u2212(Y0\u00b70.5)"},
      {"abs(ML + T * VL)", "|ML + T\u00b7VL|"},
      {"sqrt(0.7225 - 1.7 * Q)", "\u221a(0.7225 \u2212 1.7\u00b7Q)"},
      {"max(AS, min(1.333333 * AS, AS1))", "max(AS, min(1.333333\u00b7AS, AS1))"},
      {"12 * T - CL", "12\u00b7T \u2212 CL"},
  };
  for (const auto& c : kCases) EXPECT_EQ(TypesetFormula(c.formula), c.typeset) << c.formula;
}

// The values put in for the names: a negative one in parentheses, so that
// "a - -3" reads "a − (−3)"; a name without a value stays a name.
TEST(Formula, ValuesPutIn) {
  const std::vector<std::string_view> names = {"P", "WF", "NP"};
  const std::vector<std::string> values = {"900", "-93.465", "18"};
  EXPECT_EQ(TypesetFormula("(P + WF) / NP", names, values), "(900 + (\u221293.465)) / 18");
  EXPECT_EQ(TypesetFormula("P - WF * X", names, values), "900 \u2212 (\u221293.465)\u00b7X");
}

// The names a StepDef takes as inputs, in the order they first appear, the
// functions and numbers left out: the order the recorder's values follow.
TEST(Formula, StepInputsInOrderOfAppearance) {
  static constexpr StepDef kDef{"AS", "(0.85 - sqrt(0.7225 - 1.7 * Q)) * 12 * DS * FPC / FY * Q",
                                "in2/ft", "9.2"};
  const std::vector<std::string_view> expected = {"Q", "DS", "FPC", "FY"};
  const auto inputs = kDef.inputs();
  EXPECT_EQ(std::vector<std::string_view>(inputs.begin(), inputs.end()), expected);
  static constexpr StepDef kGiven{"P", "", "kips", "4.2"};
  EXPECT_TRUE(kGiven.given());
  EXPECT_TRUE(kGiven.inputs().empty());
}

// A step handed another number of values than its formula names is caught.
TEST(Formula, RecorderNotesAMismatchedStep) {
  static constexpr StepDef kDef{"PT", "P + WF", "kips", "4.2"};
  StepRecorder rec;
  rec.Put(kDef, 3.0f, 1.0f, 2.0f);
  EXPECT_FALSE(rec.mismatched());
  rec.Put(kDef, 3.0f, 1.0f);
  EXPECT_TRUE(rec.mismatched());
  EXPECT_EQ(rec.Take().size(), 2u);
  EXPECT_TRUE(rec.steps().empty());
}

}  // namespace
}  // namespace footing
