/*
 * Parses a one-line formula into a FormulaNode tree and writes the tree back as display text with
 * Unicode signs. Reader descends from sums through products and unary minus to numbers, names,
 * calls and bracketed groups, folding each operator chain to the left. Typeset walks the tree,
 * asking NeedsParentheses, which ranks operators by Level, whether each operand needs brackets,
 * and may put given values in place of names. The TypesetFormula overloads lead to the tree
 * version, which builds a fresh string.
 */
#include "steps/formula.h"

namespace footing {
namespace {

// A recursive-descent reader of the formula text. The formulas are the
// program's own, a line each: the depth of the recursion is that of their
// parentheses.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // Text left over after the outermost sum, or any failure on the way, makes the result a
  // default-constructed node, never a partial tree.
  FormulaNode Read() {
    FormulaNode node = Sum();
    Blanks();
    if (at_ != text_.size()) failed_ = true;
    return failed_ ? FormulaNode{} : node;
  }

 private:
  void Blanks() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }
  bool Take(char c) {
    Blanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  static FormulaNode Binary(FormulaNode::Kind kind, FormulaNode left, FormulaNode right) {
    FormulaNode node;
    node.kind = kind;
    node.operands.push_back(std::move(left));
    node.operands.push_back(std::move(right));
    return node;
  }

  // Looping instead of recursing on the right keeps subtraction left-associative: 8 - 3 - 1 reads
  // as (8 - 3) - 1.
  FormulaNode Sum() {
    FormulaNode node = Product();
    for (;;) {
      if (Take('+')) {
        node = Binary(FormulaNode::Kind::kAdd, std::move(node), Product());
      } else if (Take('-')) {
        node = Binary(FormulaNode::Kind::kSubtract, std::move(node), Product());
      } else {
        return node;
      }
    }
  }
  FormulaNode Product() {
    FormulaNode node = Unary();
    for (;;) {
      if (Take('*')) {
        node = Binary(FormulaNode::Kind::kMultiply, std::move(node), Unary());
      } else if (Take('/')) {
        node = Binary(FormulaNode::Kind::kDivide, std::move(node), Unary());
      } else {
        return node;
      }
    }
  }
  // Unary minus binds tighter than * and /, so -a*b is the product of (-a) and b.
  FormulaNode Unary() {
    if (!Take('-')) return Primary();
    FormulaNode node;
    node.kind = FormulaNode::Kind::kNegate;
    node.operands.push_back(Unary());
    return node;
  }
  FormulaNode Primary() {
    Blanks();
    if (Take('(')) {
      FormulaNode node = Sum();
      if (!Take(')')) failed_ = true;
      return node;
    }
    const size_t start = at_;
    FormulaNode node;
    // A number is any run of digits and dots, kept as text without checking its form.
    if (at_ < text_.size() && (IsDigit(text_[at_]) || text_[at_] == '.')) {
      while (at_ < text_.size() && (IsDigit(text_[at_]) || text_[at_] == '.')) ++at_;
      node.text = text_.substr(start, at_ - start);
      return node;
    }
    while (at_ < text_.size() && (IsLetter(text_[at_]) || IsDigit(text_[at_]))) ++at_;
    // Nothing readable here: the failure is marked and the character skipped so the reader still
    // moves forward.
    if (at_ == start) {
      failed_ = true;
      ++at_;
      return node;
    }
    node.text = text_.substr(start, at_ - start);
    if (!Take('(')) {
      node.kind = FormulaNode::Kind::kName;
      return node;
    }
    // A name followed by '(' is a call; each call needs at least one argument, so f() fails.
    node.kind = FormulaNode::Kind::kCall;
    do {
      node.operands.push_back(Sum());
    } while (Take(','));
    if (!Take(')')) failed_ = true;
    return node;
  }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
  }

  std::string_view text_;
  size_t at_ = 0;
  bool failed_ = false;
};

// The values put in for names, when a formula is written with them.
struct PutIn {
  std::span<const std::string_view> names;
  std::span<const std::string> values;
};

