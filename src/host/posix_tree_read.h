// The tree reader of the POSIX host. The walk's start directory is held open, and so is every
// directory deep enough below it, until the walk has asked for its sub-directories: such a
// directory's sub-directories are opened by name from its descriptor, as find does; the others
// relative to the start directory (in steps when the relative directory is PATH_MAX bytes or
// longer), so neither a long start directory nor a deep tree limits the walk, and no path is
// looked up from the start again and again. A link to a directory outside the start directory
// is named, not followed. Directories asked for together are read on as many threads as the
// machine gives the process (a few at most), each with room of its own; what each read gives
// does not depend on that.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/host.h"
#include "host/posix_dir_read.h"
#include "host/worker_pool.h"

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
  /// a sub-directory that the directory calls one is not looked up.
  WalkRead Read(const std::string& rel) override;
  /// Reads `rels` on the reader's threads, each as Read would.
  void ReadAll(const std::vector<const std::string*>& rels, std::vector<WalkRead>& reads) override;
  /// 64 directories per thread; one when the reader has one thread.
  std::size_t BatchSize() const override;
  /// Every read asks `stop` between a few hundred names: the calling thread's reads and its
  /// waits for the others by Check(), the other threads' by Stopped().
  void SetStop(WalkStop* stop) override { stop_ = stop; }

 private:
  // A directory held open for the reads of its sub-directories, found by the hash of its
  // relative directory (and that directory's length, so that two directories of one hash
  // could only be taken for each other if their lengths agreed too).
  struct Held {
    Held(std::size_t size, int open_fd, std::size_t subs)
        : rel_size(size), fd(open_fd), subs_left(subs) {}
    std::size_t rel_size;
    int fd;
    std::atomic<std::size_t> subs_left;  // its sub-directories not yet opened
  };
  // What the reads of one thread did to the held directories, taken in after each batch: the
  // directories it read that are to be held, and the held ones it has closed.
  struct HeldChanges {
    struct ToHold {
      std::size_t key;
      std::size_t rel_size;
      int fd;
      std::size_t subs;
    };
    std::vector<ToHold> to_hold;
    std::vector<std::size_t> closed;  // keys
    std::string name;                 // room for the name of the sub-directory opened
  };

  // The read room of thread `thread`, made at its first read.
  WalkDirReader& RoomOf(unsigned thread);
  // The read of `rel` on thread `thread` (0: the calling thread).
  WalkRead ReadWith(unsigned thread, const std::string& rel);
  // Opens directory `rel` from its parent's descriptor when the parent is held, else from the
  // start directory; -1 with errno set when it cannot be opened. The parent's descriptor is
  // closed once its last sub-directory is opened, and noted in `changes`.
  int OpenDir(const std::string& rel, HeldChanges& changes);
  // Takes in what the reads of the last batch did to the held directories; a directory is held
  // while too many are not held already, else closed.
  void TakeHeldChanges();
  // Moves the sub-directories of `read` (of the directory open as `fd`) that are links to a
  // directory outside the start directory into its left-out names.
  void LeaveOutLinksOut(int fd, WalkRead& read) const;
  // True when the directory open as `fd` is the start directory or lies below it.
  bool InsideStart(int fd) const;

  int base_fd_;
  dev_t base_dev_ = 0;
  ino_t base_ino_ = 0;
  std::string dir_pattern_;
  std::vector<std::string> file_patterns_;
  // One per thread, made when the thread first reads.
  std::vector<std::unique_ptr<WalkDirReader>> readers_;
  // By relative directory. The reads of a batch only look the held directories up (their
  // parents were all read in earlier batches); they change the table between batches.
  std::unordered_map<std::size_t, Held> held_;
  std::vector<HeldChanges> changes_;  // one per thread
  std::size_t most_held_;
  WalkStop* stop_ = nullptr;
  WorkerPool pool_;
};

}  // namespace quillet
