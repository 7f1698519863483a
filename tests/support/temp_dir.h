// Scratch directories for tests on the real file system.
#pragma once

#include <string>

namespace quillet {

/// A fresh directory under $TMPDIR (or /tmp), removed with everything in it on destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  /// Absolute path of the directory, without a trailing "/".
  const std::string& path() const { return path_; }
  /// Writes bytes to the file rel (relative to path()), creating missing directories; returns
  /// its absolute path.
  std::string WriteFile(const std::string& rel, const std::string& bytes) const;
  /// Creates directory rel and its missing parents; returns its absolute path.
  std::string MakeDirs(const std::string& rel) const;

 private:
  std::string path_;
};

/// Gives the file at path the last-write time 21 December 2002, 10:11:12 local time (the time
/// of the listing examples); false when the system refuses.
bool SetExampleTime(const std::string& path);
/// SetExampleTime for the file `name` in the directory open as `dir_fd` (or AT_FDCWD).
bool SetExampleTimeAt(int dir_fd, const std::string& name);

/// Makes dir the process's current directory for the lifetime of this object.
class ScopedCwd {
 public:
  explicit ScopedCwd(const std::string& dir);
  ~ScopedCwd();
  ScopedCwd(const ScopedCwd&) = delete;
  ScopedCwd& operator=(const ScopedCwd&) = delete;

 private:
  std::string previous_;
};

}  // namespace quillet
