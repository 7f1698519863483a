// A host that passes every call on to another host; hosts that change one thing (how files
// are finished, say) derive from it and override only that.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/host.h"

namespace quillet {

// Hands each virtual call of Host to the wrapped host and returns its answer unchanged, so a
// derived class overrides just the calls it wants to alter. The non-virtual helpers of Host are
// not forwarded: they run on this object and reach the wrapped host through OsName and
// ListDirectory, so overriding either of those changes them too. A call made inside the wrapped
// host stays there and does not come back to overrides made here.
class ForwardingHost : public Host {
 public:
  /// Passes every call on to `inner`, which must outlive this host.
  explicit ForwardingHost(Host& inner) : inner_(inner) {}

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
  // Host has a body for this, but forwarding keeps a wrapped host's own way of reading. An
  // override of ListDirectory alone therefore does not alter walks.
  WalkRead ListForWalk(const std::string& dir, const std::string& dir_pattern,
                       const std::vector<std::string>& file_patterns) const override {
    return inner_.ListForWalk(dir, dir_pattern, file_patterns);
  }
  std::string DirIdentity(const std::string& dir) const override { return inner_.DirIdentity(dir); }
  // The reader comes from the wrapped host, so its reads bypass a ListForWalk overridden here.
  std::unique_ptr<TreeReader> ReadTree(
      const std::string& base, const std::string& dir_pattern,
      const std::vector<std::string>& file_patterns) const override {
    return inner_.ReadTree(base, dir_pattern, file_patterns);
  }
  std::unique_ptr<OutFile> CreateFile(const std::string& name) override {
    return inner_.CreateFile(name);
  }
  std::string ReachedName(const std::string& name) const override {
    return inner_.ReachedName(name);
  }
  std::string FileIdentity(const std::string& name) const override {
    return inner_.FileIdentity(name);
  }
  unsigned FileLinkCount(const std::string& name) const override {
    return inner_.FileLinkCount(name);
  }
  FileBytes ReadWholeFile(const std::string& name) const override {
    return inner_.ReadWholeFile(name);
  }

 protected:
  Host& inner() { return inner_; }
  // Since inner_ is a reference, const methods could still change the host through it; this
  // overload holds them to its const calls.
  const Host& inner() const { return inner_; }

 private:
  Host& inner_;
};

}  // namespace quillet
