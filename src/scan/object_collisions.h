// Sources that compile to one object file. The make file names one object per source, so two
// sources with one object name (a.prg and src/a.prg, or x.prg and x.c) overwrite each other's
// object when the project is built; the wizard tells the user which.
#pragma once

#include <string>
#include <vector>

#include "project/tquillet.h"

namespace quillet {

/// One object file that two or more sources compile to.
struct ObjectCollision {
  std::string object;                // the object file as the build lists name it
  std::vector<std::string> sources;  // its sources, .prg sources first, in build-list order
  bool operator==(const ObjectCollision&) const = default;
};

/// The object files of the build lists (aPrgs/aObjs, then aCs/aObjsc, as derived and before a
/// writer rewrites them) that more than one source compiles to, in the order of their first
/// source. For a Linux target letter case tells objects apart; for Win32 and OS/2, whose file
/// systems ignore it, "obj\A.obj" and "obj\a.obj" are one file.
std::vector<ObjectCollision> CollidingObjects(const TQuillet& project);

}  // namespace quillet
