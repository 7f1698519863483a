// The windowed wizard.
#include "toolkit/wx/wx_app.h"

#include <wx/app.h>
#include <wx/init.h>

#include <clocale>
#include <cstdio>
#include <exception>
#include <string>

#include "toolkit/display_module.h"
#include "toolkit/event_feed.h"
#include "toolkit/run_outcome.h"
#include "toolkit/session_recorder.h"
#include "toolkit/wx/wx_display.h"

namespace quillet {
namespace {

// The toolkit's application object; the wizard runs its own modal loops, one per page.
class WizardApp : public wxApp {
 public:
  bool OnInit() override {
    SetExitOnFrameDelete(false);
    return true;
  }
};

// Runs the wizard on the started toolkit and reports a fault that escapes it.
int RunPages(const std::function<void()>& wizard, const std::string* record_file,
             const std::function<void(WxDisplay&)>& prepare) {
  DirectFeed direct;
  SessionRecorder recorder(direct);
  EventFeed* feed = &direct;
  if (record_file != nullptr) {
    std::string error;
    if (!recorder.Open(*record_file, error)) {
      std::fprintf(stderr, "quillet: cannot create %s: %s\n", record_file->c_str(), error.c_str());
      return 2;
    }
    feed = &recorder;
  }
  WxDisplay display(*feed);
  ScopedDisplay scoped(display);
  if (prepare) prepare(display);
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
  return status;
}

}  // namespace

std::optional<int> RunWindowed(const char* program, const std::function<void()>& wizard,
                               const std::string* record_file,
                               const std::function<void(WxDisplay&)>& prepare) {
  // The toolkit does not set the locale itself; without it, narrow texts decode to nothing.
  std::setlocale(LC_ALL, "");
  // Numbers keep the program's own form whatever the user's language.
  std::setlocale(LC_NUMERIC, "C");
  if (!DesktopAvailable()) return std::nullopt;
  // The program has read its own arguments; the toolkit gets only the program's name.
  std::string name = program != nullptr ? program : "quillet";
  int toolkit_argc = 1;
  char* toolkit_argv[] = {name.data(), nullptr};
  wxApp::SetInstance(new WizardApp);
  if (!wxEntryStart(toolkit_argc, toolkit_argv)) return std::nullopt;
  int status = 2;
  if (wxTheApp->CallOnInit()) status = RunPages(wizard, record_file, prepare);
  wxTheApp->OnExit();
  wxEntryCleanup();
  return status;
}

}  // namespace quillet
