// The console of the program. The file-name dialogue runs on the terminal
// itself (/dev/tty), whatever the standard streams are redirected to; a
// process with no controlling terminal (a batch job, CI) holds the dialogue
// on standard input and output instead. The overwrite question, its answer
// and the console messages always use standard input and output.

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
  Console();
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // A prompt on the dialogue channel, the cursor left behind it.
  void Prompt(const Layout& prompt);
  // One line from the dialogue channel; nullopt at the end of its input.
  std::optional<std::string> ReadDialogueLine();

  // A free-form message on standard output: a blank, the text, a line end.
  void Message(std::string_view text);
  // One line from standard input; nullopt at its end.
  std::optional<std::string> ReadAnswerLine();

 private:
  FILE* dialogue_in_;
  FILE* dialogue_out_;
  bool own_terminal_ = false;
};

}  // namespace footing

#endif  // FOOTING_APP_CONSOLE_H_
