// The start check on Windows: the current directory must still exist as a directory (under
// Wine the Linux side can remove a directory in use; a walk from there would read nothing).
#include "host/start_dir.h"
#include "host/win32_api.h"
#include "host/win32_text.h"

namespace quillet {

std::string CurrentDirectoryProblem() {
  const DWORD length = GetCurrentDirectoryW(0, nullptr);
  if (length == 0) return SystemMessage(GetLastError());
  std::wstring path(length, L'\0');
  path.resize(GetCurrentDirectoryW(length, path.data()));
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return SystemMessage(GetLastError());
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return SystemMessage(ERROR_DIRECTORY);
  return {};
}

}  // namespace quillet
