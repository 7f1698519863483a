// A page on the terminal driven by keys: what the keys do to the page's values and to what the
// screen shows, on the program's own templates.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "curses_screen.h"
#include "host/list.h"
#include "resources/templates.h"
#include "toolkit/event_feed.h"
#include "toolkit/input_dispatch.h"
#include "toolkit/page.h"
#include "toolkit/term/geometry.h"
#include "toolkit/term/page_layout.h"
#include "toolkit/term/page_view.h"

namespace quillet {
namespace {

using Kind = Key::Kind;

Key Press(Kind kind) {
  Key key;
  key.kind = kind;
  return key;
}

Key Typed(const std::string& text) {
  Key key;
  key.kind = Kind::kChar;
  key.text = text;
  return key;
}

// A field's text without the blanks that pad it.
std::string Trimmed(const std::string& field) {
  return field.substr(0, field.find_last_not_of(' ') + 1);
}

class PageKeys : public ::testing::Test {
 protected:
  /// A view of `page` on the screen, drawn once.
  PageView& Show(Page& page) {
    view_.reset();
    input_ = std::make_unique<InputDispatch>(page, feed_);
    view_ = std::make_unique<PageView>(*input_);
    view_->Draw(true);
    return *view_;
  }
  /// Feeds `keys` to the view, drawing after each as the display does.
  void Keys(const std::vector<Key>& keys) {
    for (const Key& key : keys) {
      view_->Take(key);
      view_->Draw(true);
    }
  }

