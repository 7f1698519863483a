#include "host/posix_tree_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "host/posix_dir_read.h"
#include "host/posix_long_path.h"

namespace quillet {

PosixTreeReader::PosixTreeReader(const std::string& base, std::string dir_pattern,
                                 std::vector<std::string> file_patterns)
    : base_fd_(OpenDirAt(AT_FDCWD, base)),
      reader_(std::move(dir_pattern), std::move(file_patterns), false) {}

PosixTreeReader::~PosixTreeReader() {
  if (base_fd_ >= 0) close(base_fd_);
}

WalkRead PosixTreeReader::Read(const std::string& rel) {
  WalkRead read;
  if (base_fd_ < 0) return read;
  struct stat st {};
  const int fd = OpenDirAt(base_fd_, rel);
  if (fd < 0) {
    // Not readable: no entries, but what the directory is, as far as it can be looked up.
    if (StatAt(base_fd_, rel, st) && S_ISDIR(st.st_mode)) {
      read.attributes = AttributesOf(st);
      read.id = IdentityOf(st);
    }
    return read;
  }
  if (fstat(fd, &st) == 0) {
    read.attributes = AttributesOf(st);
    read.id = IdentityOf(st);
  }
  WalkRead names = reader_.Read(fd);
  close(fd);
  read.dirs = std::move(names.dirs);
  read.files = std::move(names.files);
  return read;
}

}  // namespace quillet