void Typeset(const FormulaNode& node, const PutIn& put, std::string* out);

void Operand(const FormulaNode& parent, size_t index, const PutIn& put, std::string* out) {
  const bool parentheses = NeedsParentheses(parent, index);
  if (parentheses) *out += '(';
  Typeset(parent.operands[index], put, out);
  if (parentheses) *out += ')';
}

// A name, or the value put in for it.
void NameOrValue(std::string_view name, const PutIn& put, std::string* out) {
  // The first matching name wins; a name without a value is written as itself. A negative value
  // gets a true minus sign and brackets, so a·b with b = -3 prints a·(−3).
  for (size_t i = 0; i < put.names.size() && i < put.values.size(); ++i) {
    if (put.names[i] != name) continue;
    const std::string& v = put.values[i];
    if (!v.empty() && v[0] == '-') {
      *out += "(\u2212";
      *out += v.substr(1);
      *out += ')';
    } else {
      *out += v;
    }
    return;
  }
  *out += name;
}

void Typeset(const FormulaNode& node, const PutIn& put, std::string* out) {
  using Kind = FormulaNode::Kind;
  switch (node.kind) {
    case Kind::kNumber:
      *out += node.text;
      return;
    case Kind::kName:
      NameOrValue(node.text, put, out);
      return;
    case Kind::kNegate:
      *out += "\u2212";
      Operand(node, 0, put, out);
      return;
    case Kind::kAdd:
    case Kind::kSubtract:
    case Kind::kMultiply:
    case Kind::kDivide: {
      // Indexed by the kind's distance from kAdd, so these four kinds must stay consecutive in
      // this order.
      static const char* const kSigns[] = {" + ", " \u2212 ", "\u00b7", " / "};
      Operand(node, 0, put, out);
      *out += kSigns[static_cast<int>(node.kind) - static_cast<int>(Kind::kAdd)];
      Operand(node, 1, put, out);
      return;
    }
    case Kind::kCall:
      break;
  }
  // abs prints as bars, sqrt as a root sign; call arguments are never bracketed.
  const bool abs = node.text == "abs";
  const bool root = node.text == "sqrt";
  if (abs) {
    *out += '|';
  } else {
    *out += root ? std::string("\u221a") : std::string(node.text);
    *out += '(';
  }
  for (size_t i = 0; i < node.operands.size(); ++i) {
    if (i > 0) *out += ", ";
    Typeset(node.operands[i], put, out);
  }
  *out += abs ? '|' : ')';
}

}  // namespace

// Literals, names, calls and negations rank 3, above any binary operator.
int FormulaNode::Level() const {
  switch (kind) {
    case Kind::kAdd:
    case Kind::kSubtract:
      return 1;
    case Kind::kMultiply:
    case Kind::kDivide:
      return 2;
    default:
      return 3;
  }
}

FormulaNode ParseFormula(std::string_view formula) { return Reader(formula).Read(); }

// A lower-ranked operand is always bracketed, an equal-ranked one only on the right, since chains
// fold to the left: Subtract(a, Subtract(b, c)) prints a − (b − c), while Subtract(Subtract(a, b),
// c) prints a − b − c.
bool NeedsParentheses(const FormulaNode& parent, size_t index) {
  const FormulaNode& child = parent.operands[index];
  if (parent.kind == FormulaNode::Kind::kCall) return false;
  if (parent.kind == FormulaNode::Kind::kNegate) return child.Level() < 3;
  if (child.Level() < parent.Level()) return true;
  return index == 1 && child.Level() == parent.Level();
}

std::string TypesetFormula(std::string_view formula) { return TypesetFormula(formula, {}, {}); }

std::string TypesetFormula(std::string_view formula, std::span<const std::string_view> names,
                           std::span<const std::string> values) {
  return TypesetFormula(ParseFormula(formula), names, values);
}

std::string TypesetFormula(const FormulaNode& tree, std::span<const std::string_view> names,
                           std::span<const std::string> values) {
  std::string out;
  Typeset(tree, PutIn{names, values}, &out);
  return out;
}

}  // namespace footing
