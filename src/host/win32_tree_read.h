// The tree reader of the Win32 host: every directory of a walk is read by a path that starts
// with the start directory's whole path in the form that no length limits ("\\?\C:\...",
// "\\?\UNC\server\share\..."), so neither a long start directory nor a deep tree stops the
// walk. A directory's attributes and identity come from one handle on it, its entries from one
// FindFirstFile pass; a sub-directory is not opened for its parent's read.
#pragma once

#include <string>
#include <vector>

#include "host/host.h"

namespace quillet {

class Win32TreeReader : public TreeReader {
 public:
  /// A reader of the tree below `base` (a path as the walk's base path names it).
  Win32TreeReader(const std::string& base, std::string dir_pattern,
                  std::vector<std::string> file_patterns);

  /// One handle (attributes and identity) and one enumeration pass of directory `rel`.
  WalkRead Read(const std::string& rel) override;

 private:
  std::wstring base_;  // the start directory's whole path, long form, ending in "\"
  std::string dir_pattern_;
  std::vector<std::string> file_patterns_;
};

}  // namespace quillet
