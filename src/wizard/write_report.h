// What the pages tell the user about the files they write.
#pragma once

#include <string>
#include <vector>

#include "host/host.h"
#include "scan/object_collisions.h"

namespace quillet {

/// Tells the user when a file could not be written (its path and the system's reason) and
/// notes the failure for the program's exit status; notes a file in place for the lines the
/// run ends with (a file only held for a later commit is noted by that commit).
void ReportWriteResult(const FileResult& result);

/// Reports the make file's result as ReportWriteResult does; once it is written, tells the user
/// of the sources in `collisions` in a notice (no failure), one line per object file:
/// "Sources that compile to the same object file: a.prg, src/a.prg -> obj/a.obj".
void ReportMakeFileResult(const FileResult& result, const std::vector<ObjectCollision>& collisions);

}  // namespace quillet
