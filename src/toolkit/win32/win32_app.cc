// The windowed wizard on Windows.
#include "toolkit/win32/win32_app.h"

#include <cstdio>

#include "host/win32_api.h"
// After windows.h, which these need.
#include <commctrl.h>
#include <objbase.h>

#include "toolkit/display_run.h"
#include "toolkit/win32/win32_display.h"

namespace quillet {

// Prepares the common controls and COM, opens the run that supplies the event feed, then runs the
// wizard with a Win32Display in place and turns the outcome into an exit status. A fault is caught
// here and reported before the status is worked out.
int RunWin32Windowed(const std::function<void()>& wizard, const std::string* record_file) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  // The shell's folder chooser needs a single-threaded apartment.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

  DisplayRun run;
  std::string message;
  if (!run.Open(record_file, message)) {
    std::fprintf(stderr, "%s\n", message.c_str());
    // CoUninitialize must balance only a successful CoInitializeEx, so both exits test the stored
    // result.
    if (SUCCEEDED(com)) CoUninitialize();
    return 2;
  }
  Win32Display display(run.Feed());
  ScopedDisplay scoped(display);
  const std::optional<std::string> fault = RunCatchingFaults(wizard);
  if (fault) display.ReportFault(*fault, display.FaultChain());
  const int status = run.Status(fault.has_value());
  if (SUCCEEDED(com)) CoUninitialize();
  return status;
}

}  // namespace quillet
