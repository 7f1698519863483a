#include "host/posix_tree_read.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include "host/heap.h"
#include "host/posix_long_path.h"
#include "host/posix_mounts.h"
#include "host/worker_pool.h"

namespace quillet {
namespace {

// Directories queued before the reader's threads start.
constexpr std::size_t kLeastForThreads = 8;

// The walk's thread reads ahead itself only while more than this many directories per thread
// wait: it would otherwise take work from the reader's threads and keep the walk waiting.
constexpr std::size_t kQueuedBeforeHelping = 4;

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
      threads_(threads == 0 ? WorkerPool::ThreadsForThisMachine(kMostThreads)
                            : std::max(1u, threads)) {
  struct stat st {};
  if (base_fd_ >= 0 && fstat(base_fd_, &st) == 0) {
    base_dev_ = st.st_dev;
    base_ino_ = st.st_ino;
    ids_told_ = NothingMountedBelow(base);
  }
  rooms_.resize(threads_);
  spent_.resize(threads_);
  to_hand_back_.resize(threads_);
  // The process's table of descriptors grows at once to what the walk may hold: grown while
  // several threads run, each step would wait for the others to pass a quiet point.
  if (base_fd_ >= 0 && most_held_ > 0) {
    const int far = fcntl(base_fd_, F_DUPFD_CLOEXEC, static_cast<int>(most_held_) + 64);
    if (far >= 0) close(far);
  }
}

PosixTreeReader::~PosixTreeReader() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    ending_ = true;
  }
  queued_.notify_all();
  for (std::thread& thread : threads_running_) thread.join();
  for (const auto& [rel, held] : held_) close(held.fd);
  if (base_fd_ >= 0) close(base_fd_);
  // What the reading threads kept while they read (their rooms, sized for the largest
  // directory) goes back to the system: their heaps are not the walk's, which would not take it
  // again.
  if (!threads_running_.empty()) {
    rooms_.clear();
    ReturnFreeHeap();
  }
}

WalkRead PosixTreeReader::Read(const std::string& rel) {
  if (threads_ == 1) return ReadWith(0, rel);
  // Named in order, asked for in order: a directory named is the oldest one named and not yet
  // taken. The list of those is the walk's thread's alone; the queue is shared.
  if (named_.empty() || named_.front()->rel != rel) return ReadWith(0, rel);
  Ahead& ahead = *named_.front();
  if (ahead.state.load() == Ahead::kQueued) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (ahead.state.load() == Ahead::kQueued) {
      // The oldest one queued too: at the front of the queue.
      queue_.erase(std::find(queue_.begin(), queue_.end(), &ahead));
      ahead.state.store(Ahead::kReading);
      lock.unlock();
      ReadAheadWith(0, ahead);
    }
  }
  if (ahead.state.load() != Ahead::kDone) WaitFor(ahead);
  std::unique_ptr<Ahead> taken = std::move(named_.front());
  named_.pop_front();
  if (taken->failure) std::rethrow_exception(taken->failure);
  if (taken->read_by == 0) return std::move(taken->read);
  // What the walk keeps of a read made on another thread is copied into storage of its own
  // thread, and the read is freed by the thread that made it, so that its storage goes back to
  // the heap it came from, to be taken again for that thread's next read: the walk's memory
  // stays that of a walk on one thread, which the wizard takes again once it frees it.
  WalkRead read = taken->read;
  to_hand_back_[taken->read_by].push_back(std::move(taken->read));
  return read;
}

void PosixTreeReader::WaitFor(const Ahead& ahead) {
  awaited_.store(&ahead);
  std::unique_lock<std::mutex> lock(mutex_);
  while (ahead.state.load() != Ahead::kDone) {
    // The walk's thread reads what is queued while it waits, as one more reading thread, when
    // the queue holds more than the other threads take at once.
    if (queue_.size() > kQueuedBeforeHelping * threads_) {
      Ahead& next = *queue_.front();
      queue_.pop_front();
      next.state.store(Ahead::kReading);
      lock.unlock();
      ReadAheadWith(0, next);
      lock.lock();
      continue;
    }
    const bool done = done_.wait_for(lock, WorkerPool::kWaitingEvery,
                                     [&] { return ahead.state.load() == Ahead::kDone; });
    if (!done && stop_ != nullptr) {
      lock.unlock();
      stop_->Check();
      lock.lock();
    }
  }
  awaited_.store(nullptr);
}

