// The command line of the program, turned into one Options value. The
// command line is parsed with CLI11; the help text is made from the same
// description of the options, so an option added here appears in --help.
// The options of the outputs (--json, --csv, --html, --summary, --strict)
// come from the output table (app/output_table.h).
//
//   footing                    the console dialogue asks for the two names
//   footing [-f] DECK          the report beside the deck (piers.dat -> piers.rpt)
//   footing [-f] DECK REPORT   both named; '-' is standard input or output
//   footing deck [--json] IN   a JSON problem file as a deck, or a deck as JSON
//   footing check [-v] DECK... the findings of the decks, no report
//   footing patterns --svg DIR the pictures of the pile patterns
//   footing --help | --version
//
// The environment is read here too: SOURCE_DATE_EPOCH fixes the run date and
// time of the page headers, so two runs of one deck give the same bytes.
//
// Parsing never prints: it returns the options, or the Failure (status and
// message, the usage included) that the edge of the program prints.

#ifndef FOOTING_APP_OPTIONS_H_
#define FOOTING_APP_OPTIONS_H_

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/failure.h"
#include "base/standard_stream.h"

namespace footing {

// What the program is asked to do.
enum class Command {
  kRun,      // the deck into the report
  kHelp,     // the help text on standard output
  kVersion,  // "footing VERSION" on standard output
  kDeck,     // `footing deck`: a JSON problem file as a deck, or a deck as JSON
  kCheck,    // the findings of the decks on standard output (app/check_command.h)
  kPatterns,  // footing patterns --svg DIR: a picture of each pile pattern into DIR
};

struct Options {
  Command command = Command::kRun;

  // kRun. With no names the console dialogue asks for them.
  bool named = false;  // the deck (and perhaps the report) named on the command line
  std::string deck;    // kStandardStream: standard input
  std::string report;  // kStandardStream: standard output; empty: beside the deck
  bool force = false;  // replace an existing report without asking
  // No warnings about the deck or about checks beyond their capacity, nor
  // the line that says the deck holds no problems.
  bool quiet = false;
  // The warnings of checks beyond their capacity (app/check_warnings.h):
  // with the names on the command line, unless quiet.
  bool check_warnings = false;
  // The outputs beside the report (app/output_table.h): a file name,
  // kStandardStream for standard output where the output may go there;
  // empty: not written.
  std::string json;  // --json FILE: JSON Lines, one record per problem
  bool json_derivation = false;  // --json-derivation: each record with its derivation
  std::string csv;   // --csv FILE: the summary table
  std::string html;  // --html FILE: the run as one HTML page
  std::string calc;  // --calc FILE: the calculation of each problem, to print and sign
  // The title block of the calculation; empty: a line to fill in by hand.
  std::string project, job, designer, checker;
  bool summary = false;  // one line per problem on standard output
  bool strict = false;   // kExitWarnings when a problem did not pass, or there is none
  // kCheck: the decks ('-': standard input), and the notes too.
  std::vector<std::string> check_decks;
  bool verbose = false;
  // kPatterns: the directory the pattern pictures go into.
  std::string patterns_svg_dir;
  // From SOURCE_DATE_EPOCH: the run date and time, seconds since 1970 in
  // UTC; none: the local clock at the start of the run.
  std::optional<std::time_t> clock_epoch;

  // kDeck (app/deck_command.h).
  std::string convert_input;     // kStandardStream: standard input
  bool convert_to_json = false;  // --json: the deck as a JSON problem file
};

// The synopsis printed after a command-line error.
extern const char kUsage[];

// The options of the command line and the environment value of
// SOURCE_DATE_EPOCH (null when it is not set); a Failure with status
// kExitUsage when either makes no sense.
std::variant<Options, Failure> ParseCommandLine(const std::vector<std::string>& args,
                                                const char* source_date_epoch);

// The same, from main's arguments and the process environment.
std::variant<Options, Failure> ParseCommandLine(int argc, char** argv);

// The text of --help.
std::string HelpText();

// The text of --version, "footing VERSION" and a line end.
std::string VersionText();

// SOURCE_DATE_EPOCH: decimal digits only, no sign or blank, at most the last
// second of the year 9999; the error message otherwise.
std::variant<std::time_t, std::string> ParseSourceDateEpoch(std::string_view text);

}  // namespace footing

#endif  // FOOTING_APP_OPTIONS_H_
