#include <csignal>
#include <cstdio>
#include <optional>
#include <variant>

#include "app/app.h"

// The command line into options, the command run, its outcome into the exit
// status. Every fatal error of the program is printed here.
int main(int argc, char** argv) {
  // A report written into a pipe that closes early fails with a message,
  // like any other report that cannot be written.
  std::signal(SIGPIPE, SIG_IGN);
  std::variant<footing::Options, footing::Failure> parsed = footing::ParseCommandLine(argc, argv);
  std::optional<footing::Failure> failure;
  if (const footing::Options* options = std::get_if<footing::Options>(&parsed)) {
    failure = footing::RunCommand(*options);
  } else {
    failure = std::get<footing::Failure>(parsed);
  }
  if (failure) {
    if (!failure->message.empty()) std::fprintf(stderr, "footing: %s\n", failure->message.c_str());
    return failure->status;
  }
  return footing::kExitOk;
}
