// `quillet --replay S --check` on fixture trees: it writes nothing and makes no directory, ends
// with 0 when every file it would write is on disk with the same bytes and with 1 and the
// unified diff `diff -u` prints (the file on disk first) otherwise; and a plain replay says
// what became of each file, leaving an identical one untouched.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "e2e/session_cases.h"
#include "e2e/session_run.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace quillet {
namespace {

// An application with XP style: three files, make file proj.bc.
const std::string kXpSession = kToApplicationFiles + kNextToMainFile + kXpStyle + kDone;
const std::vector<std::string> kWritten = {"tmpwinxp.rc", "WindowsXP.Manifest", "proj.bc"};

class CheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const std::string& path : kAppTree) tree.WriteFile(path, "* " + path + "\r\n");
  }
  SessionRun Replay(bool check, const std::function<void()>& before_start = {}) {
    std::ofstream(scratch.path() + "/session", std::ios::binary) << kXpSession;
    std::vector<std::string> args = {"--replay", scratch.path() + "/session"};
    if (check) args.push_back("--check");
    SessionRun run = RunQuillet(tree.path(), scratch.path(), args, "", before_start);
    // The diff keeps the CR LF of the make files' lines.
    run.out = ReadFile(scratch.path() + "/stdout").value_or("");
    return run;
  }
  // What `diff -uN` prints for the file at `old_path` against `bytes`, the second header line
  // (the time of the new file) cut down to its name.
  std::string SystemDiff(const std::string& old_path, const std::string& name,
                         const std::string& bytes) {
    const std::string new_path = scratch.WriteFile("new", bytes);
    const std::string out = scratch.path() + "/diff";
    const int status =
        std::system(("diff -uN '" + old_path + "' '" + new_path + "' > '" + out + "'").c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    std::string diff = ReadFile(out).value_or("");
    diff.replace(4, old_path.size(), name);
    return WithoutNewTime(diff);
  }
  // The diff with the time of its "+++" line taken off (it is the time of the check).
  static std::string WithoutNewTime(std::string diff) {
    const std::size_t plus = diff.find("\n+++ ");
    if (plus == std::string::npos) return diff;
    const std::size_t tab = diff.find('\t', plus);
    diff.erase(tab, diff.find('\n', plus + 1) - tab);
    diff.replace(plus + 5, tab - plus - 5, "NEW");
    return diff;
  }
  TempDir tree;
  TempDir scratch;
};

TEST_F(CheckTest, AFreshTreeGetsTheDiffsOfFilesToBeMadeAndNothingIsWritten) {
  const std::set<std::string> before = FilesBelow(tree.path());
  const SessionRun check = Replay(true);
  EXPECT_EQ(check.status, 1) << check.err;
  EXPECT_EQ(check.err, "");
  EXPECT_EQ(FilesBelow(tree.path()), before);
  EXPECT_FALSE(std::filesystem::exists(tree.path() + "/obj"));

  // The real run makes the same files the diffs show, in the same order.
  const SessionRun run = Replay(false);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Wrote tmpwinxp.rc\nWrote WindowsXP.Manifest\nWrote proj.bc\n");
  std::string expected;
  std::string shown;
  for (const std::string& name : kWritten) {
    const std::string bytes = ReadFile(tree.path() + "/" + name).value_or("");
    expected += SystemDiff(scratch.path() + "/missing", name, bytes);
  }
  // One diff after the other, each with the time of the check on its "+++" line.
  for (std::size_t from = 0; from < check.out.size();) {
    const std::size_t next = check.out.find("\n--- ", from);
    const std::size_t end = next == std::string::npos ? check.out.size() : next + 1;
    shown += WithoutNewTime(check.out.substr(from, end - from));
    from = end;
  }
  EXPECT_EQ(shown, expected);
}

TEST_F(CheckTest, FilesOnDiskWithTheSameBytesPassAndStayUntouched) {
  ASSERT_EQ(Replay(false).status, 0);
  std::vector<struct stat> before(kWritten.size());
  for (std::size_t i = 0; i < kWritten.size(); ++i) {
    const std::string path = tree.path() + "/" + kWritten[i];
    ASSERT_TRUE(SetExampleTime(path));
    stat(path.c_str(), &before[i]);
  }
  const SessionRun check = Replay(true);
  EXPECT_EQ(check.status, 0) << check.err;
  EXPECT_EQ(check.out, "");
  const SessionRun again = Replay(false);
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, "tmpwinxp.rc unchanged\nWindowsXP.Manifest unchanged\nproj.bc unchanged\n");
  for (std::size_t i = 0; i < kWritten.size(); ++i) {
    struct stat after {};
    stat((tree.path() + "/" + kWritten[i]).c_str(), &after);
    EXPECT_EQ(after.st_ino, before[i].st_ino) << kWritten[i];
    EXPECT_EQ(after.st_mtim.tv_sec, before[i].st_mtim.tv_sec) << kWritten[i];
    EXPECT_EQ(after.st_mtim.tv_nsec, before[i].st_mtim.tv_nsec) << kWritten[i];
  }
}

TEST_F(CheckTest, AnEditedFileGetsTheDiffFromTheDiskAndKeepsItsBytes) {
  ASSERT_EQ(Replay(false).status, 0);
  const std::string make_file = tree.path() + "/proj.bc";
  const std::string written = ReadFile(make_file).value_or("");
  // A line changed by hand, and no newline at the end.
  std::string edited = written;
  edited.replace(edited.find("RECURSE = YES"), 13, "RECURSE = NO");
  edited.resize(edited.size() - 2);
  tree.WriteFile("proj.bc", edited);
  const SessionRun check = Replay(true);
  EXPECT_EQ(check.status, 1) << check.err;
  EXPECT_EQ(WithoutNewTime(check.out), SystemDiff(make_file, "proj.bc", written));
  EXPECT_EQ(ReadFile(make_file), edited);
}

TEST_F(CheckTest, ErrorsEndWithStatusTwo) {
  // A file on disk that cannot be read cannot be compared (as nobody: root reads everything).
  ASSERT_EQ(Replay(false).status, 0);
  chmod((tree.path() + "/proj.bc").c_str(), 0);
  GiveToUnprivileged(tree.path());
  GiveToUnprivileged(scratch.path());
  const SessionRun unreadable = Replay(true, BecomeUnprivileged);
  EXPECT_EQ(unreadable.status, 2);
  EXPECT_NE(unreadable.err.find("cannot compare with proj.bc: Permission denied"),
            std::string::npos)
      << unreadable.err;
  // A replay error stops the check as it stops a run.
  const SessionRun stopped =
      RunQuillet(tree.path(), scratch.path(), {"--replay", scratch.path() + "/none", "--check"});
  EXPECT_EQ(stopped.status, 2);
}

}  // namespace
}  // namespace quillet
