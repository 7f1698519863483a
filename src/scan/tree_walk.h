// The walk of the directory tree below the current directory: the sub-directories of one
// directory (GETDIRS) and the breadth-first walk that the directory macros and the listings share.
#pragma once

#include <string>
#include <vector>

#include "host/host.h"
#include "host/list.h"
#include "scan/scan_notices.h"

namespace quillet {

/// Where every walk starts: the separator, the current directory, the separator ("\work\proj\").
std::string BasePath();
/// A directory path of the walk without the base path in front ("" for the base itself).
std::string RelativeDir(const std::string& path, const std::string& base);
/// The directory paths (dir + name + separator) of the sub-directories of `dir` that the walk
/// enters, in the host's order: read-only or not, not hidden, name not beginning with "." and
/// safe to stand in a make file (IsSafeEntry).
List<std::string> GETDIRS(const std::string& dir);

/// A directory reached by the walk, with those of its files that matched the walk's file patterns
/// and what of it the walk left out: sub-directories whose names are unsafe, links that lead out
/// of the start directory, and the directory itself when it could not be read.
struct WalkedDir {
  std::string rel;  // its relative directory: "" for the base, else ending with the separator
  std::size_t parent = 0;  // the index of the directory it lies in (the base: 0, itself)
  std::vector<DirEntry> files;
  std::vector<LeftOutPath> left_out;  // paths relative to the base, as the notice shows them
};

/// Walks the tree breadth-first from `base`: the base first, then the sub-directories that
/// GETDIRS would give of each directory of the list in turn. Each directory is read once,
/// through the host's TreeReader, for its sub-directories and its files matching
/// `file_patterns` (pattern-major). A directory reached again through a link is not walked a
/// second time; a link out of the start directory is not followed.
std::vector<WalkedDir> WalkTree(const std::string& base,
                                const std::vector<std::string>& file_patterns = {});

}  // namespace quillet
