// The POSIX host on a real scratch directory: listings, attributes, directories, file writing.
#include "host/posix_host.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "support/files.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace quillet {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Drives PosixHost over real files, links and pipes in a scratch directory, then compares what it
// lists and what its writes leave on disk. Listings are reduced to strings by NamesOf, or by
// Described where attributes, size and identity count too, so order is checked along with content.
// A write goes through CreateFile, Write, Prepare and Commit, or ends with Close in one call;
// until it is committed the target keeps its old bytes. Current directory, umask and environment
// belong to the whole process, so tests that change them affect whatever runs beside them.
Names NamesOf(const std::vector<DirEntry>& entries) {
  Names names;
  for (const auto& entry : entries) names.push_back(entry.name);
  return names;
}

class PosixHostTest : public ::testing::Test {
 protected:
  TempDir tmp;
  PosixHost host;
};

TEST_F(PosixHostTest, ListsInCaseFoldedOrderWithoutHiddenNames) {
  tmp.WriteFile("b.PRG", "");
  tmp.WriteFile("a.prg", "");
  tmp.WriteFile("C.prg", "");
  // Fixes the order of punctuation: '.' (0x2e) is below '_' (0x5f), so a.prg comes before a_.prg.
  tmp.WriteFile("a_.prg", "");
  tmp.WriteFile(".hidden.prg", "");
  tmp.WriteFile("README", "");
  tmp.WriteFile("util.c", "");
  tmp.MakeDirs("src");
  tmp.MakeDirs(".git");
  tmp.MakeDirs("my.lib");
  const std::string dir = tmp.path() + "/";
  EXPECT_EQ(NamesOf(host.ListDirectory(dir, {"*.prg"}, false)),
            (Names{"a.prg", "a_.prg", "b.PRG", "C.prg"}));
  // Passing true adds directories, with "." and ".." among them, although .git and .hidden.prg
  // stay out for their leading dot.
  EXPECT_EQ(
      NamesOf(host.Directory(dir + "*", true)),
      (Names{".", "..", "a.prg", "a_.prg", "b.PRG", "C.prg", "my.lib", "README", "src", "util.c"}));
  // "*." wants names without an extension, which drops my.lib but keeps src, and "." and ".." as
  // well.
  EXPECT_EQ(NamesOf(host.Directory(dir + "*.", true)), (Names{".", "..", "README", "src"}));
  EXPECT_EQ(NamesOf(host.Directory(dir + "*.", false)), (Names{"README"}));
  EXPECT_EQ(NamesOf(host.ListDirectory(dir, {"*.prg", "*.C"}, false)),
            (Names{"a.prg", "a_.prg", "b.PRG", "C.prg", "util.c"}));
}

TEST_F(PosixHostTest, RelativeDirectoriesAndMissingOnes) {
  tmp.WriteFile("sub/x.prg", "");
  // Colon and backslash are ordinary characters in a POSIX name. Taking either as a separator
  // would split this directory's name and lose y.prg.
  tmp.WriteFile("odd:na\\me/y.prg", "");
  ScopedCwd cwd(tmp.path());
  EXPECT_EQ(NamesOf(host.Directory("sub/*.prg", false)), (Names{"x.prg"}));
  EXPECT_EQ(NamesOf(host.Directory("odd:na\\me/*.prg", false)), (Names{"y.prg"}));
  EXPECT_EQ(NamesOf(host.Directory("*", true)), (Names{".", "..", "odd:na\\me", "sub"}));
  // Directories are not asked for here, and the top of the scratch directory holds nothing else.
  EXPECT_EQ(NamesOf(host.ListDirectory("", {"*"}, false)), Names{});
  // A missing directory, or a file used as one, gives an empty listing rather than an error.
  EXPECT_TRUE(host.Directory("missing/*", true).empty());
  EXPECT_TRUE(host.Directory("sub/x.prg/*", true).empty());
  // What the root holds differs between machines, so the test looks just for the two names that
  // must be absent there, unlike in other directories.
  const Names at_root = NamesOf(host.Directory("/*", true));
  EXPECT_EQ(std::count(at_root.begin(), at_root.end(), ".."), 0);
  EXPECT_EQ(std::count(at_root.begin(), at_root.end(), "."), 0);
}

