// Atomic replacement of a file: write a temporary file beside it, fsync, rename over it.
#include "host/posix_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string_view>

#include "host/posix_temp_files.h"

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

// Bytes gathered before they go to the temporary file in one write.
constexpr std::size_t kBufferBytes = 64 * 1024;
// How many written bytes a file gathers before their write to the disk is started.
[[maybe_unused]] constexpr off_t kQueueBytes = 4 * 1024 * 1024;

// Writes all of bytes to fd; 0, or an error number.
int WriteAll(int fd, std::string_view bytes) {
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
  if (committed_ || !failure_.empty() || (fd_ < 0 && !Open())) return;
  prepared_ = false;
  if (buffer_.size() + text.size() <= kBufferBytes) {
    buffer_.append(text);
    return;
  }
  if (!WriteOut(buffer_)) return;
  buffer_.clear();
  if (text.size() >= kBufferBytes) {
    WriteOut(text);
  } else {
    buffer_.append(text);
  }
}

FileResult PosixOutFile::Prepare() {
  if (committed_ || prepared_) return {};
  if (failure_.empty() && fd_ < 0) Open();
  if (failure_.empty() && WriteOut(buffer_)) buffer_.clear();
  // The new file keeps the permissions of the file it replaces.
  if (failure_.empty() && target_exists_ && fchmod(fd_, target_mode_) != 0) {
    Fail(std::strerror(errno));
  }
  if (failure_.empty() && fsync(fd_) != 0) Fail(std::strerror(errno));
  if (!failure_.empty()) return Failure();
  prepared_ = true;
  return {};
}

FileResult PosixOutFile::Commit() {
  if (committed_) return {};
  if (!prepared_) {
    FileResult prepared = Prepare();
    if (!prepared.ok) return prepared;
  }
  const int closed = close(fd_);
  fd_ = -1;
  if (closed != 0) Fail(std::strerror(errno));
  if (failure_.empty() && rename(temp_.c_str(), target_.c_str()) != 0) Fail(std::strerror(errno));
  if (!failure_.empty()) return Failure();
  ReleaseTempFile(hold_);
  hold_ = -1;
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
  buffer_.clear();
  failure_.clear();
  prepared_ = false;
}

bool PosixOutFile::Open() {
  if (int error = FinalTarget(path_, target_)) {
    Fail(std::strerror(error));
    return false;
  }
  // An existing file that may not be written stays as it is, as a plain open would leave it;
  // a device, a FIFO or a socket is never replaced by a regular file.
  struct stat existing {};
  target_exists_ = stat(target_.c_str(), &existing) == 0;
  target_mode_ = existing.st_mode & 07777;
  if (target_exists_ && S_ISDIR(existing.st_mode)) {
    Fail(std::strerror(EISDIR));
  } else if (target_exists_ && !S_ISREG(existing.st_mode)) {
    Fail((target_ == path_ ? name_ : target_) + " is not a regular file");
  } else if (target_exists_ && access(target_.c_str(), W_OK) != 0) {
    Fail(std::strerror(errno));
  } else if ((fd_ = CreateBeside(target_, temp_)) < 0) {
    const int error = errno;
    temp_.clear();  // the name tried last is not ours
    Fail(std::strerror(error));
  } else {
    hold_ = HoldTempFile(temp_);
  }
  return failure_.empty();
}

bool PosixOutFile::WriteOut(std::string_view bytes) {
  if (int error = WriteAll(fd_, bytes)) {
    Fail(std::strerror(error));
    return false;
  }
  passed_ += static_cast<off_t>(bytes.size());
#ifdef SYNC_FILE_RANGE_WRITE
  // A big file starts on its way to the disk while the rest is written, so that the fsync of
  // Prepare waits for its last part only. A hint: where it is refused, the fsync does it all.
  if (passed_ - queued_ >= kQueueBytes) {
    sync_file_range(fd_, queued_, passed_ - queued_, SYNC_FILE_RANGE_WRITE);
    queued_ = passed_;
  }
#endif
  return true;
}

void PosixOutFile::Fail(std::string reason) {
  if (failure_.empty()) failure_ = std::move(reason);
  RemoveTemp();
  buffer_.clear();
}

void PosixOutFile::RemoveTemp() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (!temp_.empty()) unlink(temp_.c_str());
  temp_.clear();
  ReleaseTempFile(hold_);
  hold_ = -1;
}

FileResult PosixOutFile::Failure() const {
  return {false, name_, failure_};
}

}  // namespace quillet
