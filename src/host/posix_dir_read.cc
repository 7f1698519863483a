// Directory reads on a POSIX host: getdents64 gives the names and mostly their kinds, one
// fstatat per wanted name gives the rest of its entry. A name whose kind the directory does not
// tell (a link, or a file system without kinds) is looked up once to learn it.
#include "host/posix_dir_read.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "host/mask.h"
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

// Which patterns want each name of one read: one bit per pattern, a few words per name.
class WantedBits {
 public:
  explicit WantedBits(std::size_t patterns) : patterns_(patterns), words_((patterns + 63) / 64) {}
  // Matches `name` against every pattern and keeps the bits; returns how many patterns want it
  // (the bits are kept only when some pattern does).
  std::uint32_t Match(const std::vector<std::string>& patterns, std::string_view name) {
    const std::size_t at = bits_.size();
    std::uint32_t count = 0;
    for (std::size_t p = 0; p < patterns_; ++p) {
      if (!MaskMatches(patterns[p], name)) continue;
      if (count++ == 0) bits_.resize(at + words_, 0);
      bits_[at + p / 64] |= std::uint64_t{1} << (p % 64);
    }
    return count;
  }
  // Forgets every name, keeping the room.
  void Clear() { bits_.clear(); }
  // The index of the bits that the last successful Match kept.
  std::size_t Last() const { return bits_.size() / (words_ == 0 ? 1 : words_) - 1; }
  bool Wants(std::size_t index, std::size_t pattern) const {
    return (bits_[index * words_ + pattern / 64] >> (pattern % 64) & 1) != 0;
  }

 private:
  std::size_t patterns_;
  std::size_t words_;
  std::vector<std::uint64_t> bits_;
};

// One name of the read that some pattern wants, with the kind the directory told.
struct Candidate {
  int rank;  // 0 for ".", 1 for "..", 2 for every other name: the dot entries come first
  std::string name;
  unsigned char type;
  bool dir_wanted = false;  // a walk's read: the directory pattern wants it
  std::uint32_t files = 0;  // how many file patterns want it
  std::size_t bits = 0;     // its index in the read's wanted bits
  ino64_t inode = 0;        // as the directory tells it
};

char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The listing order: dot entries first, then by the name with ASCII letters upper-cased, then
// by the name itself, each compared byte by byte as unsigned values.
bool ListingOrder(const Candidate& a, const Candidate& b) {
  if (a.rank != b.rank) return a.rank < b.rank;
  const std::size_t common = std::min(a.name.size(), b.name.size());
  for (std::size_t i = 0; i < common; ++i) {
    const auto ca = static_cast<unsigned char>(UpperAscii(a.name[i]));
    const auto cb = static_cast<unsigned char>(UpperAscii(b.name[i]));
    if (ca != cb) return ca < cb;
  }
  if (a.name.size() != b.name.size()) return a.name.size() < b.name.size();
  return a.name < b.name;
}

DirEntry EntryOf(std::string name, const struct stat& st, bool link, LocalTimes& times) {
  DirEntry entry;
  entry.name = std::move(name);
  const bool directory = S_ISDIR(st.st_mode);
  entry.size = directory ? 0 : static_cast<std::uint64_t>(st.st_size);
  times.Convert(st.st_mtime, entry.date, entry.time);
  entry.attributes = AttributesOf(st);
  if (link) entry.attributes += 'L';
  if (directory) entry.id = IdentityOf(st);
  return entry;
}

