// The host on Linux and other POSIX systems: the real file system, environment and OS name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/host.h"

namespace quillet {

class PosixHost : public Host {
 public:
  /// System name and release from uname, e.g. "Linux 6.1.0"; read once per process.
  std::string OsName() const override;
  /// Value of an environment variable; empty when unset.
  std::string GetEnv(const std::string& name) const override;
  /// Always empty: this host has no drive letters.
  std::string CurDrive() const override;
  /// Current directory without the leading "/"; empty at "/".
  std::string CurDir() const override;
  /// chdir (through a descriptor when the path is PATH_MAX bytes or longer): 0, or errno.
  int DirChange(const std::string& path) override;
  /// mkdir with mode 0777 & ~umask: 0, or errno.
  int MakeDir(const std::string& path) override;
  /// One readdir pass over dir, matched against every pattern (ASCII case ignored); names
  /// beginning with "." are hidden, except "." and ".." outside "/" when directories are wanted.
  std::vector<DirEntry> ListDirectory(const std::string& dir,
                                      const std::vector<std::string>& patterns,
                                      bool directories) const override;
  /// The same in one readdir pass: only sub-directories and the files a pattern wants are
  /// looked up.
  WalkRead ListForWalk(const std::string& dir, const std::string& dir_pattern,
                       const std::vector<std::string>& file_patterns) const override;
  /// "device:inode" of the directory (links followed); empty when it cannot be read.
  std::string DirIdentity(const std::string& dir) const override;
  /// A PosixTreeReader: each directory opened relative to the start directory's descriptor.
  std::unique_ptr<TreeReader> ReadTree(
      const std::string& base, const std::string& dir_pattern,
      const std::vector<std::string>& file_patterns) const override;
  /// A file written beside the target and renamed over it when closed.
  std::unique_ptr<OutFile> CreateFile(const std::string& name) override;
  /// The whole path, links followed to their final target.
  std::string ReachedName(const std::string& name) const override;
  /// "device:inode" of the file, links followed.
  std::string FileIdentity(const std::string& name) const override;
  /// st_nlink of the file, links followed.
  unsigned FileLinkCount(const std::string& name) const override;
  /// The file's bytes and last-write time.
  FileBytes ReadWholeFile(const std::string& name) const override;
};

}  // namespace quillet
