#include "app/console.h"

#include <unistd.h>

#include "fields/line.h"
#include "os/files.h"

namespace footing {
namespace {

// Keeps the first characters of a console line: no answer needs more.
constexpr size_t kKeptCharacters = 4096;

std::optional<std::string> ReadLine(FILE* in) {
  std::string line;
  int c;
  bool any = false;
  while ((c = std::fgetc(in)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (line.size() < kKeptCharacters) line.push_back(static_cast<char>(c));
  }
  if (!any) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

Console::Console(Form form)
    : dialogue_in_(stdin),
      dialogue_out_(stdout),
      messages_(form == Form::kDialogue ? stdout : stderr) {
  if (form == Form::kCommandLine) return;  // no dialogue to hold
  Descriptor terminal;
  if (OpenTerminal(&terminal) != 0) return;  // no controlling terminal
  // The terminal's descriptor goes to the stream that reads it, a copy of
  // it to the one that writes.
  const int fd = terminal.get();
  int fd2 = ::dup(fd);
  FILE* in = fd2 >= 0 ? ::fdopen(fd, "r") : nullptr;
  if (in) terminal.Release();  // the stream owns it now
  FILE* out = in ? ::fdopen(fd2, "w") : nullptr;
  if (!in || !out) {
    if (in) std::fclose(in);
    if (fd2 >= 0) ::close(fd2);
    return;
  }
  dialogue_in_ = in;
  dialogue_out_ = out;
  own_terminal_ = true;
}

Console::~Console() {
  if (own_terminal_) {
    std::fclose(dialogue_in_);
    std::fclose(dialogue_out_);
  }
}

void Console::Prompt(const Layout& prompt) {
  StringOut text;
  WriteLayout(prompt, {}, &text);
  std::fwrite(text.text.data(), 1, text.text.size(), dialogue_out_);
  std::fflush(dialogue_out_);
}

std::optional<std::string> Console::ReadDialogueLine() {
  if (dialogue_out_ == stdout) std::fflush(stdout);
  return ReadLine(dialogue_in_);
}

void Console::Message(std::string_view text) {
  std::fputc(' ', messages_);
  std::fwrite(text.data(), 1, text.size(), messages_);
  std::fputc('\n', messages_);
  std::fflush(messages_);
}

std::optional<std::string> Console::ReadAnswerLine() { return ReadLine(stdin); }

}  // namespace footing
