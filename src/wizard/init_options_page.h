// The initial options page: kind of project, make-file name, start directory, recursion,
// target system, C tool chain, GUI library and the ADS driver.
#pragma once

#include <string>

#include "wizard/project_slot.h"

namespace quillet {

/// Creates the project record in `slot` on first use, sets its kind (true: a library) and
/// shows the page modally; returns once it has ended (the page it leads to is named to the
/// page chain).
void NEWLIBAPP(ProjectSlot& slot, bool library);

/// The start directory the page shows: drive, ":\" and the current directory ("C:\work\src");
/// on a host without drives "/" and the current directory ("/home/dev/proj").
std::string StartPathDefault();

}  // namespace quillet
