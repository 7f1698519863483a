// The wizard end to end: session scripts replayed by the real program on fixture trees, and
// the files each run leaves behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/session_run.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace quillet {
namespace {

using ::testing::HasSubstr;

// The tree of an application: sources at the top and in lib/, resource scripts at the top and
// in res/. Paths ending in "/" are directories.
const std::vector<std::string> kAppTree = {"main.prg",   "util.prg", "lib/tools.prg",
                                           "lib/fast.c", "Main.rc",  "res/icons.rc"};
// The tree of a library: one source at the top, a source and a C file in src/.
const std::vector<std::string> kLibTree = {"x.prg", "src/a.prg", "src/b.c"};

// Returns the given tree with one more path at its end. The vector is taken by value, so passing
// kAppTree changes a copy and the shared constant stays as it is for the other cases.
// With(kAppTree, "WindowsXP.Manifest/") gives seven entries, the last one a directory that
// occupies the name of a file the run wants to write.
std::vector<std::string> With(std::vector<std::string> tree, const std::string& extra) {
  tree.push_back(extra);
  return tree;
}

// A written file: equal to a golden file when one is named, holding the given lines and no
// line that begins with one of the absent prefixes.
struct FileCheck {
  // Relative to the root of the tree, with forward slashes, because the same text goes into the
  // set that is compared with the listing of the tree. A blank make-file name still leaves an
  // extension, hence the path ".bc" in PrevKeepsTheRecord.
  std::string path;
  // The name handed to Golden. Left empty, it switches off the byte comparison, and the file is
  // then judged by its lines and absent prefixes alone.
  std::string golden = {};
  // Whole lines, compared for equality, so a trailing blank counts: "RESFILES = main.rc " and the
  // same text without the last blank are different lines. Neither their order in the file nor the
  // other lines around them are checked.
  std::vector<std::string> lines = {};
  // Only the beginning of a line is looked at. The prefix "FWH" rules out a line such as "FWH =
  // c:\fwh" but not a line that has FWH further along.
  std::vector<std::string> absent = {};
};

// One session and what it must leave behind. The cases name their fields with designated
// initializers, which C++ accepts only in declaration order and only for an aggregate. Moving a
// field breaks cases that set it together with its neighbours, and adding a constructor breaks
// them all. A new field needs a default so that the existing cases keep their meaning.
struct SessionCase {
  // Becomes the last part of the test name through CaseName, so it has to be unique within its
  // instantiation and made of letters, digits and underscores, as GoogleTest demands.
  std::string name;
  // One action per line. Comment lines count as lines too, and the script should end with a
  // newline where fails_at_last_line is set, since the expected line number comes from counting
  // newlines.
  std::string script = {};
  // The exit status as the cases use it: 0 for a run that ends normally, including one that is
  // cancelled; 1 when a file could not be written; 2 when a script line could not be replayed.
  int status = 0;
  // An empty list is therefore a check of its own: the tree must hold the same set of files after
  // the run as before it. A file that is already in the tree may be listed as well when the run is
  // to overwrite it, as tmpwinxp.rc is in XpScriptOfAnEarlierRunChosen.
  std::vector<FileCheck> written = {};    // every file the run writes; no other file may appear
  // Each text is searched as a substring, so a case may give just a file name such as
  // "missing/proj.bc". Further output on standard error is accepted, and an empty list checks
  // nothing.
  std::vector<std::string> reports = {};  // texts standard error shows, in this order
  // Spares a case from spelling out a line number that would shift whenever a shared prefix such
  // as kToApplicationFiles gains or loses a line.
  bool fails_at_last_line = false;        // a replay error, named at the script's last line
  // Created before the run. This default reads kAppTree, so that constant has to stay defined
  // above this struct; a case that needs other sources replaces the whole list, or extends a copy
  // through With.
  std::vector<std::string> tree = kAppTree;
  // Passed on to ReplaySession unchanged. For RunChild on Windows, an empty value means that the
  // child's environment has no VL_ARCHITECTURE entry at all, even if the test process has one.
  std::string vl_architecture = {};
};

// Start page to the file selection page of an application named Demo, Borland C++, files of
// the subdirectories listed, make file proj.bc.
const std::string kToApplicationFiles = R"(page 500
option 506
click 515
page 4754
type 4755 proj
check 4758
click 106
page WIZARD2
type 4871 Demo
click 120
page 1451
)";

