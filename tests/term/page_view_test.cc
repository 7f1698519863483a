// Every page of the wizard in a real terminal (a tmux pane) at the smallest size and at larger
// ones, looked at as a user sees it: each caption, label, option, check box and button whole
// with its mark or brackets, each listing line whole, the folder chooser and a message box
// whole. The texts to look for are the pages' own, taken from the wizard run in-process on the
// same tree, not from a copy of the screen.
#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/files.h"
#include "support/temp_dir.h"
#include "tmux_pane.h"
#include "toolkit/term/cell_text.h"
#include "wizard/main_page.h"
#include "wizard/project_slot.h"
#include "wizard/step_display.h"

namespace quillet {
namespace {

// What a page shows, as the terminal draws it: texts each to be found whole on one line.
using Shown = std::vector<std::string>;

std::string Drawn(const std::string& text) {
  return ClipToCells(text, 1 << 20);
}

// The texts `page` shows: its title, its captions with their marks or brackets, the words of
// its wrapping texts, the lines of its lists and drop-down lists.
Shown ShownOn(const Page& page) {
  Shown shown;
  if (!page.Title().empty()) shown.push_back(" " + Drawn(page.Title()) + " ");
  for (const Control& control : page.Controls()) {
    const std::string caption = Drawn(CaptionOf(control.text).text);
    switch (control.tmpl->kind) {
      case ControlKind::kStatic:
        if (control.tmpl->wraps || control.tmpl->centred) {
          for (const std::string& line : WrapToCells(control.text, 1 << 20)) {
            std::size_t at = 0;
            while (at < line.size()) {
              const std::size_t end = std::min(line.find(' ', at), line.size());
              if (end > at) shown.push_back(Drawn(line.substr(at, end - at)));
              at = end + 1;
            }
          }
        } else {
          shown.push_back(caption);
        }
        break;
      case ControlKind::kGroupBox:
        shown.push_back(" " + caption + " ");
        break;
      case ControlKind::kCheckBox:
        shown.push_back("] " + caption);  // "[ ] " or "[x] "
        break;
      case ControlKind::kOption:
        shown.push_back(") " + caption);  // "( ) " or "(*) "
        break;
      case ControlKind::kPushButton:
        shown.push_back("[ " + caption + " ]");
        break;
      case ControlKind::kListBox:
      case ControlKind::kComboBox:
        // A drop-down list shows its entry; a list box its lines.
        for (std::size_t i = 1; i <= control.items.Len(); ++i) {
          if (control.tmpl->kind == ControlKind::kListBox ||
              (control.position != nullptr && static_cast<std::size_t>(*control.position) == i))
            shown.push_back(Drawn(control.items.At(i)));
        }
        break;
      default:
        break;
    }
  }
  return shown;
}

// The pages of an application in `tree`, run in-process as the terminal walk below runs them:
// what each shows, by template, the About box's under "6".
std::map<std::string, Shown> PagesOfTheWalk(const std::string& tree) {
  std::map<std::string, Shown> pages;
  const auto note = [&](StepDisplay::Step then) {
    return [&pages, then](Page& page) {
      pages[page.Template().key] = ShownOn(page);
      then(page);
    };
  };
  const auto click = [](int id) { return [id](Page& page) { EXPECT_EQ(page.Click(id), ""); }; };
  TheProjectSlot().reset();
  {
    ScopedCwd cwd(tree);
    StepDisplay display;
    display.steps = {note(click(513)),
                     note(click(101)),
                     [](Page& page) {
                       EXPECT_EQ(page.ChooseOption(506), "");
                       EXPECT_EQ(page.Click(515), "");
                     },
                     note(click(106)),
                     note(click(120)),
                     note([](Page& page) {
                       EXPECT_EQ(page.ClickItem(1542, 1), "");
                       EXPECT_EQ(page.Click(1544), "");
                       EXPECT_EQ(page.Click(1549), "");
                     }),
                     note([](Page& page) { page.Escape(); })};
    ScopedDisplay scoped(display);
    MAIN();
  }
  TheProjectSlot().reset();
  return pages;
}

// The texts of `shown` that the pane does not show whole, once it has drawn them all or two
// seconds have passed (a page reaches the pane in more than one piece).
std::vector<std::string> Missing(const TmuxPane& pane, const Shown& shown) {
  std::vector<std::string> missing;
  for (int look = 0; look < 40; ++look) {
    if (look > 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::string screen = pane.Screen();
    missing.clear();
    for (const std::string& text : shown) {
      // A button drawn in a tight place loses the blanks inside its brackets, not its caption.
      const bool button = text.size() > 4 && text.rfind("[ ", 0) == 0;
      const std::string tight = button ? "[" + text.substr(2, text.size() - 4) + "]" : text;
      if (screen.find(text) == std::string::npos && screen.find(tight) == std::string::npos)
        missing.push_back(text);
    }
    if (missing.empty()) break;
  }
  return missing;
}

class TerminalPages : public ::testing::Test {
 protected:
  void SetUp() override {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    SetUtf8Terminal(true);
    for (const char* file : {"main.prg", "util.prg", "a_longer_name_1.prg", "lib/tools.prg",
                             "Main.rc", "res/icons.rc"}) {
      tree_.WriteFile(file, "* source\r\n");
    }
  }
  void TearDown() override { SetUtf8Terminal(false); }

  TempDir tree_;
};

TEST_F(TerminalPages, EveryPageShowsEveryCaptionWholeAtEverySize) {
  const std::map<std::string, Shown> pages = PagesOfTheWalk(tree_.path());
  ASSERT_EQ(pages.size(), 6u) << "500, 6, 4754, WIZARD2, 1451, 2";
  // The make file's name is taken by a directory: the last page's button brings a message box.
  tree_.MakeDirs("proj.bc");
  for (const auto& [cols, rows] : {std::pair{80, 24}, std::pair{100, 30}, std::pair{120, 40}}) {
    const std::string size = std::to_string(cols) + "x" + std::to_string(rows);
    SCOPED_TRACE(size);
    TmuxPane pane(cols, rows, tree_.path(), ShellQuote(QUILLET_BINARY) + " --terminal");
    const auto expect_whole = [&](const std::string& key, const std::string& title) {
      ASSERT_TRUE(pane.Await(title)) << pane.Screen();
      const std::vector<std::string> missing = Missing(pane, pages.at(key));
      for (const std::string& text : missing) ADD_FAILURE() << "page " << key << ": " << text;
      if (!missing.empty()) ADD_FAILURE() << pane.Screen();
    };
    expect_whole("500", " Quillet para Windows ");
    // The About box, over the start page, its button focused (reverse video from its bracket).
    pane.Keys({"Tab", "Enter"});
    expect_whole("6", " About Quillet for Windows ");
    bool ok_focused = false;
    for (const std::string& line : pane.StyledLines())
      ok_focused = ok_focused || line.find("\033[7m[ ") != std::string::npos;
    EXPECT_TRUE(ok_focused) << pane.Screen();
    pane.Keys({"Enter"});
    ASSERT_TRUE(pane.AwaitGone("About Quillet")) << pane.Screen();
    pane.Keys({"BTab", "Down", "Tab", "Tab", "Tab", "Enter"});
    expect_whole("4754", " Op\u2021oes iniciais ");
    pane.Type("proj");
    // The folder chooser: its folders, and how it is used, whole.
    pane.Keys({"Tab", "Tab", "Enter"});
    ASSERT_TRUE(pane.Await(" Select Directory... ")) << pane.Screen();
    EXPECT_TRUE(Missing(pane, {tree_.path(), "../", "lib/", "res/",
                               "Enter choose  Right open  Left up  Esc cancel"})
                    .empty())
        << pane.Screen();
    pane.Keys({"Escape"});
    ASSERT_TRUE(pane.AwaitGone("Select Directory")) << pane.Screen();
    pane.Keys({"BTab", "BTab", "BTab", "Enter"});
    expect_whole("WIZARD2", " Op\u00E7\u00F5es do Velmor e Paths ");
    pane.Keys({"BTab", "Enter"});
    // The listing's lines whole: name, size, date and time, black on the terminal's grey (its
    // colour 7).
    expect_whole("1451", " Select Files ");
    bool grey_ground = false;
    for (const std::string& line : pane.StyledLines())
      grey_ground = grey_ground || line.find("\033[30m\033[47m") != std::string::npos;
    EXPECT_TRUE(grey_ground) << pane.Screen();
    pane.Keys({"Space", "M-s", "M-n"});
    expect_whole("2", "Selecione Arq. Prin.");
    // A message box says what could not be written, whole. From the drop-down list, the
    // focus goes back round to the last button.
    pane.Keys({"BTab", "Enter"});
    ASSERT_TRUE(pane.Await("Could not write")) << pane.Screen();
    EXPECT_TRUE(Missing(pane, {"Could not write", "proj.bc", "[  OK  ]"}).empty()) << pane.Screen();
    pane.Keys({"Enter"});
    EXPECT_EQ(pane.AwaitExit(), 1) << pane.Screen();
  }
}

}  // namespace
}  // namespace quillet
