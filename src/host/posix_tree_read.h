// The tree reader of the POSIX host. The walk's start directory is held open, and so is every
// directory read until the walk has asked for its sub-directories: each directory is opened by
// its name from its parent's descriptor, as find does, or, when the parent is no longer held,
// relative to the start directory (in steps when its relative directory is PATH_MAX bytes or
// longer), so neither a long start directory nor a deep tree limits the walk. A link to a
// directory outside the start directory is named, not followed. Directories asked for together
// are read on as many threads as the machine gives the process (a few at most), each with room
// of its own; what each read gives does not depend on that.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <memory>
#include <mutex>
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

  /// Opens the start directory `base`; when it cannot be opened, every read gives nothing.
  /// `threads` 0 takes as many as the machine gives (at most kMostThreads).
  PosixTreeReader(const std::string& base, std::string dir_pattern,
                  std::vector<std::string> file_patterns, unsigned threads = 0);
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

 private:
  // A directory held open for the reads of its sub-directories.
  struct Held {
    int fd;
    std::size_t subs_left;  // its sub-directories not yet asked for
    unsigned users = 0;     // reads opening a sub-directory from it right now
  };

  // The read room of thread `thread`, made at its first read.
  WalkDirReader& RoomOf(unsigned thread);
  // The read of `rel` with the room of one thread.
  WalkRead ReadWith(WalkDirReader& reader, const std::string& rel);
  // Opens directory `rel` from its parent's descriptor when the parent is held, else from the
  // start directory; -1 with errno set when it cannot be opened.
  int OpenDir(const std::string& rel);
  // Holds `fd`, the directory `rel`, for the reads of its `subs` sub-directories, or closes it
  // when it has none or too many directories are held.
  void HoldOrClose(const std::string& rel, int fd, std::size_t subs);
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
  std::mutex held_mutex_;
  std::unordered_map<std::string, Held> held_;  // by relative directory
  std::size_t most_held_;
  WorkerPool pool_;
};

}  // namespace quillet
