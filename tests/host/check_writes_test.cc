// The host of a check: files and directories the run makes stay in memory, the walk sees the
// directories as made, and each file is set against the one on disk.
#include "host/check_writes.h"

#include <gtest/gtest.h>

#include "support/memory_host.h"

namespace quillet {
namespace {

// Members are built in order, so `disk` exists before `check` wraps it and is destroyed after it.
class CheckWritesTest : public ::testing::Test {
 protected:
  CheckWritesTest() {
    disk.SetCurDir("proj");
    disk.AddFile("\\proj\\main.prg");
    disk.AddDir("\\proj\\src");
  }
  MemoryHost disk;
  CheckWrites check{disk};
};

TEST_F(CheckWritesTest, MadeDirectoriesExistOnlyInTheWalk) {
  EXPECT_EQ(check.MakeDir("obj"), 0);
  EXPECT_EQ(check.MakeDir("src\\out"), 0);
  EXPECT_NE(check.MakeDir("src"), 0);  // there already
  EXPECT_EQ(check.MakeDir("..\\outside"), 0);
  // An empty identity here shows that the disk never received the directory, although MakeDir
  // returned 0.
  EXPECT_EQ(disk.DirIdentity("obj"), "");
  EXPECT_EQ(disk.DirIdentity("src\\out"), "");

  auto reader = check.ReadTree("\\proj\\", "*", {"*.prg"});
  WalkRead top = reader->Read("");
  std::vector<std::string> dirs;
  for (const DirEntry& dir : top.dirs) dirs.push_back(dir.name);
  // The directory on disk comes before the made one; "..\\outside" is missing because it lies
  // outside the walked "\\proj\\".
  EXPECT_EQ(dirs, (std::vector<std::string>{"src", "obj"}));
  ASSERT_EQ(top.files.size(), 1u);
  const WalkRead obj = reader->Read("obj\\");
  EXPECT_EQ(obj.attributes, "D");
  EXPECT_TRUE(obj.dirs.empty() && obj.files.empty());
  const WalkRead src = reader->Read("src\\");
  ASSERT_EQ(src.dirs.size(), 1u);
  // "src" is on disk and "out" only in memory, so one listing has to join both.
  EXPECT_EQ(src.dirs[0].name, "out");
}

TEST_F(CheckWritesTest, FilesAreKeptAndSetAgainstTheDisk) {
  // Goes straight to the disk with the bytes the check is given below, hence the empty diff for
  // "same.bc".
  auto on_disk = disk.CreateFile("same.bc");
  on_disk->Write("a\r\n");
  ASSERT_TRUE(on_disk->Close().ok);
  for (const char* name : {"same.bc", "new.bc"}) {
    auto file = check.CreateFile(name);
    file->Write("a\r\n");
    const FileResult result = file->Close();
    EXPECT_TRUE(result.ok && result.held) << name;
  }
  EXPECT_EQ(disk.FileContent("new.bc"), std::nullopt);
  const std::vector<CheckWrites::Difference> found = check.Compare();
  ASSERT_EQ(found.size(), 2u);
  // Results follow the order of creation, not the alphabet, which would put "new.bc" first.
  EXPECT_EQ(found[0].name, "same.bc");
  EXPECT_EQ(found[0].diff, "");
  EXPECT_EQ(found[1].name, "new.bc");
  EXPECT_NE(found[1].diff.find("\n@@ -0,0 +1 @@\n+a\r\n"), std::string::npos) << found[1].diff;
  // Eleven characters: four for "--- ", six for the name, one for the tab.
  EXPECT_EQ(found[1].diff.substr(0, 11), "--- new.bc\t");
}

}  // namespace
}  // namespace quillet
