// Files and directories whose names no ordinary Windows path reaches (devices' names, names that
// end in a point or a blank): made and removed through the form of path that takes every name
// as it is ("\\?\C:\...").
#pragma once

#include <string>
#include <vector>

namespace quillet {

/// Names made below `root` (an existing directory, as an ordinary path), removed again, last
/// made first, when this object goes (so that a TempDir holding it can remove the rest).
class Win32KeptNames {
 public:
  explicit Win32KeptNames(const std::string& root);
  ~Win32KeptNames();
  Win32KeptNames(const Win32KeptNames&) = delete;
  Win32KeptNames& operator=(const Win32KeptNames&) = delete;

  /// Makes the empty file `rel` ("\"-separated below the root); false when the system refuses.
  bool File(const std::wstring& rel);
  /// Makes the directory `rel`; false when the system refuses.
  bool Dir(const std::wstring& rel);

 private:
  std::wstring root_;  // "\\?\" and the root's whole path, ending in "\"
  std::vector<std::pair<std::wstring, bool>> made_;  // each path made, and whether a directory
};

}  // namespace quillet
