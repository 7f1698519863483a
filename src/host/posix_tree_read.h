// The tree reader of the POSIX host: the walk's start directory is held open, and every
// directory of the walk is opened relative to it (in steps when its relative directory is
// PATH_MAX bytes or longer), so neither a long start directory nor a deep tree limits the walk.
// Directories asked for together are read on as many threads as the machine gives the process
// (a few at most), each with room of its own; what each read gives does not depend on that.
#pragma once

#include <memory>
#include <string>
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
  // The read room of thread `thread`, made at its first read.
  WalkDirReader& RoomOf(unsigned thread);
  // The read of `rel` with the room of one thread.
  WalkRead ReadWith(WalkDirReader& reader, const std::string& rel) const;

  int base_fd_;
  std::string dir_pattern_;
  std::vector<std::string> file_patterns_;
  // One per thread, made when the thread first reads.
  std::vector<std::unique_ptr<WalkDirReader>> readers_;
  WorkerPool pool_;
};

}  // namespace quillet
