// A regular file read by offset, a chunk at a time.
#include "host/posix_file_chunks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quillet {

PosixFileChunks::PosixFileChunks(const std::string& name, std::size_t chunk_bytes)
    : chunk_bytes_(chunk_bytes) {
  // Without blocking: a FIFO's open would wait for a writer.
  fd_ = open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd_ < 0) {
    const int error = errno;
    status_ = error == ENOENT ? FileBytes::Status::kMissing : FileBytes::Status::kUnreadable;
    reason_ = std::strerror(error);
    return;
  }
  owned_ = true;
  Look();
}

PosixFileChunks::PosixFileChunks(int fd, std::size_t chunk_bytes)
    : fd_(fd), chunk_bytes_(chunk_bytes) {
  Look();
}

PosixFileChunks::~PosixFileChunks() {
  if (owned_) close(fd_);
}

void PosixFileChunks::Look() {
  struct stat st {};
  if (fstat(fd_, &st) != 0) {
    Fail(errno);
    return;
  }
  mtime_seconds_ = st.st_mtim.tv_sec;
  mtime_nanoseconds_ = st.st_mtim.tv_nsec;
  if (S_ISDIR(st.st_mode)) {
    Fail(EISDIR);
  } else if (!S_ISREG(st.st_mode)) {
    // A device or FIFO may never end or never give its bytes back.
    status_ = FileBytes::Status::kUnreadable;
    reason_ = "not a regular file";
  } else {
    size_ = static_cast<std::uint64_t>(st.st_size);
    chunk_ = std::make_unique_for_overwrite<char[]>(chunk_bytes_);
  }
}

std::string_view PosixFileChunks::Next() {
  if (status_ != FileBytes::Status::kRead) return {};
  for (;;) {
    const ssize_t got = pread(fd_, chunk_.get(), chunk_bytes_, offset_);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      Fail(errno);
      return {};
    }
    offset_ += got;
    return {chunk_.get(), static_cast<std::size_t>(got)};
  }
}

void PosixFileChunks::Fail(int error) {
  status_ = FileBytes::Status::kUnreadable;
  reason_ = std::strerror(error);
}

}  // namespace quillet
