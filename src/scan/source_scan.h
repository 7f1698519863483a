// The tree read that Next on the compiler options page makes: the directory macros and the
// source listing that the file selection page opens with come from one walk of the tree, not
// from a walk each. Nothing of the walk is kept after it: every later page reads anew.
#pragma once

#include <string>

#include "host/list.h"
#include "project/tquillet.h"

namespace quillet {

/// SETSOURCEMACROS, then the source listing GETSOURCEFILES(project.lRecurse) would give right
/// after it, both from one walk of the tree.
List<std::string> SetSourceMacrosAndList(TQuillet& project);

}  // namespace quillet
