// Directory chains whose whole path is longer than PATH_MAX, which path-based calls cannot
// reach: made, filled and removed through directory descriptors.
#pragma once

#include <optional>
#include <string>

namespace quillet {

/// `levels` nested directories below `root` (an existing directory), each named by its level
/// and filled with "x" to `name_length` characters; removed with everything in them when this
/// object goes (so a TempDir holding it can remove the rest).
class DeepDirs {
 public:
  DeepDirs(const std::string& root, int levels, std::size_t name_length);
  ~DeepDirs();
  DeepDirs(const DeepDirs&) = delete;
  DeepDirs& operator=(const DeepDirs&) = delete;

  /// Relative path of level n (1 to levels) below the root, ending with "/"; "" for 0.
  std::string Rel(int level) const;
  /// Writes a small file `name` into level n with the example last-write time; false on failure.
  bool AddFile(int level, const std::string& name) const;
  /// The bytes of file `name` in level n; nullopt when it cannot be read.
  std::optional<std::string> ReadFile(int level, const std::string& name) const;

 private:
  // Opens level n for reading; -1 on failure.
  int OpenLevel(int level) const;

  std::string root_;
  std::string first_;  // name of level 1, removed with everything below it
  std::string rel_all_;
  std::size_t name_length_;
};

/// chdir to `path` of any length, in steps shorter than PATH_MAX; false when a step fails.
bool EnterDir(const std::string& path);

}  // namespace quillet
