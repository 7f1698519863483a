// The POSIX host: Linux system calls behind the Host interface.
#include "host/posix_host.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "host/mask.h"
#include "host/posix_file.h"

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

// The one readdir pass: the names some pattern wants, without hidden names (those beginning
// with ".", except "." and ".." outside "/" when directories are wanted) and without what
// readdir already tells is an unwanted directory. Nothing is looked up here.
std::vector<Candidate> ReadCandidates(DIR* stream, const std::vector<std::string>& patterns,
                                      bool directories) {
  const bool dots_wanted = directories && !AtRoot(dirfd(stream));
  std::vector<Candidate> candidates;
  while (const dirent* item = readdir(stream)) {
    const std::string name = item->d_name;
    const int rank = name == "." ? 0 : name == ".." ? 1 : 2;
    if (rank < 2 ? !dots_wanted : name[0] == '.') continue;
    if (item->d_type == DT_DIR && !directories) continue;
    std::vector<bool> wanted(patterns.size());
    bool any = false;
    for (std::size_t p = 0; p < patterns.size(); ++p) {
      wanted[p] = MaskMatches(patterns[p], name);
      any = any || wanted[p];
    }
    if (any) candidates.push_back({rank, Upper(name), name, item->d_type, std::move(wanted)});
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

int ErrorNumber() {
  return errno != 0 ? errno : EINVAL;
}

}  // namespace

std::string PosixHost::OsName() const {
  utsname names{};
  if (uname(&names) != 0) return "Linux";  // this host is built for Linux; uname hardly fails
  return std::string(names.sysname) + " " + names.release;
}

std::string PosixHost::GetEnv(const std::string& name) const {
  const char* value = std::getenv(name.c_str());
  return value != nullptr ? value : "";
}

std::string PosixHost::CurDrive() const {
  return {};
}

std::string PosixHost::CurDir() const {
  std::string buffer(256, '\0');
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(buffer.find('\0'));
  return buffer.size() > 1 ? buffer.substr(1) : std::string();
}

int PosixHost::DirChange(const std::string& path) {
  return chdir(path.c_str()) == 0 ? 0 : ErrorNumber();
}

int PosixHost::MakeDir(const std::string& path) {
  return mkdir(path.c_str(), 0777) == 0 ? 0 : ErrorNumber();
}

std::vector<DirEntry> PosixHost::ListDirectory(const std::string& dir,
                                               const std::vector<std::string>& patterns,
                                               bool directories) const {
  std::vector<DirEntry> entries;
  DIR* stream = opendir(dir.empty() ? "." : dir.c_str());
  if (stream == nullptr) return entries;
  std::vector<Candidate> candidates = ReadCandidates(stream, patterns, directories);
  std::sort(candidates.begin(), candidates.end(), ListingOrder);
  std::vector<std::optional<DirEntry>> found;
  found.reserve(candidates.size());
  for (const Candidate& candidate : candidates) {
    found.push_back(Examine(dirfd(stream), candidate, directories));
  }
  closedir(stream);

  for (std::size_t p = 0; p < patterns.size(); ++p) {
    for (std::size_t n = 0; n < candidates.size(); ++n) {
      if (candidates[n].wanted[p] && found[n]) entries.push_back(*found[n]);
    }
  }
  return entries;
}

std::string PosixHost::DirIdentity(const std::string& dir) const {
  struct stat st {};
  if (stat(dir.empty() ? "." : dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
  return Identity(st);
}

std::unique_ptr<OutFile> PosixHost::CreateFile(const std::string& name) {
  return std::make_unique<PosixOutFile>(name);
}

}  // namespace quillet
