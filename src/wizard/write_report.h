// What the pages do with the outcome of writing a file.
#pragma once

#include "host/host.h"

namespace quillet {

/// Tells the user when a file could not be written (its path and the system's reason) and
/// notes the failure for the program's exit status; does nothing for a written file.
void ReportWriteResult(const FileResult& result);

}  // namespace quillet
