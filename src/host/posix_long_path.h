// Paths of any length on a POSIX host: a path of PATH_MAX bytes or more is reached in steps,
// each step opened relative to the directory the step before has opened.
#pragma once

#include <sys/stat.h>

#include <string>

namespace quillet {

/// Opens directory `path` relative to directory descriptor `at` (or AT_FDCWD; an absolute path
/// ignores it) for reading, whatever its length: a descriptor, or -1 with errno set.
int OpenDirAt(int at, const std::string& path);

/// stat of `path` relative to `at`, links followed, whatever its length: true when it worked.
bool StatAt(int at, const std::string& path, struct stat& st);

}  // namespace quillet
