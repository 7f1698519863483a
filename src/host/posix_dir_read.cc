// Directory reads on a POSIX host: getdents64 gives the names and mostly their kinds, one
// fstatat per wanted name gives the rest of its entry. A name whose kind the directory does not
// tell (a link, or a file system without kinds) is looked up once to learn it.
#include "host/posix_dir_read.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <string_view>

#include "host/mask.h"
#include "host/posix_dir_names.h"
#include "host/posix_local_time.h"
#include "host/posix_long_path.h"

namespace quillet {

namespace {

// Calls fn(name, kind, inode) for every name of the open directory `dir_fd`, in the directory's
// order; stops early once `stopped` (when given) tells so, asked after every buffer of names.
template <class Fn>
void ForEachName(int dir_fd, Fn&& fn, const std::function<bool()>& stopped = {}) {
  alignas(dirent64) char buffer[32 * 1024];
  for (;;) {
    if (stopped && stopped()) return;
    const ssize_t got = getdents64(dir_fd, buffer, sizeof buffer);
    if (got <= 0) return;
    for (ssize_t at = 0; at < got;) {
      const auto* item = reinterpret_cast<const dirent64*>(buffer + at);
      fn(std::string_view(item->d_name), item->d_type, item->d_ino);
      at += item->d_reclen;
    }
  }
}

// What the lookup of a wanted name told.
struct LookedUp {
  std::uint32_t name;  // its index among the read's wanted names
  bool link;           // the name itself is a link
  mode_t mode;
  std::uint64_t size;
  std::time_t mtime;
  dev_t dev;
  ino_t ino;
};

// The attribute letters of a file or directory of mode `mode`; "L" last for a link.
void SetAttributes(std::string& letters, mode_t mode, bool link) {
  char text[3];
  std::size_t count = 0;
  if ((mode & S_IWUSR) == 0) text[count++] = 'R';
  if (S_ISDIR(mode)) text[count++] = 'D';
  if (link) text[count++] = 'L';
  letters.assign(text, count);
}

// Makes the new entry `entry` the entry of the name looked up; its texts are appended to, being
// empty.
void FillEntry(DirEntry& entry, std::string_view name, const LookedUp& looked, LocalTimes& times) {
  entry.name.append(name);
  const bool directory = S_ISDIR(looked.mode);
  entry.size = directory ? 0 : looked.size;
  char time[8];
  times.Convert(looked.mtime, entry.date, time);
  entry.time.append(time, sizeof time);
  SetAttributes(entry.attributes, looked.mode, looked.link);
  if (directory) entry.id = IdentityOf(looked.dev, static_cast<std::uint64_t>(looked.ino));
}

// Looks a wanted name up (links followed); false for a dangling link or a name gone meanwhile.
bool LookUp(int dir_fd, const WantedNames& names, std::uint32_t index, LookedUp& looked) {
  const WantedName& name = names.Names()[index];
  struct stat st {};
  if (fstatat(dir_fd, names.Text(name), &st, 0) != 0) return false;
  looked = {index,       name.type == DT_LNK, st.st_mode, static_cast<std::uint64_t>(st.st_size),
            st.st_mtime, st.st_dev,           st.st_ino};
  if (name.type == DT_UNKNOWN) {
    struct stat own {};
    looked.link =
        fstatat(dir_fd, names.Text(name), &own, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(own.st_mode);
  }
  return true;
}

// Appends, pattern-major and in listing order, the entries of the names looked up.
void CollectEntries(const WantedNames& names, const std::vector<LookedUp>& found, LocalTimes& times,
                    std::vector<DirEntry>& out) {
  for (std::size_t p = 0; p < names.PatternCount(); ++p) {
    for (const LookedUp& looked : found) {
      const WantedName& name = names.Names()[looked.name];
      if (names.Wants(name, p)) FillEntry(out.emplace_back(), names.View(name), looked, times);
    }
  }
}

bool AtRoot(int dir_fd) {
  struct stat self {};
  struct stat root {};
  return fstat(dir_fd, &self) == 0 && stat("/", &root) == 0 && self.st_dev == root.st_dev &&
         self.st_ino == root.st_ino;
}

std::vector<DirEntry> ReadEntriesAt(int dir_fd, const std::vector<std::string>& patterns,
                                    bool directories) {
  const bool dots_wanted = directories && !AtRoot(dir_fd);
  WantedNames names(patterns);
  ForEachName(dir_fd, [&](std::string_view name, unsigned char type, ino64_t inode) {
    const unsigned char rank = name == "." ? 0 : name == ".." ? 1 : 2;
    if (rank < 2 ? !dots_wanted : name[0] == '.') return;
    if (type == DT_DIR && !directories) return;
    names.Add(name, type, inode, rank, false, true);
  });
  names.Sort();
  std::vector<LookedUp> found;
  for (std::uint32_t n = 0; n < names.Names().size(); ++n) {
    LookedUp looked{};
    if (!LookUp(dir_fd, names, n, looked)) continue;
    if (S_ISDIR(looked.mode) ? !directories : !S_ISREG(looked.mode)) continue;
    found.push_back(looked);
  }
  LocalTimes times;
  std::vector<DirEntry> entries;
  CollectEntries(names, found, times, entries);
  return entries;
}

}  // namespace

std::string IdentityOf(dev_t device, std::uint64_t inode) {
  char text[48];
  char* end = std::to_chars(text, text + 20, static_cast<std::uint64_t>(device)).ptr;
  *end++ = ':';
  end = std::to_chars(end, end + 20, inode).ptr;
  return std::string(text, end);
}

std::string IdentityOf(const struct stat& st) {
  return IdentityOf(st.st_dev, static_cast<std::uint64_t>(st.st_ino));
}

std::string AttributesOf(const struct stat& st) {
  std::string letters;
  SetAttributes(letters, st.st_mode, false);
  return letters;
}

// The room one read works in, kept for the next read of the walk.
struct WalkDirReader::Room {
  explicit Room(const std::vector<std::string>& file_patterns) : names(file_patterns) {}
  WantedNames names;
  std::vector<LookedUp> found;  // the wanted files found, in listing order
  LocalTimes times;
};

WalkDirReader::WalkDirReader(std::string dir_pattern, std::vector<std::string> file_patterns,
                             bool look_up_dirs, std::optional<dev_t> dir_device)
    : dir_mask_(dir_pattern),
      look_up_dirs_(look_up_dirs),
      dir_device_(dir_device),
      room_(std::make_unique<Room>(file_patterns)) {}

WalkDirReader::~WalkDirReader() = default;

WalkRead WalkDirReader::Read(int dir_fd, const std::function<bool()>& stopped) {
  WantedNames& names = room_->names;
  names.Clear();
  ForEachName(
      dir_fd,
      [&](std::string_view name, unsigned char type, ino64_t inode) {
        if (name[0] == '.') return;  // hidden, and "." and ".." are never walked into
        // A name the directory calls a directory can only be a sub-directory, a regular file only
        // a file; a link or a name of unknown kind may be either.
        const bool maybe_dir = type == DT_DIR || type == DT_LNK || type == DT_UNKNOWN;
        const bool maybe_file = type == DT_REG || type == DT_LNK || type == DT_UNKNOWN;
        names.Add(name, type, inode, 2, maybe_dir && dir_mask_.Matches(name), maybe_file);
      },
      stopped);
  names.Sort();
  const std::vector<WantedName>& wanted = names.Names();
  WalkRead read;
  // Room for every wanted name: the lists grow no further while they are filled.
  std::size_t dirs = 0;
  std::size_t files = 0;
  for (const WantedName& name : wanted) {
    dirs += name.dir_wanted ? 1 : 0;
    files += name.files;
  }
  read.dirs.reserve(dirs);
  read.files.reserve(files);
  std::vector<LookedUp>& found = room_->found;
  found.clear();
  for (std::uint32_t n = 0; n < wanted.size(); ++n) {
    // A stopped walk takes what it has: the names looked up so far.
    if (stopped && n % 256 == 255 && stopped()) break;
    const WantedName& name = wanted[n];
    if (name.type == DT_DIR && !look_up_dirs_) {
      DirEntry& sub = read.dirs.emplace_back();
      sub.name.assign(names.View(name));
      sub.attributes.push_back('D');
      if (dir_device_) sub.id = IdentityOf(*dir_device_, name.inode);
      continue;
    }
    LookedUp looked{};
    if (!LookUp(dir_fd, names, n, looked)) {
      // Gone meanwhile, or a link that leads nowhere or where it may not look, is passed by;
      // a name that cannot be looked up itself means the directory cannot be entered.
      struct stat own {};
      if (errno != EACCES || fstatat(dir_fd, names.Text(name), &own, AT_SYMLINK_NOFOLLOW) == 0 ||
          errno != EACCES) {
        continue;
      }
      read.unread =
          std::string("a directory that cannot be entered (") + std::strerror(EACCES) + ")";
      read.dirs.clear();
      found.clear();
      break;
    }
    if (S_ISDIR(looked.mode)) {
      if (name.dir_wanted)
        FillEntry(read.dirs.emplace_back(), names.View(name), looked, room_->times);
    } else if (S_ISREG(looked.mode) && name.files > 0) {
      found.push_back(looked);
    }
  }
  CollectEntries(names, found, room_->times, read.files);
  return read;
}

std::vector<DirEntry> ReadDirectory(const std::string& dir,
                                    const std::vector<std::string>& patterns, bool directories) {
  const int fd = OpenDirAt(AT_FDCWD, dir);
  if (fd < 0) return {};
  std::vector<DirEntry> entries = ReadEntriesAt(fd, patterns, directories);
  close(fd);
  return entries;
}

WalkRead ReadForWalk(const std::string& dir, const std::string& dir_pattern,
                     const std::vector<std::string>& file_patterns) {
  const int fd = OpenDirAt(AT_FDCWD, dir);
  if (fd < 0) return {};
  WalkRead read = WalkDirReader(dir_pattern, file_patterns, true).Read(fd);
  close(fd);
  return read;
}

std::string ReadIdentity(const std::string& dir) {
  struct stat st {};
  if (!StatAt(AT_FDCWD, dir, st) || !S_ISDIR(st.st_mode)) return {};
  return IdentityOf(st);
}

}  // namespace quillet
