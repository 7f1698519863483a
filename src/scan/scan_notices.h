// What the scan layer tells the user while it works, through a listener that the wizard
// connects to the display in use. The scan layer itself knows no display.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quillet {

/// Hears what walks and listings report; every call may come from inside a button's action.
class ScanListener {
 public:
  virtual ~ScanListener() = default;
  /// The paths (relative to the current directory) that one listing or walk left out because
  /// their names cannot stand in a make file; called once per listing, never with no path.
  virtual void LeftOut(const std::vector<std::string>& paths) = 0;
};

/// The listener in use; null while none is set (nothing is reported then).
ScanListener* CurrentScanListener();

/// Makes `listener` the listener in use for the lifetime of this object.
class ScopedScanListener {
 public:
  explicit ScopedScanListener(ScanListener& listener);
  ~ScopedScanListener();
  ScopedScanListener(const ScopedScanListener&) = delete;
  ScopedScanListener& operator=(const ScopedScanListener&) = delete;

 private:
  ScanListener* previous_;
};

}  // namespace quillet
