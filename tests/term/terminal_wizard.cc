// What the terminal tests share.
#include "terminal_wizard.h"

#include <gtest/gtest.h>

#include "e2e/session_run.h"
#include "support/files.h"

namespace quillet {

// The hex escape ends at the dot, which is no hex digit; a letter from a to f right after it would
// be read as part of the escape.
const std::set<std::string> kTreeFiles = {"caf\xE7.prg", "main.prg", "util.prg",    "lib/tools.prg",
                                          "lib/fast.c",  "Main.rc",  "res/icons.rc"};

// Each file's content holds its own name, so two files swapped by mistake differ in the byte
// comparison.
void MakeTree(const TempDir& tree) {
  for (const std::string& file : kTreeFiles) tree.WriteFile(file, "* " + file + "\r\n");
}

std::unique_ptr<TmuxPane> TerminalWizard::Start(int cols, int rows, const std::string& args) const {
  return std::make_unique<TmuxPane>(cols, rows, tree_.path(),
                                    ShellQuote(QUILLET_BINARY) + " --terminal " + args);
}

void TerminalWizard::ExpectReplayWritesTheSame(const std::string& script) const {
  TempDir replayed;
  MakeTree(replayed);
  const SessionRun replay = ReplaySession(replayed.path(), logs_.path(), script);
  // A failed assertion returns from this helper only, and the calling test goes on.
  ASSERT_EQ(replay.status, 0) << replay.err << script;
  const std::set<std::string> files = FilesBelow(tree_.path());
  // The sets are compared first because the loop walks only the files of the test's tree and would
  // miss one that only the replay wrote.
  EXPECT_EQ(files, FilesBelow(replayed.path()));
  for (const std::string& file : files) {
    EXPECT_EQ(ReadFile(tree_.path() + "/" + file), ReadFile(replayed.path() + "/" + file)) << file;
  }
}

}  // namespace quillet
