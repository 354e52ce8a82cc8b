#include "os/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace footing {
namespace {

// Symbolic links followed from an output's name before giving up, as the
// kernel gives up on a path (its MAXSYMLINKS).
constexpr int kLinkLimit = 40;

// Names tried for the link that puts a new file in place, before giving up:
// each is taken only by another run writing the same output at that moment.
constexpr int kLinkNameAttempts = 100;

// Bytes moved between two descriptors at a time, when the kernel cannot
// copy them itself.
constexpr size_t kCopyBytes = 1 << 20;

// Permissions of a new output, before the process's umask: those of a file
// the shell's redirection makes.
constexpr mode_t kNewFileMode = 0666;

int Errno() { return errno != 0 ? errno : EIO; }

FileInfo InfoOf(const struct stat& st) {
  FileInfo info;
  info.id = {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
  info.permissions = st.st_mode & 07777;
  if (S_ISREG(st.st_mode)) {
    info.kind = FileKind::kRegular;
  } else if (S_ISDIR(st.st_mode)) {
    info.kind = FileKind::kDirectory;
  } else if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) {
    info.kind = FileKind::kPipe;
  } else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) {
    info.kind = FileKind::kDevice;
  }
  return info;
}

std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Joined(const std::string& dir, const std::string& name) {
  return dir == "/" ? dir + name : dir + "/" + name;
}

// The name itself, or where its chain of symbolic links ends.
int FollowLinks(const std::string& name, std::string* out) {
  std::string current = name;
  for (int hop = 0;; ++hop) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    if (hop == kLinkLimit) return ELOOP;
    char target[PATH_MAX];
    const ssize_t n = ::readlink(current.c_str(), target, sizeof target - 1);
    if (n < 0) return Errno();
    const std::string to(target, static_cast<size_t>(n));
    current = to.starts_with('/') ? to : Joined(DirectoryOf(current), to);
  }
  *out = current;
  return 0;
}

// The process's umask, which it does not change.
mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// A hidden name beside `path` for its new file until it takes the place:
// ".footing-PID-N-A", short whatever the length of the name it replaces.
std::string LinkName(const std::string& path, int attempt) {
  static std::atomic<unsigned> counter{0};
  return Joined(DirectoryOf(path), ".footing-" + std::to_string(::getpid()) + "-" +
                                       std::to_string(counter++) + "-" + std::to_string(attempt));
}

// The template of a hidden name beside `path`, for mkostemp.
std::string HiddenTemplate(const std::string& path) {
  return Joined(DirectoryOf(path), ".footing-XXXXXX");
}

}  // namespace

std::string ErrorWords(int error) { return std::strerror(error); }

Descriptor::~Descriptor() { Close(); }

Descriptor::Descriptor(Descriptor&& other) noexcept : fd_(other.fd_), owned_(other.owned_) {
  other.fd_ = -1;
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    owned_ = other.owned_;
    other.fd_ = -1;
  }
  return *this;
}

int Descriptor::Close() {
  const int fd = fd_;
  fd_ = -1;
  if (fd < 0 || !owned_) return 0;
  return ::close(fd) == 0 ? 0 : Errno();
}

int Describe(int fd, FileInfo* info) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return Errno();
  *info = InfoOf(st);
  return 0;
}

int DescribeName(const std::string& path, FileInfo* info) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return Errno();
  *info = InfoOf(st);
  return 0;
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

int OpenToRead(const std::string& path, Descriptor* out) {
  Descriptor fd = Descriptor::Owned(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) return Errno();
  FileInfo info;
  if (int error = Describe(fd.get(), &info)) return error;
  if (info.kind == FileKind::kDirectory) return EISDIR;
  *out = std::move(fd);
  return 0;
}

int OpenTerminal(Descriptor* out) {
  Descriptor fd = Descriptor::Owned(::open("/dev/tty", O_RDWR | O_CLOEXEC));
  if (!fd.valid()) return Errno();
  *out = std::move(fd);
  return 0;
}

bool OutputPath::SamePlace(const OutputPath& other) const {
  if (exists != other.exists) return false;
  return exists ? info.id == other.info.id : path == other.path;
}

