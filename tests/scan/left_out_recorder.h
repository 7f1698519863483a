// A scan listener for tests: keeps every report of left-out paths, one entry per report.
#pragma once

#include <string>
#include <vector>

#include "scan/scan_notices.h"

namespace quillet {

class LeftOutRecorder : public ScanListener {
 public:
  LeftOutRecorder() : scoped_(*this) {}
  void LeftOut(const std::vector<std::string>& paths) override { reports.push_back(paths); }

  std::vector<std::vector<std::string>> reports;

 private:
  ScopedScanListener scoped_;
};

}  // namespace quillet
