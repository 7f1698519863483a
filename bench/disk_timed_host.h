// A host that passes every call on to another one and adds up the time that finishing the
// written files takes (writing them out, fsync and rename), so a benchmark can tell the work
// of a writer from the disk's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/forwarding_host.h"

namespace quillet::bench {

class DiskTimedHost : public ForwardingHost {
 public:
  /// Passes every call on to `inner`.
  explicit DiskTimedHost(Host& inner) : ForwardingHost(inner) {}

  /// Milliseconds spent in Prepare, Commit and Discard of the files created so far.
  double DiskMs() const { return disk_ms_; }

  /// The inner host's file, its finishing timed.
  std::unique_ptr<OutFile> CreateFile(const std::string& name) override;

 private:
  double disk_ms_ = 0;
};

}  // namespace quillet::bench