TEST_F(PosixHostTest, AttributeLettersForReadOnlyDirectoriesAndLinks) {
  tmp.WriteFile("plain.txt", "");
  chmod(tmp.WriteFile("locked.txt", "").c_str(), 0444);
  tmp.MakeDirs("dir");
  chmod(tmp.MakeDirs("rodir").c_str(), 0555);
  fs::create_directory_symlink("dir", tmp.path() + "/dirlink");
  fs::create_symlink("plain.txt", tmp.path() + "/filelink");
  // The dangling link and the pipe below are made to be left out: neither appears among the
  // expected letters.
  fs::create_symlink("nowhere", tmp.path() + "/dangling");
  mkfifo((tmp.path() + "/pipe").c_str(), 0644);
  std::map<std::string, std::string> letters;
  for (const auto& entry : host.ListDirectory(tmp.path(), {"*"}, true)) {
    letters[entry.name] = entry.attributes;
  }
  // Letters combine in a fixed order, R before D and D before L: a directory of mode 0555 is "RD",
  // a link to a directory "DL". A link to a file has "L" alone.
  EXPECT_EQ(letters, (std::map<std::string, std::string>{{".", "D"},
                                                         {"..", "D"},
                                                         {"dir", "D"},
                                                         {"dirlink", "DL"},
                                                         {"filelink", "L"},
                                                         {"locked.txt", "R"},
                                                         {"plain.txt", ""},
                                                         {"rodir", "RD"}}));
  // With directories off, dirlink goes too, since a link counts as what it leads to.
  EXPECT_EQ(NamesOf(host.ListDirectory(tmp.path(), {"*"}, false)),
            (Names{"filelink", "locked.txt", "plain.txt"}));
}

TEST_F(PosixHostTest, SizesLocalTimesAndDirectoryIdentity) {
  const std::string file = tmp.WriteFile("a.prg", "12345");
  ASSERT_TRUE(SetExampleTime(file));
  tmp.MakeDirs("src");
  // A second way to reach src, for comparing identities below.
  fs::create_directory_symlink("src", tmp.path() + "/again");

  const auto entries = host.ListDirectory(tmp.path(), {"*"}, true);
  ASSERT_EQ(NamesOf(entries), (Names{".", "..", "a.prg", "again", "src"}));
  EXPECT_EQ(entries[2].size, 5u);
  EXPECT_EQ(DateText(entries[2].date), "12/21/02");
  EXPECT_EQ(entries[2].time, "10:11:12");
  EXPECT_EQ(entries[2].id, "");
  // A directory is listed with size 0, whatever size the file system reports for it.
  EXPECT_EQ(entries[4].size, 0u);
  // The "." entry carries the identity of the directory being listed, and a trailing slash in the
  // name makes no difference to DirIdentity.
  EXPECT_EQ(entries[0].id, host.DirIdentity(tmp.path()));
  EXPECT_EQ(entries[4].id, host.DirIdentity(tmp.path() + "/src/"));
  // A link has its target's identity, so one directory reached by two names can be recognized as
  // the same.
  EXPECT_EQ(entries[3].id, entries[4].id);
  EXPECT_NE(entries[0].id, entries[4].id);
  // An empty identity means no directory: a file and a missing name give the same answer.
  EXPECT_EQ(host.DirIdentity(tmp.path() + "/a.prg"), "");
  EXPECT_EQ(host.DirIdentity(tmp.path() + "/missing"), "");
}

// What a test compares of an entry: everything but the date and time.
std::vector<std::string> Described(const std::vector<DirEntry>& entries) {
  std::vector<std::string> out;
  for (const DirEntry& e : entries) {
    // An empty field still keeps its separating space: b.c with two bytes becomes "b.c  2 ".
    out.push_back(e.name + " " + e.attributes + " " + std::to_string(e.size) + " " + e.id);
  }
  return out;
}

TEST_F(PosixHostTest, WalkReadGivesInOnePassWhatTwoListingsGive) {
  tmp.WriteFile("b.c", "12");
  tmp.WriteFile("A.PRG", "1");
  tmp.WriteFile("z.prg", "");
  tmp.WriteFile("notes.txt", "");
  tmp.WriteFile(".hidden.prg", "");
  tmp.MakeDirs("src");
  tmp.MakeDirs("Lib");
  tmp.MakeDirs(".git");
  // Its name fits a file pattern, yet as a directory it must appear among dirs and not among
  // files.
  tmp.MakeDirs("dir.prg");
  chmod(tmp.MakeDirs("rodir").c_str(), 0555);
  fs::create_directory_symlink("src", tmp.path() + "/srclink");
  fs::create_symlink("z.prg", tmp.path() + "/zlink.prg");
  // This link and the pipe below both fit a pattern by name, so their absence from files shows
  // that the kind is checked too.
  fs::create_symlink("nowhere", tmp.path() + "/dangling.prg");
  mkfifo((tmp.path() + "/pipe.c").c_str(), 0644);
  const std::vector<std::string> patterns{"*.prg", "*.c"};

  const WalkRead read = host.ListForWalk(tmp.path(), "*", patterns);
  EXPECT_EQ(NamesOf(read.dirs), (Names{"dir.prg", "Lib", "rodir", "src", "srclink"}));
  // Files come grouped by pattern, in the order the patterns are given, and sorted within a group.
  // That puts b.c last, although by name alone it would follow A.PRG.
  EXPECT_EQ(NamesOf(read.files), (Names{"A.PRG", "z.prg", "zlink.prg", "b.c"}));
  // The qualified call bypasses the override and runs the base class's version on the same host,
  // giving the reference for the single pass.
  const WalkRead twice = host.Host::ListForWalk(tmp.path(), "*", patterns);
  EXPECT_EQ(Described(read.dirs), Described(twice.dirs));
  EXPECT_EQ(Described(read.files), Described(twice.files));

  EXPECT_TRUE(host.ListForWalk(tmp.path(), "*", {}).files.empty());
  // The directory mask filters on its own: "*." removes dir.prg, and without file patterns no
  // files are gathered.
  EXPECT_EQ(NamesOf(host.ListForWalk(tmp.path(), "*.", {}).dirs),
            (Names{"Lib", "rodir", "src", "srclink"}));
  EXPECT_TRUE(host.ListForWalk(tmp.path() + "/missing", "*", patterns).dirs.empty());
}

