// Whether a file system is mounted somewhere below a directory: where none is, every directory
// below it lies on its device, and a directory's inode as its parent's listing tells it is its
// identity (at a mount point the listing tells the inode of the directory mounted over).
#pragma once

#include <string>
#include <string_view>

namespace quillet {

/// True when a line of `mountinfo` (the text of /proc/self/mountinfo) names a mount point
/// below `dir`, a whole path without links and without a separator at its end ("/" for the
/// root).
bool MountedBelow(std::string_view mountinfo, const std::string& dir);

/// True when nothing is mounted below directory `path`, as far as this process can see; false
/// too when that cannot be told.
bool NothingMountedBelow(const std::string& path);

}  // namespace quillet
