// The POSIX host's held temporary files; the fatal-signal handler removes them.
#include "host/posix_temp_files.h"

#include <unistd.h>

#include "host/fatal_signals.h"
#include "host/temp_file_slots.h"

namespace quillet {
namespace {

TempFileSlots<char> slots;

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

}  // namespace quillet
