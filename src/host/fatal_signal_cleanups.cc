// The registry of cleanups for an ending process: a fixed array of atomic slots, so that adding
// a cleanup and running the cleanups need no lock and no allocation. Each host's handler of the
// ending events runs them.
#include <atomic>
#include <cstddef>

#include "host/fatal_signals.h"

namespace quillet {
namespace {

constexpr std::size_t kSlots = 32;

std::atomic<FatalSignalCleanup> cleanups[kSlots];
static_assert(std::atomic<FatalSignalCleanup>::is_always_lock_free);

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

void RunFatalSignalCleanups() {
  for (std::size_t slot = kSlots; slot-- > 0;) {
    if (FatalSignalCleanup cleanup = cleanups[slot].load()) cleanup();
  }
}

}  // namespace quillet
