// A host that counts the walks of the tree and the single directory listings asked of it, to
// see how often a step reads the disk.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/forwarding_host.h"

namespace quillet {

class CountingHost : public ForwardingHost {
 public:
  using ForwardingHost::ForwardingHost;

  std::unique_ptr<TreeReader> ReadTree(
      const std::string& base, const std::string& dir_pattern,
      const std::vector<std::string>& file_patterns) const override {
    ++walks;
    return ForwardingHost::ReadTree(base, dir_pattern, file_patterns);
  }
  std::vector<DirEntry> ListDirectory(const std::string& dir,
                                      const std::vector<std::string>& patterns,
                                      bool directories) const override {
    ++listings;
    return ForwardingHost::ListDirectory(dir, patterns, directories);
  }

  mutable int walks = 0;     // trees walked (TreeReaders made)
  mutable int listings = 0;  // ListDirectory calls
};

}  // namespace quillet
