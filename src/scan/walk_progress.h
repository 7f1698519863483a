// The progress of one walk of the tree, counted as it reads and reported to the scan listener
// once the walk has lasted long enough for the user to wonder whether the program still works.
#pragma once

#include <chrono>
#include <cstddef>

#include "scan/scan_notices.h"

namespace quillet {

/// The clock the walks read; tests swap it for one they move by hand.
using WalkClock = std::chrono::steady_clock::time_point (*)();

/// Makes `clock` the walks' clock for the lifetime of this object.
class ScopedWalkClock {
 public:
  explicit ScopedWalkClock(WalkClock clock);
  ~ScopedWalkClock();
  ScopedWalkClock(const ScopedWalkClock&) = delete;
  ScopedWalkClock& operator=(const ScopedWalkClock&) = delete;

 private:
  WalkClock previous_;
};

/// Counts the directories and files of one walk. Nothing is reported in the walk's first
/// kFirstReport; after that the listener hears the counts every kNextReport, and once more,
/// finished, when this object goes.
class WalkProgress {
 public:
  static constexpr std::chrono::milliseconds kFirstReport{300};
  static constexpr std::chrono::milliseconds kNextReport{100};

  WalkProgress();
  ~WalkProgress();
  WalkProgress(const WalkProgress&) = delete;
  WalkProgress& operator=(const WalkProgress&) = delete;

  /// One more directory read, with `files` files that matched. Cheap: the clock is read only
  /// every few directories, and never without a listener.
  void DirRead(std::size_t files) {
    ++counts_.dirs;
    counts_.files += files;
    if (listener_ != nullptr && counts_.dirs % kDirsPerLook == 0) Look();
  }

 private:
  static constexpr std::size_t kDirsPerLook = 8;

  void Look();

  ScanListener* listener_;
  ScanProgress counts_;
  std::chrono::steady_clock::time_point next_report_;
  bool reported_ = false;
};

}  // namespace quillet