// The same with gcc for Win32, make file proj.gc.
const std::string kToGccApplicationFiles = R"(page 500
option 506
click 515
page 4754
type 4755 proj
check 4758
option 4766
click 106
page WIZARD2
click 120
page 1451
)";

// Start page to the initial options page of an application.
const std::string kToInitOptions = R"(page 500
option 506
click 515
page 4754
)";

// The run of names that the Borland cases expect in LIBFILES. It has single blanks between the
// names and none at either end, so a case adds its own: "LIBFILES = " in front and, in
// PrevKeepsTheRecord, " snag.lib " behind. Since lines are compared whole, the order and the
// spacing here are part of the expectation.
const std::string kWindowsLibraries =
    "tirn.lib kest.lib moba.lib fenk.lib zopl.lib drub.lib wixa.lib wixo.lib yarb.lib scrana.lib";

// Holds no state. Everything a case needs comes from its parameter, and the directories are made
// inside the test body, so cases can run in any order or alone.
class SessionTest : public ::testing::TestWithParam<SessionCase> {};

// Builds the tree, replays the script on it, then checks in turn the exit status, standard error,
// each file named in the case and finally the full set of files. The checks are EXPECT rather than
// ASSERT, so one failing run shows every mismatch at once, for example a wrong status together
// with the make file it failed to produce.
TEST_P(SessionTest, LeavesTheExpectedFiles) {
  const SessionCase& c = GetParam();
  TempDir tree;
  // Kept apart from the tree on purpose: the last check lists every file below the tree, and
  // anything ReplaySession puts under this path would count there as an unexpected file.
  TempDir scripts;
  // The files that must exist after the run: those placed beforehand and those the case says are
  // written. Being a set, it takes a path that is in both groups once, which is what an
  // overwritten file needs.
  std::set<std::string> expected;
  for (const std::string& path : c.tree) {
    // Reading the last character requires a path that is not empty; back() on an empty string is
    // undefined.
    if (path.back() == '/') {
      // A directory is not added to the expected set, which holds files only. In
      // XpManifestStillWritesTheMakeFile the directory WindowsXP.Manifest takes the name of the
      // manifest, so writing it fails while the make file is still due.
      tree.MakeDirs(path);
    } else {
      // The content names its own file, for example "* lib/fast.c" and a line end. A file that the
      // run was supposed to replace but did not still holds this single line, and so shows up in
      // the checks of its content.
      tree.WriteFile(path, "* " + path + "\r\n");
      // A source has to survive the run as well: if the program removed or renamed one, the final
      // comparison would fail.
      expected.insert(path);
    }
  }

  // The whole session happens in this call. Only the exit status and the text of standard error
  // come back in the result; what was written is read from the tree afterwards.
  const SessionRun run = ReplaySession(tree.path(), scripts.path(), c.script, c.vl_architecture);

  // Standard error is printed along with a wrong status because it names the script line or the
  // file that caused it.
  EXPECT_EQ(run.status, c.status) << run.err;
  if (c.fails_at_last_line) {
    const long lines = std::count(c.script.begin(), c.script.end(), '\n');
    // The closing colon keeps a number from matching the start of a longer one: "session:6:" is
    // not found in "session:61:".
    EXPECT_THAT(run.err, HasSubstr("session:" + std::to_string(lines) + ":"));
  }
  // Where the search for the next report begins. It only moves forward, and that is what turns a
  // list of substring searches into a check of their order.
  std::size_t from = 0;
  for (const std::string& report : c.reports) {
    // With the reports "WindowsXP.Manifest" and "missing/proj.bc", the second is looked for only
    // behind the first, so a program that tried the make file before the manifest would fail the
    // case.
    const std::size_t at = run.err.find(report, from);
    EXPECT_NE(at, std::string::npos) << "missing or out of order: " << report << "\n" << run.err;
    // Stepping over the whole match means that a text listed twice has to appear twice. After a
    // report that was not found the position stays put, so the later reports are still searched
    // from the last good match and do not fail merely because of the earlier one.
    if (at != std::string::npos) from = at + report.size();
  }
  for (const FileCheck& file : c.written) {
    // Added before the file is read, so a file that was never written is also reported by the
    // final comparison of the two sets.
    expected.insert(file.path);
    // A file that cannot be read counts as empty, which lets the test go on: any expected line is
    // then reported as lacking, and the other files of the case are still checked.
    const std::string bytes = ReadFile(tree.path() + "/" + file.path).value_or("");
    if (!file.golden.empty()) {
      // Compares the bytes before they are split into lines, so line ends and trailing blanks have
      // to agree with the golden file too.
      EXPECT_EQ(bytes, Golden(file.golden)) << file.path;
    }
    const std::vector<std::string> lines = FileLines(bytes);
    for (const std::string& line : file.lines) {
      // Equality, not a prefix or substring match. "PRGFILES = $(PS)" with no blank at the end is
      // what the cases with an empty selection expect, and "PRGFILES = $(PS) " would not satisfy
      // them.
      EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end())
          << file.path << " lacks the line \"" << line << "\"";
    }
    for (const std::string& prefix : file.absent) {
      // Passes when no line begins with the prefix, so a file without lines passes as well; the
      // other checks have to establish that the file is there. An empty prefix would match every
      // line and must not be listed.
      EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                               [&](const std::string& line) { return line.starts_with(prefix); }))
          << file.path << " has a line beginning with \"" << prefix << "\"";
    }
  }
  // Set equality works in both directions: a stray file fails the case just as a missing one does.
  // For the replay errors, whose written list is empty, this is the proof that nothing was left
  // behind, even when a make file was due before the faulty line. Names alone are compared, so a
  // changed source is not noticed here.
  EXPECT_EQ(FilesBelow(tree.path()), expected);
}

