// Reading one directory of a Windows file system into directory entries: one pass over a handle
// on the directory, the masks matched by the program itself against each long and short name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/host.h"

namespace quillet {

/// The room one thread reads directories with: the listing's buffer, made at the first read.
using Win32ReadBuffer = std::vector<std::uint64_t>;
/// The buffer's size in words: 64 KB, a directory of a few hundred names in one call.
constexpr std::size_t kWin32ReadBufferWords = 64 * 1024 / sizeof(std::uint64_t);

/// What a handle on a directory tells of it, links followed.
struct Win32DirFacts {
  std::string attributes;    // its attribute letters; empty when it cannot be opened as one
  std::string id;            // "volume serial:file index"
  unsigned long serial = 0;  // the volume serial
};

/// The entries of `dir` ("" for the current directory) that match each pattern, pattern-major,
/// each pattern's in upper-cased name order. Hidden and system entries never come; a name the
/// ANSI code page cannot spell comes with "?" for each character it lacks; "." and ".." come
/// outside a root when directories are wanted. A name the system keeps for a device, or that
/// ends in a point or a blank, comes marked reserved.
std::vector<DirEntry> ReadWin32Directory(const std::string& dir,
                                         const std::vector<std::string>& patterns,
                                         bool directories);

/// One read of `dir` for a tree walk: the sub-directories matching `dir_pattern` (never "." or
/// ".."), each with its identity, and the files matching `file_patterns`.
WalkRead ReadWin32ForWalk(const std::string& dir, const std::string& dir_pattern,
                          const std::vector<std::string>& file_patterns);

/// One read of a tree walk of the directory at the whole path `dir` (ending in "\\") on the
/// volume `serial`: its sub-directories matching `dir_pattern`, each with its attributes and,
/// unless it is a link or its file system keeps no file ids, its identity, both as the listing
/// tells them, and its files as ReadWin32ForWalk gives them. Nothing when it cannot be listed.
WalkRead ReadWin32TreeLevel(const std::wstring& dir, unsigned long serial,
                            const std::string& dir_pattern,
                            const std::vector<std::string>& file_patterns, Win32ReadBuffer& buffer);

/// The facts of the directory at `path` ("" for "."), from a handle on it.
Win32DirFacts Win32DirectoryFacts(const std::wstring& path);

/// "volume serial:file index" of directory `dir` ("" for "."), links followed; empty when it
/// cannot be opened as a directory.
std::string Win32DirIdentity(const std::string& dir);

}  // namespace quillet
