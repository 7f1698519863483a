// The temporary files of writes in flight on Windows, so that Ctrl+C or a closed console
// removes them: a file that was never put in place must not stay behind.
#pragma once

#include <string>

namespace quillet {

/// Notes that the temporary file at `path` exists and is not yet in place or removed; the
/// result is the hold to release. On the first hold the removal joins the cleanups of an
/// ending process. -1 when no hold is free or the path is too long to keep.
int HoldTempFile(const std::wstring& path);

/// Forgets a hold (after the file was moved into place or removed); -1 is ignored.
void ReleaseTempFile(int hold);

}  // namespace quillet
