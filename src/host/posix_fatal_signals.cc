// The fatal-signal handler: it runs the registered cleanups and ends the process as the signal
// would have.
#include <signal.h>

#include "host/fatal_signals.h"

namespace quillet {

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Runs the cleanups, newest first, then ends the process by the signal's default action: the
// handler was installed with SA_RESETHAND and SA_NODEFER, so the raised signal is not blocked
// and no longer caught.
void EndOnSignal(int signal_number) {
  RunFatalSignalCleanups();
  raise(signal_number);
}

}  // namespace

void InstallFatalSignalHandling() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, nullptr);

  for (int signal_number : kEndingSignals) {
    struct sigaction previous {};
    if (sigaction(signal_number, nullptr, &previous) != 0) continue;
    if (previous.sa_handler == SIG_IGN) continue;  // e.g. started under nohup
    // The other ending signals wait while the cleanups run; this one ends the process.
    struct sigaction ending {};
    ending.sa_handler = EndOnSignal;
    ending.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigemptyset(&ending.sa_mask);
    for (int other : kEndingSignals) {
      if (other != signal_number) sigaddset(&ending.sa_mask, other);
    }
    sigaction(signal_number, &ending, nullptr);
  }
}

}  // namespace quillet
