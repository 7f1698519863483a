// Ending the process on Windows: Ctrl+C, Ctrl+Break and the closing of the console (or of the
// session) reach a console control handler, which runs the registered cleanups, newest first,
// and then leaves the event to the system's own handler, which ends the process. The handler
// runs on a thread of its own.
#include "host/fatal_signals.h"
#include "host/win32_api.h"

namespace quillet {
namespace {

BOOL WINAPI EndOnControlEvent(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      RunFatalSignalCleanups();
      return FALSE;  // the system's handler ends the process
    default:
      return FALSE;
  }
}

}  // namespace

void InstallFatalSignalHandling() {
  SetConsoleCtrlHandler(EndOnControlEvent, TRUE);
}

}  // namespace quillet
