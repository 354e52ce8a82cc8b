#include <csignal>
#include <cstdio>

#include "app/app.h"

int main(int argc, char** argv) {
  std::string error;
  std::optional<footing::Options> options = footing::ParseOptions(argc, argv, &error);
  if (!options) {
    std::fprintf(stderr, "footing: %s\n\n%s", error.c_str(), footing::kUsage);
    return footing::kExitUsage;
  }
  if (options->help) {
    std::fputs(footing::kUsage, stdout);
    return footing::kExitOk;
  }
  // A report written into a pipe that closes early fails with a message,
  // like any other report that cannot be written.
  std::signal(SIGPIPE, SIG_IGN);
  footing::Console console;
  std::optional<footing::Failure> failure = footing::RunProgram(*options, console);
  if (failure) {
    std::fprintf(stderr, "footing: %s\n", failure->message.c_str());
    return failure->status;
  }
  return footing::kExitOk;
}
