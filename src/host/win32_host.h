// The host on Windows: the real file system, environment and OS name through the Win32 API.
// Texts cross the interface as ANSI code-page bytes, the way the make tools name files.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/host.h"

namespace quillet {

class Win32Host : public Host {
 public:
  /// "Windows", the version's name and its numbers, e.g. "Windows 10 10.0.19045".
  std::string OsName() const override;
  /// Value of an environment variable; empty when unset.
  std::string GetEnv(const std::string& name) const override;
  /// Drive letter of the current directory; empty on a network share.
  std::string CurDrive() const override;
  /// Current directory without drive, leading and trailing "\"; on a network share
  /// "\server\share\dir", so that the base path of a walk is the share's own path.
  std::string CurDir() const override;
  /// SetCurrentDirectory: 0, or the system's error number.
  int DirChange(const std::string& path) override;
  /// CreateDirectory: 0, or the system's error number.
  int MakeDir(const std::string& path) override;
  /// One pass over a handle on dir, matched by the listing rules against long and short names.
  std::vector<DirEntry> ListDirectory(const std::string& dir,
                                      const std::vector<std::string>& patterns,
                                      bool directories) const override;
  /// The same in one pass for a tree walk, with each sub-directory's identity.
  WalkRead ListForWalk(const std::string& dir, const std::string& dir_pattern,
                       const std::vector<std::string>& file_patterns) const override;
  /// "volume serial:file index" of the directory; empty when it cannot be opened.
  std::string DirIdentity(const std::string& dir) const override;
  /// A Win32TreeReader: each directory read by its whole path in the form no length limits, on
  /// a few threads.
  std::unique_ptr<TreeReader> ReadTree(
      const std::string& base, const std::string& dir_pattern,
      const std::vector<std::string>& file_patterns) const override;
  /// A file written beside the target and moved over it when closed.
  std::unique_ptr<OutFile> CreateFile(const std::string& name) override;
  /// The whole path as Windows takes it (no trailing dots and blanks), links followed.
  std::string ReachedName(const std::string& name) const override;
  /// "volume serial:file id" of the file.
  std::string FileIdentity(const std::string& name) const override;
  /// The file's number of links.
  unsigned FileLinkCount(const std::string& name) const override;
  /// The file's bytes and last-write time.
  FileBytes ReadWholeFile(const std::string& name) const override;
};

}  // namespace quillet
