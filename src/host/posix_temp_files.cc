// The POSIX host's temporary files: their names, the holds the fatal-signal handler removes,
// and the removal of those that killed runs left.
#include "host/posix_temp_files.h"

#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "host/fatal_signals.h"
#include "host/temp_file_slots.h"

namespace quillet {
namespace {

TempFileSlots<char> slots;

// Bytes of the target's name that a temporary file's name carries.
constexpr std::size_t kNameBytes = 64;

// The process id of a temporary file's name after its prefix ("PID-COUNT"); 0 when the rest
// is not of that form.
pid_t PidOf(std::string_view rest) {
  const std::size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size()) return 0;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (i != dash && (rest[i] < '0' || rest[i] > '9')) return 0;
  }
  long long pid = 0;
  for (std::size_t i = 0; i < dash && pid <= 1 << 30; ++i) pid = pid * 10 + (rest[i] - '0');
  return pid > 0 && pid <= 1 << 30 ? static_cast<pid_t>(pid) : 0;
}

// True when no process of that id runs any more (one of another user still runs).
bool ProcessGone(pid_t pid) {
  return kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

int HoldTempFile(const std::string& path) {
  static const bool registered = OnFatalSignal(RemoveTempFilesInFlight);
  if (!registered) return -1;
  return slots.Hold(path);
}

void ReleaseTempFile(int hold) {
  slots.Release(hold);
}

void RemoveTempFilesInFlight() {
  slots.RemoveAll([](const char* path) { unlink(path); });
}

std::string TempFileBeside(const std::string& target, unsigned count) {
  const std::size_t slash = target.rfind('/');
  return target.substr(0, slash + 1) + "." + target.substr(slash + 1, kNameBytes) + ".tmp" +
         std::to_string(getpid()) + "-" + std::to_string(count);
}

void RemoveLeftTempFiles(const std::string& target) {
  const std::size_t slash = target.rfind('/');
  const std::string dir = slash == 0 ? "/" : target.substr(0, slash);
  const std::string prefix = "." + target.substr(slash + 1, kNameBytes) + ".tmp";
  DIR* stream = opendir(dir.c_str());
  if (stream == nullptr) return;
  while (const dirent* entry = readdir(stream)) {
    const std::string_view name = entry->d_name;
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) continue;
    const pid_t pid = PidOf(name.substr(prefix.size()));
    if (pid == 0 || pid == getpid() || !ProcessGone(pid)) continue;
    unlinkat(dirfd(stream), entry->d_name, 0);
  }
  closedir(stream);
}

}  // namespace quillet
