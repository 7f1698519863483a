// The main file page: the main file shown is the one used and leads the build lists, resource
// scripts, XP style.
#include <string>

#include "e2e/session_cases.h"

namespace quillet {
namespace {

// A gcc application's selection of main.prg and util.prg, util.prg picked as the main file,
// then Prev back to the file selection page.
const std::string kUtilPickedThenPrev = kToGccApplicationFiles + R"(select 1542 main.prg util.prg
click 1544
click 1549
page 2
pick 5001 util.prg
click 1550
page 1451
)";

INSTANTIATE_TEST_SUITE_P(
    MainFile, SessionTest,
    ::testing::Values(
        SessionCase{
            .name = "ShownMainFileIsUsed",
            .script = kToGccApplicationFiles + "select 1542 main.prg util.prg\nclick 1544\n" +
                      kNextToMainFile + kDone,
            .written = {{"proj.gc",
                         "",
                         {"PROJECT = main.exe $(PR) ", "PRGFILES = main.prg util.prg $(PS) "}}}},
        SessionCase{
            .name = "PickedMainFileShownAfterPrev",
            .script = kUtilPickedThenPrev + kNextToMainFile + kDone,
            .written = {{"proj.gc",
                         "",
                         {"PROJECT = util.exe $(PR) ", "PRGFILES = util.prg main.prg $(PS) "}}}},
        SessionCase{.name = "NoCandidatesNoMainFile",
                    .script = kUtilPickedThenPrev +
                              "click 1547\nselect 1542 lib/fast.c\nclick 1544\n" + kNextToMainFile +
                              kDone,
                    .written = {{"proj.gc", "", {"PROJECT = . $(PR) ", "PRGFILES = $(PS)"}}}},
        SessionCase{.name = "ResourcesKeptWhenSwitchedOff",
                    .script = kToApplicationFiles + kNextToMainFile + R"(check 5002
select 5004 Main.rc res/icons.rc
click 5006
select 5005 res/icons.rc
click 5007
# switching resources off disables the controls but keeps what was chosen
check 5002
)" + kDone,
                    .written = {{"proj.bc", "", {"RESFILES = main.rc ", "RESDEPEN = main.res "}}}},
        SessionCase{
            .name = "XpStyleAlone",
            .script = kToApplicationFiles + kNextToMainFile + kXpStyle + kDone,
            .written = {kXpScriptWritten,
                        kXpManifestWritten,
                        {"proj.bc", "", {"RESFILES = tmpwinxp.rc ", "RESDEPEN = tmpwinxp.res "}}}},
        SessionCase{
            .name = "XpScriptOfAnEarlierRunChosen",
            .script = kToApplicationFiles + kNextToMainFile + R"(check 5002
select 5004 Main.rc tmpwinxp.rc
click 5006
check 5003
)" + kDone,
            .written = {kXpScriptWritten,
                        kXpManifestWritten,
                        {"proj.bc",
                         "",
                         {"RESFILES = main.rc tmpwinxp.rc ", "RESDEPEN = main.res tmpwinxp.res "}}},
            .tree = With(kAppTree, "tmpwinxp.rc")},
        SessionCase{.name = "OnlyTheResourceExtensionChanges",
                    .script = kToApplicationFiles + kNextToMainFile +
                              "check 5002\nselect 5004 my.rc.d/app.rc\nclick 5006\n" + kDone,
                    .written = {{"proj.bc",
                                 "",
                                 {"RESFILES = my.rc.d/app.rc ", "RESDEPEN = my.rc.d/app.res "}}},
                    .tree = With(kAppTree, "my.rc.d/app.rc")},
        // On a host where letter case counts, the chosen main file moves and its namesake stays.
        SessionCase{.name = "MainFileBesideANamesakeInOtherCase",
                    .script = kToApplicationFiles + "click 1546\n" + kNextToMainFile +
                              "pick 5001 main.prg\n" + kDone,
                    .written = {{"proj.bc", "", {"PRGFILES = main.prg MAIN.PRG util.prg $(PS) "}}},
                    .tree = {"MAIN.PRG", "main.prg", "util.prg"}}),
    CaseName);

}  // namespace
}  // namespace quillet
