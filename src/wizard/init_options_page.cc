/*
 * Runs the wizard page that asks for the make file's name, start path, system, compiler and GUI
 * library. Most answers are edited directly in the project record held by the slot, while the
 * system and compiler live in locals that the enable rules read as they change. Next turns those
 * two into project settings before naming the compiler options page to the page chain; Prev names
 * the start page, and Cancel names none.
 */
#include "wizard/init_options_page.h"

#include "host/host.h"
#include "host/text.h"
#include "project/set_compiler.h"
#include "resources/text_table.h"
#include "toolkit/page.h"
#include "toolkit/page_chain.h"
#include "wizard/compiler_options_page.h"
#include "wizard/control_ids.h"
#include "wizard/main_page.h"

namespace quillet {
namespace {

// The controls of the page's template.
using namespace init_options_page;

// The make-file name and the start path are edited in place in this many characters.
constexpr std::size_t kFieldWidth = 100;

// The values are positions in the option groups, counted from 1, so 0 matches no choice.
enum OsChoice { kWin32 = 1, kOs2 = 2, kLinux = 3 };
enum CompilerChoice { kBcc55 = 1, kMsvc = 2, kGcc = 3 };

// At most one GUI library is chosen: ticking one clears the others, whether their boxes
// are enabled or not; clearing one changes nothing else.
void KeepOnlyGuiLibrary(TQuillet& project, const bool& ticked) {
  // `ticked` must be the project's own field, not a copy, because the loop recognises it by
  // address. Ticking lCw while lFwh is set clears lFwh and lmini and leaves lCw; a copy would
  // clear all three.
  if (!ticked) return;
  for (bool* library : {&project.lFwh, &project.lCw, &project.lmini}) {
    if (library != &ticked) *library = false;
  }
}

}  // namespace

std::string StartPathDefault() {
  const Host& host = CurrentHost();
  const std::string drive = host.CurDrive();
  // Without a drive the path is rooted with a slash: "home/work" becomes "/home/work". With drive
  // "C" and directory "work" it becomes "C:\work".
  if (drive.empty()) return "/" + host.CurDir();
  return drive + ":\\" + host.CurDir();
}

void NEWLIBAPP(ProjectSlot& slot, bool library) {
  const std::string start_path = StartPathDefault();
  // An existing project is reused, so coming back from the compiler options page keeps its other
  // answers; the make-file name and start path are blanked on each visit.
  if (!slot) slot = std::make_unique<TQuillet>();
  TQuillet& project = *slot;
  project.lLibrary = library;
  project.cMakefile = Blanks(kFieldWidth);
  project.StartPath = Blanks(kFieldWidth);
  int os = 0;
  int compiler = 0;

  Page page("4754", LoadText(11));
  page.AttachStatic(kMakeFileLabel, LoadText(15));
  page.AttachStatic(kStartPathLabel, LoadText(16));
  page.AttachTextField(kMakeFileField, project.cMakefile, kFieldWidth);
  page.AttachTextField(kStartPathField, project.StartPath, kFieldWidth);
  page.AttachPictureButton(kFolderButton, "BMPFOL", [&] {
    const std::string chosen = page.ChooseFolder("Select Directory...");
    // Cancelled: the current directory as the host gives it, without drive or leading separator.
    project.StartPath = chosen.empty() ? CurrentHost().CurDir() : chosen;
    // The button changed the record, not the field, so the field has to be reloaded to show the
    // new path.
    page.ReloadField(kStartPathField);
  });
  page.AttachCheckBox(kRecurseBox, project.lRecurse);
  page.AttachGroupBox(kOsGroup);
  page.AttachGroupBox(kCompilerGroup);
  page.AttachOptionGroup({kFirstOsOption, kFirstOsOption + 1, kFirstOsOption + 2}, os);
  page.AttachOptionGroup({kFirstCompilerOption, kFirstCompilerOption + 1, kFirstCompilerOption + 2},
                         compiler);

  const EnableRule windows_compiler = [&] {
    return os == kWin32 && (compiler == kBcc55 || compiler == kMsvc);
  };
  page.AttachCheckBox(
      kFwhBox, project.lFwh, [&] { KeepOnlyGuiLibrary(project, project.lFwh); }, windows_compiler);
  page.AttachCheckBox(
      kC4wBox, project.lCw, [&] { KeepOnlyGuiLibrary(project, project.lCw); }, windows_compiler);
  page.AttachCheckBox(kKoltBox, project.lKolt, {}, [&] { return os == kWin32 || os == kLinux; });
  page.AttachCheckBox(
      kMiniguiBox, project.lmini, [&] { KeepOnlyGuiLibrary(project, project.lmini); },
      [&] { return os == kWin32; });

  page.AttachButton(
      kPrevButton,
      [&] {
        page.End();
        OpenNext(ShowStartPage);
      },
      LoadText(31));
  page.AttachButton(kCancelButton, [&] { page.End(); });
  page.AttachButton(
      kNextButton,
      [&] {
        page.End();
        // Both calls come before the next page is named, so it opens on a project already set up.
        // The chained call captures only the project, which the slot owns, and none of this
        // function's locals.
        SETCOMPILER(os, compiler, project);
        project.SetMakeCommands();
        OpenNext([&project] { VLOPTS(project); });
      },
      LoadText(10));
  page.SetInit([&] {
    project.StartPath = start_path;
    page.ReloadField(kStartPathField);
    page.SetText(kOsGroup, LoadText(12));
    page.SetText(kCompilerGroup, LoadText(13));
    page.SetText(kRecurseBox, LoadText(17));
  });
  page.Activate();
}

}  // namespace quillet
