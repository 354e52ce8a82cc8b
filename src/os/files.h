// The program's one meeting with the operating system's files, as
// LevelDB's Env is: opening the deck, telling what a name or a descriptor
// is and whether two are the same file, creating an output without
// touching the file it is to replace, temporary files, and moving bytes
// between descriptors. Everything else of the program works on what these
// return. A call that can fail returns the system's error number (errno),
// 0 when it went well, and its result through a pointer; nothing here
// prints. ErrorWords turns the number into the system's words.
//
// An output replaces an existing file only when the run has ended: it is
// written first into a new file of its own in the same directory (one with
// no name at all where the file system allows it, so that a run killed on
// the way leaves nothing behind), which is then renamed over the old one
// in one step. A device or a pipe is written as it is.

#ifndef FOOTING_OS_FILES_H_
#define FOOTING_OS_FILES_H_

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace footing {

// The system's words for an error number: "No such file or directory".
std::string ErrorWords(int error);

// A descriptor the program opened, closed when it goes; or one it was
// given (a standard stream), which stays open.
class Descriptor {
 public:
  Descriptor() = default;
  static Descriptor Owned(int fd) { return Descriptor(fd, true); }
  static Descriptor Borrowed(int fd) { return Descriptor(fd, false); }
  ~Descriptor();
  Descriptor(Descriptor&& other) noexcept;
  Descriptor& operator=(Descriptor&& other) noexcept;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now: 0, or the error of a close that reports a failed write. A
  // borrowed descriptor stays open.
  int Close();
  // The descriptor, no longer closed here: its new owner closes it.
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  Descriptor(int fd, bool owned) : fd_(fd), owned_(owned) {}
  int fd_ = -1;
  bool owned_ = false;
};

// A file as the system knows it, whatever its names.
struct FileId {
  uint64_t device = 0;
  uint64_t inode = 0;
  bool operator==(const FileId&) const = default;
};

enum class FileKind { kRegular, kDirectory, kPipe, kDevice, kOther };

struct FileInfo {
  FileKind kind = FileKind::kOther;
  FileId id;
  unsigned permissions = 0;  // the mode's permission bits
};

// What the open descriptor `fd` is.
int Describe(int fd, FileInfo* info);
// What the file named `path` is, symbolic links followed.
int DescribeName(const std::string& path, FileInfo* info);
bool Exists(const std::string& path);

// Opens an existing file to read it: EISDIR for a directory.
int OpenToRead(const std::string& path, Descriptor* out);
// Opens the terminal of the process (/dev/tty) to read and write it.
int OpenTerminal(Descriptor* out);

// Where a name puts an output, settled before anything is created: the
// file it names when it exists (symbolic links followed), else the
// canonical absolute path of its directory and its own name. Two names are
// one place when they name one existing file, or the same new file.
struct OutputPath {
  // The file to write: a regular file or a new one by its canonical path
  // (links followed), a device or a pipe by the name given.
  std::string path;
  std::string dir;   // the canonical directory of a regular file or a new one
  bool exists = false;
  FileInfo info;     // when it exists
  bool SamePlace(const OutputPath& other) const;
};

// Resolves `name`: ENOENT when its directory does not exist, EISDIR when it
// names a directory, ENOTDIR when a part of it is not one.
int ResolveOutputPath(const std::string& name, OutputPath* out);

// A new file that takes the place of `where.path` when Commit is called,
// and leaves it as it was otherwise. The old file's permissions are kept;
// an existing file the user may not write is refused (EACCES), as opening
// it would be. Where no new file can be made in the directory (one the
// user may not write to, holding a file they may), the new file is kept
// in the temporary directory and copied into the old one by Commit.
class Replacement {
 public:
  Replacement() = default;
  ~Replacement();
  Replacement(Replacement&& other) noexcept;
  Replacement& operator=(Replacement&& other) noexcept;
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;

  static int Create(const OutputPath& where, Replacement* out);

  // The new file, open to write and read.
  int fd() const { return file_.get(); }
  // A directory where temporary files of this output may go.
  const std::string& temporary_dir() const { return temporary_dir_; }
  // The new file in the place of the old one, and closed.
  int Commit();

 private:
  int Link();
  int LinkByCopy();
  int CopyBack();
  void Discard();

  Descriptor file_;       // the new file
  Descriptor old_;        // the old file, when the new one is copied into it
  std::string path_;      // where the new file goes
  std::string temporary_dir_;
  std::string named_;     // the name of a new file made with one
  bool done_ = true;
};

// An output as the run opened it, for its writer.
struct OpenedOutput {
  int fd = -1;
  // A regular file of the run's own (a Replacement), which its writer may
  // write again at any offset; false for standard output, a device or a pipe.
  bool rewritable = false;
  std::string temporary_dir;  // where the writer's temporary files may go
  std::string label;          // as messages name it: "JSON results file 'x.jsonl'"
};

// Opens an existing device or pipe to write into it as it is.
int OpenToWrite(const std::string& path, Descriptor* out);

// The directory for temporary files: $TMPDIR, else /tmp.
std::string TemporaryDirectory();
// A file with no name in `dir`, to write and read back, removed by the
// system when it is closed.
int AnonymousFile(const std::string& dir, Descriptor* out);

// Every byte of `text` to `fd`; at the file position `at` with WriteAt.
int WriteAll(int fd, std::string_view text);
int WriteAt(int fd, std::string_view text, off_t at);
// Everything of the file `from`, from its start, to `to`.
int CopyAll(int from, int to);

// Makes the directory `dir` and those above it that are missing.
int MakeDirectories(const std::string& dir);

}  // namespace footing

#endif  // FOOTING_OS_FILES_H_
