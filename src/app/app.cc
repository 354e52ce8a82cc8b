#include "app/app.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "app/check_command.h"
#include "app/deck_command.h"
#include "app/destinations.h"
#include "app/outputs.h"
#include "check/run_warnings.h"
#include "deck/input_form.h"
#include "fields/line_reader.h"
#include "html/patterns_svg.h"
#include "os/files.h"
#include "os/names.h"
#include "solve/run.h"

namespace footing {
namespace {

// The prompts leave the cursor behind the colon.
const Layout kInputPrompt("' ','ENTER NAME OF INPUT FILE:',$");
const Layout kOutputPrompt("' ','ENTER NAME OF OUTPUT FILE:',$");

// Names typed at the prompts keep their first 24 characters.
constexpr size_t kTypedNameLength = 24;

// The deck read from standard input, as its diagnostics name it.
const char kStandardInputName[] = "(standard input)";

// Up to 24 characters of the answer line, without trailing blanks.
std::string TypedName(const std::string& line) {
  std::string name = line.substr(0, kTypedNameLength);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

// The run date and time: SOURCE_DATE_EPOCH in UTC when it is given, else the
// local clock now.
std::tm ClockTime(const Options& options) {
  std::tm t{};
  if (options.clock_epoch) {
    ::gmtime_r(&*options.clock_epoch, &t);
  } else {
    std::time_t now = std::time(nullptr);
    ::localtime_r(&now, &t);
  }
  return t;
}

// Text on standard output (the help, the version); a write that fails is
// status 4 like that of any other output.
std::optional<Failure> WriteStandardOutput(std::string_view text, const char* what) {
  if (int error = WriteAll(STDOUT_FILENO, text)) {
    return Failure{kExitReport, std::string("cannot write ") + what +
                                    " (standard output): " + ErrorWords(error)};
  }
  return std::nullopt;
}

// The report written beside a deck named alone: the deck's name with its
// extension replaced by .rpt (piers.dat -> piers.rpt, piers -> piers.rpt).
std::string ReportBesideDeck(const std::string& deck) {
  return std::filesystem::path(deck).replace_extension(".rpt").string();
}

// The deck of the run, open to read.
struct OpenDeck {
  Descriptor fd;
  FileInfo info;
  bool stdin_by_name = false;  // "-" on the command line
  bool through_stdin = false;  // read through standard input, whatever its name
  std::string shown;           // as the HTML page names it
  std::string label;           // "input deck 'piers.dat'", as messages name it

  DeckPlace place() const {
    return {info.kind == FileKind::kRegular || info.kind == FileKind::kPipe, info.id, fd.get()};
  }
};

// Step 1: the names, from the command line or the dialogue; the run ends
// quietly (nullopt) when the dialogue gets no answer.
std::optional<Options> Names(const Options& options, Console& console) {
  Options named = options;
  if (options.named) return named;
  console.Prompt(kInputPrompt);
  std::optional<std::string> line = console.ReadDialogueLine();
  if (!line) return std::nullopt;
  named.deck = TypedName(*line);
  console.Prompt(kOutputPrompt);
  line = console.ReadDialogueLine();
  if (!line) return std::nullopt;
  named.report = TypedName(*line);
  return named;
}

// Step 2: the deck, opened before any output is looked at.
std::optional<Failure> OpenTheDeck(const Options& names, OpenDeck* deck) {
  // '-' stands for a standard stream only on the command line; a name typed
  // in the dialogue is always a file.
  deck->stdin_by_name = names.named && names.deck == kStandardStream;
  deck->shown = deck->stdin_by_name ? kStandardInputName : names.deck;
  deck->label = deck->stdin_by_name ? "input deck (standard input)"
                                    : "input deck " + QuotedName(names.deck);
  int error = deck->stdin_by_name ? 0 : OpenToRead(names.deck, &deck->fd);
  if (deck->stdin_by_name) deck->fd = Descriptor::Borrowed(STDIN_FILENO);
  if (error != 0) {
    const std::string step = error == EISDIR ? "cannot read " : "cannot open ";
    return Failure{kExitFile, step + deck->label + ": " + ErrorWords(error)};
  }
  error = Describe(deck->fd.get(), &deck->info);
  if (error == 0 && deck->info.kind == FileKind::kDirectory) error = EISDIR;
  if (error != 0) return Failure{kExitFile, "cannot read " + deck->label + ": " + ErrorWords(error)};
  // Read through standard input, whatever its name (/dev/stdin, /dev/fd/0,
  // the file standard input is redirected from): no answer can be read there.
  FileInfo in;
  deck->through_stdin = deck->stdin_by_name ||
                        (Describe(STDIN_FILENO, &in) == 0 && in.id == deck->info.id);
  return std::nullopt;
}

// Step 3: every output's destination. A deck named alone has its report
// beside it; one with no place of its own (standard input, a pipe, a
// device) has it on standard output.
std::variant<std::vector<Destination>, Failure> Destinations(Options* names,
                                                             const OpenDeck& deck) {
  if (names->named && names->report.empty()) {
    names->report = deck.through_stdin || deck.info.kind != FileKind::kRegular
                        ? std::string(kStandardStream)
                        : ReportBesideDeck(names->deck);
  }
  // An empty answer at the prompt names no file.
  if (names->report.empty()) {
    return Failure{kExitFile, "cannot create report file " + QuotedName("") + ": " +
                                  ErrorWords(ENOENT)};
  }
  return SettleDestinations(*names, deck.place());
}

// What the question about an existing report decided.
struct Decision {
  bool go_on = true;
  std::optional<Failure> failure;  // the run ends with it
};

// Step 4: an existing report is replaced when the user says so (or -f).
Decision ConfirmReplacement(const Options& options, const Destination& report,
                            const OpenDeck& deck, Console& console) {
  if (report.name == kStandardStream && options.named) return {};
  if (!report.path.exists || options.force) return {};
  if (deck.through_stdin) {
    return {false, Failure{kExitFile, "cannot ask whether to replace " + report.label +
                                          ": standard input is the deck (--force replaces it "
                                          "without asking)"}};
  }
  // Two texts written one after the other in one message.
  std::string question = "OUTPUT FILE ALREADY EXISTS. ";
  question += " DO YOU WISH TO DELETE IT [DEFAULT IS N]? (Y/N) ";
  console.Message(question);
  std::optional<std::string> answer = console.ReadAnswerLine();
  if (!answer) {
    return {false, Failure{kExitNoAnswer, "end of input at the question whether to replace " +
                                              QuotedName(report.name)}};
  }
  char ANSWER = answer->empty() ? ' ' : (*answer)[0];
  if (ANSWER == 'Y' || ANSWER == 'y') return {};
  console.Message("EXITING PROGRAM");
  return {false, std::nullopt};
}

// Step 6: the problem loop over the deck (or JSON problem file) into the
// outputs: the one place the program calls into the engine. Problems of a
// JSON problem file left out fail the run (status 3, as `footing deck`),
// once the others have run; an input without problems says why in its own
// terms.
std::optional<Failure> RunDeck(const Options& options, const OpenDeck& deck, Outputs& outputs) {
  // Diagnostics name the deck as messages show names.
  const std::string name = ShownName(deck.shown);
  // The deck's warnings come as it is read, in the command-line form only:
  // the dialogue stays as it always was.
  std::optional<RunWarnings> warnings;
  if (options.named && !options.quiet) warnings.emplace(name, stderr);
  FdSource source(deck.fd.get());
  ProblemInput input(&source, name, PrintedNotices(options));
  if (warnings) input.Watch(&*warnings);
  RunSummary summary;
  std::optional<Failure> failure = RunProblems(input.problems(), outputs.writers(), &summary);
  if (!failure) failure = LeftOutFailure(summary, name);
  if (warnings) warnings->Finish();
  std::optional<Failure> output_failure = outputs.Close(summary);
  if (output_failure && !failure) failure = output_failure;
  if (!failure && summary.problems == 0) {
    const std::string empty =
        deck.label + " holds no problems (" + input.problems().NoProblems() + ")";
    if (options.strict) return Failure{kExitWarnings, empty};
    if (!options.quiet) std::fprintf(stderr, "footing: %s\n", empty.c_str());
  }
  return failure;
}

}  // namespace

std::optional<Failure> RunCommand(const Options& options) {
  switch (options.command) {
    case Command::kHelp:
      return WriteStandardOutput(HelpText(), "the help");
    case Command::kVersion:
      return WriteStandardOutput(VersionText(), "the version");
    case Command::kDeck:
      return RunDeckCommand(options);
    case Command::kCheck:
      return RunCheck(options.check_decks, options.verbose);
    case Command::kPatterns:
      return WritePatternPictures(options.patterns_svg_dir);
    case Command::kRun:
      break;
  }
  Console console(options.named ? Console::Form::kCommandLine : Console::Form::kDialogue);
  return RunProgram(options, console);
}

std::optional<Failure> RunProgram(const Options& options, Console& console) {
  std::optional<Options> names = Names(options, console);
  if (!names) return std::nullopt;  // nothing asked for: the run ends quietly
  OpenDeck deck;
  if (std::optional<Failure> f = OpenTheDeck(*names, &deck)) return f;
  auto settled = Destinations(&*names, deck);
  if (Failure* f = std::get_if<Failure>(&settled)) return *f;
  std::vector<Destination>& destinations = std::get<std::vector<Destination>>(settled);
  // The report is the first row of the output table, and always there.
  Decision decision = ConfirmReplacement(*names, destinations.front(), deck, console);
  if (!decision.go_on) return decision.failure;
  // Step 5: the outputs, created; nothing existing is touched yet. One
  // clock for all of them: the same run time on each.
  Outputs outputs;
  const RunIdentity run{deck.shown,       RunClockOf(ClockTime(options)),
                        options.json_derivation, options.project,
                        options.job,       options.designer,
                        options.checker};
  if (std::optional<Failure> f = outputs.Open(std::move(destinations), run)) return f;
  return RunDeck(*names, deck, outputs);
}

}  // namespace footing
