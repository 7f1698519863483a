// The windowed wizard.
#include "toolkit/wx/wx_app.h"

#include <wx/app.h>
#include <wx/init.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "toolkit/display_module.h"
#include "toolkit/display_run.h"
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
  DisplayRun run;
  std::string message;
  if (!run.Open(record_file, message)) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 2;
  }
  WxDisplay display(run.Feed());
  ScopedDisplay scoped(display);
  if (prepare) prepare(display);
  const std::optional<std::string> fault = RunCatchingFaults(wizard);
  if (fault) display.ReportFault(*fault, display.FaultChain());
  return run.Status(fault.has_value());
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
