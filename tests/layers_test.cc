// The folders of src/ stand in layers that import downwards only, read from
// the #include lines of the sources themselves: a folder that includes one
// of its own layer or above is named with the line that does it, so that a
// cycle between folders cannot come back unnoticed.
//
// The layers, from the ground up:
//
//   base                      exit statuses, failures: nothing else below
//   fields, os, steps         fixed-column fields and report lines; the
//                             operating system's files, and names shown;
//                             the steps of a calculation as the engine
//                             records them
//   problem                   a problem as read and its values as used
//   loads                     working row, group factors, governing table
//   section                   capacities and reinforcement
//   spread, piles             the method of each kind of footing
//   deck                      decks and JSON problem files into Problems
//   check                     the findings of a deck
//   solve, markup             the road of a problem (Result, the drivers,
//                             the run loop); HTML text, escaped
//   report, draw, derive      the report; the drawings; the derivation of
//                             a problem's results, its engine steps again
//   export, html              the JSON and CSV results; the HTML report
//   app, web                  the faces: the command line, the page
//   testing                   test helpers, which run the whole road
//
// A unit test (name_test.cc) may include what its folder may, its own folder
// and the test helpers; no source of the program includes the test helpers.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace footing_test {
namespace {

namespace fs = std::filesystem;

const std::map<std::string, int> kLayer = {
    {"base", 0},   {"fields", 1}, {"os", 1},      {"steps", 1},   {"problem", 2},
    {"loads", 3},  {"section", 4}, {"spread", 5},  {"piles", 5},   {"deck", 6},
    {"check", 7},  {"solve", 8},   {"markup", 8},  {"report", 9},  {"draw", 9},
    {"derive", 9}, {"export", 10}, {"html", 10},   {"app", 11},    {"web", 11},
    {"testing", 12},
};

struct Include {
  std::string file;  // relative to src/
  int line;
  std::string from;  // the including file's folder
  std::string to;    // the included file's folder
};

// Every #include "folder/..." of the program's sources.
std::vector<Include> IncludesOfSources() {
  const fs::path src = fs::path(FOOTING_SOURCE_DIR) / "src";
  std::vector<Include> includes;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(src)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".h" && ext != ".cc")) continue;
    const std::string rel = fs::relative(e.path(), src).generic_string();
    std::ifstream in(e.path());
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
      const std::string head = "#include \"";
      if (text.rfind(head, 0) != 0) continue;
      const std::string target = text.substr(head.size());
      const size_t slash = target.find('/');
      if (slash == std::string::npos) continue;
      includes.push_back({rel, n, rel.substr(0, rel.find('/')), target.substr(0, slash)});
    }
  }
  return includes;
}

bool IsUnitTest(const std::string& file) {
  return file.size() > 8 && file.compare(file.size() - 8, 8, "_test.cc") == 0;
}

TEST(Layers, EveryFolderHasItsLayer) {
  const fs::path src = fs::path(FOOTING_SOURCE_DIR) / "src";
  for (const fs::directory_entry& e : fs::directory_iterator(src)) {
    if (!e.is_directory()) continue;
    EXPECT_TRUE(kLayer.count(e.path().filename().string()))
        << "src/" << e.path().filename().string() << " has no layer in tests/layers_test.cc";
  }
}

TEST(Layers, FoldersImportDownwardsOnly) {
  const std::vector<Include> includes = IncludesOfSources();
  ASSERT_GT(includes.size(), 100u);
  for (const Include& i : includes) {
    if (!kLayer.count(i.to)) continue;  // generated headers (base/version.h is in base)
    ASSERT_TRUE(kLayer.count(i.from)) << i.file;
    if (i.from == i.to) continue;
    const bool test = IsUnitTest(i.file);
    if (i.to == "testing") {
      EXPECT_TRUE(test || i.from == "testing")
          << "src/" << i.file << ":" << i.line << ": the test helpers are for tests only";
      continue;
    }
    EXPECT_LT(kLayer.at(i.to), kLayer.at(i.from))
        << "src/" << i.file << ":" << i.line << ": " << i.from << "/ includes " << i.to
        << "/, which is not below it";
  }
}

// The layers make cycles impossible; this says so of the graph itself, so
// that a layer table mended to let an include through cannot hide one.
TEST(Layers, NoCycleBetweenFolders) {
  std::map<std::string, std::set<std::string>> edges;
  for (const Include& i : IncludesOfSources()) {
    if (i.from != i.to && !IsUnitTest(i.file)) edges[i.from].insert(i.to);
  }
  std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
  std::vector<std::string> path;
  std::function<void(const std::string&)> visit = [&](const std::string& folder) {
    state[folder] = 1;
    path.push_back(folder);
    for (const std::string& next : edges[folder]) {
      if (state[next] == 1) {
        std::string cycle;
        for (const std::string& p : path) cycle += p + " -> ";
        ADD_FAILURE() << "a cycle between folders: " << cycle << next;
      } else if (state[next] == 0) {
        visit(next);
      }
    }
    path.pop_back();
    state[folder] = 2;
  };
  for (const auto& [folder, targets] : edges) {
    if (state[folder] == 0) visit(folder);
  }
}

}  // namespace
}  // namespace footing_test
