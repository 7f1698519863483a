// Every page of the wizard laid out in cells, as the wizard builds it (its texts from the text
// table, its listings), at the smallest terminal and at larger ones: every caption whole, a
// listing's lines whole, no two controls on the same cells, each group box around its options,
// the page inside the screen, and a larger terminal never showing less.
#include "toolkit/term/page_layout.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/memory_host.h"
#include "toolkit/term/cell_text.h"
#include "wizard/main_page.h"
#include "wizard/project_slot.h"
#include "wizard/step_display.h"

namespace quillet {
namespace {

// Terminal sizes, smallest first: cols, rows.
const std::vector<std::pair<int, int>> kSizes = {{80, 24},  {81, 25},  {90, 28},
                                                 {100, 30}, {120, 40}, {200, 60}};

std::vector<int> WidestItems(const Page& page) {
  std::vector<int> widest;
  for (const Control& control : page.Controls()) widest.push_back(WidestItem(control));
  return widest;
}

int Caption(const Control& control) {
  return CellWidth(CaptionOf(control.text.substr(0, control.text.find('\n'))).text);
}

// The cells a control takes on the screen: a closed drop-down list its first row.
CellRect Taken(const Control& control, CellRect rect) {
  if (control.tmpl->kind == ControlKind::kComboBox) rect.rows = 1;
  return rect;
}

bool Meet(const CellRect& a, const CellRect& b) {
  return a.row < b.row + b.rows && b.row < a.row + a.rows && a.col < b.col + b.cols &&
         b.col < a.col + a.cols;
}

bool TemplateInside(const ControlTemplate& inner, const ControlTemplate& box) {
  return inner.x >= box.x && inner.y >= box.y && inner.x + inner.w <= box.x + box.w &&
         inner.y + inner.h <= box.y + box.h;
}

// What the page shows at `cols` x `rows` that is not whole, or overlaps, or lies outside.
std::vector<std::string> Faults(const Page& page, const PageLayout& layout, int cols, int rows) {
  std::vector<std::string> faults;
  const auto fault = [&](const Control& control, const std::string& what) {
    const CellRect& rect = layout.rects[static_cast<std::size_t>(&control - &page.Controls()[0])];
    faults.push_back("control " + std::to_string(control.tmpl->id) + " \"" + control.text +
                     "\" at row " + std::to_string(rect.row) + ", column " +
                     std::to_string(rect.col) + ", " + std::to_string(rect.cols) +
                     " columns: " + what);
  };
  const CellRect& frame = layout.frame;
  if (frame.col < 0 || frame.row < 0 || frame.col + frame.cols > cols ||
      frame.row + frame.rows > rows) {
    faults.push_back("the page leaves the screen");
  }
  const std::vector<Control>& controls = page.Controls();
  const std::vector<int> widest = WidestItems(page);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const Control& control = controls[i];
    const CellRect rect = Taken(control, layout.rects[i]);
    if (rect.col <= frame.col || rect.row <= frame.row ||
        rect.col + rect.cols >= frame.col + frame.cols ||
        rect.row + rect.rows >= frame.row + frame.rows) {
      fault(control, "outside the border");
    }
    int needs = 0;
    switch (control.tmpl->kind) {
      case ControlKind::kStatic:
        if (control.tmpl->wraps || control.tmpl->centred) {
          if (static_cast<int>(WrapToCells(control.text, rect.cols).size()) > rect.rows)
            fault(control, "more lines than rows");
        } else {
          needs = Caption(control);
        }
        break;
      case ControlKind::kCheckBox:
      case ControlKind::kOption:
        needs = Caption(control) + 4;  // "[x] "
        break;
      case ControlKind::kPushButton:
        needs = Caption(control) + 2;  // "[", "]"
        break;
      case ControlKind::kGroupBox:
        needs = Caption(control) + 4;  // corner, blank, title, blank, corner
        break;
      case ControlKind::kListBox:
        if (!control.tmpl->hscroll && widest[i] > 0) needs = widest[i] + 1;  // a scroll mark
        break;
      default:
        break;
    }
    if (rect.cols < needs)
      fault(control, std::to_string(rect.cols) + " columns of " + std::to_string(needs));
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const Control& other = controls[j];
      const CellRect other_rect = Taken(other, layout.rects[j]);
      const bool box_i = control.tmpl->kind == ControlKind::kGroupBox;
      const bool box_j = other.tmpl->kind == ControlKind::kGroupBox;
      const Control* box = box_i ? &control : box_j ? &other : nullptr;
      const Control* inner = box_i ? &other : &control;
      const CellRect& box_rect = box_i ? rect : other_rect;
      const CellRect& inner_rect = box_i ? other_rect : rect;
      if (box != nullptr && !(box_i && box_j) && TemplateInside(*inner->tmpl, *box->tmpl)) {
        // Inside the box's border, not on it.
        const bool within = inner_rect.col > box_rect.col && inner_rect.row > box_rect.row &&
                            inner_rect.col + inner_rect.cols < box_rect.col + box_rect.cols &&
                            inner_rect.row + inner_rect.rows < box_rect.row + box_rect.rows;
        if (!within) fault(*inner, "not inside its box " + std::to_string(box->tmpl->id));
      } else if (Meet(rect, other_rect)) {
        fault(control, "overlaps control " + std::to_string(other.tmpl->id));
      }
    }
  }
  return faults;
}