int ResolveOutputPath(const std::string& name, OutputPath* out) {
  if (name.empty()) return ENOENT;
  OutputPath p;
  const int error = DescribeName(name, &p.info);
  if (error != 0 && error != ENOENT) return error;
  if (error == 0) {
    // An existing file, as the system finds it (through /proc's links to
    // pipes too); a regular file by its canonical path, to be replaced.
    p.exists = true;
    if (p.info.kind == FileKind::kDirectory) return EISDIR;
    p.path = name;
    if (p.info.kind == FileKind::kRegular) {
      char path[PATH_MAX];
      if (!::realpath(name.c_str(), path)) return Errno();
      p.path = path;
      p.dir = DirectoryOf(p.path);
    }
    *out = std::move(p);
    return 0;
  }
  // A new file: where the links of its name lead, in a directory that must
  // exist, by its canonical path.
  std::string followed;
  if (int e = FollowLinks(name, &followed)) return e;
  const std::string base = BaseOf(followed);
  if (base.empty() || base == "." || base == "..") return EISDIR;
  char dir[PATH_MAX];
  if (!::realpath(DirectoryOf(followed).c_str(), dir)) return Errno();
  p.dir = dir;
  p.path = Joined(p.dir, base);
  *out = std::move(p);
  return 0;
}

Replacement::~Replacement() { Discard(); }

Replacement::Replacement(Replacement&& other) noexcept
    : file_(std::move(other.file_)),
      old_(std::move(other.old_)),
      path_(std::move(other.path_)),
      temporary_dir_(std::move(other.temporary_dir_)),
      named_(std::move(other.named_)),
      done_(other.done_) {
  other.done_ = true;
}

Replacement& Replacement::operator=(Replacement&& other) noexcept {
  if (this != &other) {
    Discard();
    file_ = std::move(other.file_);
    old_ = std::move(other.old_);
    path_ = std::move(other.path_);
    temporary_dir_ = std::move(other.temporary_dir_);
    named_ = std::move(other.named_);
    done_ = other.done_;
    other.done_ = true;
  }
  return *this;
}

int Replacement::Create(const OutputPath& where, Replacement* out) {
  if (where.exists && where.info.kind != FileKind::kRegular) return EINVAL;
  if (where.exists && ::access(where.path.c_str(), W_OK) != 0) return Errno();
  Replacement r;
  r.path_ = where.path;
  r.temporary_dir_ = where.dir;
  r.done_ = false;
  r.file_ = Descriptor::Owned(::open(where.dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, kNewFileMode));
  int error = r.file_.valid() ? 0 : Errno();
  if (error == EOPNOTSUPP || error == EISDIR || error == EINVAL) {
    // A file system without files that have no name: a hidden name.
    r.named_ = HiddenTemplate(where.path);
    r.file_ = Descriptor::Owned(::mkostemp(r.named_.data(), O_CLOEXEC));
    error = r.file_.valid() ? 0 : Errno();
    if (error != 0) r.named_.clear();
    if (error == 0 && ::fchmod(r.file_.get(), kNewFileMode & ~CurrentUmask()) != 0) error = Errno();
  }
  if ((error == EACCES || error == EROFS || error == EPERM) && where.exists) {
    // No new file in a directory the user may not write: the old file,
    // which they may, takes the new one's bytes at the end.
    r.old_ = Descriptor::Owned(::open(where.path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (!r.old_.valid()) return Errno();
    r.temporary_dir_ = TemporaryDirectory();
    error = AnonymousFile(r.temporary_dir_, &r.file_);
  }
  if (error != 0) return error;
  if (where.exists && !r.old_.valid() && ::fchmod(r.file_.get(), where.info.permissions) != 0) {
    return Errno();
  }
  *out = std::move(r);
  return 0;
}

int Replacement::Commit() {
  int error = 0;
  if (old_.valid()) {
    error = CopyBack();
  } else if (!named_.empty()) {
    error = ::rename(named_.c_str(), path_.c_str()) == 0 ? 0 : Errno();
    if (error == 0) named_.clear();
  } else {
    error = Link();
  }
  if (error != 0) return error;
  done_ = true;
  return file_.Close();
}

// A file with no name gets one through /proc, beside its place, and is
// renamed over the old file.
int Replacement::Link() {
  const std::string self = "/proc/self/fd/" + std::to_string(file_.get());
  for (int attempt = 0; attempt < kLinkNameAttempts; ++attempt) {
    const std::string name = LinkName(path_, attempt);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) != 0) {
      if (errno == EEXIST) continue;
      return LinkByCopy();  // no /proc to link through
    }
    if (::rename(name.c_str(), path_.c_str()) != 0) {
      const int error = Errno();
      ::unlink(name.c_str());
      return error;
    }
    return 0;
  }
  return EEXIST;
}

