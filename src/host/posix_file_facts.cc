// Facts about the files a write aims at, on a POSIX host.
#include "host/posix_file_facts.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "host/posix_file_chunks.h"

namespace quillet {
namespace {

// Links followed before a name counts as a loop, as the kernel does.
constexpr int kMaxLinks = 40;

// Expects a path with a slash in it: "/a/b" gives "/a", while "/a" gives "/" rather than an empty
// string.
std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string AbsolutePath(const std::string& name) {
  if (!name.empty() && name[0] == '/') return name;
  std::string cwd(PATH_MAX, '\0');
  if (getcwd(cwd.data(), cwd.size()) == nullptr) return name;
  cwd.resize(cwd.find('\0'));
  // At "/" the directory part is dropped, so "a" becomes "/a" and not "//a".
  return (cwd == "/" ? "" : cwd) + "/" + name;
}

int FinalTarget(const std::string& path, std::string& target) {
  target = path;
  for (int links = 0;; ++links) {
    struct stat st {};
    // A name that lstat cannot find ends the chain with success, so a link may lead to a file
    // still to be created.
    if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
    // Tested only when target is still a link: 40 links are followed, a 41st gives ELOOP.
    if (links == kMaxLinks) return ELOOP;
    std::string next(PATH_MAX, '\0');
    const ssize_t length = readlink(target.c_str(), next.data(), next.size());
    if (length < 0) return errno;
    next.resize(static_cast<std::size_t>(length));
    // A relative link counts from the directory that holds it: "/a/b" pointing to "c" leads to
    // "/a/c".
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

}  // namespace quillet
