// Mount points below a directory, as /proc/self/mountinfo names them: only those strictly
// below it count, a name that merely begins like it does not, and escaped blanks are read.
#include "host/posix_mounts.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"

namespace quillet {
namespace {

constexpr const char* kMountInfo =
    "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
    "23 22 0:5 / /proc rw,nosuid shared:2 - proc proc rw\n"
    "40 22 0:40 / /work/proj/build rw - tmpfs tmpfs rw\n"
    "41 22 0:41 / /work/my\\040docs/sub rw - tmpfs tmpfs rw\n"
    "42 22 0:42 / /home/projects rw - tmpfs tmpfs rw";

TEST(PosixMountsTest, OnlyMountPointsStrictlyBelowTheDirectoryCount) {
  struct Case {
    const char* dir;
    bool below;
  };
  for (const Case& c :
       {Case{"/work/proj", true}, Case{"/work", true}, Case{"/", true},
        Case{"/work/proj/build", false}, Case{"/work/pro", false}, Case{"/work/my docs", true},
        Case{"/work/my", false}, Case{"/home/project", false}, Case{"/home/projects", false},
        Case{"/srv", false}}) {
    EXPECT_EQ(MountedBelow(kMountInfo, c.dir), c.below) << c.dir;
  }
  EXPECT_FALSE(MountedBelow("", "/work"));
  EXPECT_FALSE(MountedBelow("short line\n", "/"));
}

// This process's own table: the root always has mount points below it (/proc at least), a
// fresh directory none; a directory that is not there cannot be told.
TEST(PosixMountsTest, TheProcessTableIsRead) {
  TempDir dir;
  EXPECT_FALSE(NothingMountedBelow("/"));
  EXPECT_TRUE(NothingMountedBelow(dir.path()));
  EXPECT_FALSE(NothingMountedBelow(dir.path() + "/gone"));
}

}  // namespace
}  // namespace quillet
