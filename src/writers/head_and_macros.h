// The opening of both make files: the file is created, its head written, and the directory
// macros that the build lists use are defined and put into the list entries.
#pragma once

#include "project/tquillet.h"
#include "writers/dir_index.h"

namespace quillet {

/// Which make file is being written; the two differ in how C sources get their macro.
enum class MakeFileKind { kApplication, kLibrary };

/// Defines the directory macro of every directory the four build lists use, in the order of
/// aMacros, and rewrites the entries of those directories to name the macro instead.
void WriteDirMacros(TQuillet& project, MakeFileKind kind);

/// Creates cMakefile into nLinkHandle, then writes the head and the directory macros. The
/// entries that name a macro are rewritten as WriteFileList writes them with the index
/// returned, the others by its Apply().
DirIndex OpenMakeFile(TQuillet& project, MakeFileKind kind);

}  // namespace quillet
