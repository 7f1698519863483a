// Whole wizard sessions: runs that write a make file, runs that end before one is due, the
// way back and forth through the pages, and the script forms a user may write.
#include <string>

#include "e2e/session_cases.h"

namespace quillet {
namespace {

// Whole runs, compared byte for byte with make files written out by hand.
INSTANTIATE_TEST_SUITE_P(Runs, SessionTest,
                         ::testing::Values(SessionCase{.name = "ApplicationWithBorlandAndFwh",
                                                       .script = kToFwhApplicationOptions +
                                                                 R"(type 4855 c:\fwh
type 4871 Demo
check 4857
type 4864 DEMO
click 120
page 1451
select 1542 main.prg lib/tools.prg lib/fast.c
click 1544
# pressing Select again adds nothing
click 1544
click 1549
page 2
pick 5001 main.prg
check 5002
select 5004 Main.rc
click 5006
click 1548
)",
                                                       .written = {{"proj.bc", "e2e_app_fwh.bc"}}},
                                           SessionCase{.name = "LibraryWithGcc",
                                                       .script = R"(page 500
# task 1, a library, is preselected
click 515
page 4754
type 4755 mylib
check 4758
option 4766
click 106
page WIZARD2
type 4871 MyLib
check 4862
click 120
page 1541
select 1542 x.prg src/a.prg src/b.c
click 1544
click 1548
)",
                                                       .written = {{"mylib.gc", "e2e_lib_gcc.gc"}},
                                                       .tree = kLibTree}),
                         CaseName);

// The same application after ten thousand round trips between the initial and the compiler
// options: each page ends before the next one opens, so however long the walk back and forth,
// the run does not run out of stack and writes the same make file.
std::string ManyRoundTrips() {
  std::string script = kToInitOptions;
  for (int trip = 0; trip < 10000; ++trip)
    script += "click 106\npage WIZARD2\nclick 119\npage 4754\n";
  return script + R"(type 4755 proj
check 4758
check 4767
click 106
page WIZARD2
type 4855 c:\fwh
type 4871 Demo
check 4857
type 4864 DEMO
click 120
page 1451
select 1542 main.prg lib/tools.prg lib/fast.c
click 1544
click 1549
page 2
pick 5001 main.prg
check 5002
select 5004 Main.rc
click 5006
click 1548
)";
}

INSTANTIATE_TEST_SUITE_P(RoundTrips, SessionTest,
                         ::testing::Values(SessionCase{.name = "TenThousandRoundTrips",
                                                       .script = ManyRoundTrips(),
                                                       .written = {{"proj.bc", "e2e_app_fwh.bc"}}}),
                         CaseName);

// Names that cannot stand in a make file are left out of both listings, each listing says so
// once on standard error, and the run ends as usual.
INSTANTIATE_TEST_SUITE_P(
    UnsafeNames, SessionTest,
    ::testing::Values(SessionCase{
        .name = "LeftOutWithANoticePerListing",
        .script = kToApplicationFiles + "click 1546\n" + kNextToMainFile +
                  "pick 5001 main.prg\ncheck 5002\nselect 5004 #1 #2\nclick 5006\n" + kDone,
        .written = {{"proj.bc",
                     "",
                     {"PRGFILES = main.prg $(SRC02)\\tools.prg util.prg $(PS) ",
                      "CFILES = lib/fast.c $(CF) ", "RESFILES = main.rc res/icons.rc "}}},
        .reports = {"Left out of the listing, as their names cannot stand in a make file:\n"
                    "  old main.prg\n  My Files/\n  lib/$(shell touch x).prg\n",
                    "Left out of the listing, as their names cannot stand in a make file:\n"
                    "  -o.rc\n  My Files/\n"},
        .tree = With(With(With(With(kAppTree, "old main.prg"), "My Files/a.prg"),
                          "lib/$(shell touch x).prg"),
                     "-o.rc")}),
    CaseName);

// Runs that end before a make file is due: nothing is written.
INSTANTIATE_TEST_SUITE_P(
    EndsWithoutWriting, SessionTest,
    ::testing::Values(
        SessionCase{.name = "Task3", .script = "page 500\noption 507\nclick 515\n"},
        SessionCase{.name = "Task4", .script = "page 500\noption 508\nclick 515\n"},
        SessionCase{.name = "Task5", .script = "page 500\noption 509\nclick 515\n"},
        SessionCase{.name = "StartPageCancel", .script = "page 500\nclick 514\n"},
        SessionCase{.name = "AboutBoxKeepsTheTask", .script = R"(page 500
option 506
click 513
page 6
click 101
page 500
click 515
page 4754
click 106
page WIZARD2
click 120
page 1451
esc
)"},
        SessionCase{.name = "EscClosesOnlyTheAboutBox",
                    .script = "page 500\nclick 513\npage 6\nesc\npage 500\nesc\n"},
        SessionCase{.name = "EscOnInitOptions", .script = kToInitOptions + "esc\n"},
        SessionCase{.name = "CancelOnCompilerOptions",
                    .script = kToInitOptions + "click 106\npage WIZARD2\nclick 4512\n"},
        SessionCase{.name = "FileSelectionCancel",
                    .script = kToApplicationFiles + "select 1542 main.prg\nclick 1544\n" + kDone},
        SessionCase{.name = "EscOnMainFilePage",
                    .script = kToApplicationFiles + kNextToMainFile + "esc\n"}),
    CaseName);

