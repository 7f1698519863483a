// The temporary files of writes in flight, so that a fatal signal removes them: a file that was
// never put in place must not stay behind, however the process ends.
#pragma once

#include <string>

namespace quillet {

/// Notes that the temporary file at `path` exists and is not yet in place or removed; the
/// result is the hold to release. On the first hold the removal joins the fatal-signal
/// cleanups. -1 when no hold is free or the path is too long to keep (the file then goes
/// without this safety net).
int HoldTempFile(const std::string& path);

/// Forgets a hold (after the file was renamed into place or removed); -1 is ignored.
void ReleaseTempFile(int hold);

/// Removes every held temporary file; async-signal-safe, for the fatal-signal handler.
void RemoveTempFilesInFlight();

}  // namespace quillet
