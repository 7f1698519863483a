// The file selection page: the source files of the tree on the left, the project's own
// sources on the right; a library's make file is written from here.
#pragma once

#include <optional>
#include <string>

#include "host/list.h"
#include "project/tquillet.h"

namespace quillet {

/// Shows the page for a library or an application, as `project` is one, offering `listing`,
/// or, when none is given, the source listing of the tree as it is now (GETSOURCEFILES);
/// returns once it has ended (the page it leads to is named to the page chain).
void LISTFILES(TQuillet& project, std::optional<List<std::string>> listing = std::nullopt);

}  // namespace quillet
