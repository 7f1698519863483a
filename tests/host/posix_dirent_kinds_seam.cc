// The seam: this program's own getdents64 takes the place of the C library's for the reads of
// the host library linked into it, and calls the system as the library's does.
#include "posix_dirent_kinds_seam.h"

#include <dirent.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>

namespace {

std::atomic<bool> g_hide{false};
std::atomic<int> g_hidden{0};

}  // namespace

extern "C" ssize_t getdents64(int fd, void* buffer, size_t length) noexcept {
  const long got = syscall(SYS_getdents64, fd, buffer, length);
  if (got > 0 && g_hide) {
    auto* bytes = static_cast<char*>(buffer);
    for (long at = 0; at < got;) {
      auto* item = reinterpret_cast<dirent64*>(bytes + at);
      item->d_type = DT_UNKNOWN;
      ++g_hidden;
      at += item->d_reclen;
    }
  }
  return got;
}

namespace quillet {

HiddenKinds::HiddenKinds() {
  g_hidden = 0;
  g_hide = true;
}

HiddenKinds::~HiddenKinds() {
  g_hide = false;
}

int HiddenKinds::NamesHidden() {
  return g_hidden;
}

}  // namespace quillet