  CursesScreen screen_{24, 80};
  DirectFeed feed_;
  std::unique_ptr<InputDispatch> input_;
  std::unique_ptr<PageView> view_;
};

// The editing keys step over whole letters, however many bytes each takes ("À" takes two).
TEST_F(PageKeys, EditingKeysInATextFieldStepOverWholeLetters) {
  const struct {
    const char* what;
    std::vector<Key> keys;
    std::string field;
  } cases[] = {
      {"Right twice, type", {Press(Kind::kRight), Press(Kind::kRight), Typed("X")}, "a\xC3\x80Xb"},
      {"End, Left, Backspace",
       {Press(Kind::kEnd), Press(Kind::kLeft), Press(Kind::kBackspace)},
       "ab"},
      {"End, Backspace twice",
       {Press(Kind::kEnd), Press(Kind::kBackspace), Press(Kind::kBackspace)},
       "a"},
      {"Right, Delete", {Press(Kind::kRight), Press(Kind::kDelete)}, "ab"},
      {"End, type",
       {Press(Kind::kEnd), Typed("\xC3\x89")},
       "a\xC3\x80"
       "b\xC3\x89"},
      {"End, Home, type",
       {Press(Kind::kEnd), Press(Kind::kHome), Typed("Z")},
       "Za\xC3\x80"
       "b"},
      {"Left at the start, Backspace there",
       {Press(Kind::kLeft), Press(Kind::kBackspace)},
       "a\xC3\x80"
       "b"},
  };
  for (const auto& c : cases) {
    std::string name =
        "a\xC3\x80"
        "b";
    Page page("4754");
    page.AttachTextField(4755, name, 12);
    Show(page);
    Keys(c.keys);
    EXPECT_EQ(Trimmed(page.Find(4755)->field), c.field) << c.what;
  }
}

// A press of the mouse on the first cell that shows `text`; false when none does.
bool ClickOn(const CursesScreen& screen, PageView& view, const std::string& text) {
  for (int row = 0; row < LINES; ++row) {
    const std::string line = screen.Row(row);
    const std::size_t at = line.find(text);
    if (at == std::string::npos) continue;
    Key key = Press(Kind::kMouse);
    key.row = row;
    for (std::size_t i = 0; i < at; ++i) key.col += (line[i] & 0xC0) != 0x80 ? 1 : 0;
    view.Take(key);
    view.Draw(true);
    return true;
  }
  return false;
}

// The arrows follow an option group as the screen shows it (509 stands between 506 and 507),
// each choosing, and wrap round at both ends.
TEST_F(PageKeys, OptionGroupArrowsWrapRoundBothWays) {
  const struct {
    int from;
    Kind key;
    int to;
  } cases[] = {
      {1, Kind::kUp, 4},   {1, Kind::kLeft, 4}, {4, Kind::kDown, 1}, {4, Kind::kRight, 1},
      {2, Kind::kDown, 5}, {5, Kind::kDown, 3}, {5, Kind::kUp, 2},   {3, Kind::kUp, 5},
  };
  for (const auto& c : cases) {
    int task = 1;
    Page page("500");
    page.AttachOptionGroup({505, 506, 507, 508, 509}, task);
    task = c.from;
    PageView& view = Show(page);
    ASSERT_TRUE(ClickOn(screen_, view, "(*)")) << screen_.Text();  // the focus to the chosen one
    ASSERT_EQ(task, c.from);
    Keys({Press(c.key)});
    EXPECT_EQ(task, c.to) << "from " << c.from;
    // The focus went with the choice: Space keeps it.
    Keys({Typed(" ")});
    EXPECT_EQ(task, c.to) << "from " << c.from;
  }
}

// The items of the list box that the screen shows, top to bottom.
std::vector<std::string> ItemsInSight(const CursesScreen& screen) {
  std::vector<std::string> items;
  const std::regex item("item[0-9][0-9]");
  for (int row = 0; row < LINES; ++row) {
    std::smatch found;
    const std::string text = screen.Row(row);
    if (std::regex_search(text, found, item)) items.push_back(found.str());
  }
  return items;
}

// PgDn and PgUp move the caret by a view less one row: the row at the edge stays in sight.
TEST_F(PageKeys, PageKeysKeepOneRowOfTheOldView) {
  List<std::string> items;
  for (int i = 1; i <= 40; ++i) items.Append((i < 10 ? "item0" : "item") + std::to_string(i));
  Page page("2");
  page.AttachListBox(5004, items);
  Show(page);
  Keys({Press(Kind::kTab)});  // from the drop-down list to the list box
  const std::vector<std::string> top = ItemsInSight(screen_);
  ASSERT_GE(top.size(), 3u) << screen_.Text();
  ASSERT_EQ(top.front(), "item01");

  Keys({Press(Kind::kPageDown)});
  EXPECT_EQ(ItemsInSight(screen_), top) << "the caret went to the last row in sight";
  Keys({Press(Kind::kPageDown)});
  const std::vector<std::string> next = ItemsInSight(screen_);
  ASSERT_EQ(next.size(), top.size()) << screen_.Text();
  EXPECT_EQ(next.front(), top.back());
  Keys({Typed(" ")});  // Space takes the item at the caret: the last row in sight
  EXPECT_EQ(page.SelectedTexts(5004).Items(), std::vector<std::string>{next.back()});

  Keys({Press(Kind::kEnd), Press(Kind::kPageUp)});
  const std::vector<std::string> bottom = ItemsInSight(screen_);
  ASSERT_EQ(bottom.back(), "item40") << screen_.Text();
  Keys({Press(Kind::kPageUp)});
  const std::vector<std::string> before = ItemsInSight(screen_);
  ASSERT_EQ(before.size(), bottom.size()) << screen_.Text();
  EXPECT_EQ(before.back(), bottom.front());
}

// Up and Down on a closed drop-down list pick the entry above or below, and stay at either end;
// with none picked, either arrow picks the first.
TEST_F(PageKeys, AClosedDropDownListStaysAtItsFirstAndLastEntry) {
  const struct {
    int from;
    Kind key;
    int to;
  } cases[] = {
      {0, Kind::kDown, 1}, {0, Kind::kUp, 1},   {1, Kind::kUp, 1},
      {2, Kind::kUp, 1},   {2, Kind::kDown, 3}, {3, Kind::kDown, 3},
  };
  for (const auto& c : cases) {
    int main_file = c.from;
    int changes = 0;
    Page page("2");
    page.AttachComboBox(5001, List<std::string>{"a.prg", "b.prg", "c.prg"}, main_file,
                        [&] { ++changes; });
    Show(page);
    Keys({Press(c.key)});
    EXPECT_EQ(main_file, c.to) << "from " << c.from;
    EXPECT_EQ(changes, c.from == c.to ? 0 : 1) << "from " << c.from;
  }
}

// Esc first closes an open drop-down list; the next Esc ends the page.
TEST_F(PageKeys, EscClosesAnOpenDropDownListBeforeItEndsThePage) {
  int main_file = 1;
  Page page("2");
  page.AttachComboBox(5001, List<std::string>{"a.prg", "b.prg"}, main_file);
  Show(page);
  Keys({Typed(" ")});
  ASSERT_NE(screen_.Text().find("b.prg"), std::string::npos) << "the list is open";
  Keys({Press(Kind::kEscape)});
  EXPECT_FALSE(page.Ended());
  EXPECT_EQ(screen_.Text().find("b.prg"), std::string::npos) << screen_.Text();
  Keys({Press(Kind::kEscape)});
  EXPECT_TRUE(page.Ended());
}

// While the screen is too small the page shows a request for a larger one and takes no key but
// Esc; laid out on a large enough screen it takes them again.
TEST_F(PageKeys, KeysAreIgnoredWhileTheScreenIsTooSmall) {
  std::string name;
  bool recurse = false;
  Page page("4754");
  page.AttachTextField(4755, name, 8);
  page.AttachCheckBox(4758, recurse);
  PageView& view = Show(page);
  screen_.Resize(20, 70);
  view.Layout();
  view.Draw(true);
  EXPECT_NE(screen_.Text().find("Please make the terminal at least 80x24 (it is 70x20)."),
            std::string::npos)
      << screen_.Text();
  Keys({Typed("x"), Press(Kind::kTab), Press(Kind::kTab), Typed(" "), Press(Kind::kEnter)});
  EXPECT_EQ(Trimmed(page.Find(4755)->field), "");
  EXPECT_FALSE(recurse);
  EXPECT_FALSE(page.Ended());

  screen_.Resize(24, 80);
  view.Layout();
  Keys({Typed("x")});
  EXPECT_EQ(Trimmed(page.Find(4755)->field), "x");
  screen_.Resize(20, 70);
  view.Layout();
  Keys({Press(Kind::kEscape)});
  EXPECT_TRUE(page.Ended());
}

// However the program's pages are scaled, their border is whole: no control is drawn on it.
TEST_F(PageKeys, NoControlIsDrawnOnThePageBorder) {
  const int sizes[][2] = {{24, 80}, {25, 90}, {30, 100}};
  for (const auto& size : sizes) {
    screen_.Resize(size[0], size[1]);
    for (const DialogTemplate& dialog : AllTemplates()) {
      Page page(dialog.key);
      Show(page);
      std::vector<int> widest;
      for (const Control& control : page.Controls()) widest.push_back(WidestItem(control));
      const CellRect frame = LayOutPage(page, widest, LINES, COLS).frame;
      const int bottom = frame.row + frame.rows - 1;
      const int right = frame.col + frame.cols - 1;
      std::string faults;
      for (int col = frame.col + 1; col < right; ++col) {
        if (!screen_.Holds(bottom, col, ACS_HLINE)) faults += " bottom@" + std::to_string(col);
      }
      for (int row = frame.row + 1; row < bottom; ++row) {
        if (!screen_.Holds(row, frame.col, ACS_VLINE)) faults += " left@" + std::to_string(row);
        if (!screen_.Holds(row, right, ACS_VLINE)) faults += " right@" + std::to_string(row);
      }
      EXPECT_EQ(faults, "") << dialog.key << " on " << COLS << "x" << LINES << "\n"
                            << screen_.Text();
    }
  }
}

}  // namespace
}  // namespace quillet
