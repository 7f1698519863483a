// The notice that tells the user which paths a listing left out because their names cannot
// stand in a make file, and the listener that shows it on the display in use.
#pragma once

#include <string>
#include <vector>

#include "scan/scan_notices.h"

namespace quillet {

/// The notice's text: one line that says why, then one line per path, control characters
/// shown escaped.
std::string LeftOutNotice(const std::vector<std::string>& paths);

/// Shows every report of the scan layer on the current display, as a notice.
class DisplayScanListener : public ScanListener {
 public:
  /// Shows LeftOutNotice(paths) through CurrentDisplay().ShowNotice.
  void LeftOut(const std::vector<std::string>& paths) override;
};

}  // namespace quillet