// Passed as the last argument of each instantiation so that GoogleTest names a case by its text
// instead of its index. The full name then reads like
// Flow/SessionTest.LeavesTheExpectedFiles/PrevKeepsTheRecord, which stays the same when cases are
// added or reordered and can be used in a test filter.
std::string CaseName(const ::testing::TestParamInfo<SessionCase>& info) {
  return info.param.name;
}

// Whole runs, compared byte for byte with make files written out by hand.
INSTANTIATE_TEST_SUITE_P(Runs, SessionTest,
                         ::testing::Values(SessionCase{.name = "ApplicationWithBorlandAndFwh",
                                                       .script = R"(page 500
option 506
click 515
page 4754
type 4755 proj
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

// Runs that end before a make file is due: nothing is written.
INSTANTIATE_TEST_SUITE_P(
    EndsWithoutWriting, SessionTest,
    ::testing::Values(SessionCase{.name = "Task3", .script = "page 500\noption 507\nclick 515\n"},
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
                      SessionCase{
                          .name = "InertCancelOnCompilerOptions",
                          .script = kToInitOptions +
                                    "click 106\npage WIZARD2\nclick 4512\npage WIZARD2\nesc\n"},
                      SessionCase{.name = "FileSelectionCancel",
                                  .script = kToApplicationFiles +
                                            "select 1542 main.prg\nclick 1544\nclick 1548\n"},
                      SessionCase{.name = "EscOnMainFilePage",
                                  .script = kToApplicationFiles + "click 1549\npage 2\nesc\n"}),
    CaseName);

// Going back and forth keeps the one project record; the selection is shared with aOut.
INSTANTIATE_TEST_SUITE_P(
    Flow, SessionTest,
    ::testing::Values(
        SessionCase{.name = "PrevKeepsTheRecord",
                    .script = R"(page 500
click 515
page 4754
check 4758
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
click 1549
page 2
click 1548
)",
                    .written = {{".bc",
                                 "",
                                 {"RECURSE = YES ", "PROJECT = Demo.exe $(PR) ",
                                  "PRGFILES = main.prg util.prg $(PS) ", "VELMORFLAGS =  -b ",
                                  "LIBFILES = " + kWindowsLibraries + " snag.lib "}}}},
        SessionCase{.name = "LibraryPrevKeepsChangesToAOut",
                    .script = kToApplicationFiles + R"(select 1542 main.prg util.prg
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
# the selection is aOut itself: removing from it removes from aOut
page 1541
select 1543 util.prg
click 1545
click 1549
page WIZARD2
click 120
page 1541
click 1548
)",
                    .written = {{"shared.bc", "", {"PRGFILES = main.prg $(PS) "}}}},
        SessionCase{.name = "RemoveAllLeavesAOut",
                    .script = kToApplicationFiles + R"(select 1542 main.prg util.prg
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
# Remove All starts a new list; the library's Prev does not store it
page 1541
click 1547
select 1542 lib/tools.prg
click 1544
click 1549
page WIZARD2
click 120
page 1541
click 1548
)",
                    .written = {{"shared.bc", "", {"PRGFILES = main.prg util.prg $(PS) "}}}},
        SessionCase{.name = "LibraryPrevForgetsANewSelection",
                    .script = R"(page 500
click 515
page 4754
type 4755 lib
click 106
page WIZARD2
click 120
page 1541
select 1542 main.prg
click 1544
click 1549
page WIZARD2
click 120
page 1541
click 1548
)",
                    .written = {{"lib.bc", "", {"OBJFILES = $(OB) ", "PRGFILES = $(PS)"}}}}),
    CaseName);

