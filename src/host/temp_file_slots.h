// Paths of temporary files in fixed slots: holding, releasing and removing them take no lock
// and allocate nothing, so that the handler of an ending process (a signal handler, or the
// console control thread on Windows) can remove the files while a write is under way.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>

namespace quillet {

/// The held paths, of the host's character type; one static instance per host.
template <typename Char>
class TempFileSlots {
 public:
  /// Keeps `path` in a free slot; the slot's number, or -1 when none is free or the path is too
  /// long to keep.
  int Hold(const std::basic_string<Char>& path) {
    if (path.size() >= kPathChars) return -1;
    for (std::size_t hold = 0; hold < kSlots; ++hold) {
      int expected = kFree;
      if (!slots_[hold].state.compare_exchange_strong(expected, kFilling)) continue;
      std::char_traits<Char>::copy(slots_[hold].path, path.c_str(), path.size() + 1);
      slots_[hold].state.store(kHeld);
      return static_cast<int>(hold);
    }
    return -1;
  }

  /// Frees a slot; -1 is ignored. A slot the ending handler has taken stays taken: the process
  /// is ending.
  void Release(int hold) {
    if (hold < 0 || static_cast<std::size_t>(hold) >= kSlots) return;
    int expected = kHeld;
    slots_[hold].state.compare_exchange_strong(expected, kFree);
  }

  /// Calls `remove` on every held path, each once; safe in the ending handler when `remove` is.
  template <typename Remove>
  void RemoveAll(Remove remove) {
    for (Slot& slot : slots_) {
      int expected = kHeld;
      if (slot.state.compare_exchange_strong(expected, kRemoving)) remove(slot.path);
    }
  }

 private:
  // A slot's states: free, being filled by its holder, held, taken by the ending handler.
  enum State : int { kFree, kFilling, kHeld, kRemoving };
  static constexpr std::size_t kSlots = 16;
  static constexpr std::size_t kPathChars = 4096;

  struct Slot {
    std::atomic<int> state{kFree};
    Char path[kPathChars];
  };
  Slot slots_[kSlots];
};

}  // namespace quillet
