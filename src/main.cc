// The program: reads the command line, picks the display, installs the error report and
// runs the wizard from its start page in the current directory. Without arguments the
// wizard runs in windows; `--record FILE` does so too and writes the user's actions down as
// a session script; `--replay FILE` runs it on such a script without any window.
//
// Exit status: 0 when the wizard ended normally (Cancel and Esc included), 1 when a file
// could not be written, 2 for a command-line or replay error or a current directory that
// cannot be used (nothing is written then), 3 for an unexpected fault.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "host/deferred_writes.h"
#include "host/fatal_signals.h"
#include "host/host.h"
#include "host/start_dir.h"
#include "host/text.h"
#include "scan/listing_entry.h"
#include "toolkit/display.h"
#include "toolkit/display_module.h"
#include "toolkit/run_outcome.h"
#include "toolkit/script_display.h"
#include "toolkit/script_file.h"
#include "toolkit/session_script.h"
#include "wizard/main_page.h"

namespace {

using namespace quillet;

constexpr int kWritten = 0;
constexpr int kWriteFailed = 1;
constexpr int kUsageOrReplayError = 2;
constexpr int kFault = 3;

void PrintUsage(std::ostream& out) {
  out << "Usage: quillet [--record FILE | --replay FILE]\n"
         "Writes make files for Velmor xBase projects, starting in the current directory.\n"
         "Without arguments the wizard runs in windows on the desktop.\n"
         "\n"
         "  --record FILE  run the wizard in windows and write the user's actions to the\n"
         "                 session script FILE, which --replay repeats\n"
         "  --replay FILE  run the wizard, taking the user's actions from the session script FILE\n"
         "  --help         show this help and exit\n"
         "  --version      show the version and exit\n";
}

// The status after printing the usage or the version: 0 once every byte reached standard
// output, 2 when it could not be written (a full disk, a closed pipe).
int PrintedStatus() {
  std::cout.flush();
  if (std::cout) return kWritten;
  std::cerr << "quillet: cannot write to standard output\n";
  return kUsageOrReplayError;
}

// The last resort for an exception that nothing caught (out of memory while the script is read,
// or inside a fault report): says what it was and ends with the fault status, never by abort.
// Allocates nothing, since memory may be what ran out.
[[noreturn]] void EndWithFaultReport() {
  std::fputs("quillet: unexpected fault: ", stderr);
  try {
    if (const std::exception_ptr fault = std::current_exception()) std::rethrow_exception(fault);
    std::fputs("an unknown fault", stderr);
  } catch (const std::exception& fault) {
    std::fputs(fault.what(), stderr);
  } catch (...) {
    std::fputs("an unknown fault", stderr);
  }
  std::fputs("\n", stderr);
  std::_Exit(kFault);
}

// The text of the session script at `path`; nothing, once standard error has said why, when
// it cannot be read or is too large to be a script.
std::optional<std::string> LoadScript(const std::string& path) {
  ScriptFile file = ReadScriptFile(path);
  switch (file.status) {
    case ScriptFile::Status::kRead:
      return std::move(file.text);
    case ScriptFile::Status::kTooLarge:
      std::cerr << "quillet: the session script " << EscapedControls(path) << " is larger than "
                << (kMaxScriptBytes >> 20) << " MB; it is not read\n";
      return std::nullopt;
    case ScriptFile::Status::kUnreadable:
      break;
  }
  std::cerr << "quillet: cannot read the session script " << EscapedControls(path) << '\n';
  return std::nullopt;
}

// Makes the process ready for a run of the wizard: signals that end it remove the files in
// flight, and the current directory must be one to start in. False (reported) when it is not.
bool ReadyToRun() {
  if (const std::string problem = CurrentDirectoryProblem(); !problem.empty()) {
    std::cerr << "quillet: the current directory cannot be used (" << problem
              << "); start quillet in the project's directory\n";
    return false;
  }
  InstallFatalSignalHandling();
  return true;
}

// Runs the wizard on the actions of the session script at `path`. Files are held back until
// the replay has succeeded: a replay error or a fault leaves every target untouched.
int Replay(const std::string& path) {
  std::optional<std::string> script = LoadScript(path);
  if (!script) return kUsageOrReplayError;
  // The whole script is checked before the first page opens; the display then reads its
  // actions one at a time, so that even a very long script is never held parsed.
  if (const SessionScript checked = CheckSessionScript(*script); !checked.ok()) {
    std::cerr << EscapedControls(path) << ':' << checked.error_line << ": "
              << EscapedControls(checked.error) << '\n';
    return kUsageOrReplayError;
  }

  ScriptDisplay display(std::move(*script), std::cerr,
                        [](const std::string& entry) { return EntryPath(entry); });
  ScopedDisplay scoped_display(display);
  DeferredWrites deferred(CurrentHost());
  ScopedHost scoped_host(deferred);
  try {
    MAIN();
    display.Finish();
  } catch (const ReplayError& error) {
    deferred.DiscardAll();
    std::cerr << EscapedControls(path) << ':' << error.line() << ": "
              << EscapedControls(error.what()) << '\n';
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

// Runs the wizard in windows, writing the session to `record_file` when one is given. The
// desktop display's module, and with it the window toolkit's libraries, is loaded only here.
int Windowed(const char* program, const std::string* record_file) {
  const DisplayModule module = LoadDisplayModule(kDesktopDisplayModule);
  if (module.run == nullptr) {
    if (module.missing) {
      std::cerr << "quillet: this build has no windowed wizard; "
                   "run a session script instead with: quillet --replay FILE\n";
    } else {
      std::cerr << "quillet: the windowed wizard cannot be loaded (" << module.error
                << "); run a session script instead with: quillet --replay FILE\n";
    }
    return kUsageOrReplayError;
  }
  const int status =
      module.run(program, MAIN, record_file != nullptr ? record_file->c_str() : nullptr);
  if (status != kNoDisplayHere) return status;
  std::cerr << "quillet: no desktop display is available; "
               "run a session script instead with: quillet --replay FILE\n";
  return kUsageOrReplayError;
}

}  // namespace

int main(int argc, char** argv) {
  std::set_terminate(EndWithFaultReport);
  const std::string_view first = argc > 1 ? argv[1] : "";
  if (argc == 2 && (first == "--help" || first == "-h")) {
    PrintUsage(std::cout);
    return PrintedStatus();
  }
  if (argc == 2 && first == "--version") {
    std::cout << "Quillet 1.0.1\n";
    return PrintedStatus();
  }
  if (!ReadyToRun()) return kUsageOrReplayError;
  if (argc == 3 && first == "--replay") return Replay(argv[2]);
  if (argc == 3 && first == "--record") {
    const std::string record_file = argv[2];
    return Windowed(argv[0], &record_file);
  }
  if (argc == 1) return Windowed(argv[0], nullptr);
  std::cerr << "quillet: unknown arguments\n";
  PrintUsage(std::cerr);
  return kUsageOrReplayError;
}
