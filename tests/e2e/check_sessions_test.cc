// `--check` on every host: a fresh tree would get its files (status 1, a diff for each, nothing
// written, no object directory made); once a replay has written them, the check passes
// (status 0, nothing printed), and a replay that changes nothing says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "e2e/session_cases.h"
#include "e2e/session_run.h"
#include "support/temp_dir.h"

namespace quillet {
namespace {

TEST(CheckSessionTest, ChecksWithoutWritingAndPassesOnceWritten) {
  TempDir tree;
  TempDir scratch;
  for (const std::string& path : kAppTree) tree.WriteFile(path, "* " + path + "\r\n");
  const std::string script = scratch.path() + "/session";
  std::ofstream(script, std::ios::binary)
      << kToApplicationFiles + kNextToMainFile + kXpStyle + kDone;
  const std::set<std::string> before = FilesBelow(tree.path());

  const SessionRun fresh = RunQuillet(tree.path(), scratch.path(), {"--replay", script, "--check"});
  EXPECT_EQ(fresh.status, 1) << fresh.err;
  for (const char* name : {"tmpwinxp.rc", "WindowsXP.Manifest", "proj.bc"}) {
    EXPECT_NE(fresh.out.find(std::string("--- ") + name + "\t"), std::string::npos) << name;
  }
  EXPECT_NE(fresh.out.find("@@ -0,0 +1 @@\n+1 24 \"WindowsXP.Manifest\"\n"), std::string::npos)
      << fresh.out;
  EXPECT_EQ(FilesBelow(tree.path()), before);
  EXPECT_FALSE(std::filesystem::exists(tree.path() + "/obj"));

  const SessionRun written = RunQuillet(tree.path(), scratch.path(), {"--replay", script});
  EXPECT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(written.out, "Wrote tmpwinxp.rc\nWrote WindowsXP.Manifest\nWrote proj.bc\n");
  const SessionRun passed =
      RunQuillet(tree.path(), scratch.path(), {"--replay", script, "--check"});
  EXPECT_EQ(passed.status, 0) << passed.err;
  EXPECT_EQ(passed.out, "");
  const SessionRun again = RunQuillet(tree.path(), scratch.path(), {"--replay", script});
  EXPECT_EQ(again.out, "tmpwinxp.rc unchanged\nWindowsXP.Manifest unchanged\nproj.bc unchanged\n");

  // --check alone has nothing to check.
  const SessionRun alone = RunQuillet(tree.path(), scratch.path(), {"--check"});
  EXPECT_EQ(alone.status, 2);
  EXPECT_NE(alone.err.find("--check needs --replay FILE"), std::string::npos) << alone.err;
}

}  // namespace
}  // namespace quillet
