// Reading one directory of the real file system into directory entries: one pass over its
// names, and one stat for each name that is wanted, never for the others.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/mask.h"

namespace quillet {

/// The entries of `dir` ("" for ".") that match each pattern, pattern-major, each pattern's in
/// case-folded name order. Names beginning with "." are hidden, except "." and ".." outside
/// "/" when directories are wanted; only files and (when wanted) directories come.
std::vector<DirEntry> ReadDirectory(const std::string& dir,
                                    const std::vector<std::string>& patterns, bool directories);

/// One read of `dir` for a tree walk: the sub-directories matching `dir_pattern` (never "." or
/// "..") and the files matching `file_patterns`, in the order ReadDirectory gives. A file that
/// no pattern wants is never looked up.
WalkRead ReadForWalk(const std::string& dir, const std::string& dir_pattern,
                     const std::vector<std::string>& file_patterns);

/// Reads the directories of one walk, one after the other, as ReadForWalk reads them. What it
/// keeps from one read to the next is room only: the local times met so far and the storage of
/// its working lists.
class WalkDirReader {
 public:
  /// With `look_up_dirs` false a name that the directory itself calls a directory is not looked
  /// up: its entry holds the name and "D" only, and with `dir_device` the identity of
  /// `dir_device` and the inode that the directory tells (right wherever no file system is
  /// mounted below the directory read).
  WalkDirReader(std::string dir_pattern, std::vector<std::string> file_patterns, bool look_up_dirs,
                std::optional<dev_t> dir_device = std::nullopt);
  ~WalkDirReader();
  WalkDirReader(const WalkDirReader&) = delete;
  WalkDirReader& operator=(const WalkDirReader&) = delete;

  /// The read of the directory open as `dir_fd`; once `stopped` (when given, asked every few
  /// hundred names) tells so, the read ends at once with what it has found.
  WalkRead Read(int dir_fd, const std::function<bool()>& stopped = {});

 private:
  struct Room;
  Mask dir_mask_;
  bool look_up_dirs_;
  std::optional<dev_t> dir_device_;
  std::unique_ptr<Room> room_;
};

/// "device:inode" of directory `dir` ("" for "."), links followed; empty when it is none.
std::string ReadIdentity(const std::string& dir);

/// "device:inode" of what `st` describes.
std::string IdentityOf(const struct stat& st);
/// "device:inode" of `inode` on `device`.
std::string IdentityOf(dev_t device, std::uint64_t inode);

/// Attribute letters of what `st` describes, without the link letter: R when the owner may not
/// write, D for a directory.
std::string AttributesOf(const struct stat& st);

}  // namespace quillet
