#include "wizard/compiler_options_page.h"

#include <utility>

#include "resources/text_table.h"
#include "scan/source_scan.h"
#include "toolkit/page.h"
#include "toolkit/page_chain.h"
#include "wizard/control_ids.h"
#include "wizard/file_selection_page.h"
#include "wizard/init_options_page.h"
#include "wizard/project_slot.h"

namespace quillet {
namespace {

// The controls of the page's template.
using namespace compiler_options_page;

}  // namespace

void VLOPTS(TQuillet& project) {
  Page page("WIZARD2", LoadText(18));
  page.AttachStatic(4866, LoadText(28));
  page.AttachStatic(4867, LoadText(19));
  page.AttachStatic(4868, LoadText(20));
  page.AttachStatic(4870, LoadText(21));
  page.AttachStatic(4869, LoadText(29));
  // The GUI library cannot change on this page, so the field keeps its state while it is open.
  page.AttachTextField(kGuiPathField, project.cFMC, TQuillet::kFMCWidth,
                       [&] { return project.lFwh || project.lmini || project.lCw; });
  page.AttachTextField(kObjField, project.cObj, TQuillet::kObjWidth);
  page.AttachTextField(kNameField, project.cAppLibName, TQuillet::kAppLibNameWidth);
  page.AttachCheckBox(kAutomemvarBox, project.lAutomemvar);
  page.AttachCheckBox(kVarIsMemvarBox, project.lvarismemvar);
  page.AttachCheckBox(kDebugBox, project.ldebug);
  page.AttachCheckBox(kSuppressLineBox, project.lSupressline);
  page.AttachCheckBox(kPreprocessedBox, project.lGenppo);
  page.AttachCheckBox(kModuleOnlyBox, project.lCompMod);
  page.AttachCheckBox(kExternalLibBox, project.lExternalLib, {}, [&] { return !project.lLibrary; });
  page.AttachTextField(kUserDefField, project.cUserdef, TQuillet::kUserdefWidth);
  page.AttachTextField(kUserIncludeField, project.cUserInclude, TQuillet::kUserIncludeWidth);
  page.AttachButton(
      kPrevButton,
      [&] {
        page.End();
        OpenNext([&project] { NEWLIBAPP(TheProjectSlot(), project.lLibrary); });
      },
      LoadText(31));
  // Ends the wizard as Esc does: nothing is written, and no object directory is made.
  page.AttachButton(
      kCancelButton, [&] { page.End(); }, "cancel");
  page.AttachButton(
      kNextButton,
      [&] {
        page.End();
        // The macros and the file page's listing come from one read of the tree.
        // The file page takes the listing over, so that it goes with the page.
        OpenNext([&project, listing = SetSourceMacrosAndList(project)]() mutable {
          LISTFILES(project, std::move(listing));
        });
      },
      LoadText(10));
  page.SetInit([&] {
    page.SetText(kAutomemvarBox, LoadText(22));
    page.SetText(kVarIsMemvarBox, LoadText(23));
    page.SetText(kDebugBox, LoadText(24));
    page.SetText(kSuppressLineBox, LoadText(25));
    page.SetText(kPreprocessedBox, LoadText(26));
    page.SetText(kModuleOnlyBox, LoadText(27));
    page.SetText(kExternalLibBox, LoadText(30));
  });
  page.Activate();
}

}  // namespace quillet
