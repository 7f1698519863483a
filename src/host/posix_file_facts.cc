// Facts about the files a write aims at, on a POSIX host.
#include "host/posix_file_facts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "host/posix_file_chunks.h"

namespace quillet {
namespace {

// Links followed before a name counts as a loop, as the kernel does.
constexpr int kMaxLinks = 40;

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Reads up to size bytes (fewer only at the end of the file); the count, or -1.
ssize_t ReadFull(int fd, char* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = read(fd, data + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<ssize_t>(done);
}

}  // namespace

std::string AbsolutePath(const std::string& name) {
  if (!name.empty() && name[0] == '/') return name;
  std::string cwd(PATH_MAX, '\0');
  if (getcwd(cwd.data(), cwd.size()) == nullptr) return name;
  cwd.resize(cwd.find('\0'));
  return (cwd == "/" ? "" : cwd) + "/" + name;
}

int FinalTarget(const std::string& path, std::string& target) {
  target = path;
  for (int links = 0;; ++links) {
    struct stat st {};
    if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
    if (links == kMaxLinks) return ELOOP;
    std::string next(PATH_MAX, '\0');
    const ssize_t length = readlink(target.c_str(), next.data(), next.size());
    if (length < 0) return errno;
    next.resize(static_cast<std::size_t>(length));
    target = next[0] == '/' ? next : DirectoryOf(target) + "/" + next;
  }
}

std::string PosixFileIdentity(const std::string& name) {
  struct stat st {};
  if (stat(name.c_str(), &st) != 0) return {};
  return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

FileBytes PosixReadWholeFile(const std::string& name) {
  PosixFileChunks chunks(name);
  return ReadAllChunks(chunks);
}

bool SameBytes(int fd, const std::string& path) {
  const int other = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (other < 0) return false;
  struct stat ours {};
  struct stat theirs {};
  bool same = fstat(fd, &ours) == 0 && fstat(other, &theirs) == 0 &&
              ours.st_size == theirs.st_size && lseek(fd, 0, SEEK_SET) == 0;
  std::string a(64 * 1024, '\0');
  std::string b(a.size(), '\0');
  while (same) {
    const ssize_t got_a = ReadFull(fd, a.data(), a.size());
    const ssize_t got_b = ReadFull(other, b.data(), b.size());
    same = got_a >= 0 && got_a == got_b &&
           std::memcmp(a.data(), b.data(), static_cast<std::size_t>(got_a)) == 0;
    if (got_a <= 0) break;
  }
  close(other);
  return same;
}

}  // namespace quillet
