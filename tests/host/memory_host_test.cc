// The in-memory Windows host: listings, directories and file writing by Windows rules.
#include "support/memory_host.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Keeps the listing's order, so comparing the result checks the order as well as the names.
std::vector<std::string> Names(const std::vector<DirEntry>& entries) {
  std::vector<std::string> names;
  for (const auto& entry : entries) names.push_back(entry.name);
  return names;
}

class MemoryHostTest : public ::testing::Test {
 protected:
  // Relative names in the tests resolve against this directory, and its parent "work" shows up in
  // the root listings.
  void SetUp() override { host.SetCurDir("work\\proj"); }
  MemoryHost host;
};

TEST_F(MemoryHostTest, StarDotListsNamesWithoutDotAndTheDotEntries) {
  host.AddDir("src");
  host.AddDir("my.lib");
  host.AddDir(".svn");
  host.AddFile("README");
  host.AddFile("main.prg");
  // Entries come in the order they were added, after the two dot entries. my.lib and main.prg drop
  // out because they have an extension.
  EXPECT_EQ(Names(host.Directory("*.", true)),
            (std::vector<std::string>{".", "..", "src", ".svn", "README"}));
  EXPECT_EQ(Names(host.Directory("*.", false)), (std::vector<std::string>{"README"}));
  EXPECT_EQ(Names(host.Directory("*", false)), (std::vector<std::string>{"README", "main.prg"}));
}

// An H or S among the attributes hides a file or directory even when directories are asked for; R
// and A do not.
TEST_F(MemoryHostTest, HiddenAndSystemEntriesAreNeverListed) {
  host.AddDir(".svn", "HD");
  host.AddDir("sys", "SD");
  host.AddFile("secret.prg", 1, {21, 12, 2002}, "10:11:12", "HA");
  host.AddFile("a.prg", 1, {21, 12, 2002}, "10:11:12", "RA");
  EXPECT_EQ(Names(host.Directory("*", true)), (std::vector<std::string>{".", "..", "a.prg"}));
  // Index 2 is a.prg, because the two dot entries come first.
  EXPECT_EQ(host.Directory("*", true)[2].attributes, "RA");
}

TEST_F(MemoryHostTest, MasksIgnoreCaseAndMatchShortNames) {
  host.AddFile("src\\Main.PRG", 120);
  // The long name x.prgx does not match "*.prg", but its short name X~1.PRG does. y.prgx is added
  // without a short name and stays out.
  host.AddFile("src\\x.prgx", 5, {1, 2, 2003}, "01:02:03", "A", "X~1.PRG");
  host.AddFile("src\\y.prgx");
  host.AddFile("src\\util.c");
  const auto entries = host.Directory("src\\*.prg", false);
  ASSERT_EQ(Names(entries), (std::vector<std::string>{"Main.PRG", "x.prgx"}));
  EXPECT_EQ(entries[0].size, 120u);
  // The date was given as day 1, month 2, and DateText puts the month first.
  EXPECT_EQ(DateText(entries[1].date), "02/01/03");
  EXPECT_EQ(entries[1].time, "01:02:03");
}

TEST_F(MemoryHostTest, ListsSeveralPatternsPatternMajorFromOneDirectory) {
  host.AddFile("b.c");
  host.AddFile("a.prg");
  host.AddFile("c.prg");
  // b.c was added first but comes last: the listing finishes one pattern before it starts the
  // next.
  EXPECT_EQ(Names(host.ListDirectory("", {"*.prg", "*.c"}, false)),
            (std::vector<std::string>{"a.prg", "c.prg", "b.c"}));
}

// C: is the current drive, so "C:\*." lists the same root as "\*". A network path, a missing
// directory and another drive give an empty listing instead of an error.
TEST_F(MemoryHostTest, RootHasNoDotEntriesAndNetworkPathsListNothing) {
  host.AddDir("\\other");
  EXPECT_EQ(Names(host.Directory("\\*", true)), (std::vector<std::string>{"work", "other"}));
  EXPECT_EQ(Names(host.Directory("C:\\*.", true)), (std::vector<std::string>{"work", "other"}));
  EXPECT_TRUE(host.Directory("\\\\server\\share\\*", true).empty());
  EXPECT_TRUE(host.Directory("missing\\*", true).empty());
  EXPECT_TRUE(host.Directory("D:\\*", true).empty());
}

TEST_F(MemoryHostTest, DirectoryIdentityIsUniquePerDirectory) {
  host.AddDir("src");
  // From work\proj the second path leads back to work\proj\src; letter case and the trailing
  // separator make no difference to the identity.
  EXPECT_EQ(host.DirIdentity("src"), host.DirIdentity("..\\PROJ\\Src\\"));
  EXPECT_NE(host.DirIdentity("src"), host.DirIdentity(""));
  EXPECT_EQ(host.DirIdentity("nowhere"), "");
  const auto entries = host.Directory("*", true);
  ASSERT_EQ(Names(entries), (std::vector<std::string>{".", "..", "src"}));
  // The dot entries carry the identities of the directory itself and its parent, so a caller can
  // tell that they lead back to known places.
  EXPECT_EQ(entries[0].id, host.DirIdentity(""));
  EXPECT_EQ(entries[1].id, host.DirIdentity(".."));
  EXPECT_EQ(entries[2].id, host.DirIdentity("src"));
}

