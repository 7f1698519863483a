#include "host/posix_tree_read.h"

#include <fcntl.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "host/posix_long_path.h"

namespace quillet {
namespace {

// A batch smaller than this is read on the calling thread alone: waking the others would cost
// more than it gains.
constexpr std::size_t kLeastForThreads = 8;

}  // namespace

PosixTreeReader::PosixTreeReader(const std::string& base, std::string dir_pattern,
                                 std::vector<std::string> file_patterns, unsigned threads)
    : base_fd_(OpenDirAt(AT_FDCWD, base)),
      dir_pattern_(std::move(dir_pattern)),
      file_patterns_(std::move(file_patterns)),
      pool_(threads == 0 ? WorkerPool::ThreadsForThisMachine(kMostThreads) : threads) {
  readers_.resize(pool_.Threads());
#if defined(__GLIBC__)
  // The reading threads allocate from the heap the wizard uses, not from heaps of their own:
  // what they read is freed later by the wizard, and memory freed there is taken again for the
  // listing, so the peak stays that of a walk on one thread.
  if (pool_.Threads() > 1) mallopt(M_ARENA_MAX, 1);
#endif
}

PosixTreeReader::~PosixTreeReader() {
  if (base_fd_ >= 0) close(base_fd_);
}

WalkRead PosixTreeReader::Read(const std::string& rel) {
  return ReadWith(RoomOf(0), rel);
}

void PosixTreeReader::ReadAll(const std::vector<const std::string*>& rels,
                              std::vector<WalkRead>& reads) {
  reads.clear();
  reads.resize(rels.size());
  if (rels.size() < kLeastForThreads) {
    for (std::size_t i = 0; i < rels.size(); ++i) reads[i] = Read(*rels[i]);
    return;
  }
  pool_.Run(rels.size(),
            [&](std::size_t i, unsigned thread) { reads[i] = ReadWith(RoomOf(thread), *rels[i]); });
}

std::size_t PosixTreeReader::BatchSize() const {
  return pool_.Threads() > 1 ? 64 * std::size_t{pool_.Threads()} : 1;
}

WalkDirReader& PosixTreeReader::RoomOf(unsigned thread) {
  std::unique_ptr<WalkDirReader>& reader = readers_[thread];
  if (!reader) reader = std::make_unique<WalkDirReader>(dir_pattern_, file_patterns_, false);
  return *reader;
}

WalkRead PosixTreeReader::ReadWith(WalkDirReader& reader, const std::string& rel) const {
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
  WalkRead names = reader.Read(fd);
  close(fd);
  read.dirs = std::move(names.dirs);
  read.files = std::move(names.files);
  return read;
}

}  // namespace quillet