// The GUI-library boxes exclude each other and follow the OS and compiler; a click on a
// disabled control is a replay error, which writes nothing.
INSTANTIATE_TEST_SUITE_P(
    Enabling, SessionTest,
    ::testing::Values(
        SessionCase{.name = "TickingC4wClearsFwh",
                    .script = kToInitOptions + R"(type 4755 proj
check 4767
check 4768
click 106
page WIZARD2
type 4855 c:\c4w
click 120
page 1451
click 1549
page 2
click 1548
)",
                    .written = {{"proj.bc",
                                 "",
                                 {"C4W =c:\\c4w" + std::string(194, ' '),
                                  "LIBFILES = $(C4W)\\c4wclass.lib $(C4W)\\wbrowset.lib "
                                  "$(C4W)\\otabt.lib $(C4W)\\clip4win.lib " +
                                      kWindowsLibraries}}}},
        SessionCase{.name = "DisabledBoxKeepsItsMark",
                    .script = kToInitOptions + R"(type 4755 proj
check 4767
option 4766
click 106
page WIZARD2
type 4855 c:\fwh
click 120
page 1451
click 1549
page 2
click 1548
)",
                    .written = {{"proj.gc",
                                 "",
                                 {"FWH = c:\\fwh" + std::string(194, ' '),
                                  "LIBFILES = -lkest -lmoba -lscrbel -ltirn -lfenk -lmoba -lkest "
                                  "-lzopl -ldrub -lwixa -lwixo -lyarb"}}}},
        SessionCase{
            .name = "MiniguiClearsADisabledFwh",
            .script = kToInitOptions + R"(type 4755 proj
check 4767
option 4766
# FWH is disabled now, but ticking MiniGUI still clears it
check 4770
click 106
page WIZARD2
type 4855 c:\mg
click 120
page 1451
click 1549
page 2
click 1548
)",
            .written = {{"proj.gc", "", {"MINIGUI =c:\\mg" + std::string(195, ' ')}, {"FWH"}}}},
        SessionCase{
            .name = "C4wClickedTwiceLeavesNone",
            .script = kToInitOptions + R"(type 4755 proj
check 4767
check 4768
check 4768
click 106
page WIZARD2
click 120
page 1451
click 1549
page 2
click 1548
)",
            .written =
                {{"proj.bc", "", {"LIBFILES = " + kWindowsLibraries}, {"FWH", "C4W", "MINIGUI"}}}},
        SessionCase{.name = "LinuxKeepsKoltEnabled",
                    .script = kToInitOptions + "option 4762\ncheck 4769\nesc\n"},
        SessionCase{.name = "GccDisablesFwh",
                    .script = kToInitOptions + "option 4766\ncheck 4767\n",
                    .status = 2,
                    .fails_at_last_line = true},
        SessionCase{.name = "GccDisablesC4w",
                    .script = kToInitOptions + "option 4766\ncheck 4768\n",
                    .status = 2,
                    .fails_at_last_line = true},
        SessionCase{.name = "Os2DisablesKolt",
                    .script = kToInitOptions + "option 4761\ncheck 4769\n",
                    .status = 2,
                    .fails_at_last_line = true},
        SessionCase{.name = "LinuxDisablesMinigui",
                    .script = kToInitOptions + "option 4762\ncheck 4770\n",
                    .status = 2,
                    .fails_at_last_line = true},
        SessionCase{.name = "NoGuiLibraryDisablesItsPath",
                    .script = kToInitOptions + "click 106\npage WIZARD2\ntype 4855 c:\\fwh\n",
                    .status = 2,
                    .fails_at_last_line = true},
        SessionCase{
            .name = "LibraryDisablesExternalLibs",
            .script = "page 500\nclick 515\npage 4754\nclick 106\npage WIZARD2\ncheck 4863\n",
            .status = 2,
            .fails_at_last_line = true},
        SessionCase{.name = "NoResourcesDisablesXpStyle",
                    .script = kToApplicationFiles + "click 1549\npage 2\ncheck 5003\n",
                    .status = 2,
                    .fails_at_last_line = true},
        SessionCase{.name = "NoResourcesDisablesTheListing",
                    .script = kToApplicationFiles + "click 1549\npage 2\nselect 5004 Main.rc\n",
                    .status = 2,
                    .fails_at_last_line = true}),
    CaseName);

