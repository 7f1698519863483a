// The program: reads the command line, picks the display, installs the error report and
// runs the wizard from its start page in the current directory.
//
// Exit status: 0 when the wizard ended normally (Cancel and Esc included), 1 when a file
// could not be written, 2 for a command-line or replay error (nothing is written then),
// 3 for an unexpected fault.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "host/deferred_writes.h"
#include "host/host.h"
#include "scan/listing_entry.h"
#include "toolkit/display.h"
#include "toolkit/run_outcome.h"
#include "toolkit/script_display.h"
#include "toolkit/session_script.h"
#include "wizard/main_page.h"

namespace {

using namespace quillet;

constexpr int kWritten = 0;
constexpr int kWriteFailed = 1;
constexpr int kUsageOrReplayError = 2;
constexpr int kFault = 3;

void PrintUsage(std::ostream& out) {
  out << "Usage: quillet --replay FILE\n"
         "Writes make files for Velmor xBase projects, starting in the current directory.\n"
         "\n"
         "  --replay FILE  run the wizard, taking the user's actions from the session script FILE\n"
         "  --help         show this help and exit\n"
         "  --version      show the version and exit\n";
}

// Runs the wizard on the actions of the session script at `path`. Files are held back until
// the replay has succeeded: a replay error or a fault leaves every target untouched.
int Replay(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "quillet: cannot read the session script " << path << '\n';
    return kUsageOrReplayError;
  }
  std::ostringstream text;
  text << in.rdbuf();
  SessionScript script = ParseSessionScript(text.str());
  if (!script.ok()) {
    std::cerr << path << ':' << script.error_line << ": " << script.error << '\n';
    return kUsageOrReplayError;
  }

  ScriptDisplay display(std::move(script), std::cerr,
                        [](const std::string& entry) { return EntryPath(entry); });
  ScopedDisplay scoped_display(display);
  DeferredWrites deferred(CurrentHost());
  ScopedHost scoped_host(deferred);
  try {
    MAIN();
    display.Finish();
  } catch (const ReplayError& error) {
    deferred.DiscardAll();
    std::cerr << path << ':' << error.line() << ": " << error.what() << '\n';
    return kUsageOrReplayError;
  } catch (const std::exception& fault) {
    deferred.DiscardAll();
    display.ReportFault(fault.what(), display.CallChain());
    return kFault;
  } catch (...) {
    deferred.DiscardAll();
    display.ReportFault("an unknown fault", display.CallChain());
    return kFault;
  }
  for (const FileResult& failure : deferred.CommitAll()) {
    display.ReportWriteFailure(failure);
    NoteWriteFailure();
  }
  return AnyWriteFailure() ? kWriteFailed : kWritten;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view first = argc > 1 ? argv[1] : "";
  if (argc == 2 && (first == "--help" || first == "-h")) {
    PrintUsage(std::cout);
    return kWritten;
  }
  if (argc == 2 && first == "--version") {
    std::cout << "Quillet 1.0.1\n";
    return kWritten;
  }
  if (argc == 3 && first == "--replay") return Replay(argv[2]);
  if (argc == 1) {
    std::cerr << "quillet: the windowed wizard is not available in this build; "
                 "run a session script with: quillet --replay FILE\n";
    return kUsageOrReplayError;
  }
  std::cerr << "quillet: unknown arguments\n";
  PrintUsage(std::cerr);
  return kUsageOrReplayError;
}