TEST_F(PosixHostTest, CurrentDirectoryChangesAndMakeDirectory) {
  ScopedCwd cwd(tmp.path());
  EXPECT_EQ(host.CurDrive(), "");
  // CurDir gives the path without its leading slash, hence substr(1); at the root nothing remains
  // and it is empty.
  EXPECT_EQ(host.CurDir(), tmp.path().substr(1));
  EXPECT_EQ(host.MakeDir("obj"), 0);
  EXPECT_NE(host.MakeDir("obj"), 0);
  // The parent "out" does not exist, and MakeDir does not create it on the way.
  EXPECT_NE(host.MakeDir("out/obj"), 0);
  EXPECT_EQ(host.DirChange("obj"), 0);
  EXPECT_EQ(host.CurDir(), tmp.path().substr(1) + "/obj");
  // A failed change must leave the current directory as it was, which the next line confirms.
  EXPECT_NE(host.DirChange("missing"), 0);
  EXPECT_EQ(host.CurDir(), tmp.path().substr(1) + "/obj");
  EXPECT_EQ(host.DirChange(".."), 0);
  EXPECT_EQ(host.CurDir(), tmp.path().substr(1));
  EXPECT_EQ(host.DirChange("/"), 0);
  EXPECT_EQ(host.CurDir(), "");
}

TEST_F(PosixHostTest, OsNameAndEnvironment) {
  EXPECT_NE(host.OsName().find("Linux"), std::string::npos);
  EXPECT_TRUE(host.IsLinux());
  EXPECT_EQ(host.Separator(), "/");
  setenv("QUILLET_TEST_VALUE", "linux", 1);
  EXPECT_EQ(host.GetEnv("QUILLET_TEST_VALUE"), "linux");
  unsetenv("QUILLET_TEST_VALUE");
  // An unset variable reads as an empty string, so callers can't tell it from one set to nothing.
  EXPECT_EQ(host.GetEnv("QUILLET_TEST_VALUE"), "");
}

TEST_F(PosixHostTest, CommittedWriteReplacesTheFileExactly) {
  const std::string target = tmp.WriteFile("proj.bc", "old content");
  // Mode 0640 differs from what a new file gets under the common umask 022, so finding it after
  // the commit shows it was carried over from the old file.
  chmod(target.c_str(), 0640);
  auto file = host.CreateFile(target);
  file->Write("line 1\r\n");
  file->Write("line 2\r\n");
  ASSERT_TRUE(file->Prepare().ok);
  // Prepare has succeeded, but readers of the target still see the old bytes until Commit.
  EXPECT_EQ(ReadFile(target), "old content");
  ASSERT_TRUE(file->Commit().ok);
  EXPECT_EQ(ReadFile(target), "line 1\r\nline 2\r\n");
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(AllNames(tmp.path()), (Names{"proj.bc"}));
}

