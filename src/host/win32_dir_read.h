// Reading one directory of a Windows file system into directory entries: one FindFirstFile /
// FindNextFile pass, the masks matched by the program itself against each long and short name.
#pragma once

#include <string>
#include <vector>

#include "host/host.h"

namespace quillet {

/// The entries of `dir` ("" for the current directory) that match each pattern, pattern-major,
/// each pattern's in upper-cased name order. Hidden and system entries never come; a name the
/// ANSI code page cannot spell comes with "?" for each character it lacks; "." and ".." come
/// outside a root when directories are wanted.
std::vector<DirEntry> ReadWin32Directory(const std::string& dir,
                                         const std::vector<std::string>& patterns,
                                         bool directories);

/// One read of `dir` for a tree walk: the sub-directories matching `dir_pattern` (never "." or
/// ".."), each with its identity, and the files matching `file_patterns`.
WalkRead ReadWin32ForWalk(const std::string& dir, const std::string& dir_pattern,
                          const std::vector<std::string>& file_patterns);

/// One read of a tree walk of the directory at the whole path `dir` (ending in "\\"): its own
/// attributes and identity from a handle on it, then its sub-directories (names, attributes)
/// and files as ReadWin32ForWalk gives them, without opening the sub-directories. Nothing but
/// empty fields when it cannot be opened as a directory.
WalkRead ReadWin32TreeLevel(const std::wstring& dir, const std::string& dir_pattern,
                            const std::vector<std::string>& file_patterns);

/// "volume serial:file index" of directory `dir` ("" for "."), links followed; empty when it
/// cannot be opened as a directory.
std::string Win32DirIdentity(const std::string& dir);

}  // namespace quillet
