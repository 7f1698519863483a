// --edit in the terminal: the wizard lands on the file selection page with the make file's
// answers given, the user goes on from there, and the recording replays on its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "e2e/session_run.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "tmux_pane.h"

namespace quillet {
namespace {

void MakeTree(const TempDir& tree) {
  for (const char* file : {"main.prg", "util.prg", "lib/tools.prg", "lib/fast.c", "Main.rc"}) {
    tree.WriteFile(file, std::string("* ") + file + "\r\n");
  }
}

// The make file that --edit reads: Borland with FWH, sources main.prg, lib/tools.prg and
// lib/fast.c, main file util.prg, Main.rc and the XP style.
const char kWriting[] = R"(page 500
option 506
click 515
page 4754
type 4755 proj
check 4758
check 4767
click 106
page WIZARD2
type 4855 C:\fwh
type 4871 Demo
click 120
page 1451
select 1542 main.prg util.prg lib/tools.prg lib/fast.c
click 1544
click 1549
page 2
pick 5001 util.prg
check 5002
select 5004 Main.rc
click 5006
check 5003
click 1548
)";

// How many times the screen shows `text`.
int Count(const std::string& screen, const std::string& text) {
  int count = 0;
  for (std::size_t at = screen.find(text); at != std::string::npos;
       at = screen.find(text, at + 1)) {
    ++count;
  }
  return count;
}

TEST(TerminalEdit, LandsOnTheFilePageAndTheRecordingReplaysAlone) {
  TempDir tree;
  TempDir logs;
  MakeTree(tree);
  ASSERT_EQ(ReplaySession(tree.path(), logs.path(), kWriting).status, 0);
  const std::string original = ReadFile(tree.path() + "/proj.bc").value_or("");
  tree.WriteFile("lib/new.prg", "* new\r\n");

  const std::string session = logs.path() + "/edit.session";
  TmuxPane pane(
      120, 30, tree.path(),
      ShellQuote(QUILLET_BINARY) + " --terminal --edit proj.bc --record " + ShellQuote(session));
  ASSERT_TRUE(pane.Await(" Select Files ")) << pane.Screen();
  // The chosen sources stand in the right box as well as in the listing; the new source only
  // in the listing.
  ASSERT_TRUE(pane.Await("lib/new.prg")) << pane.Screen();
  const std::string files_page = pane.Screen();
  EXPECT_EQ(Count(files_page, "lib/tools.prg"), 2) << files_page;
  EXPECT_EQ(Count(files_page, "lib/fast.c"), 2) << files_page;
  EXPECT_EQ(Count(files_page, "lib/new.prg"), 1) << files_page;
  pane.Keys({"M-n"});

  // The main file page shows the make file's main file, resource script and XP style.
  ASSERT_TRUE(pane.Await("[x] Estilo WinXp")) << pane.Screen();
  const std::string main_page = pane.Screen();
  EXPECT_NE(main_page.find("util.prg"), std::string::npos) << main_page;
  EXPECT_NE(main_page.find("[x] Usa Recursos"), std::string::npos) << main_page;
  EXPECT_EQ(Count(main_page, "Main.rc"), 2) << main_page;
  ASSERT_TRUE(pane.ClickText("Gen Save"));
  ASSERT_EQ(pane.AwaitExit(), 0) << pane.Screen();
  EXPECT_EQ(ReadFile(tree.path() + "/proj.bc"), original);

  // The recording starts with the answers: replayed without --edit, it writes the same file.
  TempDir replayed;
  MakeTree(replayed);
  replayed.WriteFile("lib/new.prg", "* new\r\n");
  const SessionRun replay =
      ReplaySession(replayed.path(), logs.path(), ReadFile(session).value_or(""));
  ASSERT_EQ(replay.status, 0) << replay.err;
  EXPECT_EQ(ReadFile(replayed.path() + "/proj.bc"), original);
  EXPECT_EQ(ReadFile(replayed.path() + "/WindowsXP.Manifest"),
            ReadFile(tree.path() + "/WindowsXP.Manifest"));
}

}  // namespace
}  // namespace quillet