TEST_F(MemoryHostTest, CurrentDirectoryChangesAndMakeDirectory) {
  EXPECT_EQ(host.CurDrive(), "C");
  EXPECT_EQ(host.CurDir(), "work\\proj");
  EXPECT_EQ(host.MakeDir("obj"), 0);
  // Making a directory that exists fails, and so does the next call, because only the last part of
  // a path is created and "out" does not exist.
  EXPECT_NE(host.MakeDir("obj"), 0);
  EXPECT_NE(host.MakeDir("out\\obj"), 0);
  EXPECT_EQ(host.DirChange("obj"), 0);
  EXPECT_EQ(host.CurDir(), "work\\proj\\obj");
  EXPECT_EQ(host.DirChange(".."), 0);
  // A failed change leaves the current directory as it was.
  EXPECT_NE(host.DirChange("missing"), 0);
  EXPECT_EQ(host.CurDir(), "work\\proj");
  EXPECT_EQ(host.DirChange("\\"), 0);
  EXPECT_EQ(host.CurDir(), "");
  // Going up from the root succeeds and stays at the root.
  EXPECT_EQ(host.DirChange("..\\.."), 0);
  EXPECT_EQ(host.CurDir(), "");
}

TEST_F(MemoryHostTest, WrittenFilesLandOnCommitAndAreListed) {
  auto file = host.CreateFile("proj.bc");
  file->Write("a\r\n");
  file->Write("b\r\n");
  ASSERT_TRUE(file->Prepare().ok);
  // Prepare can succeed while the file is still absent; its content becomes visible with Commit.
  EXPECT_EQ(host.FileContent("proj.bc"), std::nullopt);
  ASSERT_TRUE(file->Commit().ok);
  EXPECT_EQ(host.FileContent("PROJ.BC"), "a\r\nb\r\n");
  const auto entries = host.Directory("*.bc", false);
  ASSERT_EQ(Names(entries), (std::vector<std::string>{"proj.bc"}));
  // Two writes of three bytes each, a letter and the line end.
  EXPECT_EQ(entries[0].size, 6u);
}

TEST_F(MemoryHostTest, FailedCreateLeavesTheOldContent) {
  auto first = host.CreateFile("proj.bc");
  first->Write("old");
  ASSERT_TRUE(first->Close().ok);
  // The failure set here surfaces only in the result of Close; creating the file object and
  // writing to it still go through.
  host.FailCreate("proj.bc", "Disk full");
  auto second = host.CreateFile("proj.bc");
  second->Write("new");
  const FileResult result = second->Close();
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.path, "proj.bc");
  EXPECT_EQ(result.reason, "Disk full");
  EXPECT_EQ(host.FileContent("proj.bc"), "old");

  auto discarded = host.CreateFile("other.bc");
  discarded->Write("x");
  discarded->Discard();
  EXPECT_EQ(host.FileContent("other.bc"), std::nullopt);
}

TEST_F(MemoryHostTest, WritingFailsWhereWindowsRefusesIt) {
  host.AddDir("obj");
  host.AddFile("locked.bc", 3, {21, 12, 2002}, "10:11:12", "RA");
  // The three names stand for three refusals: a directory has the name, the file is read-only, and
  // the parent directory is missing.
  for (const char* name : {"obj", "locked.bc", "missing\\x.bc"}) {
    const FileResult result = host.CreateFile(name)->Close();
    EXPECT_FALSE(result.ok) << name;
    EXPECT_EQ(result.path, name);
    EXPECT_FALSE(result.reason.empty()) << name;
  }
}

TEST_F(MemoryHostTest, EnvironmentAndOsName) {
  host.SetEnv("VL_ARCHITECTURE", "linux");
  EXPECT_EQ(host.GetEnv("VL_ARCHITECTURE"), "linux");
  // Variable names ignore case, and an unset variable reads as an empty text.
  EXPECT_EQ(host.GetEnv("vl_architecture"), "linux");
  EXPECT_EQ(host.GetEnv("UNSET"), "");
  EXPECT_EQ(host.OsName(), "Windows XP 5.1");
  EXPECT_FALSE(host.IsLinux());
  EXPECT_EQ(host.Separator(), "\\");
  // The system's name decides both IsLinux and the separator, so changing it switches the two
  // together.
  host.SetOsName("Linux 2.6");
  EXPECT_TRUE(host.IsLinux());
  EXPECT_EQ(host.Separator(), "/");
}

}  // namespace
}  // namespace quillet
