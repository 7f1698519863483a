// The wizard on the terminal.
#include "toolkit/term/term_app.h"

#include <unistd.h>

#include <clocale>
#include <cstdio>

#include "toolkit/display_run.h"
#include "toolkit/run_outcome.h"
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
  DisplayRun run;
  std::string message;
  if (!run.Open(record_file, message)) {
    screen.Stop();
    std::fprintf(stderr, "%s\n", message.c_str());
    return 2;
  }
  std::optional<std::string> fault;
  {
    TermDisplay display(screen, run.Feed());
    ScopedDisplay scoped(display);
    fault = RunCatchingFaults(wizard);
    if (fault) display.ReportFault(*fault, display.FaultChain());
  }
  screen.Stop();
  // The report stays readable once the screen is gone.
  if (fault) std::fprintf(stderr, "quillet: unexpected fault: %s\n", fault->c_str());
  // What became of each file, once the screen is gone.
  PrintWrittenFiles(stdout);
  return run.Status(fault.has_value());
}

}  // namespace quillet
