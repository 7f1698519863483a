// Held temporary files in fixed static slots: holding, releasing and removing take no lock and
// allocate nothing, so the fatal-signal handler can remove them while a write is under way.
#include "host/posix_temp_files.h"

#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstring>

#include "host/fatal_signals.h"

namespace quillet {

namespace {

// A slot's states: free, being filled by its holder, held, taken by the signal handler.
enum SlotState : int { kFree, kFilling, kHeld, kRemoving };

constexpr std::size_t kSlots = 16;
constexpr std::size_t kPathBytes = 4096;

struct Slot {
  std::atomic<int> state{kFree};
  char path[kPathBytes];
};

Slot slots[kSlots];

}  // namespace

int HoldTempFile(const std::string& path) {
  static const bool registered = OnFatalSignal(RemoveTempFilesInFlight);
  if (!registered || path.size() >= kPathBytes) return -1;
  for (std::size_t hold = 0; hold < kSlots; ++hold) {
    int expected = kFree;
    if (!slots[hold].state.compare_exchange_strong(expected, kFilling)) continue;
    std::memcpy(slots[hold].path, path.c_str(), path.size() + 1);
    slots[hold].state.store(kHeld);
    return static_cast<int>(hold);
  }
  return -1;
}

void ReleaseTempFile(int hold) {
  if (hold < 0 || static_cast<std::size_t>(hold) >= kSlots) return;
  // A slot the handler has taken stays taken: the process is ending.
  int expected = kHeld;
  slots[hold].state.compare_exchange_strong(expected, kFree);
}

void RemoveTempFilesInFlight() {
  for (Slot& slot : slots) {
    int expected = kHeld;
    if (slot.state.compare_exchange_strong(expected, kRemoving)) unlink(slot.path);
  }
}

}  // namespace quillet
