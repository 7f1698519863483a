// The program: reads the command line, picks the display, installs the error report and
// runs the wizard from its start page in the current directory. Without arguments the
// wizard runs in windows where a desktop is and in the terminal otherwise; `--terminal`
// picks the terminal; `--record FILE` writes the user's actions down as a session script;
// `--replay FILE` runs the wizard on such a script without any window.
//
// `--replay FILE --check` writes nothing and shows, as a unified diff, what the run would change.
//
// Exit status: 0 when the wizard ended normally (Cancel and Esc included), 1 when a file
// could not be written (with --check: when a file would change), 2 for a command-line or
// replay error or a current directory that cannot be used (nothing is written then), 3 for
// an unexpected fault.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "command_line.h"
#include "edit_command.h"
#include "host/check_writes.h"
#include "host/deferred_writes.h"
#include "host/fatal_signals.h"
#include "host/heap.h"
#include "host/host.h"
#include "host/start_dir.h"
#include "host/text.h"
#include "scan/listing_entry.h"
#include "toolkit/check_report.h"
#include "toolkit/display.h"
#include "toolkit/display_module.h"
#include "toolkit/messages.h"
#include "toolkit/run_outcome.h"
#include "toolkit/script/script_display.h"
#include "toolkit/script/script_file.h"
#include "toolkit/script/session_script.h"
#include "wizard/main_page.h"
#include "wizard/make_file_read_back.h"
#include "writers/make_file_out.h"

#ifdef _WIN32
#include "toolkit/win32/console.h"
#include "toolkit/win32/win32_app.h"
#endif
#ifdef QUILLET_WITH_TERMINAL
#include "toolkit/term/term_app.h"
#endif

namespace {

using namespace quillet;

constexpr int kWritten = 0;
constexpr int kWriteFailed = 1;
constexpr int kUsageOrReplayError = 2;
constexpr int kFault = 3;

// Says what is wrong with the command line and where the help is; the status of a usage error.
int UsageError(const std::string& problem) {
  std::cerr << "quillet: " << problem << "\nTry 'quillet --help'.\n";
  return kUsageOrReplayError;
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
  std::fputs(kFaultLinePrefix, stderr);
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
  std::cerr << "quillet: cannot read the session script " << EscapedControls(path) << ": "
            << file.reason << '\n';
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
// the replay has succeeded: a replay error or a fault leaves every target untouched. With
// `check` nothing is written and no directory made: the files the run would write are set
// against the disk instead.
int Replay(const std::string& path, bool check) {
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
  CheckWrites checked_writes(CurrentHost());
  ScopedHost scoped_host(check ? static_cast<Host&>(checked_writes) : deferred);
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
    display.ReportFault(fault.what(), display.FaultChain());
    return kFault;
  } catch (...) {
    deferred.DiscardAll();
    display.ReportFault("an unknown fault", display.FaultChain());
    return kFault;
  }
  if (check) {
    const int status = ReportCheck(checked_writes.Compare(), std::cout, std::cerr);
    return AnyWriteFailure() && status == 0 ? kWriteFailed : status;
  }
  for (const FileResult& result : deferred.CommitAll()) {
    if (result.ok) {
      NoteFileWritten(result);
    } else {
      display.ReportWriteFailure(result);
      NoteWriteFailure();
    }
  }
  PrintWrittenFiles(stdout);
  return AnyWriteFailure() ? kWriteFailed : kWritten;
}

// Runs the wizard in windows, writing the session to `record_file` when one is given; nothing
// when there is no desktop here or the build has no windowed wizard, with the reason in
// `why_not`. The desktop display's module, and with it the window toolkit's libraries, is
// loaded only where a desktop is. A module that is there but cannot be loaded is an error.
std::optional<int> Windowed(const char* program, const std::string* record_file,
                            std::string& why_not) {
#ifdef _WIN32
  // On Windows the dialogs are the system's own: always a desktop, no module to load.
  (void)program;
  (void)why_not;
  return RunWin32Windowed(MAIN, record_file);
#else
  why_not = "no desktop display";
  if (!DesktopAvailable()) return std::nullopt;
  const DisplayModule module = LoadDisplayModule(kDesktopDisplayModule);
  if (module.run == nullptr) {
    if (module.missing) {
      why_not = "no windowed wizard in this build";
      return std::nullopt;
    }
    std::cerr << "quillet: the windowed wizard cannot be loaded (" << module.error
              << "); run a session script instead with: quillet --replay FILE\n";
    return kUsageOrReplayError;
  }
  const int status =
      module.run(program, MAIN, record_file != nullptr ? record_file->c_str() : nullptr);
  if (status == kNoDisplayHere) return std::nullopt;
  return status;
#endif
}

// Runs the wizard in the terminal, writing the session to `record_file` when one is given;
// nothing when standard input and output are no terminal.
std::optional<int> InTerminal(const std::string* record_file) {
#ifdef QUILLET_WITH_TERMINAL
  return RunInTerminal(MAIN, record_file);
#else
  (void)record_file;
  return std::nullopt;
#endif
}

// Why the wizard cannot run in the terminal here.
std::string NoTerminal() {
#ifdef QUILLET_WITH_TERMINAL
  if (!TerminalAvailable()) return "no terminal is available";
  const char* term = std::getenv("TERM");
  return "the terminal (TERM=" + EscapedControls(term != nullptr ? term : "") +
         ") cannot show the wizard";
#else
  return "this build has no terminal wizard";
#endif
}

// Runs the wizard for a user: in windows where a desktop is (unless `terminal` asks for the
// terminal), else in the terminal.
int Interactive(const char* program, const std::string* record_file, bool terminal) {
  std::string no_windows;
  if (!terminal) {
    if (const std::optional<int> status = Windowed(program, record_file, no_windows)) {
      return *status;
    }
  }
  if (const std::optional<int> status = InTerminal(record_file)) return *status;
  std::cerr << "quillet: " << (terminal ? "" : no_windows + " and ") << NoTerminal()
            << "; run a session script instead with: quillet --replay FILE\n";
  return kUsageOrReplayError;
}

}  // namespace

int main(int argc, char** argv) {
  SetUpHeap();
  std::set_terminate(EndWithFaultReport);
#ifdef _WIN32
  ConnectParentConsole();
#endif
  if (const std::optional<int> status = TakeMakeFileArgument(argc, argv)) return *status;
  const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
  if (!parsed.ok()) return UsageError(parsed.error);
  const CommandLine& line = parsed.line;
  if (line.help) {
    PrintHelp(std::cout);
    return PrintedStatus();
  }
  if (line.version) {
    std::cout << "Quillet 1.0.1\n";
    return PrintedStatus();
  }
  if (const std::string problem = CombinationProblem(line); !problem.empty()) {
    return UsageError(problem);
  }
  if (!ReadyToRun()) return kUsageOrReplayError;
  // A make file about to be replaced that holds lines Quillet would not write (hand edits) is
  // kept beside it as NAME.bak.
  SetHandEditTest(HoldsLinesQuilletWouldNotWrite);
  if (line.script_from) return PrintScriptFrom(*line.script_from);
  if (line.edit_file && !PrepareEdit(*line.edit_file)) return kUsageOrReplayError;
  if (line.replay_file) return Replay(*line.replay_file, line.check);
  return Interactive(argv[0], line.record_file ? &*line.record_file : nullptr, line.terminal);
}
