#include "wizard/main_file_page.h"

#include <string>
#include <utility>
#include <vector>

#include "host/text.h"
#include "resources/text_table.h"
#include "scan/build_lists.h"
#include "scan/listings.h"
#include "scan/object_collisions.h"
#include "toolkit/page.h"
#include "toolkit/page_chain.h"
#include "wizard/control_ids.h"
#include "wizard/file_selection_page.h"
#include "wizard/selection_boxes.h"
#include "wizard/write_guard.h"
#include "wizard/write_report.h"
#include "writers/xp_files.h"

namespace quillet {
namespace {

// The controls of the page's template.
using namespace main_file_page;

constexpr const char* kXpScript = "tmpwinxp.rc";

// Position of the candidate the combo box shows: the one equal to cTopfile, else the first;
// 0 when there are none.
int ShownCandidate(const List<std::string>& candidates, const std::string& topfile) {
  for (std::size_t pos = 1; pos <= candidates.Len(); ++pos) {
    if (ExactEquals(candidates.At(pos), topfile)) return static_cast<int>(pos);
  }
  return candidates.Empty() ? 0 : 1;
}

// True when the XP resource script of an earlier run is among the chosen resources; the
// make file compiles each entry, so a second copy would link the manifest twice.
bool HoldsXpScript(const List<std::string>& chosen) {
  for (const std::string& path : chosen) {
    if (Lower(path) == kXpScript) return true;
  }
  return false;
}

// The finishing button's work: XP files when chosen, then the build lists and the make file;
// none is written over a chosen file or over another of them.
void WriteApplication(TQuillet& project, List<std::string> chosen, bool xp_style) {
  if (xp_style && !HoldsXpScript(chosen)) chosen.Append(kXpScript);
  List<std::string> guarded = project.aOut.Clone();
  guarded.Items().insert(guarded.end(), chosen.begin(), chosen.end());
  WriteGuard guard(guarded);
  if (xp_style) {
    if (guard.Free({kXpScript, true})) ReportWriteResult(SETUPXPRC());
    if (guard.Free({"WindowsXP.Manifest", true})) ReportWriteResult(SETWINXPMANIFEST(project));
  }
  project.aRes = chosen;
  BUILDFILES(project.aOut, project);
  if (!guard.Free({project.cMakefile, false})) return;
  // Taken before the writer rewrites the build lists with the directory macros.
  const std::vector<ObjectCollision> collisions = CollidingObjects(project);
  ReportMakeFileResult(project.WriteMakeFile(), collisions);
}

}  // namespace

void GETRESOURCE(TQuillet& project) {
  List<std::string> listing = GETRESFILES(project.lRecurse);
  const List<std::string> candidates = BUILDMAINFILES(project);
  int position = ShownCandidate(candidates, project.cTopfile);
  // What the combo box shows is what the make file uses.
  project.cTopfile = position > 0 ? candidates.At(position) : std::string();
  bool use_resources = false;
  bool xp_style = false;

  Page page("2");
  SelectionBoxes boxes(page, kResourceBox, kChosenBox, List<std::string>());
  const EnableRule resources_on = [&] { return use_resources; };
  page.AttachStatic(kMainFileLabel, LoadText(46));
  page.AttachComboBox(kMainFileCombo, candidates, position,
                      [&] { project.cTopfile = candidates.At(position); });
  page.AttachCheckBox(kUseResourcesBox, use_resources);
  page.AttachCheckBox(kXpStyleBox, xp_style, {}, resources_on);
  boxes.Attach(std::move(listing), resources_on);
  page.AttachButton(
      kSelectButton, [&] { boxes.AddSelected(); }, LoadText(35),
      [&] { return boxes.LeftCount() > 0 && use_resources; });
  page.AttachButton(
      kRemoveButton, [&] { boxes.RemoveSelected(); }, LoadText(36),
      [&] { return boxes.RightCount() > 0 && use_resources; });
  page.AttachButton(
      kPrevButton,
      [&] {
        page.End();
        OpenNext([&project] { LISTFILES(project); });
      },
      LoadText(31));
  // The finishing button writes files, so it keeps its template label "Gen Save". It does not
  // look at use resources: what was chosen while it was on still counts.
  page.AttachButton(kFinishButton, [&] {
    page.End();
    WriteApplication(project, boxes.Selection(), xp_style);
  });
  page.SetInit([&] {
    page.SetText(kUseResourcesBox, LoadText(47));
    page.SetText(kXpStyleBox, LoadText(48));
  });
  page.Activate();
}

}  // namespace quillet
