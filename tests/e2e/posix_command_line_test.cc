// The program's command line where only a POSIX system can set the scene: scripts that are
// devices or too large, standard output that cannot be written, an address-space limit.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <set>
#include <string>

#include "e2e/session_run.h"
#include "support/temp_dir.h"
#include "toolkit/script/script_file.h"

namespace quillet {
namespace {

using ::testing::HasSubstr;

TEST(CommandLine, ScriptsThatAreNoFilesOrTooLargeAreNotRead) {
  TempDir tree;
  TempDir scratch;
  struct Case {
    std::string script;
    std::string report;
  };
  const Case cases[] = {
      {tree.path(), "cannot read the session script " + tree.path() + ": Is a directory\n"},
      {"/dev/zero", "the session script /dev/zero is larger than 64 MB; it is not read\n"},
      {scratch.WriteFile("big.session", std::string(kMaxScriptBytes + 1, '\n')),
       "big.session is larger than 64 MB"},
      // The name is shown with its control characters escaped.
      {scratch.path() + "/no\x1b[2J.session",
       "cannot read the session script " + scratch.path() +
           "/no\\x1B[2J.session: No such file or directory\n"},
  };
  for (const Case& c : cases) {
    const SessionRun run = RunQuillet(tree.path(), scratch.path(), {"--replay", c.script});
    EXPECT_EQ(run.status, 2) << c.script;
    EXPECT_THAT(run.err, HasSubstr(c.report)) << c.script;
  }
  EXPECT_EQ(FilesBelow(tree.path()), std::set<std::string>{});
}

TEST(CommandLine, UsageThatCannotBeWrittenIsStatus2) {
  TempDir tree;
  TempDir scratch;
  for (const char* word : {"--help", "--version"}) {
    const SessionRun run = RunQuillet(tree.path(), scratch.path(), {word}, "", [] {
      const int full = open("/dev/full", O_WRONLY);
      if (full < 0 || dup2(full, STDOUT_FILENO) < 0) _exit(126);
    });
    EXPECT_EQ(run.status, 2) << word;
    EXPECT_THAT(run.err, HasSubstr("cannot write to standard output")) << word;
  }
}

// Out of memory while a script is read (here a script of 60 MB under an address space of 32 MB)
// ends with the fault report and status 3, not with an abort. The bound leaves room for the
// program itself but not for the script.
TEST(CommandLine, OutOfMemoryEndsWithTheFaultReport) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer needs more address space than the bound allows";
#else
  TempDir tree;
  TempDir scratch;
  std::string script;
  for (int i = 0; i < 15'000'000; ++i) script += "esc\n";
  const std::string path = scratch.WriteFile("big.session", script);
  script.clear();
  const SessionRun run = RunQuillet(tree.path(), scratch.path(), {"--replay", path}, "", [] {
    const rlimit limit{32 << 20, 32 << 20};
    if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
  });
  EXPECT_EQ(run.status, 3) << run.err;
  EXPECT_THAT(run.err, HasSubstr("quillet: unexpected fault: std::bad_alloc"));
  EXPECT_EQ(FilesBelow(tree.path()), std::set<std::string>{});
#endif
}

}  // namespace
}  // namespace quillet