// The list buttons of the file selection page, with their quirks: the counts are those the
// change callbacks last recorded, and an empty box runs no callback.
INSTANTIATE_TEST_SUITE_P(
    ListButtons, SessionTest,
    ::testing::Values(
        SessionCase{.name = "SelectStartsDisabled",
                    .script = kToApplicationFiles + "click 1544\n",
                    .status = 2,
                    .fails_at_last_line = true},
        SessionCase{
            .name = "RemoveStartsDisabled",
            .script = kToApplicationFiles + "select 1542 main.prg\nclick 1544\nclick 1545\n",
            .status = 2,
            .fails_at_last_line = true},
        SessionCase{.name = "RemoveStaysEnabledAfterRemoveAll",
                    .script = kToApplicationFiles + R"(select 1542 main.prg util.prg
click 1544
select 1543 #1 #2
click 1547
click 1545
click 1549
page 2
click 1548
)",
                    .written = {{"proj.bc", "", {"OBJFILES = $(OB) ", "PRGFILES = $(PS)"}}}},
        SessionCase{.name = "RemoveStaysEnabledAfterTheLastItem",
                    .script = kToApplicationFiles + R"(select 1542 main.prg
click 1544
select 1543 main.prg
click 1545
# the right box is empty and runs no change callback: the count keeps 1
click 1545
click 1549
page 2
click 1548
)",
                    .written = {{"proj.bc", "", {"OBJFILES = $(OB) ", "PRGFILES = $(PS)"}}}},
        SessionCase{.name = "SelectAllOnAnEmptyListingSelectsNothing",
                    .script = kToApplicationFiles + "click 1546\nclick 1547\n",
                    .status = 2,
                    .reports = {"control 1547 of page 1451 is disabled"},
                    .fails_at_last_line = true,
                    .tree = {"Main.rc"}},
        SessionCase{.name = "RemoveAllDisabledOnAnEmptyBox",
                    .script = kToApplicationFiles +
                              "select 1542 main.prg\nclick 1544\nclick 1547\nclick 1547\n",
                    .status = 2,
                    .fails_at_last_line = true},
        SessionCase{
            .name = "SelectAllThenRemove",
            .script = kToApplicationFiles + R"(click 1546
# the entries stay selected on the left, so Select stays enabled and adds nothing new
click 1544
select 1543 util.prg lib/fast.c
click 1545
click 1549
page 2
click 1548
)",
            .written = {{"proj.bc",
                         "",
                         {"PRGFILES = $(SRC02)\\tools.prg main.prg $(PS) ", "CFILES = $(CF)"}}}}),
    CaseName);

