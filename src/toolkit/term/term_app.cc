// The wizard on the terminal.
#include "toolkit/term/term_app.h"

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <exception>

#include "toolkit/run_outcome.h"
#include "toolkit/session_recorder.h"
#include "toolkit/term/screen.h"
#include "toolkit/term/term_display.h"

namespace quillet {

bool TerminalAvailable() {
  return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
}

std::optional<int> RunInTerminal(const std::function<void()>& wizard,
                                 const std::string* record_file) {
  if (!TerminalAvailable()) return std::nullopt;
  // Texts are drawn as the user's locale encodes them; numbers keep the program's own form.
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
  // The session file is created only once the terminal is known to show the wizard.
  TerminalScreen screen;
  if (!screen.Start()) return std::nullopt;
  DirectFeed direct;
  SessionRecorder recorder(direct);
  EventFeed* feed = &direct;
  if (record_file != nullptr) {
    std::string error;
    if (!recorder.Open(*record_file, error)) {
      screen.Stop();
      std::fprintf(stderr, "quillet: cannot create %s: %s\n", record_file->c_str(), error.c_str());
      return 2;
    }
    feed = &recorder;
  }
  int status = 0;
  std::string fault;
  {
    TermDisplay display(screen, *feed);
    ScopedDisplay scoped(display);
    try {
      wizard();
    } catch (const std::exception& fault_caught) {
      fault = fault_caught.what();
    } catch (...) {
      fault = "an unknown fault";
    }
    if (!fault.empty()) {
      display.ReportFault(fault, display.FaultChain());
      status = 3;
    }
  }
  screen.Stop();
  // The report stays readable once the screen is gone.
  if (!fault.empty()) std::fprintf(stderr, "quillet: unexpected fault: %s\n", fault.c_str());
  if (recorder.Incomplete()) {
    std::fprintf(stderr, "quillet: %s misses actions whose texts hold line breaks\n",
                 record_file->c_str());
  }
  if (status == 0 && AnyWriteFailure()) status = 1;
  return status;
}

}  // namespace quillet
