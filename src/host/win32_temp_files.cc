// The Windows host's temporary files: their names, the holds the console control handler
// removes, and the removal of those that killed runs left. The files are opened with
// FILE_SHARE_DELETE, so the removal succeeds while one is open.
#include "host/win32_temp_files.h"

#include <string_view>

#include "host/fatal_signals.h"
#include "host/temp_file_slots.h"
#include "host/win32_api.h"

namespace quillet {
namespace {

TempFileSlots<wchar_t> slots;

// Characters of the target's name that a temporary file's name carries.
constexpr std::size_t kNameChars = 64;

void RemoveTempFilesInFlight() {
  slots.RemoveAll([](const wchar_t* path) { DeleteFileW(path); });
}

// The process id of a temporary file's name after its prefix ("PID-COUNT"); 0 when the rest
// is not of that form.
DWORD PidOf(std::wstring_view rest) {
  const std::size_t dash = rest.find(L'-');
  if (dash == 0 || dash == std::wstring_view::npos || dash + 1 == rest.size()) return 0;
  unsigned long long pid = 0;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (i == dash) continue;
    if (rest[i] < L'0' || rest[i] > L'9') return 0;
    if (i < dash && pid <= 0xFFFFFFFFULL) pid = pid * 10 + (rest[i] - L'0');
  }
  return pid <= 0xFFFFFFFFULL ? static_cast<DWORD>(pid) : 0;
}

// True when no process of that id runs any more.
bool ProcessGone(DWORD pid) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (process == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;
  DWORD code = 0;
  const bool ended = GetExitCodeProcess(process, &code) && code != STILL_ACTIVE;
  CloseHandle(process);
  return ended;
}

}  // namespace

int HoldTempFile(const std::wstring& path) {
  static const bool registered = OnFatalSignal(RemoveTempFilesInFlight);
  if (!registered) return -1;
  return slots.Hold(path);
}

void ReleaseTempFile(int hold) {
  slots.Release(hold);
}

std::wstring TempFileBeside(const std::wstring& target, unsigned count) {
  const std::size_t slash = target.find_last_of(L"\\/");
  const std::size_t start = slash == std::wstring::npos ? 0 : slash + 1;
  return target.substr(0, start) + L"." + target.substr(start, kNameChars) + L".tmp" +
         std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(count);
}

void RemoveLeftTempFiles(const std::wstring& target) {
  const std::size_t slash = target.find_last_of(L"\\/");
  const std::size_t start = slash == std::wstring::npos ? 0 : slash + 1;
  const std::wstring dir = target.substr(0, start);
  const std::wstring prefix = L"." + target.substr(start, kNameChars) + L".tmp";
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW((dir + prefix + L"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring_view name = found.cFileName;
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) continue;
    // The search ignores letter case; our own names keep the target's.
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) continue;
    const DWORD pid = PidOf(name.substr(prefix.size()));
    if (pid == 0 || pid == GetCurrentProcessId() || !ProcessGone(pid)) continue;
    DeleteFileW((dir + std::wstring(name)).c_str());
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

}  // namespace quillet
