// A host that holds back every file until the run has succeeded: it forwards everything to
// another host, but a file closed through it is only prepared (all its bytes in a temporary
// file beside the target) and waits; CommitAll() then puts the waiting files in place,
// DiscardAll() drops them. A failure to prepare is still reported when the file is closed; a
// file that waits reports itself as held.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/forwarding_host.h"

namespace quillet {

class DeferredWrites : public ForwardingHost {
 public:
  /// Forwards to `inner`, which must outlive this host.
  explicit DeferredWrites(Host& inner);
  /// Drops the files still waiting.
  ~DeferredWrites() override;

  /// Commits the waiting files in the order they were closed; the result of each, in that order.
  std::vector<FileResult> CommitAll();
  /// Drops every waiting file; no target is touched.
  void DiscardAll();
  /// Number of files prepared and waiting.
  std::size_t Pending() const { return pending_.size(); }

  /// A file of the inner host whose commit waits for CommitAll().
  std::unique_ptr<OutFile> CreateFile(const std::string& name) override;

 private:
  friend class DeferredFile;
  std::vector<std::unique_ptr<OutFile>> pending_;
};

}  // namespace quillet
