// What happens when the process is told to end (SIGINT, SIGTERM, SIGHUP): every cleanup that a
// part of the program registered here runs, newest first, and then the process ends as the
// signal would have ended it (the default action, so a parent sees "killed by SIGINT").
//
// A cleanup runs inside a signal handler: it may only make async-signal-safe calls (unlink,
// write, tcsetattr ...), touch no heap and take no lock. Register it once, at start-up or on
// first use; it stays for the life of the process. The temporary files of writes in flight
// (host/temp_files.h) and a terminal that must be restored are the cleanups of this program.
#pragma once

namespace quillet {

/// A cleanup run on a fatal signal; it must be async-signal-safe.
using FatalSignalCleanup = void (*)();

/// Adds a cleanup to run on SIGINT, SIGTERM and SIGHUP; false when the registry is full (it
/// holds a few dozen). Adding the same cleanup twice runs it once.
bool OnFatalSignal(FatalSignalCleanup cleanup);

/// Runs the registered cleanups, newest first: the host's handler of an ending process calls it.
void RunFatalSignalCleanups();

/// Installs the handler of SIGINT, SIGTERM and SIGHUP (a signal the process was started with
/// ignored stays ignored) and ignores SIGXFSZ, so that a write beyond the file-size limit fails
/// with EFBIG and is reported instead of killing the process. Call once, before any page opens.
void InstallFatalSignalHandling();

}  // namespace quillet
