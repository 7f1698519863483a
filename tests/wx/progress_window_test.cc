// A long step's progress in windows: a small window with the text, kept up to date, and the busy
// cursor, both gone once the step has ended.
#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <filesystem>

#include "screenshot.h"
#include "toolkit/event_feed.h"
#include "toolkit/wx/progress_window.h"
#include "toolkit/wx/wx_display.h"

namespace quillet {
namespace {

// The progress window on the screen, if one is shown.
ProgressWindow* ShownProgressWindow() {
  for (wxWindow* window : wxTopLevelWindows) {
    auto* progress = dynamic_cast<ProgressWindow*>(window);
    if (progress != nullptr && progress->IsShown()) return progress;
  }
  return nullptr;
}

wxString ShownLine(ProgressWindow& window) {
  for (wxWindow* child : window.GetChildren()) {
    if (auto* line = dynamic_cast<wxStaticText*>(child)) return line->GetLabel();
  }
  return {};
}

TEST(Progress, ShowsTheCountsWithTheBusyCursorUntilTheStepEnds) {
  DirectFeed feed;
  WxDisplay display(feed);
  display.ShowProgress("Reading the tree: 8 directories, 12 files");
  ProgressWindow* window = ShownProgressWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(wxIsBusy());
  const wxSize first = window->GetSize();
  display.ShowProgress("Reading the tree: 123456 directories, 1234567 files");
  EXPECT_EQ(ShownProgressWindow(), window) << "one window, updated";
  EXPECT_EQ(ShownLine(*window), "Reading the tree: 123456 directories, 1234567 files");
  // The first text left room for the counts to grow: the window keeps its size and shows the
  // longer text whole.
  EXPECT_EQ(window->GetSize().x, first.x);
  EXPECT_EQ(window->GetSize().y, first.y);
  wxStaticText* line = dynamic_cast<wxStaticText*>(window->GetChildren().front());
  ASSERT_NE(line, nullptr);
  EXPECT_GE(line->GetSize().x, line->GetTextExtent(line->GetLabel()).x);
  std::filesystem::create_directories(QUILLET_SCREENS_DIR);
  std::string error;
  EXPECT_TRUE(TakeScreenshot(*window, std::string(QUILLET_SCREENS_DIR) + "/progress.png", error))
      << error;

  display.EndProgress();
  EXPECT_EQ(ShownProgressWindow(), nullptr);
  EXPECT_FALSE(wxIsBusy());
  display.EndProgress();  // nothing shown: nothing happens
  EXPECT_FALSE(wxIsBusy());
}

}  // namespace
}  // namespace quillet
