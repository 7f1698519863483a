// The Velmor compiler switches of the VELMORFLAGS line, shared by both make files.
#pragma once

#include <string>

#include "project/tquillet.h"

namespace quillet {

/// The switch string from the user's define and include path and the six switch flags,
/// in the fixed order -D, -I, -a, -v, -b, -l, -p, -m; empty when nothing is chosen.
std::string VelmorSwitches(const TQuillet& project);

}  // namespace quillet
