// Loaded into quillet with LD_PRELOAD by the end-to-end tests: the rename that puts a written
// file in place fails with EIO when its target's path ends with $QUILLET_FAIL_RENAME, so that
// the last step of writing can fail in the real program. Every other rename is the system's.
#include <dlfcn.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern "C" int rename(const char* from, const char* to) {
  const char* failing = std::getenv("QUILLET_FAIL_RENAME");
  const std::size_t length = failing != nullptr ? std::strlen(failing) : 0;
  const std::size_t to_length = std::strlen(to);
  if (length > 0 && to_length >= length && std::strcmp(to + to_length - length, failing) == 0) {
    errno = EIO;
    return -1;
  }
  using Rename = int (*)(const char*, const char*);
  static const Rename system_rename = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
  return system_rename(from, to);
}
