/*
 * Checks the --json and --csv names against standard output, the input deck, the report and each
 * other, then creates an OutputFile and a writer for each one named and appends them to outputs.
 * All the checks run before either file is created. Names are compared with NamesOneFile, which
 * compares existing files by identity and other names by their canonical paths.
 */
#include "app/result_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "deck/deck_reader.h"
#include "export/results_csv.h"
#include "export/results_json.h"

namespace footing {
namespace {

// One output the options ask for.
struct Wanted {
  // A reference into the options, so a Wanted must not outlive them.
  const std::string& path;
  std::string_view option;  // "--json"
  std::string_view what;    // "JSON results"
};

bool IsStdout(const std::string& path) { return path == kStandardStream; }

// Standard output is usable for an output: open, and not a file the run
// opened itself in its place (with standard output closed, the deck or the
// report takes its descriptor).
bool StdoutUsable(const std::string& deck, const std::string& report) {
  struct stat out;
  if (::fstat(STDOUT_FILENO, &out) != 0) return false;
  for (const std::string& name : {deck, report}) {
    struct stat st;
    if (name.empty() || IsStdout(name) || ::stat(name.c_str(), &st) != 0) continue;
    if (S_ISREG(st.st_mode) && st.st_dev == out.st_dev && st.st_ino == out.st_ino) return false;
  }
  return true;
}

// Standard output and an empty name never clash. Example message: "the JSON results file 'r.jsonl'
// is the report; it would be destroyed".
std::optional<Failure> Clash(const Wanted& w, const std::string& other_path,
                             std::string_view other) {
  if (IsStdout(w.path) || IsStdout(other_path) || other_path.empty()) return std::nullopt;
  if (!NamesOneFile(w.path, other_path)) return std::nullopt;
  return Failure{kExitFile, "the " + std::string(w.what) + " file '" + Printable(w.path) + "' is " +
                                std::string(other) + "; it would be destroyed"};
}

}  // namespace

// When both names exist, equivalent compares the files themselves, so a hard link or a symbolic
// link to the same file matches. Otherwise weakly_canonical resolves the part that exists and
// normalizes the rest, so "out/../r.json" matches "r.json". Any error counts as different files.
bool NamesOneFile(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec) && !ec;
  fs::path x = fs::weakly_canonical(a, ec);
  if (ec) return false;
  fs::path y = fs::weakly_canonical(b, ec);
  return !ec && x == y;
}

std::optional<Failure> OpenResultFiles(const Options& options,
                                       std::vector<std::unique_ptr<OutputWriter>>* outputs) {
  const Wanted json{options.json, "--json", "JSON results"};
  const Wanted csv{options.csv, "--csv", "CSV results"};
  const bool report_on_stdout = options.named && IsStdout(options.report);
  // A deck of "-" is standard input, not a file, so it becomes empty and is skipped by both Clash
  // and StdoutUsable.
  const std::string deck = options.named && IsStdout(options.deck) ? "" : options.deck;
  for (const Wanted& w : {json, csv}) {
    if (w.path.empty()) continue;
    // The command line contradicts itself here, so the status is kExitUsage rather than a file
    // error.
    if (IsStdout(w.path) && report_on_stdout) {
      return Failure{kExitUsage, std::string(w.option) +
                                     " -: standard output is the report; name a file for the " +
                                     std::string(w.what)};
    }
    if (IsStdout(w.path) && !StdoutUsable(deck, options.report)) {
      return Failure{kExitFile,
                     "cannot create " + std::string(w.what) + " (standard output): it is closed"};
    }
    if (std::optional<Failure> f = Clash(w, deck, "the input deck")) return f;
    if (std::optional<Failure> f = Clash(w, options.report, "the report")) return f;
  }
  // Each output was checked against the deck and the report above. Here they are checked against
  // each other, since two writers on one stream or one file would mix their output.
  if (!json.path.empty() && !csv.path.empty()) {
    if (IsStdout(json.path) && IsStdout(csv.path)) {
      return Failure{kExitUsage, "--json - and --csv -: only one of them can be standard output"};
    }
    if (std::optional<Failure> f = Clash(csv, json.path, "the JSON results file too")) return f;
  }

  if (!json.path.empty()) {
    // JSON is created before CSV. If creating the CSV file fails, the JSON writer is already in
    // outputs when the Failure returns.
    auto file = OutputFile::Create(json.path, json.what);
    if (Failure* f = std::get_if<Failure>(&file)) return *f;
    outputs->push_back(std::make_unique<JsonResultsWriter>(
        std::move(std::get<std::unique_ptr<OutputFile>>(file)), options.json_derivation));
  }
  if (!csv.path.empty()) {
    auto file = OutputFile::Create(csv.path, csv.what);
    if (Failure* f = std::get_if<Failure>(&file)) return *f;
    outputs->push_back(
        std::make_unique<CsvResultsWriter>(std::move(std::get<std::unique_ptr<OutputFile>>(file))));
  }
  return std::nullopt;
}

}  // namespace footing
