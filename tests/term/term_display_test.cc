// The real program in a terminal (a tmux pane), driven by keys and mouse presses as a user
// drives it: what it draws, what it writes (the same as a replay of the same actions), and the
// terminal given back whole however it ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "e2e/session_run.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "tmux_pane.h"

namespace quillet {
namespace {

// A project tree: sources at the top and in lib/, resource scripts at the top and in res/.
// caf\xE7.prg has a name that is not UTF-8; it comes first in the source listing.
const std::set<std::string> kTreeFiles = {"caf\xE7.prg", "main.prg", "util.prg",    "lib/tools.prg",
                                          "lib/fast.c",  "Main.rc",  "res/icons.rc"};

void MakeTree(const TempDir& tree) {
  for (const std::string& file : kTreeFiles) tree.WriteFile(file, "* " + file + "\r\n");
}

// The pages' titles as the terminal shows them.
const char kStartTitle[] = " Quillet para Windows ";
const char kInitTitle[] = "iniciais ";
const char kOptionsTitle[] = " Opções do Velmor e Paths ";
const char kFilesTitle[] = " Select Files ";
const char kMainFileLabel[] = "Selecione Arq";

// The character in cell `col` of a captured line (every glyph of the pages is one cell wide).
std::string CellAt(const std::string& line, int col) {
  std::size_t at = 0;
  for (int cell = 0; at < line.size(); ++cell) {
    std::size_t length = 1;
    while (at + length < line.size() && (line[at + length] & 0xC0) == 0x80) ++length;
    if (cell == col) return line.substr(at, length);
    at += length;
  }
  return "";
}

// The row and cell column where the screen first shows `text`; {-1, -1} where it does not.
std::pair<int, int> CellOf(const std::vector<std::string>& lines, const std::string& text) {
  for (std::size_t row = 0; row < lines.size(); ++row) {
    const std::size_t at = lines[row].find(text);
    if (at == std::string::npos) continue;
    int col = 0;
    for (std::size_t i = 0; i < at; ++i) col += (lines[row][i] & 0xC0) != 0x80 ? 1 : 0;
    return {static_cast<int>(row), col};
  }
  return {-1, -1};
}

// True when the screen shows a push button with the whole of `caption` in its brackets.
bool ShowsButton(const std::vector<std::string>& lines, const std::string& caption) {
  for (const std::string& line : lines) {
    if (line.find("[" + caption + "]") != std::string::npos ||
        line.find("[ " + caption + " ]") != std::string::npos) {
      return true;
    }
  }
  return false;
}

// A 24-bit BMP of `width` x `height` pixels: the left column white, every other pixel red.
std::string WhiteAndRedBmp(int width, int height) {
  const int row_bytes = (width * 3 + 3) / 4 * 4;
  const int size = 54 + row_bytes * height;
  std::string bmp(static_cast<std::size_t>(size), '\0');
  const auto put = [&](int at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
      bmp[static_cast<std::size_t>(at + i)] = static_cast<char>(value >> (8 * i));
  };
  bmp[0] = 'B', bmp[1] = 'M';
  put(2, static_cast<std::uint32_t>(size), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<std::uint32_t>(width), 4);
  put(22, static_cast<std::uint32_t>(height), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      put(54 + y * row_bytes + x * 3, x == 0 ? 0xFFFFFF : 0xFF0000, 3);
    }
  }
  return bmp;
}

class TerminalWizard : public ::testing::Test {
 protected:
  TerminalWizard() { MakeTree(tree_); }

  /// Starts quillet --terminal with `args` in the test's tree.
  std::unique_ptr<TmuxPane> Start(int cols, int rows, const std::string& args = "") const {
    return std::make_unique<TmuxPane>(cols, rows, tree_.path(),
                                      ShellQuote(QUILLET_BINARY) + " --terminal " + args);
  }

  /// Replays `script` on a fresh tree: it ends with status 0 and writes what the terminal run
  /// wrote into the test's tree, byte for byte.
  void ExpectReplayWritesTheSame(const std::string& script) const {
    TempDir replayed;
    MakeTree(replayed);
    const SessionRun replay = ReplaySession(replayed.path(), logs_.path(), script);
    ASSERT_EQ(replay.status, 0) << replay.err << script;
    const std::set<std::string> files = FilesBelow(tree_.path());
    EXPECT_EQ(files, FilesBelow(replayed.path()));
    for (const std::string& file : files) {
      EXPECT_EQ(ReadFile(tree_.path() + "/" + file), ReadFile(replayed.path() + "/" + file))
          << file;
    }
  }

