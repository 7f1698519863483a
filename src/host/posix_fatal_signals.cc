// The fatal-signal handler and its registry of cleanups: a fixed array of atomic slots, so
// that adding a cleanup and running the cleanups need no lock and no allocation.
#include <signal.h>

#include <atomic>
#include <cstddef>

#include "host/fatal_signals.h"

namespace quillet {

namespace {

constexpr std::size_t kSlots = 32;
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

std::atomic<FatalSignalCleanup> cleanups[kSlots];
static_assert(std::atomic<FatalSignalCleanup>::is_always_lock_free);

// Runs the cleanups, newest first, then ends the process by the signal's default action: the
// handler was installed with SA_RESETHAND and SA_NODEFER, so the raised signal is not blocked
// and no longer caught.
void EndOnSignal(int signal_number) {
  for (std::size_t slot = kSlots; slot-- > 0;) {
    if (FatalSignalCleanup cleanup = cleanups[slot].load()) cleanup();
  }
  raise(signal_number);
}

}  // namespace

bool OnFatalSignal(FatalSignalCleanup cleanup) {
  for (const std::atomic<FatalSignalCleanup>& slot : cleanups) {
    if (slot.load() == cleanup) return true;
  }
  for (std::atomic<FatalSignalCleanup>& slot : cleanups) {
    FatalSignalCleanup empty = nullptr;
    if (slot.compare_exchange_strong(empty, cleanup)) return true;
  }
  return false;
}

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
