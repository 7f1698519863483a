// The main file and resources page: the application's main file, its resource scripts and
// the XP visual style; the application's make file is written from here.
#pragma once

#include "project/tquillet.h"

namespace quillet {

/// Shows the page for the application `project`; returns once it has ended (the page it
/// leads to is named to the page chain).
void GETRESOURCE(TQuillet& project);

}  // namespace quillet
