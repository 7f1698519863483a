// The real program in windows, driven through the X server by mouse clicks, keys and typing
// as a user drives it: what it writes equals what a replay of the same actions writes, and a
// recorded session replays to the same files.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>

#include "e2e/session_run.h"
#include "e2e/session_scripts.h"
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
const char kAboutBox[] = "^About Quillet for Windows$";
const char kFolderChooser[] = "^Select Directory\\.\\.\\.$";

// A project tree: sources at the top and in lib/, resource scripts at the top and in res/.
// caf\xE7.prg has a name that is not UTF-8; it comes first in the source listing.
const std::set<std::string> kTreeFiles = {"caf\xE7.prg", "main.prg", "util.prg",    "lib/tools.prg",
                                          "lib/fast.c",  "Main.rc",  "res/icons.rc"};

void MakeTree(const TempDir& tree) {
  for (const std::string& file : kTreeFiles) tree.WriteFile(file, "* " + file + "\r\n");
}

// Waits up to `seconds` until the session file `path` holds `lines`. The recorder writes each
// action as soon as the program has taken it, so this awaits the program's answer.
bool AwaitRecorded(const std::string& path, const std::string& lines, int seconds = 20) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (ReadFile(path).value_or("").find(lines) == std::string::npos) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// Both trees hold the same files with the same bytes.
void ExpectSameFiles(const std::string& windowed, const std::string& replayed) {
  const std::set<std::string> files = FilesBelow(windowed);
  EXPECT_EQ(files, FilesBelow(replayed));
  for (const std::string& file : files) {
    EXPECT_EQ(ReadFile(windowed + "/" + file), ReadFile(replayed + "/" + file)) << file;
  }
}

// A test of the windowed program: a fresh project tree, and a folder for its logs and scripts.
class WizardWindows : public ::testing::Test {
 protected:
  WizardWindows() { MakeTree(tree_); }

  /// Where the program's standard error goes.
  std::string LogPath() const { return logs_.path() + "/stderr"; }
  /// What the program has written to standard error.
  std::string Log() const { return ReadFile(LogPath()).value_or(""); }

  /// The program ends with status 0 and leaves the tree as it was.
  void ExpectEndsWithoutWriting(GuiProgram& quillet) const {
    EXPECT_EQ(quillet.Wait(), 0) << Log();
    EXPECT_EQ(FilesBelow(tree_.path()), kTreeFiles);
  }

  /// Replays `script` on a fresh tree: it ends with status 0 and writes the same files as the
  /// windowed run wrote into the test's tree.
  void ExpectReplayWritesTheSame(const std::string& script) const {
    TempDir replayed;
    MakeTree(replayed);
    const SessionRun replay = ReplaySession(replayed.path(), logs_.path(), script);
    ASSERT_EQ(replay.status, 0) << replay.err << script;
    ExpectSameFiles(tree_.path(), replayed.path());
  }

  TempDir tree_;
  TempDir logs_;
};

// Clicks Next on the start page (a library, as preselected) and on the initial options page
// and gives the compiler options page; it is not found() when a page did not show.
PageOnScreen ToLibraryCompilerOptions(const GuiProgram& quillet) {
  const PageOnScreen start(quillet, kStartPage, "500");
  if (!start.found()) {
    ADD_FAILURE() << "the start page did not show";
    return start;
  }
  start.Click(515);
  const PageOnScreen init(quillet, kInitOptions, "4754");
  if (!init.found()) {
    ADD_FAILURE() << "the initial options page did not show";
    return init;
  }
  init.Click(106);
  return PageOnScreen(quillet, kCompilerOptions, "WIZARD2");
}

TEST_F(WizardWindows, EscOnTheStartPageEndsTheProgram) {
  GuiProgram quillet(tree_.path(), {}, LogPath());
  const PageOnScreen start(quillet, kStartPage, "500");
  ASSERT_TRUE(start.found()) << Log();

  Keys("Escape");

  ExpectEndsWithoutWriting(quillet);
}

// A page closed from outside, as through a window manager's close box, ends like Esc: here
// the compiler options page, which has no button that leaves the wizard. The session file
// is written all the same, and says so.
TEST_F(WizardWindows, ClosingAWindowActsAsEsc) {
  const std::string session = logs_.path() + "/s.session";
  GuiProgram quillet(tree_.path(), {"--record", session}, LogPath());
  const PageOnScreen options = ToLibraryCompilerOptions(quillet);
  ASSERT_TRUE(options.found());

  options.Close();

  ExpectEndsWithoutWriting(quillet);
  const std::string script = ReadFile(session).value_or("");
  EXPECT_TRUE(script.ends_with("\npage WIZARD2\nesc\n")) << script;
  const SessionRun replay = ReplaySession(tree_.path(), logs_.path(), script);
  EXPECT_EQ(replay.status, 0) << replay.err;
  EXPECT_EQ(FilesBelow(tree_.path()), kTreeFiles);
}

