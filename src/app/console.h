// The console of the program. The file-name dialogue runs on the terminal
// itself (/dev/tty), whatever the standard streams are redirected to; a
// process with no controlling terminal (a batch job, CI) holds the dialogue
// on standard input and output instead. In the dialogue the overwrite
// question and the console messages go to standard output.
//
// When the names come from the command line there is no dialogue, and
// standard output may be the report itself or a file the user collects
// output in: the question and the messages go to standard error. The answer
// is read from standard input in both forms.

#ifndef FOOTING_APP_CONSOLE_H_
#define FOOTING_APP_CONSOLE_H_

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "fields/layout.h"

namespace footing {

class Console {
 public:
  enum class Form { kDialogue, kCommandLine };

  explicit Console(Form form);
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // A prompt on the dialogue channel, the cursor left behind it.
  void Prompt(const Layout& prompt);
  // One line from the dialogue channel; nullopt at the end of its input.
  std::optional<std::string> ReadDialogueLine();

  // A free-form message (on standard output in the dialogue, on standard
  // error in the command-line form): a blank, the text, a line end.
  void Message(std::string_view text);
  // One line from standard input; nullopt at its end.
  std::optional<std::string> ReadAnswerLine();

 private:
  FILE* dialogue_in_;
  FILE* dialogue_out_;
  FILE* messages_;
  bool own_terminal_ = false;
};

}  // namespace footing

#endif  // FOOTING_APP_CONSOLE_H_
