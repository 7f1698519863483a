// The program's command line: help, version, the errors of a command line that cannot be
// used, and the replay of a script that cannot be read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/session_run.h"
#include "e2e/session_scripts.h"
#include "support/temp_dir.h"

namespace quillet {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// A library make file lib.bc with the options as they come.
const std::string kWritesAMakeFile =
    kToLibraryInitOptions +
    "type 4755 lib\nclick 106\npage WIZARD2\nclick 120\npage 1541\nclick 1548\n";

// The script given here would write lib.bc if it were replayed, so a tree that is still empty at
// the end shows that --help stopped the replay before it began.
TEST(CommandLine, HelpAndVersionPrintAndWriteNothing) {
  TempDir tree;
  TempDir scratch;
  // The script goes into `scratch`, not `tree`, so that FilesBelow(tree) shows only what the
  // program itself wrote.
  const std::string script = scratch.WriteFile("s.session", kWritesAMakeFile);
  // The help wins over every other option, a replay's included.
  const std::vector<std::vector<std::string>> help_lines = {
      {"--help"}, {"-h"}, {"--replay", script, "--help"}};
  for (const std::vector<std::string>& args : help_lines) {
    const SessionRun run = RunQuillet(tree.path(), scratch.path(), args);
    EXPECT_EQ(run.status, 0) << args[0];
    EXPECT_EQ(run.err, "") << args[0];
    EXPECT_THAT(run.out, StartsWith("Usage: quillet")) << args[0];
    EXPECT_THAT(run.out, HasSubstr("--replay FILE")) << args[0];
  }
  const SessionRun version = RunQuillet(tree.path(), scratch.path(), {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_THAT(version.out, StartsWith("Quillet 1."));
  // All four runs share one tree, so a file left by any of them shows up here.
  EXPECT_EQ(FilesBelow(tree.path()), std::set<std::string>{});
}

TEST(CommandLine, HelpFitsEightyColumnsAndOffersWhatTheBuildCanDo) {
  TempDir tree;
  TempDir scratch;
  const SessionRun run = RunQuillet(tree.path(), scratch.path(), {"--help"});
  // An assertion that stops the test: without a successful run there is no help text for the line
  // checks below to judge.
  ASSERT_EQ(run.status, 0);
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    // size() counts bytes, which equals columns only for plain ASCII without tabs; a tab is one
    // byte but can fill up to eight columns, hence the check that follows.
    EXPECT_LE(line.size(), 80u) << line;
    EXPECT_EQ(line.find('\t'), std::string::npos) << line;
  }
#ifdef QUILLET_WITH_TERMINAL
  EXPECT_THAT(run.out, HasSubstr("  --terminal "));
#else
  // The pattern has no blanks around it, so even a passing mention of the option fails in a build
  // without it.
  EXPECT_THAT(run.out, Not(HasSubstr("--terminal")));
#endif
}

TEST(CommandLine, ACommandLineThatCannotBeUsedIsNamedWithStatus2) {
  TempDir tree;
  TempDir scratch;
  const std::string script = scratch.WriteFile("s.session", kWritesAMakeFile);
  struct Case {
    std::vector<std::string> args;
    // The text between "quillet: " and the line break, compared whole.
    std::string problem;
  };
  // A following option is not taken as a value: --replay before --version still lacks its FILE.
  // The row with \x1b passes one raw escape byte and expects it back as the four characters \x1B.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--bogus=1"}, "unknown option '--bogus'"},
      {{"-x"}, "unknown option '-x'"},
      // Options are named whole.
      {{"--rep", script}, "unknown option '--rep'"},
      {{"--\x1b[2J"}, "unknown option '--\\x1B[2J'"},
      {{"--replay"}, "--replay needs a FILE"},
      {{"--replay="}, "--replay needs a FILE"},
      {{"--replay", "--version"}, "--replay needs a FILE"},
      {{"--record"}, "--record needs a FILE"},
      {{"--version=2"}, "--version takes no value"},
      {{"--replay", script, "--replay", script}, "--replay is given twice"},
      {{"--replay", script, "extra"}, "unexpected argument 'extra'"},
      {{"--replay", script, "--record", "r.session"}, "--replay cannot be used with --record"},
#ifdef QUILLET_WITH_TERMINAL
      {{"--terminal", "--replay", script}, "--replay cannot be used with --terminal"},
#else
      {{"--terminal"}, "unknown option '--terminal'"},
#endif
  };
  for (const Case& c : cases) {
    const SessionRun run = RunQuillet(tree.path(), scratch.path(), c.args);
    EXPECT_EQ(run.status, 2) << c.problem;
    EXPECT_EQ(run.err, "quillet: " + c.problem + "\nTry 'quillet --help'.\n");
    EXPECT_EQ(run.out, "") << c.problem;
  }
  // Several rows name a script that could be replayed, so this also shows that the whole command
  // line is checked before a replay writes anything.
  EXPECT_EQ(FilesBelow(tree.path()), std::set<std::string>{});
}

TEST(CommandLine, AScriptThatCannotBeReadGetsTheSystemsReason) {
  TempDir tree;
  TempDir scratch;
  const std::string missing = tree.path() + "/no.session";
  const SessionRun run = RunQuillet(tree.path(), scratch.path(), {"--replay", missing});
  EXPECT_EQ(run.status, 2);
  // The path comes back as given, followed by the system's text for a missing file; unlike the
  // errors above, no "Try" hint follows.
  EXPECT_EQ(run.err,
            "quillet: cannot read the session script " + missing + ": No such file or directory\n");
  EXPECT_EQ(FilesBelow(tree.path()), std::set<std::string>{});
}

TEST(CommandLine, TheScriptMayFollowAnEqualsSign) {
  TempDir tree;
  TempDir scratch;
  const std::string script = scratch.WriteFile("s.session", kWritesAMakeFile);
  const SessionRun run = RunQuillet(tree.path(), scratch.path(), {"--replay=" + script});
  EXPECT_EQ(run.status, 0) << run.err;
  // An exact set: the replay ran and left lib.bc and no other file.
  EXPECT_EQ(FilesBelow(tree.path()), std::set<std::string>{"lib.bc"});
}

}  // namespace
}  // namespace quillet