// Looks a candidate up (links followed); false for a dangling link or a name gone meanwhile.
// `link` tells whether the name itself is a link.
bool LookUp(int dir_fd, const Candidate& candidate, struct stat& st, bool& link) {
  if (fstatat(dir_fd, candidate.name.c_str(), &st, 0) != 0) return false;
  link = candidate.type == DT_LNK;
  if (candidate.type == DT_UNKNOWN) {
    struct stat own {};
    link = fstatat(dir_fd, candidate.name.c_str(), &own, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISLNK(own.st_mode);
  }
  return true;
}

// Appends, pattern-major and in listing order, the files found for the candidates; a file
// wanted by several patterns is copied for all but its last.
void CollectFiles(std::vector<Candidate>& candidates, std::vector<std::optional<DirEntry>>& found,
                  const WantedBits& wanted, std::size_t pattern_count, std::vector<DirEntry>& out) {
  for (std::size_t p = 0; p < pattern_count; ++p) {
    for (std::size_t n = 0; n < candidates.size(); ++n) {
      Candidate& candidate = candidates[n];
      if (candidate.files == 0 || !found[n] || !wanted.Wants(candidate.bits, p)) continue;
      if (--candidate.files == 0) {
        out.push_back(std::move(*found[n]));
      } else {
        out.push_back(*found[n]);
      }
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
  WantedBits wanted(patterns.size());
  std::vector<Candidate> candidates;
  ForEachName(dir_fd, [&](std::string_view name, unsigned char type, ino64_t) {
    const int rank = name == "." ? 0 : name == ".." ? 1 : 2;
    if (rank < 2 ? !dots_wanted : name[0] == '.') return;
    if (type == DT_DIR && !directories) return;
    const std::uint32_t count = wanted.Match(patterns, name);
    if (count > 0)
      candidates.push_back({rank, std::string(name), type, false, count, wanted.Last()});
  });
  std::sort(candidates.begin(), candidates.end(), ListingOrder);
  LocalTimes times;
  std::vector<std::optional<DirEntry>> found(candidates.size());
  for (std::size_t n = 0; n < candidates.size(); ++n) {
    struct stat st {};
    bool link = false;
    if (!LookUp(dir_fd, candidates[n], st, link)) continue;
    if (S_ISDIR(st.st_mode) ? !directories : !S_ISREG(st.st_mode)) continue;
    found[n] = EntryOf(std::move(candidates[n].name), st, link, times);
  }
  std::vector<DirEntry> entries;
  CollectFiles(candidates, found, wanted, patterns.size(), entries);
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
  if ((st.st_mode & S_IWUSR) == 0) letters += 'R';
  if (S_ISDIR(st.st_mode)) letters += 'D';
  return letters;
}

// The room one read works in, kept for the next read of the walk.
struct WalkDirReader::Room {
  explicit Room(std::size_t patterns) : wanted(patterns) {}
  WantedBits wanted;
  std::vector<Candidate> candidates;
  std::vector<std::uint32_t> order;  // the candidates' indices in listing order
  // A wanted file that was found: its candidate and what the lookup told.
  struct FoundFile {
    std::uint32_t candidate;
    bool link;
    struct stat st;
  };
  std::vector<FoundFile> found;
  LocalTimes times;
};

WalkDirReader::WalkDirReader(std::string dir_pattern, std::vector<std::string> file_patterns,
                             bool look_up_dirs, std::optional<dev_t> dir_device)
    : dir_pattern_(std::move(dir_pattern)),
      file_patterns_(std::move(file_patterns)),
      look_up_dirs_(look_up_dirs),
      dir_device_(dir_device),
      room_(std::make_unique<Room>(file_patterns_.size())) {}

WalkDirReader::~WalkDirReader() = default;

WalkRead WalkDirReader::Read(int dir_fd, const std::function<bool()>& stopped) {
  WantedBits& wanted = room_->wanted;
  std::vector<Candidate>& candidates = room_->candidates;
  LocalTimes& times = room_->times;
  wanted.Clear();
  candidates.clear();
  ForEachName(
      dir_fd,
      [&](std::string_view name, unsigned char type, ino64_t inode) {
        if (name[0] == '.') return;  // hidden, and "." and ".." are never walked into
        // A name the directory calls a directory can only be a sub-directory, a regular file only
        // a file; a link or a name of unknown kind may be either.
        const bool maybe_dir = type == DT_DIR || type == DT_LNK || type == DT_UNKNOWN;
        const bool maybe_file = type == DT_REG || type == DT_LNK || type == DT_UNKNOWN;
        const bool dir_wanted = maybe_dir && MaskMatches(dir_pattern_, name);
        const std::uint32_t files = maybe_file ? wanted.Match(file_patterns_, name) : 0;
        if (dir_wanted || files > 0) {
          candidates.push_back({2, std::string(name), type, dir_wanted, files,
                                files > 0 ? wanted.Last() : 0, inode});
        }
      },
      stopped);
  // The candidates stay where they are; only their indices move while they are ordered.
  std::vector<std::uint32_t>& order = room_->order;
  order.resize(candidates.size());
  for (std::uint32_t n = 0; n < order.size(); ++n) order[n] = n;
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    return ListingOrder(candidates[a], candidates[b]);
  });
  WalkRead read;
  // Room for every wanted name: the lists grow no further while they are filled.
  std::size_t dirs = 0;
  std::size_t files = 0;
  for (const Candidate& candidate : candidates) {
    dirs += candidate.dir_wanted ? 1 : 0;
    files += candidate.files;
  }
  read.dirs.reserve(dirs);
  read.files.reserve(files);
  std::vector<Room::FoundFile>& found = room_->found;
  found.clear();
  for (std::size_t k = 0; k < order.size(); ++k) {
    // A stopped walk takes what it has: the names looked up so far.
    if (stopped && k % 256 == 255 && stopped()) break;
    Candidate& candidate = candidates[order[k]];
    const std::uint32_t n = order[k];
    if (candidate.type == DT_DIR && !look_up_dirs_) {
      DirEntry sub;
      sub.name = std::move(candidate.name);
      sub.attributes.push_back('D');
      if (dir_device_) sub.id = IdentityOf(*dir_device_, candidate.inode);
      read.dirs.push_back(std::move(sub));
      continue;
    }
    struct stat st {};
    bool link = false;
    if (!LookUp(dir_fd, candidate, st, link)) {
      // Gone meanwhile, or a link that leads nowhere or where it may not look, is passed by;
      // a name that cannot be looked up itself means the directory cannot be entered.
      struct stat own {};
      if (errno != EACCES ||
          fstatat(dir_fd, candidate.name.c_str(), &own, AT_SYMLINK_NOFOLLOW) == 0 ||
          errno != EACCES) {
        continue;
      }
      read.unread =
          std::string("a directory that cannot be entered (") + std::strerror(EACCES) + ")";
      read.dirs.clear();
      found.clear();
      break;
    }
    if (S_ISDIR(st.st_mode)) {
      if (candidate.dir_wanted) read.dirs.push_back(EntryOf(candidate.name, st, link, times));
    } else if (S_ISREG(st.st_mode) && candidate.files > 0) {
      found.push_back({n, link, st});
    }
  }
  // Pattern-major, each pattern's files in listing order; a file wanted by several patterns
  // is copied for all but its last.
  for (std::size_t p = 0; p < file_patterns_.size(); ++p) {
    for (const Room::FoundFile& file : found) {
      Candidate& candidate = candidates[file.candidate];
      if (!wanted.Wants(candidate.bits, p)) continue;
      std::string name = --candidate.files == 0 ? std::move(candidate.name) : candidate.name;
      read.files.push_back(EntryOf(std::move(name), file.st, file.link, times));
    }
  }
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
