// The tree reader of the Win32 host: every directory of a walk is read by a path that starts
// with the start directory's whole path in the form that no length limits ("\\?\C:\...",
// "\\?\UNC\server\share\..."), so neither a long start directory nor a deep tree stops the
// walk. A directory is opened once, for its listing; its attributes and identity are those its
// parent's listing gave (a handle on it tells them only for the start, a link and a directory
// whose file system keeps no ids). Directories asked for together are read on as many threads as
// the machine gives (a few at most), each with room of its own; what each read gives does not
// depend on that.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/host.h"
#include "host/win32_dir_read.h"
#include "host/worker_pool.h"

namespace quillet {

class Win32TreeReader : public TreeReader {
 public:
  /// The threads a reader uses at most, the caller's included: under Wine, whose server and
  /// listings serve one thread at a time, more than four read more slowly.
  static constexpr unsigned kMostThreads = 4;

  /// A reader of the tree below `base` (a path as the walk's base path names it); `threads` 0
  /// takes as many as the machine gives (at most kMostThreads).
  Win32TreeReader(const std::string& base, std::string dir_pattern,
                  std::vector<std::string> file_patterns, unsigned threads = 0);

  /// One listing of directory `rel`, with the attributes and identity its parent's gave.
  WalkRead Read(const std::string& rel) override;
  /// Reads `rels` on the reader's threads, each as Read would.
  void ReadAll(const std::vector<const std::string*>& rels, std::vector<WalkRead>& reads) override;
  /// 64 directories per thread; one when the reader has one thread.
  std::size_t BatchSize() const override;

 private:
  // The read of `rel` with the room of thread `thread`; `facts` are its facts when known, else
  // a handle on it tells them here.
  WalkRead ReadWith(unsigned thread, const std::string& rel, Win32DirFacts& facts);
  // The facts of `rel` that its parent's read gave, taken out; empty when none did.
  Win32DirFacts TakeFacts(const std::string& rel);
  // Keeps the facts of the sub-directories of `rel` (on the volume `serial`) that `read` gives,
  // for their own reads.
  void KeepFacts(const std::string& rel, unsigned long serial, WalkRead& read);

  std::wstring base_;  // the start directory's whole path, long form, ending in "\"
  std::string dir_pattern_;
  std::vector<std::string> file_patterns_;
  // The facts of directories that a read found and that are not read yet, by relative directory.
  std::unordered_map<std::string, Win32DirFacts> found_;
  // One buffer per thread, made when the thread first reads.
  std::vector<Win32ReadBuffer> buffers_;
  WorkerPool pool_;
};

}  // namespace quillet
