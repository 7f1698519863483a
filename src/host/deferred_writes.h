// A host that holds back every file until the run has succeeded: it forwards everything to
// another host, but a file closed through it is only prepared (all its bytes in a temporary
// file beside the target) and waits; CommitAll() then puts the waiting files in place,
// DiscardAll() drops them. A failure to prepare is still reported when the file is closed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/host.h"

namespace quillet {

class DeferredWrites : public Host {
 public:
  /// Forwards to `inner`, which must outlive this host.
  explicit DeferredWrites(Host& inner);
  /// Drops the files still waiting.
  ~DeferredWrites() override;

  /// Commits the waiting files in the order they were closed; the failures, in that order.
  std::vector<FileResult> CommitAll();
  /// Drops every waiting file; no target is touched.
  void DiscardAll();
  /// Number of files prepared and waiting.
  std::size_t Pending() const { return pending_.size(); }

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
  /// A file of the inner host whose commit waits for CommitAll().
  std::unique_ptr<OutFile> CreateFile(const std::string& name) override;

 private:
  friend class DeferredFile;
  Host& inner_;
  std::vector<std::unique_ptr<OutFile>> pending_;
};

}  // namespace quillet
