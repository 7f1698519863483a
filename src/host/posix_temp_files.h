// The temporary files of writes in flight, so that a fatal signal removes them: a file that was
// never put in place must not stay behind, however the process ends. Their names carry the
// process id, so that a later run can tell the files of a killed run from those of a live one.
#pragma once

#include <string>

namespace quillet {

/// Notes that the temporary file at `path` is about to be created, or exists, and is not yet in
/// place or removed; the result is the hold to release. Hold before creating, so that no signal
/// can come between the two. On the first hold the removal joins the fatal-signal cleanups. -1
/// when no hold is free or the path is too long to keep (the file then goes without this net).
int HoldTempFile(const std::string& path);

/// Forgets a hold (after the file was renamed into place or removed); -1 is ignored.
void ReleaseTempFile(int hold);

/// Removes every held temporary file; async-signal-safe, for the fatal-signal handler.
void RemoveTempFilesInFlight();

/// The name of this process's temporary file number `count` beside `target` (a whole path):
/// ".NAME.tmpPID-COUNT" in the target's directory, NAME being the first 64 bytes of its name.
std::string TempFileBeside(const std::string& target, unsigned count);

/// Removes the temporary files that earlier runs left beside `target` (their process ended
/// before the file was put in place or removed): only names of the form TempFileBeside gives,
/// only when their process is gone.
void RemoveLeftTempFiles(const std::string& target);

}  // namespace quillet
