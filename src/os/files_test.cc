#include "os/files.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace footing {
namespace {

// A scratch directory of real files, removed with them at the end.
class Files : public ::testing::Test {
 protected:
  // Relative names are the directory's: the test works in it, and puts
  // back the working directory it found.
  void SetUp() override {
    char dir[] = "/tmp/footing-os-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    dir_ = dir;
    was_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(was_);
    std::filesystem::remove_all(dir_);
  }
  static void Write(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
  }
  static std::string Read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The names in the directory, sorted: no temporary file left behind.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    DIR* d = ::opendir(dir_.c_str());
    while (dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(d);
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string dir_;
  std::filesystem::path was_;
};

OutputPath Resolved(const std::string& name) {
  OutputPath p;
  EXPECT_EQ(ResolveOutputPath(name, &p), 0) << name;
  return p;
}

// Every spelling of one file is one place, whether the file exists or not;
// a symbolic link is the file it leads to.
TEST_F(Files, SpellingsOfOnePlace) {
  Write("old.txt", "OLD\n");
  ASSERT_EQ(::mkdir("sub", 0777), 0);
  ASSERT_EQ(::symlink("sub", "link"), 0);
  ASSERT_EQ(::symlink("old.txt", "to-old"), 0);
  ASSERT_EQ(::symlink("new.txt", "to-new"), 0);  // leads to no file yet
  const std::vector<std::vector<std::string>> kPlaces = {
      {"old.txt", "./old.txt", "sub/../old.txt", dir_ + "/old.txt", "to-old", "link/../old.txt"},
      {"new.txt", "./new.txt", "sub/../new.txt", dir_ + "/new.txt", "to-new", "link/../new.txt"},
      {"sub/n.txt", "link/n.txt", dir_ + "/link/./n.txt"},
  };
  for (size_t i = 0; i < kPlaces.size(); ++i) {
    const OutputPath first = Resolved(kPlaces[i][0]);
    EXPECT_EQ(first.exists, i == 0);
    for (size_t j = 0; j < kPlaces.size(); ++j) {
      for (const std::string& name : kPlaces[j]) {
        EXPECT_EQ(first.SamePlace(Resolved(name)), i == j) << kPlaces[i][0] << " and " << name;
      }
    }
  }
  EXPECT_EQ(Resolved("to-new").path, dir_ + "/new.txt");
  EXPECT_EQ(Resolved("link/n.txt").dir, dir_ + "/sub");
}

TEST_F(Files, NamesThatPutNoOutput) {
  Write("file", "");
  ASSERT_EQ(::mkdir("dir", 0777), 0);
  ASSERT_EQ(::symlink("loop", "loop"), 0);
  const struct {
    const char* name;
    int error;
  } kCases[] = {
      {"dir", EISDIR},       {"dir/", EISDIR},        {".", EISDIR},
      {"new/", EISDIR},      {"missing/x", ENOENT},   {"file/x", ENOTDIR},
      {"loop", ELOOP},       {"", ENOENT},
  };
  for (const auto& c : kCases) {
    OutputPath p;
    EXPECT_EQ(ResolveOutputPath(c.name, &p), c.error) << c.name;
  }
}

TEST_F(Files, DevicesArePlacesAsTheyAre) {
  const OutputPath null = Resolved("/dev/null");
  EXPECT_TRUE(null.exists);
  EXPECT_EQ(null.info.kind, FileKind::kDevice);
  EXPECT_EQ(null.path, "/dev/null");
  EXPECT_TRUE(null.SamePlace(Resolved("/dev/../dev/null")));
}

// The new file takes the old one's place on Commit, keeps its permissions,
// and leaves no other name behind; until then the old file is as it was.
TEST_F(Files, AReplacementTakesThePlaceOnCommitOnly) {
  Write("old.txt", "OLD\n");
  ASSERT_EQ(::chmod("old.txt", 0640), 0);
  Replacement r;
  ASSERT_EQ(Replacement::Create(Resolved("old.txt"), &r), 0);
  ASSERT_EQ(WriteAll(r.fd(), "NEW\n"), 0);
  EXPECT_EQ(Read("old.txt"), "OLD\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"old.txt"});
  ASSERT_EQ(r.Commit(), 0);
  EXPECT_EQ(Read("old.txt"), "NEW\n");
  struct stat st {};
  ASSERT_EQ(::stat("old.txt", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(Names(), std::vector<std::string>{"old.txt"});
}

// The new file's own name, until it takes the place, does not grow with the
// name it replaces: a name as long as a directory entry may be is replaced.
TEST_F(Files, ANameOfTheLongestLengthIsReplaced) {
  const std::string name(NAME_MAX, 'r');
  Write(name, "OLD\n");
  Replacement r;
  ASSERT_EQ(Replacement::Create(Resolved(name), &r), 0);
  ASSERT_EQ(WriteAll(r.fd(), "NEW\n"), 0);
  ASSERT_EQ(r.Commit(), 0);
  EXPECT_EQ(Read(name), "NEW\n");
  EXPECT_EQ(Names(), std::vector<std::string>{name});
}

TEST_F(Files, AReplacementNotCommittedLeavesEverythingAsItWas) {
  Write("old.txt", "OLD\n");
  {
    Replacement old_one, new_one;
    ASSERT_EQ(Replacement::Create(Resolved("old.txt"), &old_one), 0);
    ASSERT_EQ(Replacement::Create(Resolved("new.txt"), &new_one), 0);
    ASSERT_EQ(WriteAll(old_one.fd(), "NEW\n"), 0);
    ASSERT_EQ(WriteAll(new_one.fd(), "NEW\n"), 0);
  }
  EXPECT_EQ(Read("old.txt"), "OLD\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"old.txt"});
}

// Through a symbolic link the file it leads to is replaced; the link stays.
TEST_F(Files, AReplacementThroughALinkKeepsTheLink) {
  ASSERT_EQ(::mkdir("real", 0777), 0);
  Write("real/report.rpt", "OLD\n");
  ASSERT_EQ(::symlink("real/report.rpt", "report.rpt"), 0);
  Replacement r;
  ASSERT_EQ(Replacement::Create(Resolved("report.rpt"), &r), 0);
  ASSERT_EQ(WriteAll(r.fd(), "NEW\n"), 0);
  ASSERT_EQ(r.Commit(), 0);
  struct stat st {};
  ASSERT_EQ(::lstat("report.rpt", &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(Read("real/report.rpt"), "NEW\n");
}

TEST_F(Files, AnExistingFileTheUserMayNotWriteIsRefused) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write any file";
  Write("locked.txt", "OLD\n");
  ASSERT_EQ(::chmod("locked.txt", 0444), 0);
  Replacement r;
  EXPECT_EQ(Replacement::Create(Resolved("locked.txt"), &r), EACCES);
  EXPECT_EQ(Read("locked.txt"), "OLD\n");
}

// In a directory the user may not write, a file they may write takes the
// new bytes on Commit, and not before.
TEST_F(Files, AFileInADirectoryTheUserMayNotWriteIsCopiedInto) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write any directory";
  ASSERT_EQ(::mkdir("locked", 0777), 0);
  Write("locked/old.txt", "OLD\n");
  ASSERT_EQ(::chmod("locked", 0555), 0);
  Replacement r;
  ASSERT_EQ(Replacement::Create(Resolved("locked/old.txt"), &r), 0);
  ASSERT_EQ(WriteAll(r.fd(), "NEW, LONGER\n"), 0);
  EXPECT_EQ(Read("locked/old.txt"), "OLD\n");
  ASSERT_EQ(r.Commit(), 0);
  EXPECT_EQ(Read("locked/old.txt"), "NEW, LONGER\n");
  ASSERT_EQ(::chmod("locked", 0777), 0);
}

TEST_F(Files, TemporaryFilesHaveNoNameAndCopyWhole) {
  Descriptor a, b;
  ASSERT_EQ(AnonymousFile(dir_, &a), 0);
  ASSERT_EQ(AnonymousFile(dir_, &b), 0);
  EXPECT_TRUE(Names().empty());
  const std::string big(3 << 20, 'x');  // more than one piece of a copy
  ASSERT_EQ(WriteAll(a.get(), "head " + big), 0);
  ASSERT_EQ(WriteAt(a.get(), "HEAD", 0), 0);
  ASSERT_EQ(WriteAll(b.get(), "> "), 0);
  ASSERT_EQ(CopyAll(a.get(), b.get()), 0);
  std::string copied(2 + 5 + big.size(), '\0');
  ASSERT_EQ(::pread(b.get(), copied.data(), copied.size(), 0),
            static_cast<ssize_t>(copied.size()));
  EXPECT_EQ(copied, "> HEAD " + big);
}

TEST_F(Files, OpeningTheDeck) {
  Write("deck.dat", "*K72\n");
  ASSERT_EQ(::mkdir("dir", 0777), 0);
  Descriptor fd;
  EXPECT_EQ(OpenToRead("deck.dat", &fd), 0);
  EXPECT_TRUE(fd.valid());
  FileInfo info, again;
  ASSERT_EQ(Describe(fd.get(), &info), 0);
  ASSERT_EQ(DescribeName("./deck.dat", &again), 0);
  EXPECT_EQ(info.kind, FileKind::kRegular);
  EXPECT_EQ(info.id, again.id);
  Descriptor none;
  EXPECT_EQ(OpenToRead("dir", &none), EISDIR);
  EXPECT_EQ(OpenToRead("missing.dat", &none), ENOENT);
  EXPECT_FALSE(none.valid());
}

}  // namespace
}  // namespace footing
