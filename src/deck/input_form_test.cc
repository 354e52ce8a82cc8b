#include "deck/input_form.h"

#include <gtest/gtest.h>

#include <string>

namespace footing {
namespace {

// Hands out its text a few bytes at a time, as a pipe or a terminal may.
class Trickle final : public ByteSource {
 public:
  explicit Trickle(std::string text) : text_(std::move(text)) {}
  long Read(char* buf, size_t n) override {
    const size_t k = std::min({n, text_.size() - pos_, size_t{3}});
    std::copy(text_.begin() + static_cast<long>(pos_), text_.begin() + static_cast<long>(pos_ + k),
              buf);
    pos_ += k;
    return static_cast<long>(k);
  }

 private:
  std::string text_;
  size_t pos_ = 0;
};

std::string Drain(ByteSource* source) {
  std::string all;
  char buf[7];
  for (long n; (n = source->Read(buf, sizeof buf)) > 0;) all.append(buf, static_cast<size_t>(n));
  return all;
}

// The form, and the bytes handed out: the input's own, without a UTF-8
// byte-order mark.
TEST(FormSniffer, ToldByTheFirstByteThatIsNotBlank) {
  // Blanks beyond any bound, on one line and on many.
  const std::string long_line(3 * FormSniffer::kKeptLine + 5, ' ');
  std::string many_lines;
  for (int i = 0; i < 20000; ++i) many_lines += " \t\r\n";
  const struct {
    std::string text;
    InputForm form;
    bool mark;
    std::string out;  // handed out, when not the text itself
  } kCases[] = {
      {"*K72 201ABUTMENT\n", InputForm::kDeck, false, ""},
      {"", InputForm::kDeck, false, ""},
      {"\n\n  \n", InputForm::kDeck, false, ""},
      {"A STRAY LINE\n[", InputForm::kDeck, false, ""},
      {"[{\"kind\": \"pile\"}]", InputForm::kJson, false, ""},
      {" \r\n\t {\"kind\": \"pile\"}\n", InputForm::kJson, false, ""},
      {"\xEF\xBB\xBF[]", InputForm::kJson, true, "[]"},  // after a byte-order mark
      {"\xEF\xBB", InputForm::kDeck, false, ""},       // the start of one, and the end
      {"\xEF\xBB\xBF*K72", InputForm::kDeck, true, "*K72"},
      {long_line + "{}", InputForm::kJson, false, ""},  // the columns counted the same
      {"  X\n" + many_lines + "  {}", InputForm::kDeck, false, ""},
      // Beyond the bound, the first line kept, the lines between empty, the
      // last kept.
      {"\t\r\n" + many_lines + " \t{}", InputForm::kJson, false,
       "\t\r\n" + std::string(20000, '\n') + " \t{}"},
      {"\xFF\xFE[\0{\0", InputForm::kUtf16, false, ""},  // byte-order marks of UTF-16
      {"\xFE\xFF\0[\0{", InputForm::kUtf16, false, ""},
      {std::string("*\0K\0", 4), InputForm::kUtf16, false, ""},  // or zero bytes beside ASCII
      {std::string("\0[\0{", 4), InputForm::kUtf16, false, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text.substr(0, 20));
    Trickle source(c.text);
    FormSniffer sniffer(&source);
    EXPECT_EQ(sniffer.form(), c.form);
    EXPECT_EQ(sniffer.byte_order_mark(), c.mark);
    if (c.form == InputForm::kUtf16) continue;
    EXPECT_EQ(Drain(&sniffer), c.out.empty() ? c.text : c.out);
  }
}

TEST(ProblemInput, EitherFormGivesItsProblems) {
  const std::string deck =
      "*K72   1DECK\n1IS                        0.12  4.0\n"
      "2S 1 10.0  8.0  2.0  2.0  2.0  3.0\n31DL    200.0               100.0\n";
  const std::string json =
      R"({"problem": 1, "title": "DECK", "kind": "spread", "mode": "investigate",
          "method": "service-load", "WTS": 0.12, "ASP": 4, "B": 10, "D": 8, "T": 2, "BC": 2,
          "DC": 2, "HS": 3, "loads": [{"group": "1", "id": "DL", "PS": 200, "MLS": 100}]})";
  const struct {
    const std::string& text;
    InputForm form;
  } kCases[] = {{deck, InputForm::kDeck}, {json, InputForm::kJson}};
  for (const auto& [text, form] : kCases) {
    MemorySource source(text);
    ProblemInput input(&source, "input", nullptr);
    EXPECT_EQ(input.form(), form);
    Problem p;
    DeckMessage m;
    ASSERT_EQ(input.problems().Next(&p, &m), ProblemSource::Event::kProblem);
    EXPECT_EQ(p.end, ReadEnd::kReady);
    EXPECT_EQ(p.PROBNO.view(), "   1");
    EXPECT_EQ(p.footing.B, 10.0f);
    EXPECT_EQ(p.loads[0].service.ML, 100.0f);
    EXPECT_EQ(input.problems().Next(&p, &m), ProblemSource::Event::kEnd);
  }
}

}  // namespace
}  // namespace footing