TEST_F(PosixHostTest, NewFileIsRelativeToTheCurrentDirectoryWithUmaskMode) {
  ScopedCwd cwd(tmp.path());
  // The umask is pinned so the expected mode is known: 0666 without 022 is 0644. The write sits in
  // a lambda so that the old umask is back before ASSERT_TRUE, which leaves the test when it
  // fails.
  const mode_t previous = umask(022);
  const FileResult result = [&] {
    auto file = host.CreateFile("new.bc");
    file->Write("x");
    return file->Close();
  }();
  umask(previous);
  ASSERT_TRUE(result.ok) << result.reason;
  EXPECT_EQ(ReadFile(tmp.path() + "/new.bc"), "x");
  EXPECT_EQ(fs::status(tmp.path() + "/new.bc").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
}

TEST_F(PosixHostTest, UncommittedWritesLeaveTheOldFileAndNoTemporaryFile) {
  const std::string target = tmp.WriteFile("proj.bc", "old");
  {
    auto file = host.CreateFile(target);
    file->Write("new");
    ASSERT_TRUE(file->Prepare().ok);
    // One write is dropped by Discard, the next by letting its object go out of scope after
    // Prepare; both must remove the temporary file.
    file->Discard();
  }
  {
    auto file = host.CreateFile(target);
    file->Write("new");
    ASSERT_TRUE(file->Prepare().ok);
  }
  EXPECT_EQ(ReadFile(target), "old");
  EXPECT_EQ(AllNames(tmp.path()), (Names{"proj.bc"}));
}

TEST_F(PosixHostTest, FailedWritesReportPathAndReason) {
  tmp.MakeDirs("obj");
  struct Case {
    const char* name;
    const char* reason;
  };
  const Case cases[] = {
      {"obj", "Is a directory"},
      {"missing/proj.bc", "No such file or directory"},
  };
  ScopedCwd cwd(tmp.path());
  for (const auto& c : cases) {
    auto file = host.CreateFile(c.name);
    file->Write("x");
    // CreateFile and Write give no result here, so a failure to open the target surfaces at Close.
    // The path comes back as the caller spelled it, not made absolute.
    const FileResult result = file->Close();
    EXPECT_FALSE(result.ok) << c.name;
    EXPECT_EQ(result.path, c.name);
    EXPECT_EQ(result.reason, c.reason);
  }
  EXPECT_EQ(AllNames(tmp.path()), (Names{"obj"}));
}

// In a child process without the superuser's rights, which no permission binds.
TEST_F(PosixHostTest, ReadOnlyDirectoryOrFileKeepsTheOldFile) {
  const std::string target = tmp.WriteFile("ro/proj.bc", "old");
  // Ownership is handed over before the child gives up its rights, since it could not chmod these
  // files otherwise.
  GiveToUnprivileged(tmp.path());
  const auto write_locked = [&] {
    BecomeUnprivileged();
    // The directory is still writable at this point, so a rename over the file would be allowed;
    // the refusal has to come from the file's own mode.
    chmod(target.c_str(), 0444);
    auto locked_file = host.CreateFile(target);
    locked_file->Write("new");
    const FileResult file_result = locked_file->Close();
    chmod(target.c_str(), 0644);
    // Now the reverse: the file may be written, but its directory accepts no new names.
    chmod((tmp.path() + "/ro").c_str(), 0555);
    auto file = host.CreateFile(target);
    file->Write("new");
    const FileResult dir_result = file->Close();
    chmod((tmp.path() + "/ro").c_str(), 0755);
    const bool refused = !file_result.ok && file_result.reason == "Permission denied" &&
                         !dir_result.ok && dir_result.path == target &&
                         dir_result.reason == "Permission denied";
    // The child reports through its exit code, and _exit skips the exit handlers it shares with
    // the parent. The parent then checks the files on disk.
    _exit(refused ? 0 : 1);
  };
  EXPECT_EXIT(write_locked(), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadFile(target), "old");
  EXPECT_EQ(AllNames(tmp.path() + "/ro"), (Names{"proj.bc"}));
}

TEST_F(PosixHostTest, WritingThroughALinkReplacesItsFinalTarget) {
  tmp.WriteFile("real/proj.bc", "old");
  fs::create_symlink("real/proj.bc", tmp.path() + "/hop");
  fs::create_symlink("hop", tmp.path() + "/proj.bc");
  // The target does not exist yet, so this write must create real/later.bc through the link.
  fs::create_symlink("real/later.bc", tmp.path() + "/later.bc");
  for (const char* name : {"proj.bc", "later.bc"}) {
    auto file = host.CreateFile(tmp.path() + "/" + name);
    file->Write("new\r\n");
    ASSERT_TRUE(file->Close().ok) << name;
    // Renaming onto the link's own name would have replaced the link with a regular file and left
    // the real one old.
    EXPECT_TRUE(fs::is_symlink(tmp.path() + "/" + name)) << name;
    EXPECT_EQ(ReadFile(tmp.path() + "/real/" + name), "new\r\n");
  }
  EXPECT_TRUE(fs::is_symlink(tmp.path() + "/hop"));
  EXPECT_EQ(AllNames(tmp.path() + "/real"), (Names{"later.bc", "proj.bc"}));
}

}  // namespace
}  // namespace quillet