  TempDir tree_;
  TempDir logs_;
};

// The actions of the terminal run below, as a session script.
const char kApplicationActions[] = R"(page 500
option 506
click 515
page 4754
check 4767
check 4758
type 4755 proj
click 106
page WIZARD2
type 4855 C:\fwh
type 4871 DemoApplicationWithALongName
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

TEST_F(TerminalWizard, ApplicationWizardWritesWhatItsReplayWrites) {
  const std::string session = logs_.path() + "/s.session";
  const auto pane = Start(80, 24, "--record " + ShellQuote(session));
  ASSERT_TRUE(pane->Await(kStartTitle)) << pane->Screen();
  // Down chooses the option below; Tab goes on to the buttons, Enter presses "Proximo".
  pane->Keys({"Down", "Tab", "Tab", "Tab", "Enter"});

  ASSERT_TRUE(pane->Await(kInitTitle)) << pane->Screen();
  // Alt+F ticks "Use &Fwh"; Shift-Tab goes back through the page to "Recurse", which Space
  // ticks, and on to the make-file name; from the first field it wraps round to "Proximo".
  pane->Keys({"M-f", "BTab", "BTab", "BTab", "Space", "BTab", "BTab", "BTab"});
  pane->Type("proj");
  pane->Keys({"BTab", "Enter"});

  ASSERT_TRUE(pane->Await(kOptionsTitle)) << pane->Screen();
  pane->Type("C:\\fwh");
  pane->Keys({"Tab", "Tab"});
  // The name field holds 20 characters: what is typed beyond them is cut off.
  pane->Type("DemoApplicationWithALongName");
  pane->Keys({"Tab", "Space"});
  for (int i = 0; i < 8; ++i) pane->Keys({"Tab"});
  pane->Type("inc");
  pane->Keys({"Tab", "Tab", "Tab", "Enter"});

  ASSERT_TRUE(pane->Await(kFilesTitle)) << pane->Screen();
  // The name that is not UTF-8 is shown escaped.
  EXPECT_TRUE(pane->Await("caf\\xE7.prg")) << pane->Screen();
  pane->Keys({"Space", "Down", "Down", "Space", "M-s", "M-n"});

  ASSERT_TRUE(pane->Await(kMainFileLabel)) << pane->Screen();
  // The mouse: a press opens the drop-down list, Down and Enter pick its second entry.
  ASSERT_TRUE(pane->ClickText("main.prg") || pane->ClickText("caf\\xE7.prg"));
  pane->Keys({"Down", "Enter"});
  ASSERT_TRUE(pane->Await("util.prg")) << pane->Screen();
  ASSERT_TRUE(pane->ClickText("Usa Recursos"));
  ASSERT_TRUE(pane->Await("[x] Usa Recursos")) << pane->Screen();
  ASSERT_TRUE(pane->ClickText("Main.rc"));
  ASSERT_TRUE(pane->ClickText("Selecionar"));
  ASSERT_TRUE(pane->ClickText("Estilo WinXp"));
  ASSERT_TRUE(pane->Await("[x] Estilo WinXp")) << pane->Screen();
  ASSERT_TRUE(pane->ClickText("Gen Save"));
  ASSERT_EQ(pane->AwaitExit(), 0) << pane->Screen();

  EXPECT_NE(ReadFile(tree_.path() + "/proj.bc").value_or("").find("caf\xE7.prg"),
            std::string::npos);
  ExpectReplayWritesTheSame(kApplicationActions);
  ExpectReplayWritesTheSame(ReadFile(session).value_or(""));
}

// A library whose sources are chosen with the folder chooser: browsed with the arrows, chosen
// with Enter. The recorded session replays to the same make file.
TEST_F(TerminalWizard, LibraryWizardWithTheFolderChooser) {
  const std::string session = logs_.path() + "/s.session";
  const auto pane = Start(120, 40, "--record " + ShellQuote(session));
  ASSERT_TRUE(pane->Await(kStartTitle)) << pane->Screen();
  pane->Keys({"Tab", "Tab", "Tab", "Enter"});

  ASSERT_TRUE(pane->Await(kInitTitle)) << pane->Screen();
  pane->Type("mylib");
  pane->Keys({"Tab", "Tab", "Enter"});
  ASSERT_TRUE(pane->Await("Enter choose")) << pane->Screen();
  // Esc cancels the chooser; the button keeps the focus, and Enter opens it again.
  pane->Keys({"Escape"});
  ASSERT_TRUE(pane->AwaitGone("Enter choose")) << pane->Screen();
  EXPECT_TRUE(pane->Await(kInitTitle)) << pane->Screen();
  pane->Keys({"Enter"});
  ASSERT_TRUE(pane->Await("Enter choose")) << pane->Screen();
  // ".", "..", then the folders: lib/ is the third entry.
  EXPECT_TRUE(pane->Await("lib/")) << pane->Screen();
  pane->Keys({"Down", "Down", "Enter"});
  ASSERT_TRUE(pane->Await(tree_.path() + "/lib")) << pane->Screen();
  // The templates' mnemonics: Alt+G chooses "&Gcc".
  pane->Keys({"M-g"});
  ASSERT_TRUE(pane->Await("(*) Gcc")) << pane->Screen();
  ASSERT_TRUE(pane->ClickText("Proximo"));

  ASSERT_TRUE(pane->Await(kOptionsTitle)) << pane->Screen();
  ASSERT_TRUE(pane->ClickText("Proximo"));
  ASSERT_TRUE(pane->Await(kFilesTitle)) << pane->Screen();
  ASSERT_TRUE(pane->Await("main.prg")) << pane->Screen();
  // "S&elect All", then "&Done".
  pane->Keys({"M-e", "M-d"});
  ASSERT_EQ(pane->AwaitExit(), 0) << pane->Screen();

  const std::string script = ReadFile(session).value_or("");
  for (const std::string& lines :
       {"\nclick 4757\nfolder\nclick 4757\nfolder " + tree_.path() + "/lib\n",
        std::string("\noption 4766\n"), std::string("\nclick 1546\nclick 1548\n")}) {
    EXPECT_NE(script.find(lines), std::string::npos) << lines << " is not in\n" << script;
  }
  EXPECT_TRUE(ReadFile(tree_.path() + "/mylib.gc").has_value());
  ExpectReplayWritesTheSame(script);
}

// Every page of an application drawn at the smallest size and at a large one: the page framed
// and centred within the pane, its texts in their cells, the focus in reverse video, the
// About box over the start page.
TEST_F(TerminalWizard, EveryPageIsDrawn) {
  for (const std::pair<int, int>& size : {std::pair{80, 24}, std::pair{120, 40}}) {
    const int cols = size.first;
    const int rows = size.second;
    SCOPED_TRACE(std::to_string(cols) + "x" + std::to_string(rows));
    const auto pane = Start(cols, rows);
    const auto expect_framed = [&](const char* title) {
      ASSERT_TRUE(pane->Await(title)) << pane->Screen();
      const std::vector<std::string> lines = pane->Lines();
      ASSERT_EQ(lines.size(), static_cast<std::size_t>(rows));
      for (const std::string& line : lines) {
        int cells = 0;
        for (const char c : line) cells += (c & 0xC0) != 0x80 ? 1 : 0;
        EXPECT_LE(cells, cols) << line;
      }
    };
    expect_framed(kStartTitle);
    // Option 505 at 189, 71 dialog units: column 47, row 9 inside the page's border (row 7 and
    // the same column scaled to 80x24).
    const std::pair<int, int> first_option = cols == 80 ? std::pair{8, 48} : std::pair{15, 67};
    EXPECT_EQ(CellOf(pane->Lines(), "(*) Criar uma nova"), first_option) << pane->Screen();
    EXPECT_TRUE(pane->Await("( ) Criar uma nova aplica\u2021a")) << pane->Screen();
    EXPECT_TRUE(pane->Await("[ Proximo ]")) << pane->Screen();
    // The About box lies over the start page, which shows around it.
    pane->Keys({"Tab", "Enter"});
    expect_framed(" About Quillet for Windows ");
    EXPECT_TRUE(pane->Await("Bem vindo")) << pane->Screen();
    bool ok_focused = false;
    // The button's row: reverse video from its bracket on (its letter O is underlined).
    for (const std::string& line : pane->StyledLines()) {
      ok_focused = ok_focused || (line.find("\033[7m[ ") != std::string::npos &&
                                  line.find("K ]") != std::string::npos);
    }
    EXPECT_TRUE(ok_focused) << pane->Screen();
    pane->Keys({"Enter"});
    ASSERT_TRUE(pane->AwaitGone("About Quillet")) << pane->Screen();
    EXPECT_TRUE(pane->Await("(*) Criar uma nova")) << pane->Screen();
    // The focus is back on "Sobre"; Shift-Tab goes back to the options.
    pane->Keys({"BTab", "Down", "Tab", "Tab", "Tab", "Enter"});
    expect_framed(kInitTitle);
    EXPECT_TRUE(pane->Await("[ ] Use Fwh")) << pane->Screen();
    EXPECT_TRUE(pane->Await("(*) Win32")) << pane->Screen();
    EXPECT_TRUE(pane->Await(" Sele\u00E7\u00E3o Os ")) << pane->Screen();
    pane->Keys({"BTab", "Enter"});
    expect_framed(kOptionsTitle);
    EXPECT_TRUE(pane->Await("[ ] Info. Debug")) << pane->Screen();
    pane->Keys({"BTab", "Enter"});
    expect_framed(kFilesTitle);
    EXPECT_TRUE(pane->Await("main.prg")) << pane->Screen();
    // The list boxes' ground: black on the terminal's grey (its colour 7).
    bool grey_ground = false;
    for (const std::string& line : pane->StyledLines()) {
      grey_ground = grey_ground || line.find("\033[30m\033[47m") != std::string::npos;
    }
    EXPECT_TRUE(grey_ground) << pane->Screen();
    // The buttons between the lists are narrower than their captions once the page is scaled
    // down; they still show them whole.
    for (const char* caption : {"Select ->", "<- Remove", "Select All", "Remove All"}) {
      EXPECT_TRUE(ShowsButton(pane->Lines(), caption)) << caption << "\n" << pane->Screen();
    }
    pane->Keys({"M-n"});
    ASSERT_TRUE(pane->Await(kMainFileLabel)) << pane->Screen();
    EXPECT_TRUE(pane->Await("[ ] Usa Recursos")) << pane->Screen();
    pane->Keys({"Escape"});
    EXPECT_EQ(pane->AwaitExit(), 0);
  }
}

// The start page's picture: half blocks in the terminal's colours where it has 256, red here,
// with the colour of the top-left pixel showing the page's ground; a plain frame on a terminal
// without colours, where the focus shows in reverse video.
TEST_F(TerminalWizard, ThePictureInHalfBlocksOrAFrame) {
  tree_.WriteFile("quillet.bmp", WhiteAndRedBmp(8, 4));
  for (const bool colours : {true, false}) {
    SCOPED_TRACE(colours ? "tmux-256color" : "vt100");
    const auto pane = std::make_unique<TmuxPane>(
        120, 40, tree_.path(),
        std::string(colours ? "" : "TERM=vt100 ") + ShellQuote(QUILLET_BINARY) + " --terminal");
    ASSERT_TRUE(pane->Await("Quillet para Windows")) << pane->Screen();
    // The picture takes 163 x 115 dialog units at 12, 69: 41 x 14 cells from row 15, column 23
    // of the pane, within the page framed from row 5, column 19.
    const std::vector<std::string> lines = pane->Lines();
    const std::vector<std::string> styled = pane->StyledLines();
    ASSERT_GT(lines.size(), 28u);
    if (colours) {
      // 8 pixels over 41 columns: the first six columns show the transparent white one.
      EXPECT_EQ(CellAt(lines[20], 28), " ") << pane->Screen();
      EXPECT_EQ(CellAt(lines[20], 29), "\u2580") << pane->Screen();
      EXPECT_EQ(CellAt(lines[20], 63), "\u2580") << pane->Screen();
      EXPECT_EQ(CellAt(lines[20], 64), " ") << pane->Screen();
      EXPECT_NE(styled[20].find("38;5;196"), std::string::npos) << styled[20];
    } else {
      EXPECT_EQ(lines[20].find("\u2580"), std::string::npos) << pane->Screen();
      EXPECT_EQ(CellAt(lines[15], 23), "l") << pane->Screen();
      EXPECT_EQ(styled[20].find("38;5;"), std::string::npos) << styled[20];
      bool reverse = false;
      for (const std::string& line : styled)
        reverse = reverse || line.find("\033[7m") != std::string::npos;
      EXPECT_TRUE(reverse) << "the focus shows in reverse video";
    }
    pane->Keys({"Escape"});
    EXPECT_EQ(pane->AwaitExit(), 0);
  }
}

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

// The arrows go through an option group as the screen shows it: on the start page the option
// to modify a make file (509) lies between the application (506) and the registration (507).
TEST_F(TerminalWizard, ArrowsFollowTheOptionsOnTheScreen) {
  const auto pane = Start(80, 24);
  ASSERT_TRUE(pane->Await(kStartTitle)) << pane->Screen();
  for (const char* chosen : {"(*) Criar uma nova aplica", "(*) Modificar um makefile",
                             "(*) Registrar uma nova", "(*) Ver bibliotecas"}) {
    pane->Keys({"Down"});
    EXPECT_TRUE(pane->Await(chosen, 2)) << pane->Screen();
  }
  pane->Keys({"Up", "Up"});
  EXPECT_TRUE(pane->Await("(*) Modificar um makefile", 2)) << pane->Screen();
  pane->Keys({"Escape"});
  EXPECT_EQ(pane->AwaitExit(), 0);
}

// Esc and Ctrl-C end the wizard with nothing written, on the start page and on a later page.
TEST_F(TerminalWizard, EscAndCtrlCEndWithNothingWritten) {
  for (const char* key : {"Escape", "C-c"}) {
    for (const bool later_page : {false, true}) {
      const auto pane = Start(80, 24);
      ASSERT_TRUE(pane->Await(kStartTitle)) << pane->Screen();
      if (later_page) {
        pane->Keys({"Tab", "Tab", "Tab", "Enter"});
        ASSERT_TRUE(pane->Await(kInitTitle)) << pane->Screen();
      }
      pane->Keys({key});
      EXPECT_EQ(pane->AwaitExit(), 0) << key << "\n" << pane->Screen();
      EXPECT_EQ(FilesBelow(tree_.path()), kTreeFiles) << key;
    }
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

// A make file that cannot be written (a directory holds its name) is reported in a message
// box; the program then ends with status 1.
TEST_F(TerminalWizard, AWriteFailureIsReportedInAMessageBox) {
  tree_.MakeDirs("mylib.bc");
  const auto pane = Start(80, 24);
  ASSERT_TRUE(pane->Await(kStartTitle)) << pane->Screen();
  pane->Keys({"Tab", "Tab", "Tab", "Enter"});
  ASSERT_TRUE(pane->Await(kInitTitle)) << pane->Screen();
  pane->Type("mylib");
  pane->Keys({"BTab", "Enter"});
  ASSERT_TRUE(pane->Await(kOptionsTitle)) << pane->Screen();
  pane->Keys({"BTab", "Enter"});
  ASSERT_TRUE(pane->Await(kFilesTitle)) << pane->Screen();
  pane->Keys({"M-e", "M-d"});
  ASSERT_TRUE(pane->Await("Could not write")) << pane->Screen();
  EXPECT_TRUE(pane->Await("mylib.bc")) << pane->Screen();
  pane->Keys({"Enter"});
  EXPECT_EQ(pane->AwaitExit(), 1) << pane->Screen();
}

// A resize lays the page out again; below 80x24 the page asks for a larger terminal.
TEST_F(TerminalWizard, AResizeLaysThePageOutAgain) {
  const auto pane = Start(120, 40);
  ASSERT_TRUE(pane->Await(kStartTitle)) << pane->Screen();
  // At 120x40 the start page (81x30 cells) is drawn unscaled, centred.
  EXPECT_EQ(pane->Lines().at(5).find("\u250C"), 19u) << pane->Screen();
  pane->Resize(70, 20);
  ASSERT_TRUE(pane->Await("at least 80x24")) << pane->Screen();
  pane->Resize(80, 24);
  ASSERT_TRUE(pane->Await(kStartTitle)) << pane->Screen();
  const std::vector<std::string> lines = pane->Lines();
  EXPECT_EQ(lines.front().rfind("\u250C", 0), 0u) << pane->Screen();
  EXPECT_NE(lines.back().find("\u2518"), std::string::npos) << pane->Screen();
  pane->Keys({"Escape"});
  EXPECT_EQ(pane->AwaitExit(), 0);
}

}  // namespace
}  // namespace quillet
