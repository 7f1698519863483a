// What a write on the POSIX host does to the files beside it: a file that holds the same bytes
// stays as it is, a replaced file can be kept as NAME.bak, and temporary files that killed runs
// left are removed; and what the host tells of the file a name reaches.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "host/file_chunks.h"
#include "host/posix_host.h"
#include "support/chunk_cases.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace quillet {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

struct stat StatOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  return st;
}

// The id of a process that has ended.
pid_t EndedProcess() {
  const pid_t pid = fork();
  if (pid == 0) _exit(0);
  waitpid(pid, nullptr, 0);
  return pid;
}

// Keeps every file a write replaces.
bool KeepAny(std::string_view) {
  return true;
}

class PosixOutFileTest : public ::testing::Test {
 protected:
  FileResult Write(const std::string& name, const std::string& bytes, bool keep = false) {
    auto file = host.CreateFile(tmp.path() + "/" + name);
    if (keep) file->KeepReplacedCopy(KeepAny);
    file->Write(bytes);
    return file->Close();
  }
  TempDir tmp;
  PosixHost host;
};

TEST_F(PosixOutFileTest, SameBytesLeaveTheFileAsItIs) {
  const std::string target = tmp.WriteFile("proj.bc", "same\r\n");
  ASSERT_TRUE(SetExampleTime(target));
  const struct stat before = StatOf(target);
  for (const bool keep : {false, true}) {
    const FileResult result = Write("proj.bc", "same\r\n", keep);
    EXPECT_TRUE(result.ok && result.unchanged) << result.reason;
    EXPECT_TRUE(result.backup.empty());
    const struct stat after = StatOf(target);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(AllNames(tmp.path()), (Names{"proj.bc"}));
  }
  // One byte more, or one less, is a change.
  for (const char* bytes : {"same\r\n\r\n", "same\r"}) {
    const FileResult result = Write("proj.bc", bytes);
    EXPECT_TRUE(result.ok && !result.unchanged);
    EXPECT_EQ(ReadFile(target), bytes);
  }
}

// The commit compares the bytes a chunk at a time: a difference at either end or on either side
// of a chunk's end, and a file longer or shorter by a byte, are found; only then is the test of
// a copy asked, with the file's bytes.
TEST_F(PosixOutFileTest, TheCommitFindsEveryDifferenceAtAndAroundTheChunkSize) {
  const std::string ours(2 * kFileChunkBytes + 1, 'q');
  ExpectEveryDifferenceReplaced(host, tmp, "proj.bc", ours);
  ExpectSameBytesLeftInPlace(host, tmp, "proj.bc", ours);
}

TEST_F(PosixOutFileTest, TheCommitDecidesOnTheFileAsItIsThen) {
  ExpectCommitDecidesOnTheFileAsItIsThen(host, tmp, "proj.bc");
}

TEST_F(PosixOutFileTest, AReplacedFileIsKeptAsBakWhenAskedFor) {
  tmp.WriteFile("proj.bc", "edited\r\n");
  tmp.WriteFile("proj.bc.bak", "older\r\n");
  const FileResult result = Write("proj.bc", "new\r\n", true);
  ASSERT_TRUE(result.ok) << result.reason;
  EXPECT_EQ(result.backup, tmp.path() + "/proj.bc.bak");
  EXPECT_EQ(ReadFile(tmp.path() + "/proj.bc"), "new\r\n");
  EXPECT_EQ(ReadFile(tmp.path() + "/proj.bc.bak"), "edited\r\n");
  // A new file replaces nothing, so nothing is kept.
  const FileResult fresh = Write("new.bc", "new\r\n", true);
  EXPECT_TRUE(fresh.ok && fresh.backup.empty());
  EXPECT_EQ(AllNames(tmp.path()), (Names{"new.bc", "proj.bc", "proj.bc.bak"}));
}