// The main file page: the main file shown is the one used, resource scripts, XP style.
INSTANTIATE_TEST_SUITE_P(
    MainFile, SessionTest,
    ::testing::Values(
        SessionCase{
            .name = "ShownMainFileIsUsed",
            .script = kToGccApplicationFiles + R"(select 1542 main.prg util.prg
click 1544
click 1549
page 2
click 1548
)",
            .written = {{"proj.gc",
                         "",
                         {"PROJECT = main.exe $(PR) ", "PRGFILES = main.prg util.prg $(PS) "}}}},
        SessionCase{
            .name = "PickedMainFileShownAfterPrev",
            .script = kToGccApplicationFiles + R"(select 1542 main.prg util.prg
click 1544
click 1549
page 2
pick 5001 util.prg
click 1550
page 1451
click 1549
page 2
click 1548
)",
            .written = {{"proj.gc",
                         "",
                         {"PROJECT = util.exe $(PR) ", "PRGFILES = util.prg main.prg $(PS) "}}}},
        SessionCase{.name = "NoCandidatesNoMainFile",
                    .script = kToGccApplicationFiles + R"(select 1542 main.prg util.prg
click 1544
click 1549
page 2
pick 5001 util.prg
click 1550
page 1451
click 1547
select 1542 lib/fast.c
click 1544
click 1549
page 2
click 1548
)",
                    .written = {{"proj.gc", "", {"PROJECT = . $(PR) ", "PRGFILES = $(PS)"}}}},
        SessionCase{.name = "ResourcesKeptWhenSwitchedOff",
                    .script = kToApplicationFiles + R"(click 1549
page 2
check 5002
select 5004 Main.rc res/icons.rc
click 5006
select 5005 res/icons.rc
click 5007
# switching resources off disables the controls but keeps what was chosen
check 5002
click 1548
)",
                    .written = {{"proj.bc", "", {"RESFILES = main.rc ", "RESDEPEN = main.res "}}}},
        SessionCase{
            .name = "XpStyleAlone",
            .script = kToApplicationFiles + R"(click 1549
page 2
check 5002
check 5003
click 1548
)",
            .written = {{"tmpwinxp.rc", "e2e_tmpwinxp.rc"},
                        {"WindowsXP.Manifest", "e2e_WindowsXP.Manifest"},
                        {"proj.bc", "", {"RESFILES = tmpwinxp.rc ", "RESDEPEN = tmpwinxp.res "}}}},
        SessionCase{
            .name = "XpScriptOfAnEarlierRunChosen",
            .script = kToApplicationFiles + R"(click 1549
page 2
check 5002
select 5004 Main.rc tmpwinxp.rc
click 5006
check 5003
click 1548
)",
            .written = {{"tmpwinxp.rc", "e2e_tmpwinxp.rc"},
                        {"WindowsXP.Manifest", "e2e_WindowsXP.Manifest"},
                        {"proj.bc",
                         "",
                         {"RESFILES = main.rc tmpwinxp.rc ", "RESDEPEN = main.res tmpwinxp.res "}}},
            .tree = With(kAppTree, "tmpwinxp.rc")}),
    CaseName);

// A file that cannot be written is reported with its name, and the run ends with status 1.
INSTANTIATE_TEST_SUITE_P(
    WriteFailures, SessionTest,
    ::testing::Values(SessionCase{.name = "ApplicationMakeFile",
                                  .script = kToInitOptions + R"(type 4755 missing/proj
click 106
page WIZARD2
click 120
page 1451
click 1549
page 2
click 1548
)",
                                  .status = 1,
                                  .reports = {"missing/proj.bc"}},
                      SessionCase{.name = "LibraryMakeFile",
                                  .script = R"(page 500
click 515
page 4754
type 4755 missing/lib
click 106
page WIZARD2
click 120
page 1541
click 1548
)",
                                  .status = 1,
                                  .reports = {"missing/lib.bc"}},
                      SessionCase{
                          .name = "XpManifestStillWritesTheMakeFile",
                          .script = kToApplicationFiles +
                                    "click 1549\npage 2\ncheck 5002\ncheck 5003\nclick 1548\n",
                          .status = 1,
                          .written = {{"tmpwinxp.rc", "e2e_tmpwinxp.rc"},
                                      {"proj.bc", "", {"RESFILES = tmpwinxp.rc "}}},
                          .reports = {"WindowsXP.Manifest"},
                          .tree = With(kAppTree, "WindowsXP.Manifest/")},
                      SessionCase{.name = "XpFilesComeBeforeTheMakeFile",
                                  .script = kToInitOptions + R"(type 4755 missing/proj
click 106
page WIZARD2
click 120
page 1451
click 1549
page 2
check 5002
check 5003
click 1548
)",
                                  .status = 1,
                                  .written = {{"tmpwinxp.rc", "e2e_tmpwinxp.rc"}},
                                  .reports = {"WindowsXP.Manifest", "missing/proj.bc"},
                                  .tree = With(kAppTree, "WindowsXP.Manifest/")}),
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

