// Which controls of the option pages and the main file page are enabled, and what a click
// on a disabled one does: it is a replay error, which writes nothing.
#include <string>

#include "e2e/session_cases.h"

namespace quillet {
namespace {

// An application proj: the lines `init` on the initial options page and `compiler` on the
// compiler options page, then on through the pages, no file chosen, to Done.
std::string ProjRun(const std::string& init, const std::string& compiler = "") {
  return kToInitOptions + "type 4755 proj\n" + init + "click 106\npage WIZARD2\n" + compiler +
         kOptionsToMainFile + kDone;
}

// The GUI-library boxes exclude each other and follow the OS and compiler; the resource
// controls need resources switched on.
INSTANTIATE_TEST_SUITE_P(
    Enabling, SessionTest,
    ::testing::Values(
        SessionCase{.name = "TickingC4wClearsFwh",
                    .script = ProjRun("check 4767\ncheck 4768\n", "type 4855 c:\\c4w\n"),
                    .written = {{"proj.bc",
                                 "",
                                 {"C4W =c:\\c4w" + std::string(194, ' '),
                                  "LIBFILES = $(C4W)\\c4wclass.lib $(C4W)\\wbrowset.lib "
                                  "$(C4W)\\otabt.lib $(C4W)\\clip4win.lib " +
                                      kWindowsLibraries}}}},
        // MiniGUI cleared by FWH stays cleared once FWH is cleared again: no library is left.
        SessionCase{
            .name = "TickingFwhClearsMinigui",
            .script = ProjRun("check 4770\ncheck 4767\ncheck 4767\n"),
            .written = {{"proj.bc", "", {"LIBFILES = " + kWindowsLibraries}, {"FWH", "MINIGUI"}}}},
        // With C4W alone the linker builds a console program and the .prg rule has no include.
        SessionCase{
            .name = "TickingC4wClearsMinigui",
            .script = ProjRun("check 4770\ncheck 4768\n", "type 4855 c:\\c4w\n"),
            .written =
                {{"proj.bc",
                  "",
                  {"C4W =c:\\c4w" + std::string(194, ' '),
                   "LFLAGS = -L$(BCB)\\lib\\obj;$(BCB)\\lib;$(BVC)\\lib;$(FWH)\\lib -Gn -M -m -s "
                   "-Tpe -ap",
                   "$(BVC)\\bin\\velmor -n -go -I$(BVC)\\include $(VELMORFLAGS) -o$* $**"},
                  {"MINIGUI"}}}},
        SessionCase{.name = "DisabledBoxKeepsItsMark",
                    .script = ProjRun("check 4767\noption 4766\n", "type 4855 c:\\fwh\n"),
                    .written = {{"proj.gc",
                                 "",
                                 {"FWH = c:\\fwh" + std::string(194, ' '),
                                  "LIBFILES = -lkest -lmoba -lscrbel -ltirn -lfenk -lmoba -lkest "
                                  "-lzopl -ldrub -lwixa -lwixo -lyarb"}}}},
        SessionCase{
            .name = "MiniguiClearsADisabledFwh",
            .script = ProjRun("check 4767\noption 4766\n"
                              "# FWH is disabled now, but ticking MiniGUI still clears it\n"
                              "check 4770\n",
                              "type 4855 c:\\mg\n"),
            .written = {{"proj.gc", "", {"MINIGUI =c:\\mg" + std::string(195, ' ')}, {"FWH"}}}},
        SessionCase{
            .name = "C4wClickedTwiceLeavesNone",
            .script = ProjRun("check 4767\ncheck 4768\ncheck 4768\n"),
            .written =
                {{"proj.bc", "", {"LIBFILES = " + kWindowsLibraries}, {"FWH", "C4W", "MINIGUI"}}}},
        SessionCase{.name = "LinuxKeepsKoltEnabled",
                    .script = kToInitOptions + "option 4762\ncheck 4769\nesc\n"},
        StopsAtLastLine("GccDisablesFwh", kToInitOptions + "option 4766\ncheck 4767\n"),
        StopsAtLastLine("GccDisablesC4w", kToInitOptions + "option 4766\ncheck 4768\n"),
        StopsAtLastLine("Os2DisablesKolt", kToInitOptions + "option 4761\ncheck 4769\n"),
        StopsAtLastLine("LinuxDisablesMinigui", kToInitOptions + "option 4762\ncheck 4770\n"),
        StopsAtLastLine("NoGuiLibraryDisablesItsPath",
                        kToInitOptions + "click 106\npage WIZARD2\ntype 4855 c:\\fwh\n"),
        StopsAtLastLine("LibraryDisablesExternalLibs",
                        kToLibraryInitOptions + "click 106\npage WIZARD2\ncheck 4863\n"),
        StopsAtLastLine("NoResourcesDisablesXpStyle",
                        kToApplicationFiles + kNextToMainFile + "check 5003\n"),
        StopsAtLastLine("NoResourcesDisablesTheListing",
                        kToApplicationFiles + kNextToMainFile + "select 5004 Main.rc\n")),
    CaseName);

}  // namespace
}  // namespace quillet
