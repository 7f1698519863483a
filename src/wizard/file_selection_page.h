// The file selection page: the source files of the tree on the left, the project's own
// sources on the right; a library's make file is written from here.
#pragma once

#include "project/tquillet.h"

namespace quillet {

/// Shows the page for a library or an application, as `project` is one; returns once it
/// and every page opened from it have closed.
void LISTFILES(TQuillet& project);

}  // namespace quillet
