#include "host/posix_tree_read.h"

#include <fcntl.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include "host/posix_long_path.h"

namespace quillet {
namespace {

// A batch smaller than this is read on the calling thread alone: waking the others would cost
// more than it gains.
constexpr std::size_t kLeastForThreads = 8;

constexpr int kDirFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY;

// A directory whose relative directory is shorter than this is not held for its sub-directories:
// their paths from the start directory are short, and the system finds them as fast as it finds
// a name in a held directory (measured on the bench's trees, whose paths have 80 bytes on
// average: holding every directory cost 5-10 %). Deeper down, each path from the start costs
// its length again, and holding saves that.
constexpr std::size_t kHeldFrom = 192;

// How many directories a walk may hold open: half of what the process may open, 4096 at most
// (a breadth-first walk may hold a whole level of the deep part of a tree).
std::size_t MostHeldDirs() {
  struct rlimit limit {};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
  constexpr rlim_t kMost = 4096;
  const rlim_t half = limit.rlim_cur == RLIM_INFINITY ? kMost : limit.rlim_cur / 2;
  return half > 64 ? static_cast<std::size_t>(std::min(half, kMost)) : 0;
}

// Why a directory could not be opened, as the notice shows it.
std::string UnreadReason(int error) {
  return std::string("a directory that cannot be read (") + std::strerror(error) + ")";
}

// The text link `name` in the directory open as `fd` points to.
std::string LinkText(int fd, const std::string& name) {
  std::string text(256, '\0');
  for (;;) {
    const ssize_t got = readlinkat(fd, name.c_str(), text.data(), text.size());
    if (got < 0) return {};
    if (static_cast<std::size_t>(got) < text.size()) {
      text.resize(static_cast<std::size_t>(got));
      return text;
    }
    text.resize(text.size() * 2);
  }
}

}  // namespace

PosixTreeReader::PosixTreeReader(const std::string& base, std::string dir_pattern,
                                 std::vector<std::string> file_patterns, unsigned threads,
                                 std::size_t most_held)
    : base_fd_(OpenDirAt(AT_FDCWD, base)),
      dir_pattern_(std::move(dir_pattern)),
      file_patterns_(std::move(file_patterns)),
      most_held_(most_held == kHeldByLimit ? MostHeldDirs() : most_held),
      pool_(threads == 0 ? WorkerPool::ThreadsForThisMachine(kMostThreads) : threads) {
  struct stat st {};
  if (base_fd_ >= 0 && fstat(base_fd_, &st) == 0) {
    base_dev_ = st.st_dev;
    base_ino_ = st.st_ino;
  }
  readers_.resize(pool_.Threads());
  changes_.resize(pool_.Threads());
  // The process's table of descriptors grows at once to what the walk may hold: grown while
  // several threads run, each step would wait for the others to pass a quiet point.
  if (base_fd_ >= 0 && most_held_ > 0) {
    const int far = fcntl(base_fd_, F_DUPFD_CLOEXEC, static_cast<int>(most_held_) + 64);
    if (far >= 0) close(far);
  }
#if defined(__GLIBC__)
  // The reading threads allocate from the heap the wizard uses, not from heaps of their own:
  // what they read is freed later by the wizard, and memory freed there is taken again for the
  // listing, so the peak stays that of a walk on one thread.
  if (pool_.Threads() > 1) mallopt(M_ARENA_MAX, 1);
#endif
}

PosixTreeReader::~PosixTreeReader() {
  TakeHeldChanges();
  for (const auto& [rel, held] : held_) close(held.fd);
  if (base_fd_ >= 0) close(base_fd_);
}

WalkRead PosixTreeReader::Read(const std::string& rel) {
  WalkRead read = ReadWith(0, rel);
  TakeHeldChanges();
  return read;
}

void PosixTreeReader::ReadAll(const std::vector<const std::string*>& rels,
                              std::vector<WalkRead>& reads) {
  reads.clear();
  reads.resize(rels.size());
  if (rels.size() < kLeastForThreads) {
    for (std::size_t i = 0; i < rels.size(); ++i) reads[i] = Read(*rels[i]);
    return;
  }
  pool_.Run(
      rels.size(), [&](std::size_t i, unsigned thread) { reads[i] = ReadWith(thread, *rels[i]); },
      [this] {
        if (stop_ != nullptr) stop_->Check();
      });
  TakeHeldChanges();
}

std::size_t PosixTreeReader::BatchSize() const {
  return pool_.Threads() > 1 ? 64 * std::size_t{pool_.Threads()} : 1;
}

WalkDirReader& PosixTreeReader::RoomOf(unsigned thread) {
  std::unique_ptr<WalkDirReader>& reader = readers_[thread];
  if (!reader) reader = std::make_unique<WalkDirReader>(dir_pattern_, file_patterns_, false);
  return *reader;
}

int PosixTreeReader::OpenDir(const std::string& rel, HeldChanges& changes) {
  if (rel.empty()) return openat(base_fd_, ".", kDirFlags);
  const std::size_t cut = rel.rfind('/', rel.size() - 2);
  const std::size_t name_at = cut == std::string::npos ? 0 : cut + 1;
  const std::string_view parent_rel(rel.data(), name_at);
  const auto found = held_.find(std::hash<std::string_view>{}(parent_rel));
  if (found == held_.end() || found->second.rel_size != name_at) return OpenDirAt(base_fd_, rel);
  Held& parent = found->second;
  changes.name.assign(rel, name_at, rel.size() - 1 - name_at);
  const int fd = openat(parent.fd, changes.name.c_str(), kDirFlags);
  const int saved = errno;
  // The last sub-directory to be opened closes its parent: every other one is open by then.
  if (parent.subs_left.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    close(parent.fd);
    changes.closed.push_back(found->first);
  }
  errno = saved;
  return fd;
}

void PosixTreeReader::TakeHeldChanges() {
  for (HeldChanges& changes : changes_) {
    for (const std::size_t key : changes.closed) held_.erase(key);
    changes.closed.clear();
  }
  for (HeldChanges& changes : changes_) {
    for (HeldChanges::ToHold& dir : changes.to_hold) {
      if (held_.size() >= most_held_ ||
          !held_.try_emplace(dir.key, dir.rel_size, dir.fd, dir.subs).second)
        close(dir.fd);
    }
    changes.to_hold.clear();
  }
}

bool PosixTreeReader::InsideStart(int fd) const {
  // Up from the directory by its parents until the start directory or the root is met.
  int at = fd;
  bool inside = false;
  for (;;) {
    struct stat st {};
    if (fstat(at, &st) != 0) break;
    if (st.st_dev == base_dev_ && st.st_ino == base_ino_) {
      inside = true;
      break;
    }
    const int up = openat(at, "..", kDirFlags);
    struct stat above {};
    const bool root = up < 0 || fstat(up, &above) != 0 ||
                      (above.st_dev == st.st_dev && above.st_ino == st.st_ino);
    if (at != fd) close(at);
    at = up;
    if (root) break;
  }
  if (at >= 0 && at != fd) close(at);
  return inside;
}

void PosixTreeReader::LeaveOutLinksOut(int fd, WalkRead& read) const {
  const auto out = [&](const DirEntry& sub) {
    if (sub.attributes.find('L') == std::string::npos) return false;
    const int target = openat(fd, sub.name.c_str(), kDirFlags);
    if (target < 0) return false;  // its own read tells why it cannot be read
    const bool inside = InsideStart(target);
    close(target);
    if (inside) return false;
    read.left_out.push_back(
        {sub.name + " -> " + LinkText(fd, sub.name), "a link out of the project, not followed"});
    return true;
  };
  read.dirs.erase(std::remove_if(read.dirs.begin(), read.dirs.end(), out), read.dirs.end());
}

WalkRead PosixTreeReader::ReadWith(unsigned thread, const std::string& rel) {
  WalkRead read;
  if (base_fd_ < 0) return read;
  std::function<bool()> stopped;
  if (stop_ != nullptr) {
    if (thread == 0 ? stop_->Check() : stop_->Stopped()) return read;
    stopped = [this, thread] { return thread == 0 ? stop_->Check() : stop_->Stopped(); };
  }
  struct stat st {};
  HeldChanges& changes = changes_[thread];
  const int fd = OpenDir(rel, changes);
  if (fd < 0) {
    const int error = errno;
    // Not readable: no entries, but what the directory is, as far as it can be looked up.
    if (StatAt(base_fd_, rel, st) && S_ISDIR(st.st_mode)) {
      read.attributes = AttributesOf(st);
      read.id = IdentityOf(st);
    }
    read.unread = UnreadReason(error);
    return read;
  }
  if (fstat(fd, &st) == 0) {
    read.attributes = AttributesOf(st);
    read.id = IdentityOf(st);
  }
  WalkRead names = RoomOf(thread).Read(fd, stopped);
  read.dirs = std::move(names.dirs);
  read.files = std::move(names.files);
  read.unread = std::move(names.unread);
  LeaveOutLinksOut(fd, read);
  if (read.dirs.empty() || rel.size() < kHeldFrom || most_held_ == 0) {
    close(fd);
  } else {
    changes.to_hold.push_back(
        {std::hash<std::string_view>{}(rel), rel.size(), fd, read.dirs.size()});
  }
  return read;
}

}  // namespace quillet
