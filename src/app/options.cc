/*
 * Turns the command line into Options, or into a Failure with a usage message. DescribeCommandLine
 * registers every flag, option and subcommand with CLI11 so that they fill a Parsed.
 * ParseArguments runs CLI11 and turns its errors into usage failures. OtherCommand settles help,
 * version, deck, patterns or check; only when none of these is asked for does RunNames sort out
 * the deck, report and output names. ParseCommandLine calls these in that order and reads
 * SOURCE_DATE_EPOCH last, so only a run ever parses it; HelpText builds the same App again, so the
 * help lists exactly what the parser accepts.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "app/output_table.h"
#include "base/version.h"
#include "os/names.h"

namespace footing {

// Each line ends in a newline, because UsageFailure and make_help both place this text directly
// before the next piece.
const char kUsage[] =
    "usage: footing [OPTIONS] [DECK [REPORT]]\n"
    "       footing deck [--json] INPUT\n"
    "       footing check [-v] DECK...\n"
    "       footing patterns --svg DIR\n"
    "       footing --help | --version\n";

namespace {

// Printed between the usage lines and CLI11's option groups in the top-level help only.
const char kDescription[] =
    "Analyses and designs reinforced-concrete bridge footings under a column:\n"
    "reads the problems of the input deck DECK and writes the 132-column report\n"
    "(carriage control in column 1) to REPORT.\n"
    "\n"
    "  footing                asks for the deck and the report on the terminal\n"
    "  footing DECK           writes the report beside the deck, its extension\n"
    "                         replaced by .rpt (piers.dat -> piers.rpt)\n"
    "  footing DECK REPORT    writes the report to REPORT\n"
    "  footing check DECK...  reads the decks as a run does and prints every error\n"
    "                         and warning about them (-v: the notes too); writes\n"
    "                         no report\n"
    "\n"
    "A DECK of '-' is standard input and a REPORT of '-' standard output. A deck\n"
    "read from standard input or a pipe, named alone, has its report written to\n"
    "standard output. When REPORT exists, the program asks on standard error\n"
    "whether to replace it and reads the answer from standard input (Y or y\n"
    "replaces it); it refuses when the deck itself is standard input, unless\n"
    "--force is given. No output may be the deck or another output, and only one\n"
    "may take standard output; an existing file is replaced when the run ends,\n"
    "and not at all by a run that fails to write an output. Before the run, the\n"
    "warnings of 'footing check' about the deck are printed on standard error,\n"
    "and as each problem is written every check of it beyond its capacity (-q\n"
    "leaves them out).\n"
    "\n"
    "DECK may be a JSON problem file instead (docs/problems.md), told by its\n"
    "first character, '[' or '{'; 'footing deck' writes one as the equivalent\n"
    "deck, and with --json a deck as one.\n";

// Written under the options CLI11 lists.
const char kEndOfOptions[] =
    "  --                  ends the options: names after it may begin with '-'\n";

// The last block of the top-level help, after the subcommand list.
const char kFooter[] =
    "Exit statuses:\n"
    "  0  normal end; also when the replacement of an existing report is refused\n"
    "     or no file names are given at the prompts\n"
    "  1  the command line, or SOURCE_DATE_EPOCH, makes no sense\n"
    "  2  the deck cannot be opened or read; an output cannot be created, is the\n"
    "     deck or another output; or the question whether to replace the report\n"
    "     cannot be asked. Every old file is left as it was\n"
    "  3  a field of the deck cannot be read as a number, or the deck cannot be\n"
    "     read to its end; the report keeps every line written before. Also:\n"
    "     a JSON problem file is not valid JSON; 'footing deck' left a problem out\n"
    "  4  an output cannot be written (the report, --json, --csv, --html, the\n"
    "     help; for example a full disk): no old file is replaced\n"
    "  5  standard input ended at the question whether to replace the report\n"
    "  6  --strict: a problem was skipped for a data message, ended with a failure\n"
    "     message, has P1/PA above 1.000, a section without its bars or a check\n"
    "     beyond its capacity; or the deck holds no problems\n"
    "  footing check: 0 no findings, 6 warnings only, 3 errors, 2 a deck that\n"
    "  cannot be opened, 4 the findings cannot be written\n"
    "\n"
    "Environment:\n"
    "  SOURCE_DATE_EPOCH   a number of seconds since 1970-01-01 00:00:00 UTC: the\n"
    "                      run date and time printed on the page headers, in UTC,\n"
    "                      for reports that are the same byte for byte from run\n"
    "                      to run (digits only; anything else is an error)\n"
    "  TMPDIR              where an HTML page written into a device or a pipe\n"
    "                      keeps its problems until the run ends (default /tmp)\n"
    "\n"
    "The deck format: docs/deck.md; the report: docs/report.md; the findings of\n"
    "footing check: docs/check.md; in brief: man footing.\n";

// Options in the help: "-f, --force", a long-only option lined up under the
// long names.
constexpr size_t kHelpNameColumns = 22;

// Replaces CLI11's layout: the top-level help is assembled from the fixed texts above around
// CLI11's own option and subcommand lists.
class HelpFormatter : public CLI::Formatter {
 public:
  // Every option name is padded to this width, so the descriptions start in one column.
  HelpFormatter() { column_width(kHelpNameColumns); }

  // A subcommand's help (mode Sub) is left to CLI11. For the top level, trailing blank lines of
  // the groups are cut to a single newline so that kEndOfOptions follows the last option directly;
  // for example, "...--quiet  x\n\n\n" becomes "...--quiet  x\n".
  std::string make_help(const CLI::App* app, std::string, CLI::AppFormatMode mode) const override {
    if (mode == CLI::AppFormatMode::Sub) return make_expanded(app);
    std::string options = make_groups(app, mode);
    while (options.ends_with("\n\n")) options.pop_back();
    return std::string(kUsage) + "\n" + kDescription + options + kEndOfOptions +
           make_subcommands(app, mode) + "\n" + kFooter;
  }

  // A positional shows its own name. Short names come first, joined by ", -", for example "-f,
  // --force". An option with no short name gets four spaces, the width of "-f, ", so "
  // --version" lines up under the long names of the others.
  std::string make_option_name(const CLI::Option* opt, bool positional) const override {
    if (positional) return opt->get_name(true, false);
    std::string name;
    for (const std::string& s : opt->get_snames()) name += (name.empty() ? "-" : ", -") + s;
    name += name.empty() ? "    " : ", ";
    std::string longs;
    for (const std::string& l : opt->get_lnames()) longs += (longs.empty() ? "--" : ", --") + l;
    return name + longs;
  }
};

// What CLI11 fills in before the names are sorted out.
struct Parsed {
  // Bound member by member into CLI11 through pointers, so parsing fills it in place.
  Options options;
  bool help = false;
  bool version = false;
  // The positional names of a run (the deck, then the report); RunNames refuses more than two.
  std::vector<std::string> names;
  // Kept so that OtherCommand can ask whether this subcommand was parsed.
  CLI::App* deck = nullptr;      // the `deck` subcommand
  CLI::App* patterns = nullptr;  // the `patterns` subcommand
};

// The whole command line. A new option is one line here and one member of
// Options; a subcommand is an add_subcommand with its own options, and a
// Command for it.
void DescribeCommandLine(CLI::App& app, Parsed& p) {
  // The check subcommand reuses this same formatter through get_formatter.
  app.formatter(std::make_shared<HelpFormatter>());
  // Called without arguments, this removes CLI11's own help flag, so -h and --help below only set
  // p.help instead of throwing.
  app.set_help_flag();  // --help is an option like the others, answered by the caller
  app.add_flag("-f,--force", p.options.force, "replace an existing report without asking");
  app.add_flag("-h,--help", p.help, "print this help and exit");
  app.add_flag("--version", p.version, "print the version (footing " FOOTING_VERSION ") and exit");
  app.add_flag("-q,--quiet", p.options.quiet,
               "no warnings about the deck, nor about checks beyond\ntheir capacity");
  // A named output becomes an option with a FILE value stored into the member its row names; any
  // other row becomes a flag into its `wanted` member.
  for (const OutputKind& kind : OutputKinds()) {
    if (kind.option.empty()) continue;  // the report: the second name
    const std::string option(kind.option), help(kind.help);
    if (kind.where == Where::kNamed) {
      app.add_option(option, p.options.*kind.name, help)->type_name("FILE");
    } else {
      app.add_flag(option, p.options.*kind.wanted, help);
    }
  }
  app.add_flag("--json-derivation", p.options.json_derivation,
               "with --json: each record also carries the derivation of its\n"
               "problem, step by step, and the history of its design");
  // The four title-block options are each bound to an Options string through a member pointer;
  // RunNames refuses any of them without --calc.
  for (auto [option, member, what] : {std::tuple{"--project", &Options::project, "project"},
                                      {"--job", &Options::job, "job number"},
                                      {"--designer", &Options::designer, "designed by"},
                                      {"--checker", &Options::checker, "checked by"}}) {
    app.add_option(option, p.options.*member,
                   std::string("with --calc: the title block's ") + what)
        ->type_name("TEXT");
  }
  // An empty group keeps the positional names out of the help listing.
  app.add_option("names", p.names)->group("");

  // INPUT is a single option; RunNames is never reached for this subcommand, because OtherCommand
  // returns first.
  p.deck = app.add_subcommand(
      "deck", "a JSON problem file as a deck, or (--json) a deck as JSON");
  p.deck->add_flag("--json", p.options.convert_to_json, "write the deck INPUT as JSON");
  p.deck->add_option("INPUT", p.options.convert_input, "the input ('-': standard input)");
  // Options this subcommand does not know pass up to the main App, so `footing deck -q X` still
  // sets quiet.
  p.deck->fallthrough();  // -q and --help may follow the subcommand

  // Check has its own -h, writing into the same p.help, so that `footing check -h` prints the
  // whole help.
  CLI::App* check = app.add_subcommand("check", "the findings about the decks; no report");
  check->formatter(app.get_formatter());
  check->set_help_flag();
  check->add_flag("-h,--help", p.help, "print this help and exit");
  check->add_flag("-v,--verbose", p.options.verbose, "also print the notes");
  check->add_option("decks", p.options.check_decks)->group("");

  // --svg is required, so a missing one surfaces as a CLI11 ParseError and becomes a usage
  // failure.
  p.patterns = app.add_subcommand(
      "patterns", "--svg DIR: a picture of each pile pattern (NP 4 to 25) into DIR");
  p.patterns->add_option("--svg", p.options.patterns_svg_dir,
                         "the directory for pattern-04.svg ... pattern-25.svg")
      ->type_name("DIR")
      ->required();
  // This help flag is left to CLI11, so it throws CallForHelp, which ParseArguments turns into
  // p.help.
  p.patterns->set_help_flag("-h,--help", "print the help and exit");
}

// Always kExitUsage; the message comes first, then a blank line, the usage lines and a pointer to
// --help.
Failure UsageFailure(const std::string& message) {
  return Failure{kExitUsage, message + "\n\n" + kUsage + "Try 'footing --help' for more."};
}

// A name that begins with '-' is an option CLI11 did not take for one ("-5",
// "---x"); only after "--" may a name begin with '-'.
std::optional<std::string> NameTakenForAnOption(const std::vector<std::string>& args,
                                                const std::vector<std::string>& names) {
  // Names shorter than two characters are skipped, so "-" (standard stream) passes. A longer name
  // that also appears among the arguments before the first "--" was typed as an option: `footing
  // -5` yields "-5", whereas `footing -- -5` stops at "--" and returns nothing.
  for (const std::string& name : names) {
    if (name.size() < 2 || name[0] != '-') continue;
    for (const std::string& a : args) {
      if (a == "--") break;
      if (a == name) return name;
    }
  }
  return std::nullopt;
}

// The last second of the year 9999: a run clock beyond it has no four-digit
// year to print two digits of.
constexpr unsigned long long kLatestEpochSeconds = 253402300799ULL;

}  // namespace

// Returns the seconds, or the message to print; both failing checks share one message.
std::variant<std::time_t, std::string> ParseSourceDateEpoch(std::string_view text) {
  std::string error = "SOURCE_DATE_EPOCH " + QuotedName(text) +
                      " is not a number of seconds since 1970-01-01 00:00:00 UTC "
                      "(digits only, at most " + std::to_string(kLatestEpochSeconds) + ")";
  // The digit check comes first, so "", "+5", " 5" and "-1" are refused before from_chars could
  // take a sign or stop early.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return error;
  unsigned long long seconds = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // from_chars reports out-of-range past the unsigned long long limit, and the bound refuses
  // anything above the last second of 9999, for example 253402300800.
  if (ec != std::errc() || end != text.data() + text.size() || seconds > kLatestEpochSeconds) {
    return error;
  }
  return static_cast<std::time_t>(seconds);
}

namespace {

// CLI11's reading of the arguments into *p; the Failure of a command line
// it cannot read. A subcommand's -h asks for the whole help.
std::optional<Failure> ParseArguments(const std::vector<std::string>& args, CLI::App& app,
                                      Parsed& p) {
  // On a parse error, p may already be partly filled, but the caller discards it along with the
  // Failure.
  try {
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // Help wins over any other error on the line, since parsing stops here.
    p.help = true;
    return std::nullopt;
  } catch (const CLI::ExtrasError& e) {
    // The first argument no option or name took, the subcommand's included.
    std::vector<std::string> extras = app.remaining();
    // The main App's leftovers come first; only if it has none is the first subcommand with
    // leftovers used.
    for (const CLI::App* sub : app.get_subcommands({})) {
      if (extras.empty()) extras = sub->remaining();
    }
    if (extras.empty()) return UsageFailure(e.what());
    // Under patterns, a leftover that does not start with '-' is a stray name rather than an
    // option, and gets its own message.
    if (*p.patterns && extras.front().rfind('-', 0) != 0) {
      return UsageFailure("'patterns' takes no deck or report: '" + extras.front() + "'");
    }
    return UsageFailure("unknown option '" + extras.front() + "'");
  } catch (const CLI::ParseError& e) {
    return UsageFailure(e.what());
  }
  // Both positional lists are checked only after CLI11 accepted the line.
  for (const std::vector<std::string>* names : {&p.names, &p.options.check_decks}) {
    if (std::optional<std::string> option = NameTakenForAnOption(args, *names)) {
      return UsageFailure("unknown option '" + *option + "'");
    }
  }
  return std::nullopt;
}

// The command other than a run, if the command line asks for one; a
// Failure when its names make no sense.
std::optional<std::variant<Options, Failure>> OtherCommand(const CLI::App& app, Parsed& p) {
  Options& o = p.options;
  // Tested first, so `footing deck --help` prints help even without an INPUT.
  if (p.help || p.version) {
    o.command = p.help ? Command::kHelp : Command::kVersion;
    return o;
  }
  // Any name left in p.names alongside INPUT is refused.
  if (p.deck->parsed()) {
    if (!p.names.empty()) return UsageFailure("'footing deck' takes one input and no other name");
    if (o.convert_input.empty()) return UsageFailure("footing deck: the input is missing");
    o.command = Command::kDeck;
    return o;
  }
  if (*p.patterns) {
    if (!p.names.empty()) return UsageFailure("'patterns' takes no deck or report");
    if (o.patterns_svg_dir.empty()) return UsageFailure("the --svg directory name is empty");
    o.command = Command::kPatterns;
    return o;
  }
  // Returning nothing tells ParseCommandLine that this is a run.
  if (!app.got_subcommand("check")) return std::nullopt;
  o.command = Command::kCheck;
  // Names that landed in p.names rather than in check_decks were given before the subcommand.
  if (!p.names.empty()) {
    return UsageFailure("'check' comes before its decks: footing check [-v] DECK...");
  }
  if (o.check_decks.empty()) return UsageFailure("footing check needs at least one deck");
  for (const std::string& deck : o.check_decks) {
    if (deck.empty()) return UsageFailure("a deck name is empty");
  }
  return o;
}

// A run's names: the deck and the report, and the files of the outputs.
std::optional<Failure> RunNames(const CLI::App& app, Parsed& p) {
  // Also decides the dialogue: with no names, named stays false, and check_warnings is off
  // whatever -q says.
  Options& o = p.options;
  if (p.names.size() > 2) {
    return UsageFailure("expected the deck and at most the report, got " +
                        std::to_string(p.names.size()) + " names");
  }
  o.named = !p.names.empty();
  o.check_warnings = o.named && !o.quiet;
  if (p.names.size() >= 1) o.deck = p.names[0];
  if (p.names.size() == 2) o.report = p.names[1];
  // An explicit empty argument ("") is refused here rather than taken to mean the dialogue.
  if (o.named && o.deck.empty()) return UsageFailure("the deck name is empty");
  if (p.names.size() == 2 && o.report.empty()) return UsageFailure("the report name is empty");
  // Only options actually given are checked, so an unused one's empty default is not an error;
  // rows whose `dash` is false refuse "-".
  for (const OutputKind& kind : OutputKinds()) {
    if (kind.where != Where::kNamed || kind.option.empty()) continue;
    const std::string option(kind.option);
    if (app.count(option) == 0) continue;
    if ((o.*kind.name).empty()) return UsageFailure(option + " needs a file name");
    if (!kind.dash && o.*kind.name == kStandardStream) {
      return UsageFailure(option + " needs the name of a file ('-' is not one)");
    }
  }
  // --json-derivation only adds to the JSON records, so it needs a JSON file.
  if (o.json_derivation && o.json.empty()) {
    return UsageFailure("--json-derivation goes with --json FILE");
  }
  for (const char* option : {"--project", "--job", "--designer", "--checker"}) {
    if (app.count(option) > 0 && o.calc.empty()) {
      return UsageFailure(std::string(option) + " goes with --calc FILE");
    }
  }
  return std::nullopt;
}

}  // namespace

// The stages run in this order, and each returns at its first Failure. source_date_epoch is null
// when the variable is unset; set but empty, it fails the digit check.
std::variant<Options, Failure> ParseCommandLine(const std::vector<std::string>& args,
                                                const char* source_date_epoch) {
  CLI::App app("", "footing");
  Parsed p;
  DescribeCommandLine(app, p);
  if (std::optional<Failure> f = ParseArguments(args, app, p)) return *f;
  if (auto other = OtherCommand(app, p)) return *other;
  if (std::optional<Failure> f = RunNames(app, p)) return *f;
  if (source_date_epoch) {
    std::variant<std::time_t, std::string> epoch = ParseSourceDateEpoch(source_date_epoch);
    if (const std::string* error = std::get_if<std::string>(&epoch)) {
      return Failure{kExitUsage, *error};
    }
    // Only a run that got through every earlier stage reaches this.
    p.options.clock_epoch = std::get<std::time_t>(epoch);
  }
  return p.options;
}

std::variant<Options, Failure> ParseCommandLine(int argc, char** argv) {
  // argv[0], the program name, is dropped; with argc 0 the list is empty.
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return ParseCommandLine(args, std::getenv("SOURCE_DATE_EPOCH"));
}

// A fresh App and Parsed, used only to render the help; the values bound in them are never read.
std::string HelpText() {
  CLI::App app("", "footing");
  Parsed p;
  DescribeCommandLine(app, p);
  return app.help();
}

// The same version string as the --version option's help line.
std::string VersionText() { return "footing " FOOTING_VERSION "\n"; }

}  // namespace footing
