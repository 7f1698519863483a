#include "host/win32_tree_read.h"

#include <utility>

#include "host/win32_api.h"
#include "host/win32_dir_read.h"
#include "host/win32_text.h"

namespace quillet {
namespace {

// `path` as a whole path in the form that no length limits, ending in "\": "\\?\C:\dir\" or
// "\\?\UNC\server\share\dir\"; empty when it cannot be made whole.
std::wstring LongFormOf(const std::string& path) {
  const std::wstring wide = WideFromAnsi(path);
  const DWORD length = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (length == 0) return {};
  std::wstring full(length, L'\0');
  full.resize(GetFullPathNameW(wide.c_str(), length, full.data(), nullptr));
  if (full.empty()) return {};
  if (full.back() != L'\\') full += L'\\';
  if (full.rfind(L"\\\\?\\", 0) == 0) return full;
  if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

}  // namespace

Win32TreeReader::Win32TreeReader(const std::string& base, std::string dir_pattern,
                                 std::vector<std::string> file_patterns)
    : base_(LongFormOf(base)),
      dir_pattern_(std::move(dir_pattern)),
      file_patterns_(std::move(file_patterns)) {}

WalkRead Win32TreeReader::Read(const std::string& rel) {
  if (base_.empty()) return {};
  return ReadWin32TreeLevel(base_ + WideFromAnsi(rel), dir_pattern_, file_patterns_);
}

}  // namespace quillet
