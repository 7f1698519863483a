// Every page of the wizard in a real window: each control where the page's template puts it,
// converted from dialog units with the unit font, showing what the page model holds with every
// caption whole; the window centred, titled as the page; a screenshot of each page in the build
// tree, whose pixels show the list boxes' grey ground and the start page's transparent picture.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/listctrl.h>
#include <wx/odcombo.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "project/tquillet.h"
#include "screenshot.h"
#include "support/temp_dir.h"
#include "text_fit.h"
#include "toolkit/display.h"
#include "toolkit/event_feed.h"
#include "toolkit/wx/page_window.h"
#include "toolkit/wx/wx_display.h"
#include "wizard/compiler_options_page.h"
#include "wizard/file_selection_page.h"
#include "wizard/init_options_page.h"
#include "wizard/main_file_page.h"
#include "wizard/main_page.h"
#include "wizard/project_slot.h"

namespace quillet {
namespace {

// Pixels a widget's size may differ from the size its template gives it (GTK's natural sizes).
constexpr int kTolerance = 2;

const wxColour kListGround(192, 192, 192);
const wxColour kPictureInside(0, 0, 255);
const wxColour kPictureRing(255, 0, 255);

// A project tree with sources at the top and below, and resource scripts; the start page's
// picture is a blue square in a magenta ring, the ring having the colour of its top-left
// pixel and so being drawn transparent.
void MakeTree(const TempDir& tree) {
  // lib/caf\xE7.prg: a name that is not UTF-8.
  for (const char* file : {"main.prg", "util.prg", "lib/tools.prg", "lib/fast.c", "lib/caf\xE7.prg",
                           "Main.rc", "res/icons.rc"}) {
    tree.WriteFile(file, "* source\r\n");
  }
  wxImage picture(16, 16);
  picture.SetRGB(wxRect(0, 0, 16, 16), kPictureRing.Red(), kPictureRing.Green(),
                 kPictureRing.Blue());
  picture.SetRGB(wxRect(4, 4, 8, 8), kPictureInside.Red(), kPictureInside.Green(),
                 kPictureInside.Blue());
  ASSERT_TRUE(
      picture.SaveFile(wxString::FromUTF8(tree.path() + "/quillet.bmp"), wxBITMAP_TYPE_BMP));
}

wxString Shown(const std::string& text) {
  return wxString::FromUTF8(text);
}

// The rectangle of `tmpl` in the window's pixels.
wxRect TemplateRect(wxWindow& window, int x, int y, int w, int h) {
  return wxRect(window.ConvertDialogToPixels(wxPoint(x, y)),
                window.ConvertDialogToPixels(wxSize(w, h)));
}

// The fewest pixels that one dialog unit next to `units` spans (down or up) along one axis.
int UnitStep(wxWindow& window, int units, bool vertical) {
  const auto pixels = [&](int at) {
    const wxPoint point = window.ConvertDialogToPixels(vertical ? wxPoint(0, at) : wxPoint(at, 0));
    return vertical ? point.y : point.x;
  };
  return std::min(pixels(units) - pixels(units - 1), pixels(units + 1) - pixels(units));
}

// The widget lies within less than one dialog unit of where its template puts it, so that a
// control moved by one unit is seen; its size is within kTolerance pixels of the template's.
void ExpectPlaced(const wxRect& actual, wxWindow& window, const ControlTemplate& t,
                  bool natural_height, const std::string& what) {
  SCOPED_TRACE(what);
  const wxRect expected = TemplateRect(window, t.x, t.y, t.w, t.h);
  EXPECT_LT(std::abs(actual.x - expected.x), UnitStep(window, t.x, false));
  EXPECT_LT(std::abs(actual.y - expected.y), UnitStep(window, t.y, true));
  EXPECT_NEAR(actual.width, expected.width, kTolerance);
  if (!natural_height) {
    EXPECT_NEAR(actual.height, expected.height, kTolerance);
  }
}

// The window: unit font, size of the template, centred on the screen, the page's title.
void ExpectFrame(const Page& page, PageWindow& window) {
  const DialogTemplate& dialog = page.Template();
  EXPECT_EQ(window.GetFont().GetPointSize(), dialog.font_points);
  const wxSize size = window.ConvertDialogToPixels(wxSize(dialog.w, dialog.h));
  EXPECT_NEAR(window.GetClientSize().x, size.x, kTolerance);
  EXPECT_NEAR(window.GetClientSize().y, size.y, kTolerance);
  const wxRect screen = wxDisplay(0u).GetGeometry();
  const wxPoint at = window.ClientToScreen(wxPoint(0, 0));
  EXPECT_NEAR(at.x, screen.x + (screen.width - window.GetSize().x) / 2, kTolerance);
  EXPECT_NEAR(at.y, screen.y + (screen.height - window.GetSize().y) / 2, kTolerance);
  EXPECT_EQ(window.GetTitle(), Shown(page.Title()));
  // A caption bar without system menu or close box; the start page stays above the others.
  EXPECT_TRUE(window.HasFlag(wxCAPTION));
  EXPECT_FALSE(window.HasFlag(wxSYSTEM_MENU));
  EXPECT_FALSE(window.HasFlag(wxCLOSE_BOX));
  EXPECT_EQ(window.HasFlag(wxSTAY_ON_TOP), dialog.system_modal);
}

// A list item as the box shows it: the item's text where it is UTF-8; otherwise the text
// around its first byte that is not ASCII, with something readable in that byte's place.
void ExpectShownReadably(const wxString& shown, const std::string& item) {
  const auto odd = std::find_if(item.begin(), item.end(),
                                [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  if (odd == item.end()) {
    EXPECT_EQ(shown, Shown(item));
    return;
  }
  const wxString before = Shown(std::string(item.begin(), odd));
  const wxString after = Shown(std::string(odd + 1, item.end()));
  EXPECT_TRUE(shown.StartsWith(before) && shown.EndsWith(after) &&
              shown.length() > before.length() + after.length())
      << "shown as \"" << shown.utf8_string() << "\"";
}

// One control: where it lies, whether it takes input, and what it shows.
void ExpectControl(const Control& control, wxWindow& widget, PageWindow& window) {
  const ControlTemplate& t = *control.tmpl;
  const std::string what = "control " + std::to_string(t.id) + " \"" + t.text + "\"";
  SCOPED_TRACE(what);
  const bool combo = t.kind == ControlKind::kComboBox;
  ExpectPlaced(widget.GetRect(), window, t, combo, what);
  if (t.kind != ControlKind::kStatic && t.kind != ControlKind::kGroupBox &&
      t.kind != ControlKind::kPicture) {
    EXPECT_EQ(widget.IsEnabled(), control.enabled);
  }
  switch (t.kind) {
    case ControlKind::kStatic:
    case ControlKind::kGroupBox:
    case ControlKind::kPushButton: {
      // A wrapping text breaks its lines at blanks.
      wxString label = widget.GetLabel();
      wxString text = Shown(control.text);
      label.Replace("\n", " ");
      text.Replace("\n", " ");
      EXPECT_EQ(label, text);
      break;
    }
    case ControlKind::kCheckBox:
      EXPECT_EQ(widget.GetLabel(), Shown(control.text));
      EXPECT_EQ(static_cast<wxCheckBox&>(widget).GetValue(), *control.check);
      break;
    case ControlKind::kOption:
      EXPECT_EQ(widget.GetLabel(), Shown(control.text));
      EXPECT_EQ(static_cast<wxRadioButton&>(widget).GetValue(),
                *control.choice == control.option_number);
      break;
    case ControlKind::kTextField:
      // The whole fixed-width value, trailing blanks included.
      EXPECT_EQ(static_cast<wxTextCtrl&>(widget).GetValue(), Shown(control.field));
      EXPECT_EQ(control.field.size(), control.width);
      break;
    case ControlKind::kListBox: {
      auto& box = static_cast<wxListCtrl&>(widget);
      ASSERT_EQ(static_cast<std::size_t>(box.GetItemCount()), control.items.Len());
      for (std::size_t i = 0; i < control.items.Len(); ++i) {
        ExpectShownReadably(box.GetItemText(static_cast<long>(i)), control.items[i]);
      }
      break;
    }
    case ControlKind::kComboBox: {
      // The template's height is that of the open list: the closed box is only as tall as
      // one entry needs.
      EXPECT_LT(widget.GetSize().y, TemplateRect(window, t.x, t.y, t.w, t.h).height);
      EXPECT_GE(widget.GetSize().y, window.GetCharHeight());
      auto& box = static_cast<wxOwnerDrawnComboBox&>(widget);
      ASSERT_EQ(static_cast<std::size_t>(box.GetCount()), control.items.Len());
      EXPECT_EQ(box.GetSelection(), *control.position - 1);
      if (*control.position >= 1) {
        EXPECT_EQ(box.GetValue(), Shown(control.items[*control.position - 1]));
      }
      break;
    }
    case ControlKind::kPictureButton:
    case ControlKind::kPicture:
      break;
  }
}

// Every control of the template, in template order, as one widget of the window.
void ExpectControls(const Page& page, PageWindow& window) {
  const wxWindowList& widgets = window.GetChildren();
  const std::vector<Control>& controls = page.Controls();
  ASSERT_EQ(widgets.size(), controls.size());
  std::size_t i = 0;
  for (wxWindow* widget : widgets) {
    const Control& control = controls[i++];
    if (control.tmpl->id >= 0) {
      EXPECT_EQ(window.Widget(control.tmpl->id), widget);
    }
    ExpectControl(control, *widget, window);
  }
}

bool SameColour(const wxImage& image, const wxPoint& at, const wxColour& colour) {
  return image.GetRed(at.x, at.y) == colour.Red() && image.GetGreen(at.x, at.y) == colour.Green() &&
         image.GetBlue(at.x, at.y) == colour.Blue();
}

std::string ColourAt(const wxImage& image, const wxPoint& at) {
  return std::to_string(image.GetRed(at.x, at.y)) + "/" +
         std::to_string(image.GetGreen(at.x, at.y)) + "/" +
         std::to_string(image.GetBlue(at.x, at.y));
}

// What the screenshot shows: the ground of every enabled list box below its last item, and
// the start page's picture stretched over its control with its ring left transparent.
void ExpectPixels(const Page& page, PageWindow& window, const wxImage& shot) {
  const wxPoint ground(1, 1);
  const wxColour page_ground(shot.GetRed(1, 1), shot.GetGreen(1, 1), shot.GetBlue(1, 1));
  for (const Control& control : page.Controls()) {
    const ControlTemplate& t = *control.tmpl;
    const wxRect rect = window.Widget(t.id) != nullptr ? window.Widget(t.id)->GetRect() : wxRect();
    if (t.kind == ControlKind::kListBox && control.enabled) {
      const wxPoint empty(rect.x + rect.width / 2, rect.GetBottom() - 8);
      EXPECT_TRUE(SameColour(shot, empty, kListGround))
          << "list box " << t.id << " shows " << ColourAt(shot, empty);
    }
    if (t.kind == ControlKind::kPicture) {
      const wxPoint inside(rect.x + rect.width / 2, rect.y + rect.height / 2);
      const wxPoint ring(rect.x + rect.width / 10, rect.y + rect.height / 10);
      EXPECT_TRUE(SameColour(shot, inside, kPictureInside)) << ColourAt(shot, inside);
      EXPECT_TRUE(SameColour(shot, ring, page_ground))
          << "the ring shows " << ColourAt(shot, ring) << ", the page " << ColourAt(shot, ground);
    }
  }
}

struct RenderCase {
  std::string key;
  std::function<void()> open;  // opens the page, through the wizard's own page function
};

// A project record as the wizard leaves it before the compiler options page: sources listed
// recursively, a GUI library chosen.
void Prepare(TQuillet& project, bool library) {
  project.lLibrary = library;
  project.lRecurse = true;
  project.lFwh = true;
}

const RenderCase kCases[] = {
    {"500", [] { MAIN(); }},
    {"6", [] { ABOUTQUILLET(); }},
    {"4754",
     [] {
       ProjectSlot slot;
       NEWLIBAPP(slot, false);
     }},
    {"WIZARD2",
     [] {
       TQuillet project;
       Prepare(project, false);
       VLOPTS(project);
     }},
    {"1451",
     [] {
       TQuillet project;
       Prepare(project, false);
       LISTFILES(project);
     }},
    {"1541",
     [] {
       TQuillet project;
       Prepare(project, true);
       LISTFILES(project);
     }},
    {"2",
     [] {
       TQuillet project;
       Prepare(project, false);
       project.aOut = List<std::string>{"main.prg", "util.prg", "lib/fast.c"};
       GETRESOURCE(project);
     }},
};

void PrintTo(const RenderCase& c, std::ostream* out) {
  *out << "template " << c.key;
}

class PageRenderTest : public ::testing::TestWithParam<RenderCase> {};

TEST_P(PageRenderTest, LooksLikeItsTemplate) {
  const RenderCase& c = GetParam();
  TempDir tree;
  MakeTree(tree);
  ScopedCwd cwd(tree.path());
  std::filesystem::create_directories(QUILLET_SCREENS_DIR);
  const std::string screen = std::string(QUILLET_SCREENS_DIR) + "/" + c.key + ".png";

  DirectFeed feed;
  WxDisplay display(feed);
  ScopedDisplay scoped(display);
  int shown = 0;
  display.SetShownHook([&](Page& page, PageWindow& window) {
    ++shown;
    EXPECT_EQ(page.Template().key, c.key);
    if (c.key == "1451") {
      // One item selected on the left shows the highlighting and enables Select.
      EXPECT_TRUE(page.ClickItem(1542, 1).empty());
      window.Sync();
    }
    ExpectFrame(page, window);
    ExpectControls(page, window);
    for (const std::string& text : ClippedTexts(page, window)) ADD_FAILURE() << text;
    std::string error;
    if (const std::optional<wxImage> shot = TakeScreenshot(window, screen, error)) {
      ExpectPixels(page, window, *shot);
    } else {
      ADD_FAILURE() << error;
    }
    page.Escape();
  });

  c.open();

  EXPECT_EQ(shown, 1);
}

std::string CaseName(const ::testing::TestParamInfo<RenderCase>& info) {
  return "Template" + info.param.key;
}

INSTANTIATE_TEST_SUITE_P(Pages, PageRenderTest, ::testing::ValuesIn(kCases), CaseName);

// The start page's template of 314 x 227 dialog units in the system's 8 point sans-serif
// font is about 550 x 370 pixels: the conversion uses the unit font, not the toolkit's own.
TEST(PageFont, GivesTheStartPageItsSize) {
  DirectFeed feed;
  WxDisplay display(feed);
  ScopedDisplay scoped(display);
  wxSize size;
  display.SetShownHook([&](Page& page, PageWindow& window) {
    size = window.GetClientSize();
    page.Escape();
  });
  MAIN();
  EXPECT_NEAR(size.x, 550, 55);
  EXPECT_NEAR(size.y, 370, 37);
}

}  // namespace
}  // namespace quillet
