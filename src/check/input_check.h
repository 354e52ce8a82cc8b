// `footing check` on an input of either form (deck/input_form.h), told
// apart by its content as a run tells it.
//
// A deck is checked line by line (check/deck_check.h). A JSON problem file
// is checked problem by problem, each as the run takes it: a problem with a
// fault of its own (a field misspelt, a value of the wrong type or too
// wide for its columns, a key given twice) is left out by the run, and each
// fault is an error; a value rounded to fit its columns is a warning; the
// rest is the check of the deck lines the problem runs as, its findings
// placed by the problem (its place in the file and its number) and the
// field's key, not by deck columns:
//
//   loads.json:14: problem 3 ("201") "FPC": warning: FPC 15 ksi is outside 2 to 12 ksi, ...
//
// Besides: a UTF-8 byte-order mark at the start (passed over, as a run
// passes it) is a note; a file in UTF-16 is an error; a JSON problem file
// that stops being JSON is an error where it stops.

#ifndef FOOTING_CHECK_INPUT_CHECK_H_
#define FOOTING_CHECK_INPUT_CHECK_H_

#include <string>

#include "check/deck_check.h"
#include "deck/input_form.h"
#include "fields/line_reader.h"

namespace footing {

struct InputCheck : DeckCheck {
  InputForm form = InputForm::kDeck;
  // Why the input has no problem, in its own terms, when it has none.
  std::string none;
};

// Checks the input named `name`; the findings of each problem reach `sink`
// in order, the notes only when asked for.
InputCheck CheckInput(ByteSource* source, const std::string& name, const FindingSink& sink,
                      bool notes);

}  // namespace footing

#endif  // FOOTING_CHECK_INPUT_CHECK_H_
