// The Windows floor the wizard's source discovery is measured against: the least a Win32 program
// does to list the .prg and .c files of a tree with their sizes and dates. One FindFirstFileExW
// pass per directory (basic information, no short names; large fetch), recursively, hidden and
// system entries and names beginning with a point skipped as the wizard skips them; only a
// matching file has its name turned into the ANSI code page and its date made local. The
// listing goes to standard output, one line per file.
//   quillet_win32_floor_walk DIR
#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

// True for a name ending in ".prg" or ".c", letter case ignored.
bool IsSource(std::wstring_view name) {
  const auto ends_with = [&](std::wstring_view ext) {
    if (name.size() <= ext.size()) return false;
    for (std::size_t i = 0; i < ext.size(); ++i) {
      const wchar_t c = name[name.size() - ext.size() + i];
      if ((c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c) != ext[i]) return false;
    }
    return true;
  };
  return ends_with(L".prg") || ends_with(L".c");
}

void PutTwo(std::string& out, int n) {
  out += static_cast<char>('0' + n / 10 % 10);
  out += static_cast<char>('0' + n % 10);
}

// Appends the line of one file: its path in the ANSI code page, size, MM/DD/YY and HH:MM:SS of
// its last write in local time.
void PutFile(std::string& out, const std::wstring& path, const WIN32_FIND_DATAW& data) {
  char name[4 * MAX_PATH];
  const int length = WideCharToMultiByte(CP_ACP, 0, path.data(), static_cast<int>(path.size()),
                                         name, sizeof name, nullptr, nullptr);
  out.append(name, length > 0 ? length : 0).append(" ");
  const ULONGLONG size = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  out.append(std::to_string(size));
  FILETIME local{};
  SYSTEMTIME parts{};
  FileTimeToLocalFileTime(&data.ftLastWriteTime, &local);
  FileTimeToSystemTime(&local, &parts);
  out += ' ';
  PutTwo(out, parts.wMonth);
  out += '/';
  PutTwo(out, parts.wDay);
  out += '/';
  PutTwo(out, parts.wYear % 100);
  out += ' ';
  PutTwo(out, parts.wHour);
  out += ':';
  PutTwo(out, parts.wMinute);
  out += ':';
  PutTwo(out, parts.wSecond);
  out += '\n';
}

// Lists directory `root` + `rel` (`rel` "" or ending with "\"), then each of its
// sub-directories.
void Walk(const std::wstring& root, std::wstring& rel, std::string& out) {
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileExW((root + rel + L"*").c_str(), FindExInfoBasic, &data,
                                 FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
  if (find == INVALID_HANDLE_VALUE) return;
  std::wstring subs;  // the sub-directories' names, each ended by a NUL
  do {
    if ((data.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0) continue;
    if (data.cFileName[0] == L'.') continue;
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      subs.append(data.cFileName).push_back(L'\0');
    } else if (IsSource(data.cFileName)) {
      const std::size_t keep = rel.size();
      PutFile(out, rel.append(data.cFileName), data);
      rel.resize(keep);
    }
  } while (FindNextFileW(find, &data));
  FindClose(find);
  for (std::size_t at = 0; at < subs.size(); at = subs.find(L'\0', at) + 1) {
    const std::size_t keep = rel.size();
    rel.append(subs.c_str() + at).push_back(L'\\');
    Walk(root, rel, out);
    rel.resize(keep);
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quillet_win32_floor_walk DIR\n");
    return 2;
  }
  // The whole path in the form no length limits, as the wizard reads the tree.
  wchar_t full[32768];
  const DWORD length = GetFullPathNameW(argv[1], 32768, full, nullptr);
  if (length == 0 || length >= 32768) return 1;
  std::wstring root(full, length);
  if (root.back() != L'\\') root += L'\\';
  root = L"\\\\?\\" + root;
  std::wstring rel;
  std::string out;
  Walk(root, rel, out);
  return fwrite(out.data(), 1, out.size(), stdout) == out.size() ? 0 : 1;
}
