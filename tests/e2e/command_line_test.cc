// The program's command line: help, version, and the replay of a script that cannot be read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "e2e/session_run.h"
#include "e2e/session_scripts.h"
#include "support/temp_dir.h"

namespace quillet {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// A library make file lib.bc with the options as they come.
const std::string kWritesAMakeFile =
    kToLibraryInitOptions +
    "type 4755 lib\nclick 106\npage WIZARD2\nclick 120\npage 1541\nclick 1548\n";

TEST(CommandLine, HelpAndVersionPrintAndWriteNothing) {
  TempDir tree;
  TempDir scratch;
  for (const char* help : {"--help", "-h"}) {
    const SessionRun run = RunQuillet(tree.path(), scratch.path(), {help});
    EXPECT_EQ(run.status, 0) << help;
    EXPECT_THAT(run.out, StartsWith("Usage: quillet")) << help;
    EXPECT_THAT(run.out, HasSubstr("--replay FILE")) << help;
  }
  const SessionRun version = RunQuillet(tree.path(), scratch.path(), {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_THAT(version.out, StartsWith("Quillet 1."));
  EXPECT_EQ(FilesBelow(tree.path()), std::set<std::string>{});
}

TEST(CommandLine, UnknownArgumentsAndUnreadableScriptsEndWithStatus2) {
  TempDir tree;
  TempDir scratch;
  const SessionRun unknown = RunQuillet(tree.path(), scratch.path(), {"--frobnicate"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_THAT(unknown.err, HasSubstr("Usage: quillet"));
  const SessionRun missing =
      RunQuillet(tree.path(), scratch.path(), {"--replay", tree.path() + "/no.session"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_THAT(missing.err, HasSubstr("no.session"));
  const SessionRun lone = RunQuillet(tree.path(), scratch.path(), {"--replay"});
  EXPECT_EQ(lone.status, 2);
  EXPECT_EQ(FilesBelow(tree.path()), std::set<std::string>{});
}

TEST(CommandLine, WordsAfterTheScriptAreAnUnknownCommandLine) {
  TempDir tree;
  TempDir scratch;
  const std::string script = scratch.WriteFile("s.session", kWritesAMakeFile);
  ASSERT_EQ(RunQuillet(tree.path(), scratch.path(), {"--replay", script}).status, 0);
  ASSERT_EQ(FilesBelow(tree.path()), std::set<std::string>{"lib.bc"});
  TempDir fresh;
  const SessionRun extra = RunQuillet(fresh.path(), scratch.path(), {"--replay", script, "extra"});
  EXPECT_EQ(extra.status, 2);
  EXPECT_THAT(extra.err, HasSubstr("unknown arguments"));
  EXPECT_EQ(FilesBelow(fresh.path()), std::set<std::string>{});
}

}  // namespace
}  // namespace quillet
