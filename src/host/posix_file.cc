// Atomic replacement of a file: write a temporary file beside it, fsync, rename over it.
#include "host/posix_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace quillet {

namespace {

// Links followed before a name counts as a loop, as the kernel does.
constexpr int kMaxLinks = 40;

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string Absolute(const std::string& name) {
  if (!name.empty() && name[0] == '/') return name;
  std::string cwd(PATH_MAX, '\0');
  if (getcwd(cwd.data(), cwd.size()) == nullptr) return name;
  cwd.resize(cwd.find('\0'));
  return (cwd == "/" ? "" : cwd) + "/" + name;
}

// The file that writing through path replaces: path itself, or the final target of the chain
// of symbolic links that starts at path (which need not exist yet). 0, or an error number.
int FinalTarget(const std::string& path, std::string& target) {
  target = path;
  for (int links = 0;; ++links) {
    struct stat st {};
    if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
    if (links == kMaxLinks) return ELOOP;
    std::string next(PATH_MAX, '\0');
    const ssize_t length = readlink(target.c_str(), next.data(), next.size());
    if (length < 0) return errno;
    next.resize(static_cast<std::size_t>(length));
    target = next[0] == '/' ? next : DirectoryOf(target) + "/" + next;
  }
}

// Creates a new, uniquely named file beside target; returns its descriptor or -1 (errno set).
int CreateBeside(const std::string& target, std::string& temp) {
  static unsigned counter = 0;
  const std::size_t slash = target.rfind('/');
  const std::string base = target.substr(slash + 1, 64);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = target.substr(0, slash + 1) + "." + base + ".tmp" + std::to_string(getpid()) + "-" +
           std::to_string(++counter);
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Writes all of bytes to fd; 0, or an error number.
int WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<std::size_t>(written);
  }
  return 0;
}

}  // namespace

PosixOutFile::PosixOutFile(std::string name) : name_(std::move(name)), path_(Absolute(name_)) {}

PosixOutFile::~PosixOutFile() {
  RemoveTemp();
}

void PosixOutFile::Write(std::string_view text) {
  bytes_.append(text);
}

FileResult PosixOutFile::Prepare() {
  RemoveTemp();  // a second Prepare starts afresh
  if (int error = FinalTarget(path_, target_)) return Failure(error);
  // An existing file that may not be written stays as it is, as a plain open would leave it.
  struct stat existing {};
  const bool exists = stat(target_.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) return Failure(EISDIR);
  if (exists && access(target_.c_str(), W_OK) != 0) return Failure(errno);

  const int fd = CreateBeside(target_, temp_);
  if (fd < 0) {
    const int error = errno;
    temp_.clear();
    return Failure(error);
  }
  int error = WriteAll(fd, bytes_);
  if (error == 0 && exists && fchmod(fd, existing.st_mode & 07777) != 0) error = errno;
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  return error != 0 ? Failure(error) : FileResult{};
}

FileResult PosixOutFile::Commit() {
  if (committed_) return {};
  if (temp_.empty()) {
    FileResult prepared = Prepare();
    if (!prepared.ok) return prepared;
  }
  if (rename(temp_.c_str(), target_.c_str()) != 0) return Failure(errno);
  temp_.clear();
  committed_ = true;
  // Make the rename itself durable; the file is in place either way.
  const int dir_fd = open(DirectoryOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir_fd >= 0) {
    fsync(dir_fd);
    close(dir_fd);
  }
  return {};
}

void PosixOutFile::Discard() {
  RemoveTemp();
  bytes_.clear();
}

void PosixOutFile::RemoveTemp() {
  if (!temp_.empty()) unlink(temp_.c_str());
  temp_.clear();
}

FileResult PosixOutFile::Failure(int error) {
  RemoveTemp();
  return {false, name_, std::strerror(error)};
}

}  // namespace quillet