// Lays `page` out at every size: nothing cut, overlapping or outside, and no control narrower
// on a larger terminal than on a smaller one.
void CheckAtEverySize(const Page& page) {
  const std::vector<int> widest = WidestItems(page);
  std::vector<CellRect> smaller;
  for (const auto& [cols, rows] : kSizes) {
    const std::string where = "page " + page.Template().key + " at " + std::to_string(cols) + "x" +
                              std::to_string(rows) + ": ";
    const PageLayout layout = LayOutPage(page, widest, rows, cols);
    for (const std::string& fault : Faults(page, layout, cols, rows))
      ADD_FAILURE() << where << fault;
    // A column less is the rounding of a larger scale, not less shown: every caption is
    // whole at every size.
    for (std::size_t i = 0; i < smaller.size(); ++i) {
      EXPECT_GE(layout.rects[i].cols, smaller[i].cols - 1)
          << where << "control " << page.Controls()[i].tmpl->id << " narrower";
    }
    smaller = layout.rects;
  }
}

// The terminal the tests draw for speaks UTF-8.
class Utf8Terminal : public ::testing::Test {
 protected:
  void SetUp() override {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    SetUtf8Terminal(true);
  }
  void TearDown() override { SetUtf8Terminal(false); }
};

class PageLayoutTest : public Utf8Terminal {
 protected:
  void SetUp() override {
    Utf8Terminal::SetUp();
    TheProjectSlot().reset();
    // Sources and resource scripts as the listings show them: a name, size, date and time.
    host_.SetCurDir("work\\proj");
    host_.AddFile("main.prg", 4567);
    host_.AddFile("util.prg", 123456);
    host_.AddFile("Main.rc", 89);
  }
  void TearDown() override {
    TheProjectSlot().reset();
    Utf8Terminal::TearDown();
  }

  void Walk(std::vector<StepDisplay::Step> steps) {
    ScopedHost scoped_host(host_);
    StepDisplay display;
    display.steps.assign(steps.begin(), steps.end());
    ScopedDisplay scoped(display);
    MAIN();
    EXPECT_TRUE(display.steps.empty());
  }

  static StepDisplay::Step Check(std::function<void(Page&)> then) {
    return [then](Page& page) {
      shown_keys.push_back(page.Template().key);
      CheckAtEverySize(page);
      then(page);
    };
  }

  static inline std::vector<std::string> shown_keys;
  MemoryHost host_;
};

StepDisplay::Step Click(int id) {
  return [id](Page& page) { EXPECT_EQ(page.Click(id), ""); };
}

TEST_F(PageLayoutTest, EveryPageShowsEveryCaptionWholeAtEverySize) {
  // An application: the About box, then every page to the main file page with a file chosen
  // as the main one; then a library, to its own file selection page.
  Walk({Check(Click(513)), Check(Click(101)), Check([](Page& page) {
          EXPECT_EQ(page.ChooseOption(506), "");
          EXPECT_EQ(page.Click(515), "");
        }),
        Check(Click(106)), Check(Click(120)), Check([](Page& page) {
          EXPECT_EQ(page.ClickItem(1542, 1), "");
          EXPECT_EQ(page.Click(1544), "");
          EXPECT_EQ(page.Click(1549), "");
        }),
        Check([](Page& page) { page.Escape(); })});
  Walk({Click(515), Click(106), Click(120), Check([](Page& page) { page.Escape(); })});
  EXPECT_EQ(shown_keys,
            (std::vector<std::string>{"500", "6", "500", "4754", "WIZARD2", "1451", "2", "1541"}));
}

// The pages with their templates' own texts, the form the wizard never shows included.
TEST_F(Utf8Terminal, EveryTemplateFitsWithItsOwnTexts) {
  for (const DialogTemplate& dialog : AllTemplates()) CheckAtEverySize(Page(dialog.key));
}

// The widest row of all, the compiler options page's two columns of check boxes, fits the
// smallest terminal: the page takes no more than its 78 inner columns, both columns whole.
TEST_F(PageLayoutTest, TheCompilerOptionsFitEightyColumns) {
  Walk({Click(515), Click(106), [](Page& page) {
          const PageLayout layout = LayOutPage(page, WidestItems(page), 24, 80);
          EXPECT_EQ(layout.frame.col, 0);
          EXPECT_LE(layout.frame.cols, 80);
          const auto at = [&](int id) {
            for (std::size_t i = 0; i < page.Controls().size(); ++i)
              if (page.Controls()[i].tmpl->id == id) return layout.rects[i];
            return CellRect{};
          };
          // The left column's widest box, then the right column's, on one row.
          const CellRect left = at(4859), right = at(4860);
          EXPECT_EQ(left.row, right.row);
          EXPECT_LT(left.col + Caption(*page.Find(4857)) + 4, right.col);
          EXPECT_GE(right.cols, Caption(*page.Find(4860)) + 4);
          page.Escape();
        }});
}

}  // namespace
}  // namespace quillet
