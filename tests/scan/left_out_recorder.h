// A scan listener for tests: keeps every report of left-out paths, one entry per report, each
// path as it is ("old main.prg") or with its reason ("a/root -> /: a link out of the project,
// not followed").
#pragma once

#include <string>
#include <vector>

#include "scan/scan_notices.h"

namespace quillet {

class LeftOutRecorder : public ScanListener {
 public:
  LeftOutRecorder() : scoped_(*this) {}
  void LeftOut(const std::vector<LeftOutPath>& paths) override {
    std::vector<std::string>& report = reports.emplace_back();
    for (const LeftOutPath& left : paths) {
      report.push_back(left.reason.empty() ? left.path : left.path + ": " + left.reason);
    }
  }

  std::vector<std::vector<std::string>> reports;

 private:
  ScopedScanListener scoped_;
};

}  // namespace quillet
