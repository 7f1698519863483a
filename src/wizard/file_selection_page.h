// The file selection page: the source files of the tree on the left, the project's own
// sources on the right; a library's make file is written from here.
#pragma once

#include "project/tquillet.h"

namespace quillet {

/// Shows the page for a library or an application, as `project` is one; returns once it
/// has ended (the page it leads to is named to the page chain).
void LISTFILES(TQuillet& project);

}  // namespace quillet
