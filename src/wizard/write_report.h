// What the pages tell the user about the files they write.
#pragma once

#include <string>
#include <vector>

#include "host/host.h"
#include "scan/object_collisions.h"

namespace quillet {

/// Tells the user when a file could not be written (its path and the system's reason) and
/// notes the failure for the program's exit status; does nothing for a written file.
void ReportWriteResult(const FileResult& result);

/// True when the make file may be written under `name`. A name that names one of the source
/// files or resource scripts the listings offer is refused: reported like a file that could
/// not be written (and noted for the exit status), so that no source is overwritten.
bool MakeFileNameFree(const std::string& name);

/// Reports the make file's result as ReportWriteResult does; once it is written, tells the user
/// of the sources in `collisions` in a notice (no failure), one line per object file:
/// "Sources that compile to the same object file: a.prg, src/a.prg -> obj/a.obj".
void ReportMakeFileResult(const FileResult& result, const std::vector<ObjectCollision>& collisions);

}  // namespace quillet
