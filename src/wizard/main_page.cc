#include "wizard/main_page.h"

#include <vector>

#include "resources/text_table.h"
#include "toolkit/page.h"
#include "toolkit/page_chain.h"
#include "wizard/control_ids.h"
#include "wizard/init_options_page.h"
#include "wizard/project_slot.h"
#include "wizard/scan_reports.h"

namespace quillet {
namespace {

// The controls of the page's template.
using namespace start_page;
const std::vector<int> kTaskOptions = {kNewLibraryOption, kNewApplicationOption, 507, 508, 509};

enum Task { kNewLibrary = 1, kNewApplication = 2 };

}  // namespace

void MAIN() {
  // What the listings leave out, and how far a long walk has got, is told on the display that
  // runs the pages.
  DisplayScanListener listener;
  ScopedScanListener scoped_listener(listener);
  // However the pages end, no make file stays open in the record.
  const OpenProjectFileCloser closer;
  RunPageChain(ShowStartPage);
}

void ShowStartPage() {
  int task = 0;

  Page page("500", LoadText(44));
  page.AttachPicture(kPicture, "quillet.bmp");
  page.AttachGroupBox(kTaskGroup, LoadText(3));
  page.AttachOptionGroup(kTaskOptions, task);
  page.AttachButton(
      kAboutButton, [] { ABOUTQUILLET(); }, LoadText(9));
  page.AttachButton(
      kCancelButton, [&] { page.End(); }, LoadText(45));
  page.AttachButton(
      kNextButton,
      [&] {
        page.End();
        // Tasks 3 to 5 only close the start page, which ends the program.
        if (task == kNewLibrary || task == kNewApplication) {
          const bool library = task == kNewLibrary;
          OpenNext([library] { NEWLIBAPP(TheProjectSlot(), library); });
        }
      },
      LoadText(10));
  page.AttachStatic(kWelcome, LoadText(1));
  page.AttachStatic(kTagline, LoadText(2));
  page.SetInit([&] {
    for (std::size_t i = 0; i < kTaskOptions.size(); ++i) {
      page.SetText(kTaskOptions[i], LoadText(4 + static_cast<int>(i)));
    }
  });
  page.Activate();
}

void ABOUTQUILLET() {
  Page page("6");
  page.AttachButton(101, [&] { page.End(); });
  page.Activate();
}

}  // namespace quillet
