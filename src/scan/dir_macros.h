// Directory macros: one macro per directory of the tree below the current directory (SRC01,
// SRC02, ...), the object directory's macro named OBJ, and the preparation of that directory.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/list.h"
#include "project/tquillet.h"
#include "scan/tree_walk.h"

namespace quillet {

/// Macro name of the n-th directory of the walk: SRC01 to SRC99, then SRC100, SRC101, ...
std::string SrcMacroName(std::size_t n);

/// One macro {SRCnn, relative directory, not written} per directory of the tree below the
/// current directory, in walk order; the first is SRC01 with the empty directory.
List<DirMacro> GETSOURCEDIRMACROS();

/// Prepares the object directory and the directory macros: trims cObj, makes every missing
/// level of the object directory (the current directory is the same afterwards), replaces
/// aMacros with a new walk, gives cObj its separator and names the object directory's macro OBJ.
void SETSOURCEMACROS(TQuillet& project);
/// SETSOURCEMACROS, whose one walk also reads in every directory the files matching
/// `file_patterns`; returns that walk, so that a listing can be made without another.
std::vector<WalkedDir> SetSourceMacrosWalking(TQuillet& project,
                                              const std::vector<std::string>& file_patterns);

}  // namespace quillet