// A copy of the new file under a hidden name, renamed over the old file.
int Replacement::LinkByCopy() {
  FileInfo info;
  if (int error = Describe(file_.get(), &info)) return error;
  std::string name = HiddenTemplate(path_);
  Descriptor copy = Descriptor::Owned(::mkostemp(name.data(), O_CLOEXEC));
  if (!copy.valid()) return Errno();
  int error = CopyAll(file_.get(), copy.get());
  if (error == 0 && ::fchmod(copy.get(), info.permissions) != 0) error = Errno();
  if (error == 0) error = copy.Close();
  if (error == 0 && ::rename(name.c_str(), path_.c_str()) != 0) error = Errno();
  if (error != 0) ::unlink(name.c_str());
  return error;
}

int Replacement::CopyBack() {
  if (::ftruncate(old_.get(), 0) != 0) return Errno();
  if (int error = CopyAll(file_.get(), old_.get())) return error;
  return old_.Close();
}

void Replacement::Discard() {
  if (!done_ && !named_.empty()) ::unlink(named_.c_str());
  named_.clear();
  done_ = true;
  file_.Close();
  old_.Close();
}

int OpenToWrite(const std::string& path, Descriptor* out) {
  Descriptor fd = Descriptor::Owned(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
  if (!fd.valid()) return Errno();
  *out = std::move(fd);
  return 0;
}

std::string TemporaryDirectory() {
  const char* dir = std::getenv("TMPDIR");
  return dir && *dir ? dir : "/tmp";
}

int AnonymousFile(const std::string& dir, Descriptor* out) {
  Descriptor fd = Descriptor::Owned(::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
  if (!fd.valid()) {
    // No files without a name there: one that loses its name at once.
    std::string name = Joined(dir, ".footing-XXXXXX");
    fd = Descriptor::Owned(::mkostemp(name.data(), O_CLOEXEC));
    if (!fd.valid()) return Errno();
    ::unlink(name.c_str());
  }
  *out = std::move(fd);
  return 0;
}

int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t w = ::write(fd, text.data(), text.size());
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) return Errno();
    text.remove_prefix(static_cast<size_t>(w));
  }
  return 0;
}

int WriteAt(int fd, std::string_view text, off_t at) {
  while (!text.empty()) {
    const ssize_t w = ::pwrite(fd, text.data(), text.size(), at);
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) return Errno();
    text.remove_prefix(static_cast<size_t>(w));
    at += w;
  }
  return 0;
}

int CopyAll(int from, int to) {
  if (::lseek(from, 0, SEEK_SET) != 0) return Errno();
  // The kernel copies between two files itself; a pipe, a file opened to
  // append or an older kernel falls back to reading and writing.
  for (;;) {
    const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, kCopyBytes, 0);
    if (n == 0) return 0;
    if (n > 0 || errno == EINTR) continue;
    if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP ||
        errno == EBADF) {
      break;
    }
    return Errno();
  }
  std::unique_ptr<char[]> buf(new char[kCopyBytes]);
  for (;;) {
    const ssize_t n = ::read(from, buf.get(), kCopyBytes);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Errno();
    if (n == 0) return 0;
    if (int error = WriteAll(to, std::string_view(buf.get(), static_cast<size_t>(n)))) {
      return error;
    }
  }
}

int MakeDirectories(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return ec ? ec.value() : 0;
}

}  // namespace footing
