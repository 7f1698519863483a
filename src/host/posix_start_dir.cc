// The start check on a POSIX host: getcwd fails for a directory that was removed (ENOENT) or
// whose path may not be read (EACCES) - a walk from there would start at "/".
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/start_dir.h"

namespace quillet {

std::string CurrentDirectoryProblem() {
  std::string buffer(256, '\0');
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return std::strerror(errno);
    buffer.resize(buffer.size() * 2);
  }
  return {};
}

}  // namespace quillet
