// Whether the wizard can start in the current directory: it works on the tree below it and
// writes into it, so a directory that was removed, or whose path cannot be read, is no start.
#pragma once

#include <string>

namespace quillet {

/// Empty when the current directory exists and its path can be read; else the system's reason.
std::string CurrentDirectoryProblem();

}  // namespace quillet
