// Reading one directory of the real file system into directory entries: one readdir pass, and
// one stat for each name that is wanted, never for the others.
#pragma once

#include <string>
#include <vector>

#include "host/host.h"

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

/// "device:inode" of directory `dir` ("" for "."), links followed; empty when it is none.
std::string ReadIdentity(const std::string& dir);

}  // namespace quillet
