// What the scan layer tells the user while it works, through a listener that the wizard
// connects to the display in use. The scan layer itself knows no display.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quillet {

/// A path (relative to the current directory) that a listing or walk left out, and why: an
/// empty reason for a name that cannot stand in a make file, else a few words that say why
/// ("a link out of the project, not followed").
struct LeftOutPath {
  std::string path;
  std::string reason;
  bool operator==(const LeftOutPath&) const = default;
};

/// How far one walk of the tree has got.
struct ScanProgress {
  std::size_t dirs = 0;   // directories read so far
  std::size_t files = 0;  // files read so far that matched the walk's patterns
  bool finished = false;  // the walk has ended: this is its last report
};

/// Hears what walks and listings report; every call may come from inside a button's action.
class ScanListener {
 public:
  virtual ~ScanListener() = default;
  /// The paths that one listing or walk left out, with their reasons; called once per listing,
  /// never with no path.
  virtual void LeftOut(const std::vector<LeftOutPath>& paths) = 0;
  /// How far a walk that has lasted a while has got: reports follow each other a fraction of a
  /// second apart, and a walk that sent any ends with one whose `finished` is set. A walk that
  /// ends quickly sends none. Hears nothing unless overridden.
  virtual void Progress(const ScanProgress& progress) { (void)progress; }
  /// Asked a few times a second while a walk runs: true once the user wants the step at work
  /// stopped (Esc, Ctrl-C), and from then on until the display has taken the stop. A walk then
  /// ends at once with what it has read, and nothing is reported of it. False unless overridden.
  virtual bool StopWanted() { return false; }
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