// A line that cannot be replayed stops the run with its file and line and exit status 2, and
// nothing is written, not even a make file that was due before the faulty line.
INSTANTIATE_TEST_SUITE_P(
    ReplayErrors, SessionTest,
    ::testing::Values(
        SessionCase{.name = "UnknownAction",
                    .script = "page 500\npress 515\n",
                    .status = 2,
                    .reports = {"session:2: unknown action \"press\""}},
        SessionCase{.name = "UnclosedQuote",
                    .script = kToInitOptions + "type 4755 \"proj\n",
                    .status = 2,
                    .reports = {"session:5: a quoted token is not closed"}},
        SessionCase{.name = "PageMismatch",
                    .script = "page 500\nclick 515\npage WIZARD2\n",
                    .status = 2,
                    .reports = {"session:3: page 4754 is open, not page WIZARD2"}},
        SessionCase{.name = "ControlNotOnThePage",
                    .script = kToApplicationFiles + "click 1549\npage 2\nclick 1549\n",
                    .status = 2,
                    .reports = {"control 1549 is not on page 2"},
                    .fails_at_last_line = true},
        SessionCase{.name = "ControlOfAnotherKind",
                    .script = "page 500\ncheck 515\n",
                    .status = 2,
                    .reports = {"session:2: control 515 is a push button, not a check box"}},
        SessionCase{.name = "ItemNotInTheListBox",
                    .script = kToApplicationFiles + "select 1542 main.prg nothere.prg\n",
                    .status = 2,
                    .reports = {"\"nothere.prg\" is not an item of list box 1542"},
                    .fails_at_last_line = true},
        SessionCase{.name = "PositionBeyondTheListBox",
                    .script = kToApplicationFiles + "select 1542 #7\n",
                    .status = 2,
                    .reports = {"list box 1542 has no item 7"},
                    .fails_at_last_line = true},
        SessionCase{.name = "EntryNotInTheComboBox",
                    .script = kToApplicationFiles + R"(select 1542 main.prg lib/fast.c
click 1544
click 1549
page 2
pick 5001 lib/fast.c
)",
                    .status = 2,
                    .reports = {"\"lib/fast.c\" is not an item of combo box 5001"},
                    .fails_at_last_line = true},
        SessionCase{.name = "FolderWithoutChooser",
                    .script = kToInitOptions + "folder /src\n",
                    .status = 2,
                    .reports = {"no folder chooser is open"},
                    .fails_at_last_line = true},
        SessionCase{.name = "ChooserLeftUnanswered",
                    .script = kToInitOptions + "click 4757\nesc\n",
                    .status = 2,
                    .reports = {"the folder chooser is open"},
                    .fails_at_last_line = true},
        SessionCase{.name = "ScriptEndsWhileAPageIsOpen",
                    .script = kToApplicationFiles,
                    .status = 2,
                    .reports = {"the script ended while page 1451 is still open"},
                    .fails_at_last_line = true},
        SessionCase{.name = "EmptyScript",
                    .status = 2,
                    .reports = {"session:1: the script ended while page 500 is still open"}},
        SessionCase{.name = "LineLeftAfterTheWizardEnded",
                    .script = kToApplicationFiles +
                              "click 1549\npage 2\ncheck 5002\ncheck 5003\nclick 1548\npage 500\n",
                    .status = 2,
                    .reports = {"no page is open for this line: the wizard has ended"},
                    .fails_at_last_line = true}),
    CaseName);

}  // namespace
}  // namespace quillet
