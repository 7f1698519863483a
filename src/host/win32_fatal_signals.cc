// Ending the process on Windows: Ctrl+C, Ctrl+Break and the closing of the console (or of the
// session) reach a console control handler, which runs the registered cleanups, newest first,
// and then leaves the event to the system's own handler, which ends the process. The handler
// runs on a thread of its own; the registry is a fixed array of atomic slots as on POSIX.
#include <atomic>
#include <cstddef>

#include "host/fatal_signals.h"
#include "host/win32_api.h"

namespace quillet {
namespace {

constexpr std::size_t kSlots = 32;

std::atomic<FatalSignalCleanup> cleanups[kSlots];

BOOL WINAPI EndOnControlEvent(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      for (std::size_t slot = kSlots; slot-- > 0;) {
        if (FatalSignalCleanup cleanup = cleanups[slot].load()) cleanup();
      }
      return FALSE;  // the system's handler ends the process
    default:
      return FALSE;
  }
}

}  // namespace

bool OnFatalSignal(FatalSignalCleanup cleanup) {
  for (const std::atomic<FatalSignalCleanup>& slot : cleanups) {
    if (slot.load() == cleanup) return true;
  }
  for (std::atomic<FatalSignalCleanup>& slot : cleanups) {
    FatalSignalCleanup empty = nullptr;
    if (slot.compare_exchange_strong(empty, cleanup)) return true;
  }
  return false;
}

void InstallFatalSignalHandling() {
  SetConsoleCtrlHandler(EndOnControlEvent, TRUE);
}

}  // namespace quillet
