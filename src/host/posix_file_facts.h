// What the POSIX host tells about a file a write aims at: where the name leads, which file is
// there, and its bytes.
#pragma once

#include <string>

#include "host/host.h"

namespace quillet {

/// `name` as a whole path (taken relative to the current directory when it is not one).
std::string AbsolutePath(const std::string& name);

/// The file that writing through `path` replaces: path itself, or the final target of the
/// chain of symbolic links that starts at path (which need not exist yet). 0, or an error
/// number (ELOOP for a chain that does not end).
int FinalTarget(const std::string& path, std::string& target);

/// "device:inode" of the existing file `name` reaches, links followed; empty when there is none.
std::string PosixFileIdentity(const std::string& name);

/// The whole file `name`, links followed; a device or FIFO comes unreadable, without waiting.
FileBytes PosixReadWholeFile(const std::string& name);

}  // namespace quillet
