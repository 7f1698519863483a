// Atomic replacement of a file: write a temporary file beside it, fsync, rename over it.
#include "host/posix_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string_view>

#include "host/file_chunks.h"
#include "host/posix_file_chunks.h"
#include "host/posix_file_facts.h"
#include "host/posix_temp_files.h"

namespace quillet {

namespace {

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Creates a new, uniquely named file beside target, held against fatal signals from before it
// exists; returns its descriptor or -1 (errno set, nothing held).
int CreateBeside(const std::string& target, std::string& temp, int& hold) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = TempFileBeside(target, ++counter);
    hold = HoldTempFile(temp);
    const int fd = open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    const int error = errno;
    ReleaseTempFile(hold);
    hold = -1;
    errno = error;
    if (error != EEXIST) return -1;
  }
  return -1;
}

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

// Makes a second name for the file at target beside it (a hard link, or a copy where the file
// system has none), held against fatal signals; that name, or empty (errno set).
std::string LinkBeside(const std::string& target, int& hold) {
  std::string link_name;
  int fd = CreateBeside(target, link_name, hold);
  if (fd < 0) return {};
  close(fd);
  unlink(link_name.c_str());
  if (link(target.c_str(), link_name.c_str()) == 0) return link_name;
  // No hard links here: a copy of the bytes keeps the old file just as well.
  PosixFileChunks old(target);
  fd = old.status() == FileBytes::Status::kRead
           ? open(link_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)
           : -1;
  bool copied = fd >= 0;
  while (copied) {
    const std::string_view chunk = old.Next();
    if (chunk.empty()) break;
    copied = WriteAll(fd, chunk) == 0;
  }
  copied = copied && old.status() == FileBytes::Status::kRead;
  if (fd >= 0) copied = fsync(fd) == 0 && close(fd) == 0 && copied;
  if (copied) return link_name;
  const int error = errno != 0 ? errno : EIO;
  unlink(link_name.c_str());
  ReleaseTempFile(hold);
  hold = -1;
  errno = error;
  return {};
}

// Bytes gathered before they go to the temporary file in one write.
constexpr std::size_t kBufferBytes = 64 * 1024;
// How many written bytes a file gathers before their write to the disk is started.
[[maybe_unused]] constexpr off_t kQueueBytes = 4 * 1024 * 1024;

}  // namespace

PosixOutFile::PosixOutFile(std::string name) : name_(std::move(name)), path_(AbsolutePath(name_)) {}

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
  // A target that holds these bytes already stays as it is (the commit compares again, with the
  // file that is there then): the new file is made durable only when it is to replace another.
  synced_ = false;
  if (failure_.empty() && !HoldsTargetBytes()) Sync();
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
  FileResult result;
  result.path = name_;
  // A file that holds these bytes already stays as it is: same inode, same time. The bytes are
  // compared now, a chunk at a time, with the file that is there now: however it changed while
  // the new file was written or waited for its commit, that change counts.
  if (HoldsTargetBytes()) {
    RemoveTemp();
    result.unchanged = true;
  } else {
    // A target that changed after the new file was prepared as its equal: the new file is
    // made durable now, before it takes the target's place.
    if (!synced_ && !Sync()) return Failure();
    // Only a file replaced by other bytes is kept, so its test reads it only then.
    const bool keep = keep_test_ != nullptr && WorthKeeping(PosixReadWholeFile(target_));
    const int closed = close(fd_);
    fd_ = -1;
    if (closed != 0) Fail(std::strerror(errno));
    if (failure_.empty()) result.backup = PutInPlace(keep);
    if (!failure_.empty()) return Failure();
  }
  committed_ = true;
  RemoveLeftTempFiles(target_);
  // Make the rename itself durable; the file is in place either way. A file left as it was
  // was not renamed.
  if (!result.unchanged) {
    const int dir_fd = open(DirectoryOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_fd >= 0) {
      fsync(dir_fd);
      close(dir_fd);
    }
  }
  return result;
}

std::string PosixOutFile::PutInPlace(bool keep) {
  const std::string backup = target_ + ".bak";
  int old_hold = -1;
  const std::string old = keep ? LinkBeside(target_, old_hold) : std::string();
  if (keep && old.empty()) {
    Fail(std::strerror(errno));
    return {};
  }
  if (rename(temp_.c_str(), target_.c_str()) != 0) {
    Fail(std::strerror(errno));
  } else {
    ReleaseTempFile(hold_);
    hold_ = -1;
    temp_.clear();
    // The old file goes under its backup name, or back in place when it cannot.
    if (keep && rename(old.c_str(), backup.c_str()) != 0) {
      const int error = errno;
      rename(old.c_str(), target_.c_str());
      Fail(std::strerror(error));
    }
  }
  if (keep) {
    unlink(old.c_str());  // nothing once renamed
    ReleaseTempFile(old_hold);
  }
  if (!keep || !failure_.empty()) return {};
  return target_ == path_ ? name_ + ".bak" : backup;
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
  } else if ((fd_ = CreateBeside(target_, temp_, hold_)) < 0) {
    const int error = errno;
    temp_.clear();  // the name tried last is not ours
    Fail(std::strerror(error));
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

bool PosixOutFile::HoldsTargetBytes() const {
  PosixFileChunks ours(fd_);
  PosixFileChunks theirs(target_);
  return SameChunks(ours, theirs);
}

bool PosixOutFile::Sync() {
  if (fsync(fd_) != 0) {
    Fail(std::strerror(errno));
    return false;
  }
  synced_ = true;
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
  return WriteFailure(name_, failure_);
}

}  // namespace quillet
