// What the scan layer reports, passed on to the display in use: names left out become a notice,
// the progress of a long walk a progress text until the walk ends.
#pragma once

#include <string>
#include <vector>

#include "scan/scan_notices.h"

namespace quillet {

/// The listener the wizard connects to the scan layer while its pages run.
class DisplayScanListener : public ScanListener {
 public:
  /// The notice LeftOutNotice(paths).
  void LeftOut(const std::vector<LeftOutPath>& paths) override;
  /// The progress text while the walk goes on; the end of it once the walk has finished.
  void Progress(const ScanProgress& progress) override;
  /// The display's StopWanted.
  bool StopWanted() override;
};

/// The progress text of a walk: "Reading the tree: 1234 directories, 56789 files"; the files are
/// left out while none has been read (a walk that only looks for directories).
std::string ProgressText(const ScanProgress& progress);

}  // namespace quillet
