// The real program in windows, driven through the X server by mouse clicks, keys and typing
// as a user drives it: what it writes equals what a replay of the same actions writes, and a
// recorded session replays to the same files.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "e2e/session_run.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "x_session.h"

namespace quillet {
namespace {

// The titles of the pages, as regular expressions of the whole title; the texts' non-ASCII
// letters are left to "." so that the pattern does not depend on the test's locale.
const char kStartPage[] = "^Quillet para Windows$";
const char kInitOptions[] = "^Op.+oes iniciais$";
const char kCompilerOptions[] = "^Op.+es do Velmor e Paths$";
const char kSelectFiles[] = "^Select Files$";
const char kMainFile[] = "^$";  // template 2 has no caption
const char kFolderChooser[] = "^Select Directory\\.\\.\\.$";

// A project tree: sources at the top and in lib/, resource scripts at the top and in res/.
void MakeTree(const TempDir& tree) {
  for (const char* file :
       {"main.prg", "util.prg", "lib/tools.prg", "lib/fast.c", "Main.rc", "res/icons.rc"}) {
    tree.WriteFile(file, std::string("* ") + file + "\r\n");
  }
}

// Both trees hold the same files with the same bytes.
void ExpectSameFiles(const std::string& windowed, const std::string& replayed) {
  const std::set<std::string> files = FilesBelow(windowed);
  EXPECT_EQ(files, FilesBelow(replayed));
  for (const std::string& file : files) {
    EXPECT_EQ(ReadFile(windowed + "/" + file), ReadFile(replayed + "/" + file)) << file;
  }
}

TEST(WizardWindows, EscOnTheStartPageEndsTheProgram) {
  TempDir tree;
  MakeTree(tree);
  TempDir logs;
  GuiProgram quillet(tree.path(), {}, logs.path() + "/stderr");
  const PageOnScreen start(quillet, kStartPage, "500");
  ASSERT_TRUE(start.found()) << ReadFile(logs.path() + "/stderr").value_or("");

  Keys("Escape");

  EXPECT_EQ(quillet.Wait(), 0) << ReadFile(logs.path() + "/stderr").value_or("");
  EXPECT_EQ(FilesBelow(tree.path()),
            (std::set<std::string>{"Main.rc", "lib/fast.c", "lib/tools.prg", "main.prg",
                                   "res/icons.rc", "util.prg"}));
}

// The actions of the windowed run below, as a session script.
const char kApplicationActions[] = R"(page 500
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
check 4857
type 4865 inc
click 120
page 1451
select 1542 #1 #3
click 1544
click 1549
page 2
pick 5001 #2
check 5002
select 5004 #1
click 5006
check 5003
click 1548
)";

TEST(WizardWindows, ApplicationWizardWritesWhatItsReplayWrites) {
  TempDir windowed;
  MakeTree(windowed);
  TempDir logs;
  GuiProgram quillet(windowed.path(), {}, logs.path() + "/stderr");

  const PageOnScreen start(quillet, kStartPage, "500");
  ASSERT_TRUE(start.found());
  start.Click(506);
  start.Click(515);

  const PageOnScreen init(quillet, kInitOptions, "4754");
  ASSERT_TRUE(init.found());
  init.TypeInto(4755, "proj");
  init.Click(4758);
  init.Click(4767);
  init.Click(106);

  const PageOnScreen options(quillet, kCompilerOptions, "WIZARD2");
  ASSERT_TRUE(options.found());
  options.TypeInto(4855, "C:\\fwh");
  // Enter in a field moves the focus on, to the check box after it, which Space ticks.
  options.TypeInto(4871, "Demo");
  Keys("Return space");
  // From the last field, Tab goes through the buttons in template order: "cancel",
  // "Anterior", "Proximo"; Enter presses the one with the focus.
  options.TypeInto(4865, "inc");
  Keys("Tab Tab Tab Return");

  const PageOnScreen files(quillet, kSelectFiles, "1451");
  ASSERT_TRUE(files.found());
  // A click toggles the first item; the keyboard moves down two and toggles the third.
  files.ClickFirstItem(1542);
  Keys("Down Down space");
  files.Click(1544);
  files.Click(1549);

  const PageOnScreen main_file(quillet, kMainFile, "2");
  ASSERT_TRUE(main_file.found());
  main_file.Click(5001);
  Keys("Down Return");
  main_file.Click(5002);
  main_file.ClickFirstItem(5004);
  main_file.Click(5006);
  main_file.Click(5003);
  main_file.Click(1548);
  ASSERT_EQ(quillet.Wait(), 0) << ReadFile(logs.path() + "/stderr").value_or("");

  TempDir replayed;
  MakeTree(replayed);
  const SessionRun replay = ReplaySession(replayed.path(), logs.path(), kApplicationActions);
  ASSERT_EQ(replay.status, 0) << replay.err;
  EXPECT_TRUE(ReadFile(windowed.path() + "/proj.bc").has_value());
  ExpectSameFiles(windowed.path(), replayed.path());
}

TEST(WizardWindows, RecordedSessionReplaysToTheSameFiles) {
  TempDir windowed;
  MakeTree(windowed);
  TempDir logs;
  const std::string session = logs.path() + "/s.session";
  GuiProgram quillet(windowed.path(), {"--record", session}, logs.path() + "/stderr");

  // A library: task 1 is chosen when the start page opens.
  const PageOnScreen start(quillet, kStartPage, "500");
  ASSERT_TRUE(start.found());
  start.Click(515);

  const PageOnScreen init(quillet, kInitOptions, "4754");
  ASSERT_TRUE(init.found());
  init.TypeInto(4755, "mylib");
  // The folder chooser, opened and cancelled.
  init.Click(4757);
  {
    const PageOnScreen chooser(quillet, kFolderChooser, "4754");
    ASSERT_TRUE(chooser.found());
    Keys("Escape");
    ASSERT_TRUE(AwaitGone(kFolderChooser));
  }
  init.Focus();
  init.Click(4766);
  init.Click(106);

  const PageOnScreen options(quillet, kCompilerOptions, "WIZARD2");
  ASSERT_TRUE(options.found());
  options.TypeInto(4871, "MyLib");
  options.Click(4862);
  options.Click(120);

  const PageOnScreen files(quillet, kSelectFiles, "1541");
  ASSERT_TRUE(files.found());
  files.Click(1546);
  files.Click(1548);
  ASSERT_EQ(quillet.Wait(), 0) << ReadFile(logs.path() + "/stderr").value_or("");

  const std::string script = ReadFile(session).value_or("");
  EXPECT_NE(script.find("\nclick 4757\nfolder\n"), std::string::npos) << script;
  TempDir replayed;
  MakeTree(replayed);
  const SessionRun replay = ReplaySession(replayed.path(), logs.path(), script);
  ASSERT_EQ(replay.status, 0) << replay.err << script;
  EXPECT_TRUE(ReadFile(windowed.path() + "/mylib.gc").has_value());
  ExpectSameFiles(windowed.path(), replayed.path());
}

}  // namespace
}  // namespace quillet
