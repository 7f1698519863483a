// The tree reader of the POSIX host: the walk's start directory is held open, and every
// directory of the walk is opened relative to it (in steps when its relative directory is
// PATH_MAX bytes or longer), so neither a long start directory nor a deep tree limits the walk.
#pragma once

#include <string>
#include <vector>

#include "host/host.h"
#include "host/posix_dir_read.h"

namespace quillet {

class PosixTreeReader : public TreeReader {
 public:
  /// Opens the start directory `base`; when it cannot be opened, every read gives nothing.
  PosixTreeReader(const std::string& base, std::string dir_pattern,
                  std::vector<std::string> file_patterns);
  ~PosixTreeReader() override;
  PosixTreeReader(const PosixTreeReader&) = delete;
  PosixTreeReader& operator=(const PosixTreeReader&) = delete;

  /// One open, one fstat (the directory's attributes and identity) and the names of `rel`;
  /// a sub-directory that the directory calls one is not looked up.
  WalkRead Read(const std::string& rel) override;

 private:
  int base_fd_;
  WalkDirReader reader_;
};

}  // namespace quillet
