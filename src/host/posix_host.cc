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

// One name read from a directory, with its place in the listing order and what readdir told.
struct Candidate {
  std::string key;  // the name with ASCII letters upper-cased
  std::string name;
  unsigned char type;
};

bool ListingOrder(const Candidate& a, const Candidate& b) {
  return a.key != b.key ? a.key < b.key : a.name < b.name;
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
  const int dir_fd = dirfd(stream);

  // "." and ".." belong to every directory but "/"; every other name beginning with "." is hidden.
  struct stat self {};
  struct stat root {};
  const bool at_root =
      fstat(dir_fd, &self) == 0 && stat("/", &root) == 0 && Identity(self) == Identity(root);
  std::vector<Candidate> dots;
  std::vector<Candidate> names;
  while (const dirent* item = readdir(stream)) {
    const std::string name = item->d_name;
    if (name == "." || name == "..") {
      if (directories && !at_root) dots.push_back({name, name, DT_DIR});
    } else if (name[0] != '.' && !(item->d_type == DT_DIR && !directories)) {
      names.push_back({Upper(name), name, item->d_type});
    }
  }
  std::sort(dots.begin(), dots.end(), ListingOrder);
  std::sort(names.begin(), names.end(), ListingOrder);
  names.insert(names.begin(), dots.begin(), dots.end());

  // Only names that some pattern wants are looked at more closely; each of them once.
  std::vector<std::vector<bool>> wanted(patterns.size(), std::vector<bool>(names.size()));
  std::vector<std::optional<DirEntry>> found(names.size());
  for (std::size_t n = 0; n < names.size(); ++n) {
    bool any = false;
    for (std::size_t p = 0; p < patterns.size(); ++p) {
      wanted[p][n] = MaskMatches(patterns[p], names[n].name);
      any = any || wanted[p][n];
    }
    if (!any) continue;
    struct stat st {};
    if (fstatat(dir_fd, names[n].name.c_str(), &st, 0) != 0) continue;  // dangling link, or gone
    if (S_ISDIR(st.st_mode) ? !directories : !S_ISREG(st.st_mode)) continue;
    bool link = names[n].type == DT_LNK;
    if (names[n].type == DT_UNKNOWN) {
      struct stat own {};
      link = fstatat(dir_fd, names[n].name.c_str(), &own, AT_SYMLINK_NOFOLLOW) == 0 &&
             S_ISLNK(own.st_mode);
    }
    found[n] = EntryOf(names[n].name, st, link);
  }
  closedir(stream);

  for (std::size_t p = 0; p < patterns.size(); ++p) {
    for (std::size_t n = 0; n < names.size(); ++n) {
      if (wanted[p][n] && found[n]) entries.push_back(*found[n]);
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
