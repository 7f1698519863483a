// Directory reads on Windows: one pass over a handle on the directory (its id listing, which gives
// each name's short name, attributes, size, time and file id at once). The file system's own
// wildcard matching is not used: it differs between systems (Wine's "*." returns every name, its
// short names are hashed), so the pass takes every name and the project's mask rules decide,
// against the long name and, where the volume keeps one, the 8.3 short name.
#include "host/win32_dir_read.h"

#include <algorithm>
#include <cstdint>

#include "host/mask.h"
#include "host/text.h"
#include "host/win32_api.h"
#include "host/win32_reserved_name.h"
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

std::string IdentityText(DWORD serial, std::uint64_t index) {
  return std::to_string(serial) + ":" + std::to_string(index);
}

// One name found in the directory that at least one pattern wants.
struct Found {
  int rank;         // 0 for ".", 1 for "..", 2 for every other name: the dot entries come first
  std::string key;  // the name with ASCII letters upper-cased
  DirEntry entry;
  std::size_t flags;  // where its flags begin among the pass's: one per pattern, set if it wants
};

bool ListingOrder(const Found& a, const Found& b) {
  if (a.rank != b.rank) return a.rank < b.rank;
  return a.key != b.key ? a.key < b.key : a.entry.name < b.entry.name;
}

FILETIME FileTimeOf(std::int64_t ticks) {
  return {static_cast<DWORD>(ticks), static_cast<DWORD>(static_cast<std::uint64_t>(ticks) >> 32)};
}

// The local times of one pass's entries. The system turns a time into local time by the time
// zone's offset of the moment, whatever the date turned (FileTimeToLocalFileTime), so it is
// asked once per pass and its offset is added to every other time of the pass.
class LocalClock {
 public:
  /// Sets the entry's local date and time of last write from `written`; none when the system
  /// cannot turn it.
  void SetTimes(const LARGE_INTEGER& written, DirEntry& entry) {
    if (!offset_known_) {
      const FILETIME utc = FileTimeOf(written.QuadPart);
      FILETIME local{};
      if (!FileTimeToLocalFileTime(&utc, &local)) return;
      offset_ = ((static_cast<std::int64_t>(local.dwHighDateTime) << 32) | local.dwLowDateTime) -
                written.QuadPart;
      offset_known_ = true;
    }
    const std::int64_t local_ticks = written.QuadPart + offset_;
    const FILETIME local = FileTimeOf(local_ticks);
    SYSTEMTIME parts{};
    if (local_ticks < 0 || !FileTimeToSystemTime(&local, &parts)) return;
    entry.date = {parts.wDay, parts.wMonth, parts.wYear};
    const char time[] = {Digit(parts.wHour / 10),   Digit(parts.wHour % 10),   ':',
                         Digit(parts.wMinute / 10), Digit(parts.wMinute % 10), ':',
                         Digit(parts.wSecond / 10), Digit(parts.wSecond % 10)};
    entry.time.assign(time, sizeof time);
  }

 private:
  static char Digit(int n) { return static_cast<char>('0' + n); }

  bool offset_known_ = false;
  std::int64_t offset_ = 0;  // local time less UTC, in the system's ticks of 100 ns
};

// The directory as the API takes it, with the separator a name may follow.
std::wstring DirPrefix(const std::string& dir) {
  std::wstring wide = WideFromAnsi(dir);
  if (!wide.empty() && wide.back() != L'\\' && wide.back() != L'/' && wide.back() != L':') {
    wide += L'\\';
  }
  return wide;
}

