// The compiler options page: paths and names for the make file and the Velmor compiler's
// switches, all edited directly in the project record.
#pragma once

#include "project/tquillet.h"

namespace quillet {

/// Shows the page modally for `project`; returns once it has ended (the page it leads to is
/// named to the page chain).
void VLOPTS(TQuillet& project);

}  // namespace quillet
