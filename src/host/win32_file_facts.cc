// Facts about the files a write aims at, on Windows.
#include "host/win32_file_facts.h"

#include "host/win32_api.h"
#include "host/win32_file_chunks.h"
#include "host/win32_text.h"

namespace quillet {
namespace {

// Opens an existing file or directory only to ask about it, sharing it with everyone.
HANDLE OpenToAsk(const std::wstring& name) {
  // Without FILE_FLAG_BACKUP_SEMANTICS a directory could not be opened. Links are followed, since
  // FILE_FLAG_OPEN_REPARSE_POINT is not given.
  return CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

std::wstring FullPath(const std::wstring& name) {
  // Asked with no buffer, the system counts the terminating null; the second call does not. "C:\a"
  // gives 5, then 4, and the resize drops the spare character.
  const DWORD length = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
  if (length == 0) return name;
  std::wstring full(length, L'\0');
  full.resize(GetFullPathNameW(name.c_str(), length, full.data(), nullptr));
  return full;
}

// The path an open handle's file has, in the DOS form ("C:\..."); empty when the system
// cannot tell.
std::wstring FinalPath(HANDLE file) {
  const DWORD length = GetFinalPathNameByHandleW(file, nullptr, 0, VOLUME_NAME_DOS);
  if (length == 0) return {};
  std::wstring path(length, L'\0');
  const DWORD written = GetFinalPathNameByHandleW(file, path.data(), length, VOLUME_NAME_DOS);
  // A result of `length` or more means the path grew between the two calls, so the buffer does not
  // hold it.
  if (written == 0 || written >= length) return {};
  path.resize(written);
  // Index 7 is the backslash before the server: "\\?\UNC\srv\share" becomes "\\srv\share".
  if (path.rfind(L"\\\\?\\UNC\\", 0) == 0) return L"\\" + path.substr(7);
  if (path.rfind(L"\\\\?\\", 0) == 0 && path.size() > 6 && path[5] == L':') return path.substr(4);
  return path;
}

}  // namespace

// A file that does not exist yet cannot be opened, so its full path serves; Win32OutFile relies on
// this for new targets.
std::wstring Win32ReachedPath(const std::wstring& name) {
  const std::wstring full = FullPath(name);
  HANDLE file = OpenToAsk(full);
  if (file == INVALID_HANDLE_VALUE) return full;
  const std::wstring final_path = FinalPath(file);
  CloseHandle(file);
  return final_path.empty() ? full : final_path;
}

// Writes the index as two halves, unlike IdentityText in win32_dir_read.cc: halves 1 and 5 on
// volume 7 give "7:1:5" here but "7:4294967301" there, so the two forms must not be compared.
std::string Win32FileIdentity(const std::wstring& name) {
  HANDLE file = OpenToAsk(name);
  if (file == INVALID_HANDLE_VALUE) return {};
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = GetFileInformationByHandle(file, &info) != 0;
  CloseHandle(file);
  if (!known) return {};
  return std::to_string(info.dwVolumeSerialNumber) + ":" + std::to_string(info.nFileIndexHigh) +
         ":" + std::to_string(info.nFileIndexLow);
}

// 0 means the file could not be opened or asked.
unsigned Win32FileLinkCount(const std::wstring& name) {
  HANDLE file = OpenToAsk(name);
  if (file == INVALID_HANDLE_VALUE) return 0;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = GetFileInformationByHandle(file, &info) != 0;
  CloseHandle(file);
  return known ? static_cast<unsigned>(info.nNumberOfLinks) : 0;
}

FileBytes Win32ReadWholeFile(const std::wstring& name) {
  // Closed on return, which lets Win32OutFile::Commit move a file over the one just read: this
  // handle does not share deletion.
  Win32FileChunks chunks(name);
  return ReadAllChunks(chunks);
}

}  // namespace quillet
