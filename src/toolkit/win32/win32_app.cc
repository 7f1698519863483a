// The windowed wizard on Windows.
#include "toolkit/win32/win32_app.h"

#include <cstdio>
#include <exception>

#include "host/win32_api.h"
// After windows.h, which these need.
#include <commctrl.h>
#include <objbase.h>

#include "toolkit/event_feed.h"
#include "toolkit/run_outcome.h"
#include "toolkit/session_recorder.h"
#include "toolkit/win32/win32_display.h"

namespace quillet {

int RunWin32Windowed(const std::function<void()>& wizard, const std::string* record_file) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  // The shell's folder chooser needs a single-threaded apartment.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

  DirectFeed direct;
  SessionRecorder recorder(direct);
  EventFeed* feed = &direct;
  if (record_file != nullptr) {
    std::string error;
    if (!recorder.Open(*record_file, error)) {
      std::fprintf(stderr, "quillet: cannot create %s: %s\n", record_file->c_str(), error.c_str());
      if (SUCCEEDED(com)) CoUninitialize();
      return 2;
    }
    feed = &recorder;
  }
  Win32Display display(*feed);
  ScopedDisplay scoped(display);
  int status = 0;
  try {
    wizard();
  } catch (const std::exception& fault) {
    display.ReportFault(fault.what(), display.FaultChain());
    status = 3;
  } catch (...) {
    display.ReportFault("an unknown fault", display.FaultChain());
    status = 3;
  }
  if (recorder.Incomplete()) {
    std::fprintf(stderr, "quillet: %s misses actions whose texts hold line breaks\n",
                 record_file->c_str());
  }
  if (status == 0 && AnyWriteFailure()) status = 1;
  if (SUCCEEDED(com)) CoUninitialize();
  return status;
}

}  // namespace quillet
