// Directory reads on a POSIX host: readdir gives the names (and mostly their kinds), one fstatat
// per wanted name gives the rest of its entry.
#include "host/posix_dir_read.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <optional>

#include "host/mask.h"
#include "host/text.h"

namespace quillet {

namespace {

std::string Identity(const struct stat& st) {
  return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

// Attribute letters of an entry in the fixed order (R ... D ... L): read-only when the owner may
// not write, directory, link.
std::string Attributes(const struct stat& st, bool link) {
  std::string letters;
  if ((st.st_mode & S_IWUSR) == 0) letters += 'R';
  if (S_ISDIR(st.st_mode)) letters += 'D';
  if (link) letters += 'L';
  return letters;
}

DirEntry EntryOf(std::string name, const struct stat& st, bool link) {
  DirEntry entry;
  entry.name = std::move(name);
  const bool directory = S_ISDIR(st.st_mode);
  entry.size = directory ? 0 : static_cast<std::uint64_t>(st.st_size);
  std::tm local{};
  const std::time_t mtime = st.st_mtime;
  localtime_r(&mtime, &local);
  entry.date = {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
  entry.time =
      TwoDigit(local.tm_hour) + ":" + TwoDigit(local.tm_min) + ":" + TwoDigit(local.tm_sec);
  entry.attributes = Attributes(st, link);
  if (directory) entry.id = Identity(st);
  return entry;
}

// One name read from a directory that at least one pattern wants, with what readdir told.
struct Candidate {
  int rank;         // 0 for ".", 1 for "..", 2 for every other name: the dot entries come first
  std::string key;  // the name with ASCII letters upper-cased
  std::string name;
  unsigned char type;
  std::vector<bool> wanted;  // per pattern
};

bool ListingOrder(const Candidate& a, const Candidate& b) {
  if (a.rank != b.rank) return a.rank < b.rank;
  return a.key != b.key ? a.key < b.key : a.name < b.name;
}

bool AtRoot(int dir_fd) {
  struct stat self {};
  struct stat root {};
  return fstat(dir_fd, &self) == 0 && stat("/", &root) == 0 && Identity(self) == Identity(root);
}

// Which patterns want a name; false when none does.
bool Wanted(const std::vector<std::string>& patterns, const std::string& name,
            std::vector<bool>& wanted) {
  wanted.assign(patterns.size(), false);
  bool any = false;
  for (std::size_t p = 0; p < patterns.size(); ++p) {
    wanted[p] = MaskMatches(patterns[p], name);
    any = any || wanted[p];
  }
  return any;
}

// The one readdir pass: the names some pattern wants, without hidden names (those beginning
// with ".", except "." and ".." outside "/" when directories are wanted) and without what
// readdir already tells is an unwanted directory. Nothing is looked up here.
std::vector<Candidate> ReadCandidates(DIR* stream, const std::vector<std::string>& patterns,
                                      bool directories) {
  const bool dots_wanted = directories && !AtRoot(dirfd(stream));
  std::vector<Candidate> candidates;
  std::vector<bool> wanted;
  while (const dirent* item = readdir(stream)) {
    const std::string name = item->d_name;
    const int rank = name == "." ? 0 : name == ".." ? 1 : 2;
    if (rank < 2 ? !dots_wanted : name[0] == '.') continue;
    if (item->d_type == DT_DIR && !directories) continue;
    if (Wanted(patterns, name, wanted)) {
      candidates.push_back({rank, Upper(name), name, item->d_type, wanted});
    }
  }
  return candidates;
}

// The entry of a wanted name (one stat, following links), or nullopt for a dangling link, a
// name gone meanwhile, an unwanted directory, or anything that is neither file nor directory.
std::optional<DirEntry> Examine(int dir_fd, const Candidate& candidate, bool directories) {
  struct stat st {};
  if (fstatat(dir_fd, candidate.name.c_str(), &st, 0) != 0) return std::nullopt;
  if (S_ISDIR(st.st_mode) ? !directories : !S_ISREG(st.st_mode)) return std::nullopt;
  bool link = candidate.type == DT_LNK;
  if (candidate.type == DT_UNKNOWN) {
    struct stat own {};
    link = fstatat(dir_fd, candidate.name.c_str(), &own, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISLNK(own.st_mode);
  }
  return EntryOf(candidate.name, st, link);
}

// The entries of the candidates that exist, pattern-major, in sorted order within a pattern.
std::vector<DirEntry> Entries(int dir_fd, std::vector<Candidate>& candidates,
                              std::size_t pattern_count, bool directories) {
  std::sort(candidates.begin(), candidates.end(), ListingOrder);
  std::vector<std::optional<DirEntry>> found;
  found.reserve(candidates.size());
  for (const Candidate& candidate : candidates) {
    found.push_back(Examine(dir_fd, candidate, directories));
  }
  std::vector<DirEntry> entries;
  for (std::size_t p = 0; p < pattern_count; ++p) {
    for (std::size_t n = 0; n < candidates.size(); ++n) {
      if (candidates[n].wanted[p] && found[n]) entries.push_back(*found[n]);
    }
  }
  return entries;
}

// Splits the names of the walk's read: a name readdir calls a directory can only be a
// sub-directory, a regular file only a file; a link or a name of unknown kind may be either.
void SortOut(DIR* stream, const std::string& dir_pattern,
             const std::vector<std::string>& file_patterns, std::vector<Candidate>& dirs,
             std::vector<Candidate>& files) {
  const std::vector<std::string> dir_patterns{dir_pattern};
  std::vector<bool> wanted;
  while (const dirent* item = readdir(stream)) {
    const std::string name = item->d_name;
    if (name[0] == '.') continue;  // hidden, and "." and ".." are never walked into
    const unsigned char type = item->d_type;
    const bool maybe_dir = type == DT_DIR || type == DT_LNK || type == DT_UNKNOWN;
    const bool maybe_file = type == DT_REG || type == DT_LNK || type == DT_UNKNOWN;
    if (maybe_dir && Wanted(dir_patterns, name, wanted)) {
      dirs.push_back({2, Upper(name), name, type, wanted});
    }
    if (maybe_file && Wanted(file_patterns, name, wanted)) {
      files.push_back({2, Upper(name), name, type, wanted});
    }
  }
}

}  // namespace

std::vector<DirEntry> ReadDirectory(const std::string& dir,
                                    const std::vector<std::string>& patterns, bool directories) {
  DIR* stream = opendir(dir.empty() ? "." : dir.c_str());
  if (stream == nullptr) return {};
  std::vector<Candidate> candidates = ReadCandidates(stream, patterns, directories);
  std::vector<DirEntry> entries = Entries(dirfd(stream), candidates, patterns.size(), directories);
  closedir(stream);
  return entries;
}

std::string ReadIdentity(const std::string& dir) {
  struct stat st {};
  if (stat(dir.empty() ? "." : dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
  return Identity(st);
}

WalkRead ReadForWalk(const std::string& dir, const std::string& dir_pattern,
                     const std::vector<std::string>& file_patterns) {
  WalkRead read;
  DIR* stream = opendir(dir.empty() ? "." : dir.c_str());
  if (stream == nullptr) return read;
  std::vector<Candidate> dirs;
  std::vector<Candidate> files;
  SortOut(stream, dir_pattern, file_patterns, dirs, files);
  // A name of either kind is examined by both lists; each keeps only what it wants.
  for (DirEntry& entry : Entries(dirfd(stream), dirs, 1, true)) {
    if (entry.attributes.find('D') != std::string::npos) read.dirs.push_back(std::move(entry));
  }
  read.files = Entries(dirfd(stream), files, file_patterns.size(), false);
  closedir(stream);
  return read;
}

}  // namespace quillet
