// The compiler switches shared by both make files: the VELMORFLAGS line and gcc's C flags.
#pragma once

#include <string>

#include "host/host.h"
#include "project/tquillet.h"

namespace quillet {

/// The switch string from the user's define and include path and the six switch flags,
/// in the fixed order -D, -I, -a, -v, -b, -l, -p, -m; empty when nothing is chosen.
std::string VelmorSwitches(const TQuillet& project);

/// Writes gcc's CFLAG1 and CFLAG2 lines: the installed compiler's include and library paths
/// for Linux, else those below $(BVC).
void PutGccCFlags(OutFile* file, bool linux_paths);

}  // namespace quillet
