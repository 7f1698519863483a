// Held temporary files in fixed static slots: holding, releasing and removing take no lock and
// allocate nothing, so the control handler's thread can remove them while a write is under way.
// The files are opened with FILE_SHARE_DELETE, so the removal succeeds while one is open.
#include "host/win32_temp_files.h"

#include <atomic>
#include <cstddef>
#include <cwchar>

#include "host/fatal_signals.h"
#include "host/win32_api.h"

namespace quillet {
namespace {

// A slot's states: free, being filled by its holder, held, taken by the control handler.
enum SlotState : int { kFree, kFilling, kHeld, kRemoving };

constexpr std::size_t kSlots = 16;
constexpr std::size_t kPathChars = 4096;

struct Slot {
  std::atomic<int> state{kFree};
  wchar_t path[kPathChars];
};

Slot slots[kSlots];

void RemoveTempFilesInFlight() {
  for (Slot& slot : slots) {
    int expected = kHeld;
    if (slot.state.compare_exchange_strong(expected, kRemoving)) DeleteFileW(slot.path);
  }
}

}  // namespace

int HoldTempFile(const std::wstring& path) {
  static const bool registered = OnFatalSignal(RemoveTempFilesInFlight);
  if (!registered || path.size() >= kPathChars) return -1;
  for (std::size_t hold = 0; hold < kSlots; ++hold) {
    int expected = kFree;
    if (!slots[hold].state.compare_exchange_strong(expected, kFilling)) continue;
    std::wmemcpy(slots[hold].path, path.c_str(), path.size() + 1);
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

}  // namespace quillet
