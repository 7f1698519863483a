// A host for a check of the files a run would write: it forwards everything to another host,
// but writes nothing and creates no directory. Each file the run closes is kept in memory;
// a directory the run makes exists only here, as an empty directory in the run's walks, so
// the run sees the tree it would see had it made it. Compare() then sets each kept file
// against the one on disk.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/forwarding_host.h"

namespace quillet {

class CheckWrites : public ForwardingHost {
 public:
  /// Forwards to `inner`, which must outlive this host.
  explicit CheckWrites(Host& inner) : ForwardingHost(inner) {}

  /// A file whose bytes are kept here once it is committed (reported as held).
  std::unique_ptr<OutFile> CreateFile(const std::string& name) override;
  /// Notes the directory as made, without making it: 0, or EEXIST's number when it is there.
  int MakeDir(const std::string& path) override;
  /// The inner host's walk, with the directories made here as empty ones.
  std::unique_ptr<TreeReader> ReadTree(
      const std::string& base, const std::string& dir_pattern,
      const std::vector<std::string>& file_patterns) const override;

  /// What comparing one kept file with the disk found.
  struct Difference {
    std::string name;
    std::string diff;    // the unified diff, disk first; empty when the file is the same
    std::string reason;  // set when the file on disk cannot be read: the check fails
  };
  /// Every kept file, in the order they were committed, set against the disk.
  std::vector<Difference> Compare() const;

 private:
  friend class KeptFile;
  struct Kept {
    std::string name;
    std::string bytes;
  };
  std::vector<Kept> kept_;
  std::vector<std::string> made_dirs_;  // relative to the start directory, ending in the separator
};

}  // namespace quillet
