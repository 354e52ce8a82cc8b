// A formula of a step (steps/step.h) read into a tree, for writing it as a
// calculation sheet sets it: products with a centred dot, a true minus
// sign, quotients as fractions, roots under their bar, the values of the
// names put in.
//
// The syntax is that of StepDef: numbers, names, + - * /, unary minus,
// parentheses, and calls of sqrt, min, max, abs, ceil and trunc; * and /
// bind tighter than + and -, and operators of one level group from the
// left, as in C++. The tree keeps that grouping: a writer puts parentheses
// back where an operand binds less tightly than its operator, or groups to
// the right of one of its own level, so that the order of evaluation shows.

#ifndef FOOTING_STEPS_FORMULA_H_
#define FOOTING_STEPS_FORMULA_H_

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace footing {

struct FormulaNode {
  enum class Kind : uint8_t { kNumber, kName, kNegate, kAdd, kSubtract, kMultiply, kDivide, kCall };
  Kind kind = Kind::kNumber;
  std::string_view text;  // the number, the name, or the function called
  std::vector<FormulaNode> operands;

  // How tightly the node binds: sums 1, products 2, the rest 3.
  int Level() const;
};

// The tree of a formula; a number 0 for text outside the syntax, which no
// StepDef compiles with.
FormulaNode ParseFormula(std::string_view formula);

// Whether an operand of `parent` (the `index`-th) is written in
// parentheses: it binds less tightly than its parent, or it stands to the
// right of an operator of its own level.
bool NeedsParentheses(const FormulaNode& parent, size_t index);

// The formula as plain text set for reading: "(M1·IVV − M2·IUV) / DET",
// "√(2·DS·r + r·r) − r", "|ML + T·VL|".
std::string TypesetFormula(std::string_view formula);

// The same with the values put in: each name of `names` written as the text
// of `values` at the same index (a negative value in parentheses, with a
// true minus sign): "(161.25·4.1667 − 0·0) / 57.87". A name not among them
// stays a name.
std::string TypesetFormula(std::string_view formula, std::span<const std::string_view> names,
                           std::span<const std::string> values);
// The same from the formula's tree (ParseFormula), for a writer that sets
// one formula many times.
std::string TypesetFormula(const FormulaNode& tree, std::span<const std::string_view> names,
                           std::span<const std::string> values);

}  // namespace footing

#endif  // FOOTING_STEPS_FORMULA_H_