void PosixTreeReader::ReadAhead(const std::string& rel) {
  if (threads_ == 1 || base_fd_ < 0) return;
  Ahead* queued = named_.emplace_back(std::make_unique<Ahead>(rel)).get();
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // The reader's threads start once a few directories wait: a small tree is read on the
    // walk's thread alone, as waking the others would cost more than it gains.
    if (threads_running_.empty() && queue_.size() + 1 >= kLeastForThreads) {
      for (unsigned t = 1; t < threads_; ++t)
        threads_running_.emplace_back([this, t] { Serve(t); });
    }
    queue_.push_back(queued);
    for (unsigned t = 1; t < threads_; ++t) {
      for (WalkRead& read : to_hand_back_[t]) spent_[t].push_back(std::move(read));
      to_hand_back_[t].clear();
    }
  }
  queued_.notify_one();
}

void PosixTreeReader::ReadAheadWith(unsigned thread, Ahead& ahead) {
  ahead.read_by = thread;
  try {
    ahead.read = ReadWith(thread, ahead.rel);
  } catch (...) {
    ahead.failure = std::current_exception();
  }
  ahead.state.store(Ahead::kDone);
  // Told under the lock, so that the walk's thread, which looks at the state under it before
  // it waits, cannot miss it.
  if (awaited_.load() == &ahead) {
    const std::lock_guard<std::mutex> lock(mutex_);
    done_.notify_one();
  }
}

void PosixTreeReader::Serve(unsigned thread) {
  // What this thread frees of its reads: the lists change hands with the walk's, so that each
  // list's own storage stays on the thread that made it.
  std::vector<WalkRead> freeing;
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    queued_.wait(lock, [this] { return ending_ || !queue_.empty(); });
    if (ending_) return;
    Ahead& next = *queue_.front();
    queue_.pop_front();
    next.state.store(Ahead::kReading);
    freeing.swap(spent_[thread]);
    lock.unlock();
    freeing.clear();
    ReadAheadWith(thread, next);
    lock.lock();
  }
}

WalkDirReader& PosixTreeReader::RoomOf(unsigned thread) {
  std::unique_ptr<WalkDirReader>& room = rooms_[thread];
  if (!room) {
    room = std::make_unique<WalkDirReader>(dir_pattern_, file_patterns_, false,
                                           ids_told_ ? std::optional(base_dev_) : std::nullopt);
  }
  return *room;
}

int PosixTreeReader::OpenDir(const std::string& rel, std::string& name) {
  if (rel.empty()) return openat(base_fd_, ".", kDirFlags);
  const std::size_t cut = rel.rfind('/', rel.size() - 2);
  const std::size_t name_at = cut == std::string::npos ? 0 : cut + 1;
  // A parent shallower than the held ones is never held.
  if (name_at < kHeldFrom || most_held_ == 0) return OpenDirAt(base_fd_, rel);
  const std::size_t key = std::hash<std::string_view>{}(std::string_view(rel.data(), name_at));
  int parent_fd = -1;
  {
    const std::lock_guard<std::mutex> lock(held_mutex_);
    const auto found = held_.find(key);
    if (found != held_.end() && found->second.rel_size == name_at) parent_fd = found->second.fd;
  }
  if (parent_fd < 0) return OpenDirAt(base_fd_, rel);
  // The parent stays open until this open is counted below: its last sub-directory closes it.
  name.assign(rel, name_at, rel.size() - 1 - name_at);
  const int fd = openat(parent_fd, name.c_str(), kDirFlags);
  const int saved = errno;
  {
    const std::lock_guard<std::mutex> lock(held_mutex_);
    const auto found = held_.find(key);
    if (--found->second.subs_left == 0) {
      close(found->second.fd);
      held_.erase(found);
    }
  }
  errno = saved;
  return fd;
}

void PosixTreeReader::Hold(const std::string& rel, int fd, std::size_t subs) {
  {
    const std::lock_guard<std::mutex> lock(held_mutex_);
    if (held_.size() < most_held_ &&
        held_.try_emplace(std::hash<std::string_view>{}(rel), Held{rel.size(), fd, subs}).second)
      return;
  }
  close(fd);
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
  std::string name;
  const int fd = OpenDir(rel, name);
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
  if (ids_told_ && !rel.empty()) {
    // Opened as a directory, it is one; its identity came with its parent's read.
    read.attributes = "D";
  } else if (fstat(fd, &st) == 0) {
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
    Hold(rel, fd, read.dirs.size());
  }
  return read;
}

}  // namespace quillet