// The path by which the directory that `prefix` names is opened: "." for the current directory,
// "C:." for the current one of a drive, and no separator at the end but after a drive ("C:\").
std::wstring OwnPath(std::wstring path) {
  if (path.empty() || path.back() == L':') return path + L".";
  while (path.size() > 1 && (path.back() == L'\\' || path.back() == L'/') &&
         path[path.size() - 2] != L':') {
    path.pop_back();
  }
  return path;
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

// Appends to `flags` which patterns want the long name or the short name, one flag each; false,
// and nothing appended, when none does.
bool Wanted(const std::vector<std::string>& patterns, const std::string& name,
            const std::string& short_name, std::vector<char>& flags) {
  const std::size_t at = flags.size();
  bool any = false;
  for (const std::string& pattern : patterns) {
    const bool wanted =
        MaskMatches(pattern, name) || (!short_name.empty() && MaskMatches(pattern, short_name));
    flags.push_back(wanted ? 1 : 0);
    any = any || wanted;
  }
  if (!any) flags.resize(at);
  return any;
}

// What the enumeration tells of one name.
struct Item {
  std::wstring_view wide;  // the name as the file system holds it
  std::string name;        // in the ANSI code page
  std::string short_name;
  DWORD bits;
  std::uint64_t size;
  LARGE_INTEGER written;
  std::uint64_t file_id;
  bool directory() const { return (bits & FILE_ATTRIBUTE_DIRECTORY) != 0; }
  bool link() const { return (bits & FILE_ATTRIBUTE_REPARSE_POINT) != 0; }
};

int Rank(const std::string& name) {
  return name == "." ? 0 : name == ".." ? 1 : 2;
}

// The entry of a wanted name; its time, read by `clock`, only when `times` is set.
DirEntry EntryOf(Item& item, bool times, LocalClock& clock) {
  DirEntry entry;
  entry.size = item.directory() ? 0 : item.size;
  if (times) clock.SetTimes(item.written, entry);
  entry.attributes = AttributeLetters(item.bits);
  entry.reserved = Rank(item.name) == 2 && IsWin32ReservedName(item.wide);
  entry.name = std::move(item.name);
  return entry;
}

// A handle that lists the directory at `path` (as OwnPath gives it), links followed.
HANDLE OpenToList(const std::wstring& path) {
  return ::CreateFileW(path.c_str(), FILE_LIST_DIRECTORY,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// An id that the file system does not keep (FAT gives 0 for every name, ReFS ones too wide for
// 64 bits as all ones): the name's own handle tells it instead.
constexpr std::uint64_t kNoFileId = 0;

std::uint64_t FileIdOf(const FILE_ID_BOTH_DIR_INFO& info) {
  const auto id = static_cast<std::uint64_t>(info.FileId.QuadPart);
  return id == ~std::uint64_t{0} ? kNoFileId : id;
}
std::uint64_t FileIdOf(const FILE_FULL_DIR_INFO&) {
  return kNoFileId;
}

std::wstring_view ShortNameOf(const FILE_ID_BOTH_DIR_INFO& info) {
  return {info.ShortName, info.ShortNameLength / sizeof(wchar_t)};
}
std::wstring_view ShortNameOf(const FILE_FULL_DIR_INFO&) {
  return {};
}

// The pass over the listing of kind `first` (restarted) then `next`, each entry an `Info`;
// false when the file system does not give that kind of listing.
template <class Info, class Each>
bool EnumerateAs(HANDLE dir, FILE_INFO_BY_HANDLE_CLASS first, FILE_INFO_BY_HANDLE_CLASS next,
                 Win32ReadBuffer& buffer, Each& each) {
  if (buffer.empty()) buffer.resize(kWin32ReadBufferWords);
  const DWORD bytes = static_cast<DWORD>(buffer.size() * sizeof buffer[0]);
  for (FILE_INFO_BY_HANDLE_CLASS kind = first;
       GetFileInformationByHandleEx(dir, kind, buffer.data(), bytes); kind = next) {
    const char* at = reinterpret_cast<const char*>(buffer.data());
    for (;;) {
      const auto* info = reinterpret_cast<const Info*>(at);
      if ((info->FileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0) {
        Item item;
        item.wide = std::wstring_view(info->FileName, info->FileNameLength / sizeof(wchar_t));
        item.name = AnsiFromWide(item.wide).value_or("");
        if (item.name.empty()) item.name = AnsiFromWideMarked(item.wide);
        if (!item.name.empty()) {
          item.short_name = AnsiFromWide(ShortNameOf(*info)).value_or("");
          item.bits = info->FileAttributes;
          item.size = static_cast<std::uint64_t>(info->EndOfFile.QuadPart);
          item.written = info->LastWriteTime;
          item.file_id = FileIdOf(*info);
          each(item);
        }
      }
      if (info->NextEntryOffset == 0) break;
      at += info->NextEntryOffset;
    }
    first = next;
  }
  // A listing that ended gives "no more files"; one the file system does not know, at once,
  // another reason.
  return first == next || GetLastError() == ERROR_NO_MORE_FILES;
}

// The one enumeration pass over the open directory: every name that is neither hidden nor
// system; `each` sees them one by one. A name that the ANSI code page cannot spell cannot stand
// in a make file: it comes with "?" for each character the code page lacks, a character that no
// Windows name holds and that the scan layer's safe-name rule leaves out and reports.
template <class Each>
void Enumerate(HANDLE dir, Win32ReadBuffer& buffer, Each each) {
  if (!EnumerateAs<FILE_ID_BOTH_DIR_INFO>(dir, FileIdBothDirectoryRestartInfo,
                                          FileIdBothDirectoryInfo, buffer, each)) {
    // A file system without the id listing (some network ones) gives the plain one.
    EnumerateAs<FILE_FULL_DIR_INFO>(dir, FileFullDirectoryRestartInfo, FileFullDirectoryInfo,
                                    buffer, each);
  }
}

std::vector<DirEntry> PatternMajor(std::vector<Found>& found, const std::vector<char>& flags,
                                   std::size_t pattern_count) {
  std::sort(found.begin(), found.end(), ListingOrder);
  std::vector<DirEntry> entries;
  entries.reserve(found.size());
  for (std::size_t p = 0; p < pattern_count; ++p) {
    for (Found& f : found) {
      const char* wants = flags.data() + f.flags;
      if (wants[p] == 0) continue;
      // An entry that no later pattern wants is moved rather than copied.
      const bool later =
          std::find(wants + p + 1, wants + pattern_count, 1) != wants + pattern_count;
      entries.push_back(later ? f.entry : std::move(f.entry));
    }
  }
  return entries;
}

// The sub-directories matching `dir_pattern` and the files matching `file_patterns` of the open
// directory `dir` on the volume `serial`. Each sub-directory comes with its attributes and, but
// for a link (whose entry tells of the link, not of the directory it reaches) and a name whose
// file system keeps no ids, its identity; with its time when `dir_times` is set.
WalkRead ReadLevel(HANDLE dir, DWORD serial, const std::string& dir_pattern,
                   const std::vector<std::string>& file_patterns, bool dir_times,
                   Win32ReadBuffer& buffer) {
  const std::vector<std::string> dir_patterns{dir_pattern};
  std::vector<Found> dirs;
  std::vector<Found> files;
  std::vector<char> dir_flags;
  std::vector<char> file_flags;
  LocalClock clock;
  Enumerate(dir, buffer, [&](Item& item) {
    if (Rank(item.name) < 2) return;
    if (item.directory()) {
      const std::size_t flags = dir_flags.size();
      if (!Wanted(dir_patterns, item.name, item.short_name, dir_flags)) return;
      std::string key = Upper(item.name);
      const bool link = item.link();
      const std::uint64_t file_id = item.file_id;
      DirEntry entry = EntryOf(item, dir_times, clock);
      if (!link && file_id != kNoFileId) entry.id = IdentityText(serial, file_id);
      dirs.push_back({2, std::move(key), std::move(entry), flags});
    } else {
      const std::size_t flags = file_flags.size();
      if (!Wanted(file_patterns, item.name, item.short_name, file_flags)) return;
      std::string key = Upper(item.name);
      files.push_back({2, std::move(key), EntryOf(item, true, clock), flags});
    }
  });
  WalkRead read;
  read.dirs = PatternMajor(dirs, dir_flags, 1);
  read.files = PatternMajor(files, file_flags, file_patterns.size());
  return read;
}

// The handle's facts; false when it is no directory.
bool FactsOf(HANDLE handle, Win32DirFacts& facts) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileInformationByHandle(handle, &info) == 0 ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    return false;
  }
  facts.attributes = AttributeLetters(info.dwFileAttributes);
  facts.serial = info.dwVolumeSerialNumber;
  facts.id =
      IdentityText(info.dwVolumeSerialNumber,
                   (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow);
  return true;
}

}  // namespace

std::vector<DirEntry> ReadWin32Directory(const std::string& dir,
                                         const std::vector<std::string>& patterns,
                                         bool directories) {
  const std::wstring prefix = DirPrefix(dir);
  HANDLE handle = OpenToList(OwnPath(prefix));
  if (handle == INVALID_HANDLE_VALUE) return {};
  const bool dots_wanted = directories && !IsRoot(prefix);
  std::vector<Found> found;
  std::vector<char> flags;
  Win32ReadBuffer buffer;
  LocalClock clock;
  Enumerate(handle, buffer, [&](Item& item) {
    const int rank = Rank(item.name);
    if (rank < 2 && !dots_wanted) return;
    if (item.directory() && !directories) return;
    const std::size_t at = flags.size();
    if (Wanted(patterns, item.name, rank < 2 ? "" : item.short_name, flags)) {
      std::string key = Upper(item.name);
      found.push_back({rank, std::move(key), EntryOf(item, true, clock), at});
    }
  });
  CloseHandle(handle);
  return PatternMajor(found, flags, patterns.size());
}

WalkRead ReadWin32ForWalk(const std::string& dir, const std::string& dir_pattern,
                          const std::vector<std::string>& file_patterns) {
  const std::wstring prefix = DirPrefix(dir);
  HANDLE handle = OpenToList(OwnPath(prefix));
  if (handle == INVALID_HANDLE_VALUE) return {};
  Win32DirFacts facts;
  Win32ReadBuffer buffer;
  WalkRead read;
  if (FactsOf(handle, facts)) {
    read = ReadLevel(handle, facts.serial, dir_pattern, file_patterns, true, buffer);
  }
  CloseHandle(handle);
  // A link's entry tells of the link: the directory it reaches tells its own identity.
  for (DirEntry& sub : read.dirs) {
    if (sub.id.empty()) sub.id = Win32DirectoryFacts(prefix + WideFromAnsi(sub.name)).id;
  }
  return read;
}

WalkRead ReadWin32TreeLevel(const std::wstring& dir, unsigned long serial,
                            const std::string& dir_pattern,
                            const std::vector<std::string>& file_patterns,
                            Win32ReadBuffer& buffer) {
  HANDLE handle = OpenToList(OwnPath(dir));
  if (handle == INVALID_HANDLE_VALUE) return {};
  WalkRead read = ReadLevel(handle, serial, dir_pattern, file_patterns, false, buffer);
  CloseHandle(handle);
  return read;
}

Win32DirFacts Win32DirectoryFacts(const std::wstring& path) {
  Win32DirFacts facts;
  HANDLE handle = ::CreateFileW(OwnPath(path).c_str(), 0,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return facts;
  if (!FactsOf(handle, facts)) facts = {};
  CloseHandle(handle);
  return facts;
}

std::string Win32DirIdentity(const std::string& dir) {
  return Win32DirectoryFacts(WideFromAnsi(dir)).id;
}

}  // namespace quillet
