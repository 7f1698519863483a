// A host that passes every call on to another one and adds up the time that finishing the
// written files takes (writing them out, fsync and rename), so a benchmark can tell the work
// of a writer from the disk's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/host.h"

namespace quillet::bench {

class DiskTimedHost : public Host {
 public:
  /// Passes every call on to `inner`.
  explicit DiskTimedHost(Host& inner) : inner_(inner) {}

  /// Milliseconds spent in Prepare, Commit and Discard of the files created so far.
  double DiskMs() const { return disk_ms_; }

  std::string OsName() const override { return inner_.OsName(); }
  std::string GetEnv(const std::string& name) const override { return inner_.GetEnv(name); }
  std::string CurDrive() const override { return inner_.CurDrive(); }
  std::string CurDir() const override { return inner_.CurDir(); }
  int DirChange(const std::string& path) override { return inner_.DirChange(path); }
  int MakeDir(const std::string& path) override { return inner_.MakeDir(path); }
  std::vector<DirEntry> ListDirectory(const std::string& dir,
                                      const std::vector<std::string>& patterns,
                                      bool directories) const override {
    return inner_.ListDirectory(dir, patterns, directories);
  }
  WalkRead ListForWalk(const std::string& dir, const std::string& dir_pattern,
                       const std::vector<std::string>& file_patterns) const override {
    return inner_.ListForWalk(dir, dir_pattern, file_patterns);
  }
  std::string DirIdentity(const std::string& dir) const override { return inner_.DirIdentity(dir); }
  /// The inner host's file, its finishing timed.
  std::unique_ptr<OutFile> CreateFile(const std::string& name) override;

 private:
  Host& inner_;
  double disk_ms_ = 0;
};

}  // namespace quillet::bench
