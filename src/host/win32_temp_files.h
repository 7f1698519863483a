// The temporary files of writes in flight on Windows, so that Ctrl+C or a closed console
// removes them: a file that was never put in place must not stay behind. Their names carry the
// process id, so that a later run can tell the files of a killed run from those of a live one.
#pragma once

#include <string>

namespace quillet {

/// Notes that the temporary file at `path` is about to be created, or exists, and is not yet in
/// place or removed; the result is the hold to release. Hold before creating, so that no ending
/// event can come between the two. On the first hold the removal joins the cleanups of an
/// ending process. -1 when no hold is free or the path is too long to keep.
int HoldTempFile(const std::wstring& path);

/// Forgets a hold (after the file was moved into place or removed); -1 is ignored.
void ReleaseTempFile(int hold);

/// The name of this process's temporary file number `count` beside `target` (a whole path):
/// ".NAME.tmpPID-COUNT" in the target's directory, NAME being the first 64 characters of its name.
std::wstring TempFileBeside(const std::wstring& target, unsigned count);

/// Removes the temporary files that earlier runs left beside `target` (their process ended
/// before the file was put in place or removed): only names of the form TempFileBeside gives,
/// only when their process is gone.
void RemoveLeftTempFiles(const std::wstring& target);

}  // namespace quillet
