#include "host/posix_long_path.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace quillet {
namespace {

constexpr int kDirFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY;

// Opens `path` relative to `at` in steps shorter than PATH_MAX (the system takes PATH_MAX
// bytes with the closing NUL), each cut after a "/"; a name too long for one step cannot be a
// name, so it fails as the system would.
int OpenInSteps(int at, std::string_view path) {
  int fd = -1;
  while (!path.empty()) {
    std::size_t cut = path.size();
    if (cut >= PATH_MAX) {
      // The step keeps its "/": the "/" may stand at PATH_MAX - 2 at the latest.
      cut = path.rfind('/', PATH_MAX - 2);
      if (cut == std::string_view::npos) {
        if (fd >= 0) close(fd);
        errno = ENAMETOOLONG;
        return -1;
      }
      ++cut;  // the step keeps its "/", so an absolute path's first step is "/"
    }
    const std::string step(path.substr(0, cut));
    const int next = openat(fd >= 0 ? fd : at, step.c_str(), kDirFlags);
    const int saved = errno;
    if (fd >= 0) close(fd);
    if (next < 0) {
      errno = saved;
      return -1;
    }
    fd = next;
    path.remove_prefix(cut);
  }
  return fd;
}

}  // namespace

int OpenDirAt(int at, const std::string& path) {
  if (path.size() < PATH_MAX) return openat(at, path.empty() ? "." : path.c_str(), kDirFlags);
  return OpenInSteps(at, path);
}

bool StatAt(int at, const std::string& path, struct stat& st) {
  if (path.size() < PATH_MAX) return fstatat(at, path.empty() ? "." : path.c_str(), &st, 0) == 0;
  // The parent is opened in steps, the last name looked up in it; a trailing "/" stays on it.
  std::string_view rest(path);
  const std::size_t cut = rest.find_last_of('/', rest.size() - 2);
  if (cut == std::string_view::npos) return false;
  const int parent = OpenInSteps(at, rest.substr(0, cut + 1));
  if (parent < 0) return false;
  const std::string name(rest.substr(cut + 1));
  const bool ok = fstatat(parent, name.c_str(), &st, 0) == 0;
  close(parent);
  return ok;
}

}  // namespace quillet