TEST_F(WizardWindows, EscClosesTheAboutBoxThenEndsTheProgram) {
  GuiProgram quillet(tree_.path(), {}, LogPath());
  const PageOnScreen start(quillet, kStartPage, "500");
  ASSERT_TRUE(start.found()) << Log();

  // In the About box Esc closes only the box; the start page stays and takes Esc then.
  start.Click(513);
  {
    const PageOnScreen about(quillet, kAboutBox, "6");
    ASSERT_TRUE(about.found());
    Keys("Escape");
    ASSERT_TRUE(AwaitGone(kAboutBox));
  }
  const PageOnScreen start_again(quillet, kStartPage, "500");
  ASSERT_TRUE(start_again.found());
  Keys("Escape");

  ExpectEndsWithoutWriting(quillet);
}

TEST_F(WizardWindows, WithoutADisplayTheProgramPointsToReplay) {
  const std::string display = std::getenv("DISPLAY") != nullptr ? std::getenv("DISPLAY") : "";
  unsetenv("DISPLAY");
  const SessionRun run = RunQuillet(tree_.path(), logs_.path(), {});
  setenv("DISPLAY", display.c_str(), 1);

  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_NE(run.err.find("--replay"), std::string::npos) << run.err;
  EXPECT_EQ(FilesBelow(tree_.path()), kTreeFiles);
}

// The actions of the windowed run below, as a session script.
const std::string kApplicationActions = kToFwhApplicationOptions + R"(type 4855 C:\fwh
type 4871 DemoApplicationWithALongName
check 4857
type 4865 inc
click 120
page 1451
select 1542 #1 #1 #3 #1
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

TEST_F(WizardWindows, ApplicationWizardWritesWhatItsReplayWrites) {
  GuiProgram quillet(tree_.path(), {}, LogPath());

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
  // The name field holds 20 characters: what is typed beyond them is cut off. Enter in a
  // field moves the focus on, to the check box after it, which Space ticks.
  options.TypeInto(4871, "DemoApplicationWithALongName");
  Keys("Return space");
  // From the last field, Tab goes through the buttons in template order: "cancel",
  // "Anterior", "Proximo"; Enter presses the one with the focus.
  options.TypeInto(4865, "inc");
  Keys("Tab Tab Tab Return");

  const PageOnScreen files(quillet, kSelectFiles, "1451");
  ASSERT_TRUE(files.found());
  // Each click toggles the first item, on and off again; then the keyboard toggles the
  // third and the first: caf\xE7.prg and util.prg are chosen.
  files.ClickFirstItem(1542);
  files.ClickFirstItem(1542);
  Keys("Down Down space Up Up space");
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
  ASSERT_EQ(quillet.Wait(), 0) << Log();

  // The make file names the file by its own bytes.
  EXPECT_NE(ReadFile(tree_.path() + "/proj.bc").value_or("").find("caf\xE7.prg"),
            std::string::npos);
  ExpectReplayWritesTheSame(kApplicationActions);
}

TEST_F(WizardWindows, RecordedSessionReplaysToTheSameFiles) {
  const std::string session = logs_.path() + "/s.session";
  GuiProgram quillet(tree_.path(), {"--record", session}, LogPath());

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
    EXPECT_TRUE(chooser.OwnedBy(init));
    Keys("Escape");
    ASSERT_TRUE(AwaitGone(kFolderChooser));
  }
  init.Focus();
  // The templates' mnemonics: Alt+G chooses "&Gcc".
  Keys("alt+g");
  ASSERT_TRUE(AwaitRecorded(session, "\noption 4766\n"));
  init.Click(106);

  const PageOnScreen options(quillet, kCompilerOptions, "WIZARD2");
  ASSERT_TRUE(options.found());
  options.TypeInto(4871, "MyLib");
  options.Click(4862);
  options.Click(120);

  const PageOnScreen files(quillet, kSelectFiles, "1541");
  ASSERT_TRUE(files.found());
  // "S&elect All", then "&Done".
  Keys("alt+e");
  ASSERT_TRUE(AwaitRecorded(session, "\nclick 1546\n"));
  Keys("alt+d");
  ASSERT_EQ(quillet.Wait(), 0) << Log();

  const std::string script = ReadFile(session).value_or("");
  // The cancelled chooser, and what the mnemonics pressed.
  for (const char* lines :
       {"\nclick 4757\nfolder\n", "\noption 4766\n", "\nclick 1546\nclick 1548\n"}) {
    EXPECT_NE(script.find(lines), std::string::npos) << lines << " is not in\n" << script;
  }
  EXPECT_TRUE(ReadFile(tree_.path() + "/mylib.gc").has_value());
  ExpectReplayWritesTheSame(script);
}

// Mnemonics typed ahead are all taken, in the order typed: Alt+E Alt+D at once selects every
// file and then writes the library.
TEST_F(WizardWindows, MnemonicsTypedAheadAreAllTaken) {
  GuiProgram quillet(tree_.path(), {}, LogPath());
  const PageOnScreen options = ToLibraryCompilerOptions(quillet);
  ASSERT_TRUE(options.found());
  options.Click(120);
  const PageOnScreen files(quillet, kSelectFiles, "1541");
  ASSERT_TRUE(files.found());
  Keys("alt+e alt+d");
  ASSERT_EQ(quillet.Wait(), 0) << Log();

  ExpectReplayWritesTheSame(
      kToLibraryInitOptions +
      "click 106\npage WIZARD2\nclick 120\npage 1541\nclick 1546\nclick 1548\n");
}

}  // namespace
}  // namespace quillet
