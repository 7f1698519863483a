// Paths of PATH_MAX bytes and more: reached in steps, with or without a trailing "/", and no
// descriptor left open however deep the walk went.
#include "host/posix_long_path.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "host/posix_tree_read.h"
#include "support/deep_dirs.h"
#include "support/temp_dir.h"

namespace quillet {
namespace {

// The descriptors this process holds open.
int OpenDescriptors() {
  int count = 0;
  if (DIR* dir = opendir("/proc/self/fd")) {
    while (readdir(dir) != nullptr) ++count;
    closedir(dir);
  }
  return count;
}

// 17 levels of 240-byte names: level 17's relative path is PATH_MAX bytes without its
// trailing "/".
class PosixLongPathTest : public ::testing::Test {
 protected:
  PosixLongPathTest() : deep_(tmp_.path(), 17, 240) {
    base_fd_ = open(tmp_.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    deepest_ = Rel(17);
  }
  ~PosixLongPathTest() override { close(base_fd_); }

  std::string Rel(int level) const { return deep_.Rel(level); }
  // The identity of the directory open as `fd`.
  static std::pair<dev_t, ino_t> IdOf(int fd) {
    struct stat st {};
    fstat(fd, &st);
    return {st.st_dev, st.st_ino};
  }

  TempDir tmp_;
  DeepDirs deep_;
  int base_fd_ = -1;
  std::string deepest_;
};

TEST_F(PosixLongPathTest, PathsOfPathMaxBytesAndLongPathsEndingInASlashAreReached) {
  ASSERT_EQ(deepest_.size(), static_cast<std::size_t>(PATH_MAX) + 1);
  const int want_fd = OpenDirAt(base_fd_, Rel(16));
  ASSERT_GE(want_fd, 0);
  const auto level16 = IdOf(want_fd);
  close(want_fd);
  const struct {
    const char* what;
    std::string path;
  } cases[] = {
      {"exactly PATH_MAX bytes", deepest_.substr(0, PATH_MAX)},
      {"longer, ending in /", deepest_},
      {"exactly PATH_MAX bytes ending in /",
       Rel(16) + std::string(PATH_MAX - Rel(16).size() - 1, 'y') + "/"},
  };
  const int parent_fd = OpenDirAt(base_fd_, Rel(16));
  ASSERT_EQ(mkdirat(parent_fd, cases[2].path.substr(Rel(16).size()).c_str(), 0755), 0);
  close(parent_fd);
  for (const auto& c : cases) {
    ASSERT_GE(c.path.size(), static_cast<std::size_t>(PATH_MAX)) << c.what;
    const int fd = OpenDirAt(base_fd_, c.path);
    EXPECT_GE(fd, 0) << c.what << ": " << std::strerror(errno);
    if (fd >= 0) {
      // Below level 16, and not level 16 itself.
      struct stat parent {};
      EXPECT_EQ(fstatat(fd, "..", &parent, 0), 0);
      EXPECT_EQ(std::make_pair(parent.st_dev, parent.st_ino), level16) << c.what;
      close(fd);
    }
    struct stat st {};
    EXPECT_TRUE(StatAt(base_fd_, c.path, st)) << c.what;
    EXPECT_TRUE(S_ISDIR(st.st_mode)) << c.what;
  }
}

// A walk of every level, a name that is gone and a long lookup leave no descriptor open.
TEST_F(PosixLongPathTest, ADeepWalkLeavesNoDescriptorOpen) {
  const int before = OpenDescriptors();
  {
    PosixTreeReader reader(tmp_.path(), "*", {"*.prg"}, 1);
    for (int level = 0; level <= 17; ++level) {
      const WalkRead read = reader.Read(Rel(level));
      EXPECT_EQ(read.dirs.size(), level < 17 ? 1u : 0u) << level;
    }
    EXPECT_TRUE(reader.Read(deepest_ + "gone/").id.empty());
    struct stat st {};
    EXPECT_TRUE(StatAt(base_fd_, deepest_, st));
    EXPECT_FALSE(StatAt(base_fd_, deepest_ + "gone", st));
    const int fd = OpenDirAt(base_fd_, deepest_);
    EXPECT_GE(fd, 0);
    close(fd);
    EXPECT_LT(OpenDirAt(base_fd_, deepest_ + "gone/"), 0);
  }
  EXPECT_EQ(OpenDescriptors(), before);
}

}  // namespace
}  // namespace quillet
