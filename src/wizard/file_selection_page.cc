#include "wizard/file_selection_page.h"

#include <utility>
#include <vector>

#include "scan/build_lists.h"
#include "scan/listings.h"
#include "scan/object_collisions.h"
#include "toolkit/page.h"
#include "toolkit/page_chain.h"
#include "wizard/compiler_options_page.h"
#include "wizard/control_ids.h"
#include "wizard/main_file_page.h"
#include "wizard/selection_boxes.h"
#include "wizard/write_guard.h"
#include "wizard/write_report.h"

namespace quillet {
namespace {

// The controls of the page's template.
using namespace file_selection_page;

void AttachApplicationButtons(Page& page, SelectionBoxes& boxes, TQuillet& project) {
  page.AttachButton(kAppPrevButton, [&] {
    page.End();
    project.aOut = boxes.Selection();
    OpenNext([&project] { VLOPTS(project); });
  });
  page.AttachButton(kAppCancelButton, [&] { page.End(); });
  page.AttachButton(kAppNextButton, [&] {
    page.End();
    project.aOut = boxes.Selection();
    OpenNext([&project] { GETRESOURCE(project); });
  });
}

void AttachLibraryButtons(Page& page, SelectionBoxes& boxes, TQuillet& project) {
  // Prev stores the selection as the application's Prev does, so that a list the page started
  // of its own (aOut empty, or Remove All) is shown again on the next visit.
  page.AttachButton(kLibPrevButton, [&] {
    page.End();
    project.aOut = boxes.Selection();
    OpenNext([&project] { VLOPTS(project); });
  });
  page.AttachButton(kLibDoneButton, [&] {
    page.End();
    const List<std::string> chosen = boxes.Selection();
    BUILDLIBFILES(chosen, project);
    if (!WriteGuard(chosen).Free({project.cMakefile, false})) return;
    // Taken before the writer rewrites the build lists with the directory macros.
    const std::vector<ObjectCollision> collisions = CollidingObjects(project);
    ReportMakeFileResult(project.WriteLibMakeFile(), collisions);
  });
}

}  // namespace

void LISTFILES(TQuillet& project, std::optional<List<std::string>> given) {
  List<std::string> listing = given ? std::move(*given) : GETSOURCEFILES(project.lRecurse);
  // An empty aOut is not shared: the page starts a list of its own.
  const List<std::string> selection = project.aOut.Empty() ? List<std::string>() : project.aOut;

  // The page keeps its template's caption and labels.
  Page page(project.lLibrary ? "1541" : "1451");
  SelectionBoxes boxes(page, kSourceBox, kSelectedBox, selection);
  boxes.Attach(std::move(listing));
  page.AttachButton(
      kSelectButton, [&] { boxes.AddSelected(); }, std::nullopt,
      [&] { return boxes.LeftCount() > 0; });
  page.AttachButton(
      kRemoveButton, [&] { boxes.RemoveSelected(); }, std::nullopt,
      [&] { return boxes.RightCount() > 0; });
  page.AttachButton(kSelectAllButton, [&] { boxes.AddAll(); });
  page.AttachButton(
      kRemoveAllButton, [&] { boxes.RemoveAll(); }, std::nullopt,
      [&] { return page.ItemCount(kSelectedBox) > 0; });
  if (project.lLibrary) {
    AttachLibraryButtons(page, boxes, project);
  } else {
    AttachApplicationButtons(page, boxes, project);
  }
  page.Activate();
}

}  // namespace quillet
