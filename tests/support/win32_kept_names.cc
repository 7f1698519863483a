/*
 * Makes files and directories under an extended-length root path, notes each success in one list,
 * and deletes from that list on destruction.
 */
#include "support/win32_kept_names.h"

#include "host/win32_api.h"
#include "host/win32_text.h"

namespace quillet {

Win32KeptNames::Win32KeptNames(const std::string& root) {
  const std::wstring wide = WideFromAnsi(root);
  wchar_t full[MAX_PATH + 1];
  // The "\\?\" prefix switches off Windows' path normalising, so the root must be made absolute
  // first.
  const DWORD length = GetFullPathNameW(wide.c_str(), MAX_PATH, full, nullptr);
  root_ = L"\\\\?\\" + std::wstring(full, length <= MAX_PATH ? length : 0) + L"\\";
}

Win32KeptNames::~Win32KeptNames() {
  // Newest first, because RemoveDirectoryW takes only empty directories.
  for (auto made = made_.rbegin(); made != made_.rend(); ++made) {
    if (made->second) {
      RemoveDirectoryW(made->first.c_str());
    } else {
      DeleteFileW(made->first.c_str());
    }
  }
}

bool Win32KeptNames::File(const std::wstring& rel) {
  const std::wstring path = root_ + rel;
  // CREATE_NEW refuses an existing name, so a file that was there before is never recorded or
  // deleted.
  HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  made_.emplace_back(path, false);
  return true;
}

bool Win32KeptNames::Dir(const std::wstring& rel) {
  const std::wstring path = root_ + rel;
  if (!CreateDirectoryW(path.c_str(), nullptr)) return false;
  made_.emplace_back(path, true);
  return true;
}

}  // namespace quillet
