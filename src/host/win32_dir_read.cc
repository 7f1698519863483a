// Directory reads on Windows. The file system's own wildcard matching is not used: it differs
// between systems (Wine's "*." returns every name, its short names are hashed), so the pass
// enumerates "*" and the project's mask rules decide, against the long name and, where the
// volume keeps one, the 8.3 short name.
#include "host/win32_dir_read.h"

#include <algorithm>
#include <cstdint>

#include "host/mask.h"
#include "host/text.h"
#include "host/win32_api.h"
#include "host/win32_text.h"

namespace quillet {
namespace {

// The attribute bits in the fixed order of the attribute letters.
struct AttributeLetter {
  DWORD bit;
  char letter;
};
constexpr AttributeLetter kLetters[] = {
    {FILE_ATTRIBUTE_READONLY, 'R'},
    {FILE_ATTRIBUTE_HIDDEN, 'H'},
    {FILE_ATTRIBUTE_SYSTEM, 'S'},
    {0x8, 'V'},
    {FILE_ATTRIBUTE_DIRECTORY, 'D'},
    {FILE_ATTRIBUTE_ARCHIVE, 'A'},
    {FILE_ATTRIBUTE_ENCRYPTED, 'E'},
    {FILE_ATTRIBUTE_TEMPORARY, 'T'},
    {FILE_ATTRIBUTE_SPARSE_FILE, 'P'},
    {FILE_ATTRIBUTE_REPARSE_POINT, 'L'},
    {FILE_ATTRIBUTE_COMPRESSED, 'C'},
    {FILE_ATTRIBUTE_OFFLINE, 'O'},
    {FILE_ATTRIBUTE_NOT_CONTENT_INDEXED, 'X'},
    {0x8000, 'M'},
};

std::string AttributeLetters(DWORD bits) {
  std::string letters;
  for (const AttributeLetter& a : kLetters) {
    if ((bits & a.bit) != 0) letters += a.letter;
  }
  return letters;
}

// One name found in the directory that at least one pattern wants.
struct Found {
  int rank;         // 0 for ".", 1 for "..", 2 for every other name: the dot entries come first
  std::string key;  // the name with ASCII letters upper-cased
  DirEntry entry;
  std::vector<bool> wanted;  // per pattern
};

bool ListingOrder(const Found& a, const Found& b) {
  if (a.rank != b.rank) return a.rank < b.rank;
  return a.key != b.key ? a.key < b.key : a.entry.name < b.entry.name;
}

void SetTimes(const FILETIME& written, DirEntry& entry) {
  FILETIME local{};
  SYSTEMTIME parts{};
  if (!FileTimeToLocalFileTime(&written, &local) || !FileTimeToSystemTime(&local, &parts)) return;
  entry.date = {parts.wDay, parts.wMonth, parts.wYear};
  entry.time =
      TwoDigit(parts.wHour) + ":" + TwoDigit(parts.wMinute) + ":" + TwoDigit(parts.wSecond);
}

// The directory as the API takes it, with the separator a name may follow.
std::wstring DirPrefix(const std::string& dir) {
  std::wstring wide = WideFromAnsi(dir);
  if (!wide.empty() && wide.back() != L'\\' && wide.back() != L'/' && wide.back() != L':') {
    wide += L'\\';
  }
  return wide;
}

// True when the directory is the root of a drive or share: it has no "." and ".." entries.
bool IsRoot(const std::wstring& prefix) {
  wchar_t full[MAX_PATH + 1];
  const DWORD length =
      GetFullPathNameW((prefix.empty() ? L"." : prefix.c_str()), MAX_PATH, full, nullptr);
  if (length == 0 || length > MAX_PATH) return false;
  std::wstring path(full, length);
  while (path.size() > 1 && (path.back() == L'\\' || path.back() == L'/')) path.pop_back();
  if (path.size() == 2 && path[1] == L':') return true;
  // "\\server\share": the root of a network share.
  if (path.rfind(L"\\\\", 0) == 0) {
    const std::size_t server_end = path.find(L'\\', 2);
    return server_end != std::wstring::npos &&
           path.find(L'\\', server_end + 1) == std::wstring::npos;
  }
  return false;
}

// Which patterns want the long name or the short name; false when none does.
bool Wanted(const std::vector<std::string>& patterns, const std::string& name,
            const std::string& short_name, std::vector<bool>& wanted) {
  wanted.assign(patterns.size(), false);
  bool any = false;
  for (std::size_t p = 0; p < patterns.size(); ++p) {
    wanted[p] = MaskMatches(patterns[p], name) ||
                (!short_name.empty() && MaskMatches(patterns[p], short_name));
    any = any || wanted[p];
  }
  return any;
}

// What one enumeration pass tells of one name.
struct Item {
  std::string name;
  std::string short_name;
  DWORD bits;
  DirEntry entry;
};

// The one enumeration pass: every name that is neither hidden nor system, with its entry;
// `each` sees them one by one. A name that the ANSI code page cannot spell cannot stand in a
// make file: it comes with "?" for each character the code page lacks, a character that no
// Windows name holds and that the scan layer's safe-name rule leaves out and reports.
template <class Each>
void Enumerate(const std::wstring& prefix, Each each) {
  WIN32_FIND_DATAW data{};
  HANDLE find = FindFirstFileExW((prefix + L"*").c_str(), FindExInfoStandard, &data,
                                 FindExSearchNameMatch, nullptr, 0);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    if ((data.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0) continue;
    std::string name = AnsiFromWide(data.cFileName).value_or("");
    if (name.empty()) name = AnsiFromWideMarked(data.cFileName);
    if (name.empty()) continue;
    Item item;
    item.name = std::move(name);
    item.short_name = AnsiFromWide(data.cAlternateFileName).value_or("");
    item.bits = data.dwFileAttributes;
    const bool directory = (item.bits & FILE_ATTRIBUTE_DIRECTORY) != 0;
    item.entry.name = item.name;
    item.entry.size =
        directory ? 0 : (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    SetTimes(data.ftLastWriteTime, item.entry);
    item.entry.attributes = AttributeLetters(item.bits);
    each(item);
  } while (FindNextFileW(find, &data));
  FindClose(find);
}

int Rank(const std::string& name) {
  return name == "." ? 0 : name == ".." ? 1 : 2;
}

std::vector<DirEntry> PatternMajor(std::vector<Found>& found, std::size_t pattern_count) {
  std::sort(found.begin(), found.end(), ListingOrder);
  std::vector<DirEntry> entries;
  for (std::size_t p = 0; p < pattern_count; ++p) {
    for (const Found& f : found) {
      if (f.wanted[p]) entries.push_back(f.entry);
    }
  }
  return entries;
}

// What a handle on the directory at `path` tells (links followed): false when it cannot be
// opened or is no directory.
bool DirectoryFacts(const std::wstring& path, std::string& attributes, std::string& id) {
  HANDLE handle = CreateFileW(path.empty() ? L"." : path.c_str(), 0,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool ok = GetFileInformationByHandle(handle, &info) != 0 &&
                  (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  CloseHandle(handle);
  if (!ok) return false;
  const std::uint64_t index =
      (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  attributes = AttributeLetters(info.dwFileAttributes);
  id = std::to_string(info.dwVolumeSerialNumber) + ":" + std::to_string(index);
  return true;
}

std::string IdentityOf(const std::wstring& path) {
  std::string attributes;
  std::string id;
  return DirectoryFacts(path, attributes, id) ? id : std::string();
}

// The sub-directories matching `dir_pattern` and the files matching `file_patterns` of the
// directory `prefix` names (ending in its separator); each sub-directory with its identity
// when `identities` is set.
WalkRead ReadLevel(const std::wstring& prefix, const std::string& dir_pattern,
                   const std::vector<std::string>& file_patterns, bool identities) {
  const std::vector<std::string> dir_patterns{dir_pattern};
  std::vector<Found> dirs;
  std::vector<Found> files;
  std::vector<bool> wanted;
  Enumerate(prefix, [&](Item& item) {
    if (Rank(item.name) < 2) return;
    if ((item.bits & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      if (Wanted(dir_patterns, item.name, item.short_name, wanted)) {
        if (identities) item.entry.id = IdentityOf(prefix + WideFromAnsi(item.name));
        dirs.push_back({2, Upper(item.name), std::move(item.entry), wanted});
      }
    } else if (Wanted(file_patterns, item.name, item.short_name, wanted)) {
      files.push_back({2, Upper(item.name), std::move(item.entry), wanted});
    }
  });
  WalkRead read;
  read.dirs = PatternMajor(dirs, 1);
  read.files = PatternMajor(files, file_patterns.size());
  return read;
}

}  // namespace

std::vector<DirEntry> ReadWin32Directory(const std::string& dir,
                                         const std::vector<std::string>& patterns,
                                         bool directories) {
  const std::wstring prefix = DirPrefix(dir);
  const bool dots_wanted = directories && !IsRoot(prefix);
  std::vector<Found> found;
  std::vector<bool> wanted;
  Enumerate(prefix, [&](Item& item) {
    const int rank = Rank(item.name);
    if (rank < 2 && !dots_wanted) return;
    if ((item.bits & FILE_ATTRIBUTE_DIRECTORY) != 0 && !directories) return;
    if (Wanted(patterns, item.name, rank < 2 ? "" : item.short_name, wanted)) {
      found.push_back({rank, Upper(item.name), std::move(item.entry), wanted});
    }
  });
  return PatternMajor(found, patterns.size());
}

WalkRead ReadWin32ForWalk(const std::string& dir, const std::string& dir_pattern,
                          const std::vector<std::string>& file_patterns) {
  return ReadLevel(DirPrefix(dir), dir_pattern, file_patterns, true);
}

WalkRead ReadWin32TreeLevel(const std::wstring& dir, const std::string& dir_pattern,
                            const std::vector<std::string>& file_patterns) {
  WalkRead read;
  // The handle is opened by the directory's own name; only a drive's root keeps its "\\".
  std::wstring own = dir;
  if (own.size() > 1 && own.back() == L'\\' && own[own.size() - 2] != L':') own.pop_back();
  if (!DirectoryFacts(own, read.attributes, read.id)) return read;
  WalkRead names = ReadLevel(dir, dir_pattern, file_patterns, false);
  read.dirs = std::move(names.dirs);
  read.files = std::move(names.files);
  return read;
}

std::string Win32DirIdentity(const std::string& dir) {
  return IdentityOf(WideFromAnsi(dir));
}

}  // namespace quillet