TEST_F(PosixOutFileTest, ABackupThatCannotBeMadeLeavesEveryFileAsItWas) {
  const std::string target = tmp.WriteFile("proj.bc", "edited\r\n");
  // NAME.bak is a directory that holds a file: the old file cannot take its place.
  tmp.WriteFile("proj.bc.bak/keep", "kept");
  const FileResult result = Write("proj.bc", "new\r\n", true);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.reason, "Is a directory");
  EXPECT_EQ(ReadFile(target), "edited\r\n");
  EXPECT_EQ(ReadFile(tmp.path() + "/proj.bc.bak/keep"), "kept");
  EXPECT_EQ(AllNames(tmp.path()), (Names{"proj.bc", "proj.bc.bak"}));
}

TEST_F(PosixOutFileTest, AWriteRemovesWhatKilledRunsLeftForItsTargetOnly) {
  tmp.WriteFile("proj.bc", "old");
  const std::string ended = std::to_string(EndedProcess());
  const std::string running = std::to_string(getppid());
  const Names left = {
      ".proj.bc.tmp" + ended + "-3",    // a killed run's: removed
      ".proj.bc.tmp" + running + "-1",  // a running process's: kept
      ".other.bc.tmp" + ended + "-1",   // another target's: kept
      ".proj.bc.tmp" + ended + "-x",    // not of the pattern: kept
      ".proj.bc.tmp" + ended,           // not of the pattern: kept
  };
  for (const std::string& name : left) tmp.WriteFile(name, "left");
  ASSERT_TRUE(Write("proj.bc", "new").ok);
  Names expected(left.begin() + 1, left.end());
  expected.push_back("proj.bc");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(AllNames(tmp.path()), expected);
}

// A temporary file's name carries the start of its target's name only, so that a target whose
// name is as long as the file system allows is still written, and what a killed run left for
// it is found by that start.
TEST_F(PosixOutFileTest, ATargetOfALongNameIsWrittenAndItsLeftTempFilesRemoved) {
  const std::string name = std::string(246, 'n') + ".bc";
  tmp.WriteFile("." + name.substr(0, 64) + ".tmp" + std::to_string(EndedProcess()) + "-2", "left");
  const FileResult result = Write(name, "new\r\n");
  EXPECT_TRUE(result.ok) << result.reason;
  EXPECT_EQ(ReadFile(tmp.path() + "/" + name), "new\r\n");
  EXPECT_EQ(AllNames(tmp.path()), Names{name});
}

TEST_F(PosixOutFileTest, TheHostTellsWhichFileANameReaches) {
  const std::string real = tmp.WriteFile("src/main.prg", "* main\r\n");
  fs::create_symlink("src/main.prg", tmp.path() + "/mk.bc");
  fs::create_hard_link(real, tmp.path() + "/copy.bc");
  EXPECT_EQ(host.ReachedName(tmp.path() + "/mk.bc"), tmp.path() + "/src/main.prg");
  EXPECT_EQ(host.ReachedName(tmp.path() + "/none.bc"), tmp.path() + "/none.bc");
  const std::string id = host.FileIdentity(real);
  EXPECT_FALSE(id.empty());
  EXPECT_EQ(host.FileIdentity(tmp.path() + "/mk.bc"), id);
  EXPECT_EQ(host.FileIdentity(tmp.path() + "/copy.bc"), id);
  EXPECT_EQ(host.FileIdentity(tmp.path() + "/none.bc"), "");
  const FileBytes read = host.ReadWholeFile(tmp.path() + "/mk.bc");
  EXPECT_EQ(read.status, FileBytes::Status::kRead);
  EXPECT_EQ(read.bytes, "* main\r\n");
  EXPECT_EQ(read.mtime_seconds, StatOf(real).st_mtim.tv_sec);
  EXPECT_EQ(host.ReadWholeFile(tmp.path() + "/none.bc").status, FileBytes::Status::kMissing);
  EXPECT_EQ(host.ReadWholeFile(tmp.path() + "/src").status, FileBytes::Status::kUnreadable);
  // A FIFO is refused at once rather than waited on, a device rather than read without end.
  ASSERT_EQ(mkfifo((tmp.path() + "/fifo").c_str(), 0644), 0);
  EXPECT_EQ(host.ReadWholeFile(tmp.path() + "/fifo").status, FileBytes::Status::kUnreadable);
  EXPECT_EQ(host.ReadWholeFile("/dev/zero").status, FileBytes::Status::kUnreadable);
}

}  // namespace
}  // namespace quillet
