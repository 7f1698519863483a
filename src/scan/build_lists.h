// Derivation of the build lists (aPrgs, aCs, aObjs, aObjsc) from the user's selection, and the
// main-file candidates of an application.
#pragma once

#include <string>
#include <string_view>

#include "host/list.h"
#include "project/tquillet.h"

namespace quillet {

/// True when a path is a C source: its extension is exactly ".c" or ".C".
bool IsCSource(std::string_view path);

/// Object extension of a .prg source's extension (given without "."): for "prg" in any letter
/// case, "c" in mode 1, "obj" in mode 2 and "o" in mode 3; otherwise the empty text.
std::string EXTE(std::string_view ext, int mode);
/// Object extension of a C source's extension (given without "."): for "c" or "C", "o" in
/// mode 1 and "obj" in mode 2; otherwise the empty text.
std::string EXTEN(std::string_view ext, int mode);

/// Library build lists: aOut becomes the selection, which keeps its .prg sources, sorted;
/// aPrgs/aObjs from those, aCs/aObjsc from the C sources in selection order.
void BUILDLIBFILES(const List<std::string>& selection, TQuillet& project);
/// Application build lists: as for a library, but the C sources are sorted too and the main
/// file cTopfile stands first in aPrgs and aObjs.
void BUILDFILES(const List<std::string>& selection, TQuillet& project);
/// The main-file candidates: the .prg sources of aOut, sorted, in a new list (aOut unchanged).
List<std::string> BUILDMAINFILES(TQuillet& project);

}  // namespace quillet
