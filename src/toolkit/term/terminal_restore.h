// Gives the terminal back whole when the program is stopped from outside or crashes while a
// page is on the screen: the normal screen instead of the alternate one, the cursor shown,
// mouse and keypad modes off, the line settings the program found. The signal handlers do
// this with async-signal-safe calls only, then hand the signal on to the handler that was in
// place before (which may remove files in flight) or to the default action.
#pragma once

#include <string>

namespace quillet {

/// Notes the terminal's line settings and takes SIGINT, SIGTERM, SIGHUP (unless ignored),
/// SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT. Call before the terminal is taken over.
void InstallTerminalRestore(int tty_fd);
/// From now on a signal writes `reset` (the terminal's own sequences that undo the modes the
/// display turned on) and puts back the line settings.
void ArmTerminalRestore(const std::string& reset);
/// The display has given the terminal back itself: signals take their earlier handlers again.
void RemoveTerminalRestore();

}  // namespace quillet
