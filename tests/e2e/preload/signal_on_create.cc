// Loaded into quillet with LD_PRELOAD by the end-to-end tests: once the open that creates a
// temporary file beside a target (O_CREAT | O_EXCL, a name holding ".tmp") has made it, the
// process is sent SIGTERM, before the open returns, when $QUILLET_SIGNAL_ON_CREATE is set. A
// temporary file must be held for removal before it exists for this to leave nothing behind.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

using Open = int (*)(const char*, int, ...);

int OpenThenSignal(const char* symbol, const char* path, int flags, mode_t mode) {
  const Open system_open = reinterpret_cast<Open>(dlsym(RTLD_NEXT, symbol));
  const int fd = system_open(path, flags, mode);
  const bool creates = (flags & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL);
  if (fd >= 0 && creates && std::strstr(path, ".tmp") != nullptr &&
      std::getenv("QUILLET_SIGNAL_ON_CREATE") != nullptr) {
    raise(SIGTERM);
  }
  return fd;
}

mode_t ModeOf(int flags, va_list args) {
  return (flags & O_CREAT) != 0 ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return OpenThenSignal("open", path, flags, mode);
}

extern "C" int open64(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return OpenThenSignal("open64", path, flags, mode);
}
