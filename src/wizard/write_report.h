// What the pages do with the outcome of writing a file.
#pragma once

#include <string>

#include "host/host.h"

namespace quillet {

/// Tells the user when a file could not be written (its path and the system's reason) and
/// notes the failure for the program's exit status; does nothing for a written file.
void ReportWriteResult(const FileResult& result);

/// True when the make file may be written under `name`. A name that names one of the source
/// files or resource scripts the listings offer is refused: reported like a file that could
/// not be written (and noted for the exit status), so that no source is overwritten.
bool MakeFileNameFree(const std::string& name);

}  // namespace quillet
