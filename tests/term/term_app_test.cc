// The program started in a terminal (a tmux pane) and ended there: it runs in the terminal where
// no desktop is, says in one line what keeps it from starting, reports a fault, and gives the
// terminal back whole however it ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "e2e/session_run.h"
#include "support/files.h"
#include "terminal_wizard.h"

namespace quillet {
namespace {

// Where no desktop is, `quillet` runs in the terminal; `--terminal` does so where one is. Either
// way the program never loads the desktop display's module, nor with it the window toolkit.
TEST_F(TerminalWizard, WithoutADesktopTheTerminalRunsAndNoWindowLibraryIsLoaded) {
  for (const char* command : {"", "DISPLAY=:quillet-none "}) {
    const std::string pid_file = logs_.path() + "/pid";
    const std::string args = *command == '\0' ? "" : " --terminal";
    const auto pane = std::make_unique<TmuxPane>(
        80, 24, tree_.path(),
        "sh -c 'echo $$ >" + pid_file + "; exec env " + command + QUILLET_BINARY + args + "'");
    ASSERT_TRUE(pane->Await(kStartTitle)) << command << pane->Screen();
    const std::string pid = ReadFile(pid_file).value_or("");
    const std::string maps =
        ReadFile("/proc/" + pid.substr(0, pid.find('\n')) + "/maps").value_or("");
    EXPECT_NE(maps.find("libc.so"), std::string::npos) << command;
    for (const char* library : {"quillet-wx", "libwx", "gtk"}) {
      EXPECT_EQ(maps.find(library), std::string::npos) << command << library;
    }
    pane->Keys({"Escape"});
    EXPECT_EQ(pane->AwaitExit(), 0) << command << pane->Screen();
  }
}

// A recording that cannot be written (a full disk) is reported once the wizard ends, with the
// status of a file that could not be written; the make file is still written, and the lines
// after the wizard say so.
TEST_F(TerminalWizard, ARecordingThatCannotBeWrittenIsReportedAndTheRunStillWrites) {
  const auto pane = Start(120, 40, "--record /dev/full");
  ASSERT_TRUE(pane->Await(kStartTitle)) << pane->Screen();
  pane->Keys({"Tab", "Tab", "Tab", "Enter"});
  ASSERT_TRUE(pane->Await(kInitTitle)) << pane->Screen();
  pane->Type("mylib");
  ASSERT_TRUE(pane->ClickText("Proximo"));
  ASSERT_TRUE(pane->Await(kOptionsTitle)) << pane->Screen();
  ASSERT_TRUE(pane->ClickText("Proximo"));
  ASSERT_TRUE(pane->Await(kFilesTitle)) << pane->Screen();
  ASSERT_TRUE(pane->Await("main.prg")) << pane->Screen();
  pane->Keys({"M-e", "M-d"});
  EXPECT_EQ(pane->AwaitExit(), 1) << pane->Screen();
  EXPECT_TRUE(pane->Await("Wrote mylib.bc")) << pane->Screen();
  EXPECT_TRUE(pane->Await("Could not write /dev/full: No space left on device")) << pane->Screen();
  EXPECT_TRUE(ReadFile(tree_.path() + "/mylib.bc").has_value());
}

// A terminal that cannot show the pages, or a session file that cannot be created: one line
// says why, the terminal is given back, the status is 2, and no session file is left behind.
TEST_F(TerminalWizard, WhatKeepsTheWizardFromStartingIsSaidInOneLine) {
  const std::string session = logs_.path() + "/s.session";
  const std::string unwritable = logs_.path() + "/no-such-dir/s.session";
  struct Case {
    const char* term;  // the TERM the program sees; null: the pane's own
    std::string record;
    std::string says;
  };
  const Case cases[] = {
      {"dumb", session, "quillet: the terminal (TERM=dumb) cannot show the wizard; run a"},
      {"no-such-terminal", session, "(TERM=no-such-terminal) cannot show the wizard"},
      {nullptr, unwritable, "quillet: cannot create " + unwritable},
  };
  for (const Case& c : cases) {
    const std::string term = c.term != nullptr ? std::string("TERM=") + c.term + " " : "";
    const auto pane = std::make_unique<TmuxPane>(
        200, 24, tree_.path(),
        term + ShellQuote(QUILLET_BINARY) + " --terminal --record " + ShellQuote(c.record));
    EXPECT_EQ(pane->AwaitExit(), 2) << pane->Screen();
    EXPECT_TRUE(pane->Await(c.says)) << pane->Screen();
    int shown = 0;  // the line, then the exit status
    for (const std::string& line : pane->Lines()) shown += line.empty() ? 0 : 1;
    EXPECT_EQ(shown, 2) << pane->Screen();
    EXPECT_EQ(pane->Format("#{alternate_on} #{cursor_flag}"), "0 1") << c.says;
    EXPECT_FALSE(ReadFile(c.record).has_value()) << c.says;
  }
}

// However the program ends, the pane is back in its normal mode: the normal screen, no mouse
// reports, the cursor keys in their normal mode and the cursor shown.
TEST_F(TerminalWizard, TheTerminalIsGivenBackWhole) {
  const char kNormalModes[] = "0 0 0 1";
  const std::string modes =
      "#{alternate_on} #{mouse_any_flag} #{keypad_cursor_flag} #{cursor_flag}";
  for (const char* signal : {"", "TERM", "INT", "HUP", "SEGV"}) {
    const std::string pid_file = logs_.path() + "/pid";
    const auto pane = std::make_unique<TmuxPane>(
        80, 24, tree_.path(),
        "sh -c 'echo $$ >" + pid_file + "; exec " + std::string(QUILLET_BINARY) + " --terminal'");
    ASSERT_TRUE(pane->Await(kStartTitle)) << pane->Screen();
    EXPECT_NE(pane->Format(modes), kNormalModes) << "the wizard runs in its own modes";
    if (*signal == '\0') {
      pane->Keys({"Escape"});
    } else {
      const std::string pid = ReadFile(pid_file).value_or("");
      ASSERT_EQ(std::system(("kill -" + std::string(signal) + " " + pid).c_str()), 0);
    }
    ASSERT_TRUE(pane->AwaitExit().has_value()) << signal;
    EXPECT_EQ(pane->Format(modes), kNormalModes) << signal;
    EXPECT_EQ(pane->Screen().find("Quillet para Windows"), std::string::npos) << signal;
  }
}

// A fault in a button's action: the fault report names it and the page, the program ends with
// status 3 once it has been read, and the pane is back in its normal mode, the fault on it.
TEST_F(TerminalWizard, AFaultIsReportedAndTheTerminalGivenBack) {
  const auto pane =
      std::make_unique<TmuxPane>(80, 24, tree_.path(), ShellQuote(QUILLET_FAULT_PROBE));
  ASSERT_TRUE(pane->Await("Quillet For Windows")) << pane->Screen();
  pane->Keys({"M-n"});
  ASSERT_TRUE(pane->Await("probe fault")) << pane->Screen();
  EXPECT_TRUE(pane->Await("page 500")) << pane->Screen();
  pane->Keys({"Enter"});
  EXPECT_EQ(pane->AwaitExit(), 3) << pane->Screen();
  EXPECT_EQ(pane->Format("#{alternate_on} #{mouse_any_flag} #{cursor_flag}"), "0 0 1");
  EXPECT_TRUE(pane->Await("quillet: unexpected fault: probe fault")) << pane->Screen();
}

}  // namespace
}  // namespace quillet
