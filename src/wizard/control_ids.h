// The ids of the controls of the wizard's pages, as their templates give them: one list a
// page, used by the page itself and by the answer script that gives a make file's answers to
// it, so that an id is written down once.
#pragma once

namespace quillet {

// Template 500, the start page. The task options come in task order (1 to 5), which is not
// their order on the screen.
namespace start_page {
enum Id : int {
  kWelcome = 501,
  kTagline = 502,
  kPicture = 503,
  kTaskGroup = 504,
  kNewLibraryOption = 505,
  kNewApplicationOption = 506,
  kAboutButton = 513,
  kCancelButton = 514,
  kNextButton = 515,
};
}  // namespace start_page

// Template 4754, the initial options page. The systems' options are 4760 to 4762 (Win32,
// OS/2, Linux), the tool chains' 4764 to 4766 (Bcc55, Msvc, gcc).
namespace init_options_page {
enum Id : int {
  kMakeFileLabel = 4771,
  kMakeFileField = 4755,
  kStartPathLabel = 4772,
  kStartPathField = 4756,
  kFolderButton = 4757,
  kRecurseBox = 4758,
  kOsGroup = 4759,
  kFirstOsOption = 4760,
  kCompilerGroup = 4763,
  kFirstCompilerOption = 4764,
  kFwhBox = 4767,
  kC4wBox = 4768,
  kKoltBox = 4769,
  kMiniguiBox = 4770,
  kNextButton = 106,
  kCancelButton = 105,
  kPrevButton = 107,
};
}  // namespace init_options_page

// Template WIZARD2, the compiler options page. The buttons' template texts do not match what
// they do: 4512 is shown as "cancel" and ends the wizard, 119 leads back, 120 leads on.
namespace compiler_options_page {
enum Id : int {
  kGuiPathField = 4855,
  kObjField = 4856,
  kNameField = 4871,
  kAutomemvarBox = 4857,
  kVarIsMemvarBox = 4858,
  kDebugBox = 4859,
  kSuppressLineBox = 4860,
  kPreprocessedBox = 4861,
  kModuleOnlyBox = 4862,
  kExternalLibBox = 4863,
  kUserDefField = 4864,
  kUserIncludeField = 4865,
  kCancelButton = 4512,
  kPrevButton = 119,
  kNextButton = 120,
};
}  // namespace compiler_options_page

// Templates 1451 (application) and 1541 (library), the file selection pages. 1548 and 1549
// differ: application 1550 Prev, 1548 Cancel, 1549 Next; library 1549 Prev, 1548 Done.
namespace file_selection_page {
enum Id : int {
  kSourceBox = 1542,
  kSelectedBox = 1543,
  kSelectButton = 1544,
  kRemoveButton = 1545,
  kSelectAllButton = 1546,
  kRemoveAllButton = 1547,
  kAppPrevButton = 1550,
  kAppCancelButton = 1548,
  kAppNextButton = 1549,
  kLibPrevButton = 1549,
  kLibDoneButton = 1548,
};
}  // namespace file_selection_page

// Template 2, the main file page.
namespace main_file_page {
enum Id : int {
  kMainFileLabel = 5000,
  kMainFileCombo = 5001,
  kUseResourcesBox = 5002,
  kXpStyleBox = 5003,
  kResourceBox = 5004,
  kChosenBox = 5005,
  kSelectButton = 5006,
  kRemoveButton = 5007,
  kPrevButton = 1550,
  kFinishButton = 1548,
};
}  // namespace main_file_page

}  // namespace quillet