// An application's selection of main.prg and util.prg, then back to the start page and on as
// the library "shared", up to the compiler options' Next.
const std::string kApplicationSelectionToLibrary = kToApplicationFiles +
                                                   R"(select 1542 main.prg util.prg
click 1544
click 1550
page WIZARD2
click 119
page 4754
click 107
page 500
click 515
page 4754
type 4755 shared
click 106
page WIZARD2
click 120
)";

// From a library's file selection page back to the compiler options, on again, and Done.
const std::string kLibraryPrevNextDone = R"(click 1549
page WIZARD2
click 120
page 1541
)" + kDone;

// Going back and forth keeps the one project record; the selection is shared with aOut.
INSTANTIATE_TEST_SUITE_P(
    Flow, SessionTest,
    ::testing::Values(
        SessionCase{.name = "PrevKeepsTheRecord",
                    .script = kToLibraryInitOptions + R"(check 4758
# back to a new start page: the record stays, and becomes an application
click 107
page 500
option 506
click 515
page 4754
type 4755 first
click 106
page WIZARD2
type 4871 Demo
check 4859
# back again: the make-file name is blanked, Win32 and Bcc55 are chosen anew
click 119
page 4754
click 106
page WIZARD2
click 120
page 1451
select 1542 main.prg
click 1544
click 1549
page 2
# Prev shows the selection stored in aOut
click 1550
page 1451
select 1542 util.prg
click 1544
)" + kNextToMainFile + kDone,
                    .written = {{".bc",
                                 "",
                                 {"RECURSE = YES ", "PROJECT = Demo.exe $(PR) ",
                                  "PRGFILES = main.prg util.prg $(PS) ", "VELMORFLAGS =  -b ",
                                  "LIBFILES = " + kWindowsLibraries + " snag.lib "}}}},
        SessionCase{.name = "LibraryPrevKeepsChangesToAOut",
                    .script = kApplicationSelectionToLibrary +
                              R"(# the selection is aOut itself: removing from it removes from aOut
page 1541
select 1543 util.prg
click 1545
)" + kLibraryPrevNextDone,
                    .written = {{"shared.bc", "", {"PRGFILES = main.prg $(PS) "}}}},
        SessionCase{
            .name = "LibraryPrevStoresTheListRemoveAllStarted",
            .script = kApplicationSelectionToLibrary +
                      R"(# Remove All starts a new list; the library's Prev stores it in aOut
page 1541
click 1547
select 1542 lib/tools.prg
click 1544
)" + kLibraryPrevNextDone,
            .written = {{"shared.bc", "", {"PRGFILES = $(SRC02)\\tools.prg $(PS) "}}}},
        SessionCase{
            .name = "LibraryPrevKeepsANewSelection",
            .script = kToLibraryInitOptions + R"(type 4755 lib
click 106
page WIZARD2
click 120
page 1541
select 1542 main.prg
click 1544
)" + kLibraryPrevNextDone,
            .written = {{"lib.bc",
                         "",
                         {"OBJFILES = $(OBJ)\\main.obj $(OB) ", "PRGFILES = main.prg $(PS) "}}}}),
    CaseName);

// A record text that the directory macros trimmed is edited again within its declared width:
// the object directory takes a longer name on a later visit, and a name after being emptied.
INSTANTIATE_TEST_SUITE_P(
    LaterVisits, SessionTest,
    ::testing::Values(
        SessionCase{
            .name = "LongerObjectDirectory",
            .script = kToApplicationFiles + R"(click 1550
page WIZARD2
type 4856 objects
click 120
page 1451
select 1542 main.prg
click 1544
)" + kNextToMainFile + kDone,
            .written = {{"proj.bc", "", {"OBJ = objects ", "OBJFILES = $(OBJ)\\main.obj $(OB) "}}}},
        SessionCase{
            .name = "ObjectDirectoryEmptiedThenTyped",
            .script = kToApplicationFiles + R"(click 1550
page WIZARD2
type 4856 ""
click 120
page 1451
click 1550
page WIZARD2
type 4856 out
click 120
page 1451
select 1542 main.prg
click 1544
)" + kNextToMainFile + kDone,
            .written = {{"proj.bc", "", {"OBJ = out ", "OBJFILES = $(OBJ)\\main.obj $(OB) "}}}}),
    CaseName);

// Script forms the user may write: quoted tokens, comments, positions, template names in any
// letter case, and the answers to the folder chooser.
INSTANTIATE_TEST_SUITE_P(
    ScriptForms, SessionTest,
    ::testing::Values(SessionCase{
        .name = "QuotesCommentsAndPositions",
        .script = kToInitOptions +
                  R"(  type 4755 "my proj"   # a blank in the name
# the folder chooser: a path, then a cancel
click 4757
folder "/some dir/src"
click 4757
folder
click 106
page wizard2
type 4864 "A \"B\""
click 120
page 1451
select 1542 #1 #2
click 1544
click 1549
page 2
pick 5001 #2
click 1548
)",
        .written = {{"my proj.bc",
                     "",
                     {"VELMORFLAGS =  -DA \"B\" ", "PRGFILES = util.prg main.prg $(PS) "}}}}),
    CaseName);

}  // namespace
}  // namespace quillet
