// The tree reader of the POSIX host. The walk's start directory is held open, and so is every
// directory deep enough below it, until its sub-directories are opened: such a directory's
// sub-directories are opened by name from its descriptor, as find does; the others relative
// to the start directory (in steps when the relative directory is PATH_MAX bytes or longer),
// so neither a long start directory nor a deep tree limits the walk, and no path is looked up
// from the start again and again. A link to a directory outside the start directory is named,
// not followed. With several threads, the directories the walk says it will ask for are read
// ahead on the reader's own threads, in the order they were named, while the walk goes on with
// what it has; what each read gives does not depend on which thread read it, nor when.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "host/host.h"
#include "host/posix_dir_read.h"

namespace quillet {

class PosixTreeReader : public TreeReader {
 public:
  /// The threads a reader uses at most, the caller's included.
  static constexpr unsigned kMostThreads = 8;

  /// Held directories at most: as many as half of what the process may open.
  static constexpr std::size_t kHeldByLimit = static_cast<std::size_t>(-1);

  /// Opens the start directory `base`; when it cannot be opened, every read gives nothing.
  /// `threads` 0 takes as many as the machine gives (at most kMostThreads); `most_held` is how
  /// many directories it may hold open for their sub-directories' reads.
  PosixTreeReader(const std::string& base, std::string dir_pattern,
                  std::vector<std::string> file_patterns, unsigned threads = 0,
                  std::size_t most_held = kHeldByLimit);
  ~PosixTreeReader() override;
  PosixTreeReader(const PosixTreeReader&) = delete;
  PosixTreeReader& operator=(const PosixTreeReader&) = delete;

  /// One open, one fstat (the directory's attributes and identity) and the names of `rel`;
  /// a sub-directory that the directory calls one is not looked up. Where no file system is
  /// mounted below the start directory, a sub-directory's entry carries its identity from the
  /// directory's listing, and its own read gives "D" and no identity, without the fstat. When
  /// `rel` is the oldest directory named for a read ahead and not yet taken, that read is taken
  /// (waited for while it is under way); else `rel` is read now, on the calling thread.
  WalkRead Read(const std::string& rel) override;
  /// Queues `rel` for the reader's threads; with one thread, `rel` waits for its Read.
  void ReadAhead(const std::string& rel) override;
  /// Every read asks `stop` between a few hundred names: the calling thread's reads and its
  /// waits for the others by Check(), the other threads' by Stopped().
  void SetStop(WalkStop* stop) override { stop_ = stop; }

 private:
  // A directory held open for the opens of its sub-directories, found by the hash of its
  // relative directory (and that directory's length, so that two directories of one hash
  // could only be taken for each other if their lengths agreed too).
  struct Held {
    std::size_t rel_size;
    int fd;
    std::size_t subs_left;  // its sub-directories not yet opened
  };
  // A directory named for a read ahead, and how far its read has come: queued, then being
  // read (by the thread that took it from the queue), then done.
  struct Ahead {
    enum State { kQueued, kReading, kDone };
    explicit Ahead(const std::string& dir) : rel(dir) {}
    std::string rel;
    std::atomic<int> state{kQueued};
    unsigned read_by = 0;  // the thread that read it
    WalkRead read;
    std::exception_ptr failure;
  };

  // The read room of thread `thread`, made at its first read.
  WalkDirReader& RoomOf(unsigned thread);
  // The read of `rel` on thread `thread` (0: the walk's own thread).
  WalkRead ReadWith(unsigned thread, const std::string& rel);
  // Reads `ahead`, taken from the queue, on thread `thread` and keeps what it gives.
  void ReadAheadWith(unsigned thread, Ahead& ahead);
  // Waits on the walk's thread until `ahead` is read, reading what is queued meanwhile.
  void WaitFor(const Ahead& ahead);
  // The loop of the reader's thread `thread`: reads what is queued until the reader ends.
  void Serve(unsigned thread);
  // Opens directory `rel` from its parent's descriptor when the parent is held, else from the
  // start directory; -1 with errno set when it cannot be opened. The parent's descriptor is
  // closed once its last sub-directory is opened. `name` is room for the sub-directory's name.
  int OpenDir(const std::string& rel, std::string& name);
  // Holds directory `rel`, open as `fd`, for its `subs` sub-directories while too many are not
  // held already; else closes it.
  void Hold(const std::string& rel, int fd, std::size_t subs);
  // Moves the sub-directories of `read` (of the directory open as `fd`) that are links to a
  // directory outside the start directory into its left-out names.
  void LeaveOutLinksOut(int fd, WalkRead& read) const;
  // True when the directory open as `fd` is the start directory or lies below it.
  bool InsideStart(int fd) const;

  int base_fd_;
  dev_t base_dev_ = 0;
  ino_t base_ino_ = 0;
  bool ids_told_ = false;  // sub-directories' identities come from their parents' listings
  std::string dir_pattern_;
  std::vector<std::string> file_patterns_;
  std::size_t most_held_;
  unsigned threads_;
  WalkStop* stop_ = nullptr;
  // One per thread, made when the thread first reads.
  std::vector<std::unique_ptr<WalkDirReader>> rooms_;

  std::mutex held_mutex_;  // guards held_
  std::unordered_map<std::size_t, Held> held_;

  // The directories named for a read ahead and not yet taken, in the order they were named;
  // used by the walk's thread only.
  std::deque<std::unique_ptr<Ahead>> named_;
  // What the walk copied of the reads taken, by the thread that read them, until it is handed
  // back to that thread to free (walk's thread only).
  std::vector<std::vector<WalkRead>> to_hand_back_;
  std::atomic<const Ahead*> awaited_{nullptr};  // the one the walk waits for

  std::mutex mutex_;                          // guards what follows
  std::condition_variable queued_;            // a directory queued, or the reader ends
  std::condition_variable done_;              // the read the walk waits for is done
  std::deque<Ahead*> queue_;                  // those not yet begun, in the order they were named
  std::vector<std::vector<WalkRead>> spent_;  // handed back, by thread, for it to free
  bool ending_ = false;
  std::vector<std::thread> threads_running_;
};

}  // namespace quillet
