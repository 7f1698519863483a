// The Win32 host: Windows API calls behind the Host interface.
#include "host/win32_host.h"

#include <cwctype>

#include "host/system_host.h"
#include "host/win32_api.h"
#include "host/win32_dir_read.h"
#include "host/win32_file.h"
#include "host/win32_file_facts.h"
#include "host/win32_text.h"
#include "host/win32_tree_read.h"

namespace quillet {
namespace {

// Callers return 0 for success, so a failure that left no error number becomes ERROR_GEN_FAILURE.
// It must run right after the failed call, before another API call replaces the number.
int ErrorNumber() {
  const DWORD error = GetLastError();
  return error != 0 ? static_cast<int>(error) : ERROR_GEN_FAILURE;
}

// The name Windows versions are known by, from their numbers.
std::string VersionName(DWORD major, DWORD minor, DWORD build) {
  // Windows 11 still reports major version 10, so only the build tells them apart: 19045 gives
  // "10", 22000 gives "11".
  if (major == 10) return build >= 22000 ? "11" : "10";
  if (major == 6 && minor == 3) return "8.1";
  if (major == 6 && minor == 2) return "8";
  if (major == 6 && minor == 1) return "7";
  if (major == 6 && minor == 0) return "Vista";
  if (major == 5 && minor == 2) return "Server 2003";
  if (major == 5 && minor == 1) return "XP";
  return "NT";
}

// The first call gives the size with the closing null, the second the length without it, and the
// resize cuts the null off: for "C:\work" 8, then 7. Empty when the system gives no directory.
std::wstring CurrentDirectory() {
  const DWORD length = GetCurrentDirectoryW(0, nullptr);
  if (length == 0) return {};
  std::wstring path(length, L'\0');
  path.resize(GetCurrentDirectoryW(length, path.data()));
  return path;
}

}  // namespace

std::string Win32Host::OsName() const {
  // GetVersionEx reports the version of the manifest, not the system's: ask the kernel.
  using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);
  OSVERSIONINFOW info{};
  // The kernel function expects the structure's size to be set before the call.
  info.dwOSVersionInfoSize = sizeof info;
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  auto get_version = ntdll == nullptr
                         ? nullptr
                         : reinterpret_cast<RtlGetVersionFunction>(
                               reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")));
  // A status of 0 is success; otherwise the plain name is given, without numbers that were never
  // filled in.
  if (get_version == nullptr || get_version(&info) != 0) return "Windows";
  return "Windows " + VersionName(info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber) +
         " " + std::to_string(info.dwMajorVersion) + "." + std::to_string(info.dwMinorVersion) +
         "." + std::to_string(info.dwBuildNumber);
}

std::string Win32Host::GetEnv(const std::string& name) const {
  const std::wstring wide_name = WideFromAnsi(name);
  const DWORD length = GetEnvironmentVariableW(wide_name.c_str(), nullptr, 0);
  // An unset variable ends here. One that is set but empty gives 1 for its null, then 0 from the
  // second call, so callers see an empty text in both cases.
  if (length == 0) return {};
  std::wstring value(length, L'\0');
  value.resize(GetEnvironmentVariableW(wide_name.c_str(), value.data(), length));
  return AnsiFromWideLossy(value);
}

std::string Win32Host::CurDrive() const {
  const std::wstring path = CurrentDirectory();
  // A share's path has "\" as its second character, so it falls through to the empty result.
  if (path.size() >= 2 && path[1] == L':') {
    return std::string(1, static_cast<char>(std::towupper(path[0])));
  }
  return {};
}

std::string Win32Host::CurDir() const {
  std::wstring path = CurrentDirectory();
  // "C:\work\proj" gives "work\proj"; "\\server\share\dir" gives "\server\share\dir", in
  // front of which the walk puts its separator.
  if (path.size() >= 2 && path[1] == L':') path.erase(0, 2);
  // Only one separator goes, which is why a share keeps its second. The root "C:\" is down to "\"
  // here and ends up empty.
  if (!path.empty() && path.front() == L'\\') path.erase(0, 1);
  while (!path.empty() && path.back() == L'\\') path.pop_back();
  return AnsiFromWideLossy(path);
}

int Win32Host::DirChange(const std::string& path) {
  // The converted path lives until the whole expression ends, so freeing it cannot disturb the
  // error number before ErrorNumber reads it.
  return SetCurrentDirectoryW(WideFromAnsi(path).c_str()) ? 0 : ErrorNumber();
}

int Win32Host::MakeDir(const std::string& path) {
  // Only the last directory of the path is made: a missing parent is an error, and so is a
  // directory that already exists.
  return CreateDirectoryW(WideFromAnsi(path).c_str(), nullptr) ? 0 : ErrorNumber();
}

std::vector<DirEntry> Win32Host::ListDirectory(const std::string& dir,
                                               const std::vector<std::string>& patterns,
                                               bool directories) const {
  return ReadWin32Directory(dir, patterns, directories);
}

WalkRead Win32Host::ListForWalk(const std::string& dir, const std::string& dir_pattern,
                                const std::vector<std::string>& file_patterns) const {
  return ReadWin32ForWalk(dir, dir_pattern, file_patterns);
}

std::string Win32Host::DirIdentity(const std::string& dir) const {
  return Win32DirIdentity(dir);
}

std::unique_ptr<TreeReader> Win32Host::ReadTree(
    const std::string& base, const std::string& dir_pattern,
    const std::vector<std::string>& file_patterns) const {
  // No thread count is passed, so the reader chooses its own, up to kMostThreads. It keeps its own
  // copies of the patterns and the base, so the arguments need not outlive this call.
  return std::make_unique<Win32TreeReader>(base, dir_pattern, file_patterns);
}

std::unique_ptr<OutFile> Win32Host::CreateFile(const std::string& name) {
  return std::make_unique<Win32OutFile>(name);
}

std::string Win32Host::ReachedName(const std::string& name) const {
  // A character missing from the code page is replaced here, so the result may not open the file
  // it was made from.
  return AnsiFromWideLossy(Win32ReachedPath(WideFromAnsi(name)));
}

std::string Win32Host::FileIdentity(const std::string& name) const {
  return Win32FileIdentity(WideFromAnsi(name));
}

unsigned Win32Host::FileLinkCount(const std::string& name) const {
  return Win32FileLinkCount(WideFromAnsi(name));
}

FileBytes Win32Host::ReadWholeFile(const std::string& name) const {
  return Win32ReadWholeFile(WideFromAnsi(name));
}

Host& SystemHost() {
  // Built on the first call and kept until the program ends; callers share this one object and
  // must not delete it.
  static Win32Host host;
  return host;
}

}  // namespace quillet
