// The web page's form for one problem, and its way to the deck lines. The
// form holds a JSON problem (deck/json_problem.h) whose numbers are the
// texts typed into its fields, every key present:
//
//   {"problem": "201", "title": "ABUTMENT FOOTING", "kind": "spread",
//    "mode": "design", "method": "load-factor", "N": "", "FPC": "3.5", ...,
//    "NP": "", "S": "", ..., "loads": [{"group": "1", "id": "DL",
//    "PS": "300", "MTS": "", ...}, ...]}
//
// An empty text is a blank deck field (zero, which takes the field's
// default where it has one). A number is typed as a number is written
// anywhere else, never with implied decimals: "3" is 3 ksi. The codes
// (kind, mode, method, the load group, the option S) are chosen from
// lists, so a lower-case letter cannot slip in and turn a design into an
// investigation.
//
// The form becomes deck lines as a JSON problem file does: ProblemFromJson,
// then the deck writer (deck/deck_writer.h). Each field is then marked
// with what is wrong with it, in the program's own words: a text that is
// not a number, a value whose columns cannot hold it or that is rounded to
// fit them (the deck writer's words), and the findings of `footing check`
// on the lines written (a value outside the range an engineer would use, a
// data error, an odd code), so the page says exactly what the check would.

#ifndef FOOTING_WEB_WEB_FORM_H_
#define FOOTING_WEB_WEB_FORM_H_

#include <string>
#include <string_view>
#include <vector>

#include "check/finding.h"
#include "deck/catalogue.h"
#include "problem/problem.h"

namespace footing {

// One choice of a list: the value the form holds, and the text shown.
struct FormChoice {
  std::string value;
  std::string text;
};

// A field of the form, described from the field catalogue.
struct FormField {
  std::string key;         // the form's key ("FPC", "mode", "group", ...)
  const DeckField* field;  // the catalogue's description
  bool load = false;       // a column of the load-case table
  std::vector<FormChoice> choices;  // a list field's choices; empty for a typed field
  int width = 0;           // the characters its columns hold (text and numbers)
};

// Every field of the form: the header, the design data, the footing data
// and a load case, in deck order. The line identifiers, the deck code and
// NLC (the number of rows of the load-case table) are not fields.
const std::vector<FormField>& FormFields();

// What is wrong with a field of the form, or with the problem as a whole.
struct FormMark {
  std::string key;  // the field; empty for the problem as a whole
  int load = 0;     // the load case (from 1) of a load-case field; 0 otherwise
  Severity severity = Severity::kError;
  std::string message;
};

struct FormLines {
  bool ok = false;        // `lines` hold the whole problem
  std::string lines;      // its deck lines, each ended by a line feed
  std::vector<FormMark> marks;  // in field order
  std::vector<std::string> idle;  // keys of the fields that do not matter to it
};

// The deck lines of the problem in the form (JSON text, as above). A form
// with an error of its own (a text that is not a number, a value its
// columns cannot hold, a character that has no byte) has no lines; one
// whose check finds an error (a data error) has its lines, which run into
// the report's message as the deck would.
FormLines LinesOfForm(std::string_view form);

// The form of a problem read from a deck that has a JSON form (see
// WhyNoJsonForm): its numbers as the shortest texts that read back to
// them. JSON text.
std::string FormOf(const Problem& problem);

// A problem of a deck, for the page's list: where it starts, its number and
// title, and its form, or why it has none (deck/json_problem.h,
// WhyNoJsonForm: a problem cut short, or of a footing type that is neither
// S nor P, stays in the deck as it is).
struct DeckForm {
  int line = 0;       // of its header, from 1
  std::string label;  // its number as the deck has it, blanks dropped
  std::string title;  // its title, trailing blanks dropped
  std::string form;   // its form (JSON text); empty when it has none
  std::string why;    // why it has none; empty when it has one
};

// The problems of the deck `deck` (its bytes), in deck order, as the run
// reads them; *error holds the reader's diagnostic when the deck cannot be
// read on (a field that is not a number), the problems before it kept.
// With a `focus` above 0 only the focus-th problem (from 1) has its form
// made, the one the page shows: a deck of thousands of problems is listed
// without making thousands of forms.
std::vector<DeckForm> FormsOfDeck(std::string_view deck, const std::string& deck_name,
                                  std::string* error, int focus = 0);

// A number as the form takes it: blanks around it dropped, a sign, digits
// with at most one decimal point, an exponent with E or D. False for any
// other text.
bool FormNumber(std::string_view text, float* value);

}  // namespace footing

#endif  // FOOTING_WEB_WEB_FORM_H_
