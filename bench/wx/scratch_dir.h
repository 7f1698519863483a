// A scratch directory for one benchmark run: made and entered at once, left and removed
// again at the end, so that runs leave nothing behind.
#pragma once

#include <filesystem>

namespace quillet {

class ScratchDir {
 public:
  /// Makes a new directory under the system's temporary directory and enters it; `ok()`
  /// tells whether that worked.
  ScratchDir();
  /// Returns to the directory the run started in and removes the scratch directory.
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  /// True when the directory was made and entered.
  bool ok() const { return !path_.empty(); }
  /// The scratch directory.
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace quillet
