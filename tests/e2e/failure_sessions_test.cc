// Runs that fail: a file that cannot be written, and a script line that cannot be replayed.
#include <string>

#include "e2e/session_cases.h"

namespace quillet {
namespace {

// An application whose make file is to go into a folder that does not exist, up to its
// compiler options page.
const std::string kToMissingFolderOptions = kToInitOptions + R"(type 4755 missing/proj
click 106
page WIZARD2
)";

// A file that cannot be written is reported with its name, and the run ends with status 1.
INSTANTIATE_TEST_SUITE_P(
    WriteFailures, SessionTest,
    ::testing::Values(
        SessionCase{.name = "ApplicationMakeFile",
                    .script = kToMissingFolderOptions + kOptionsToMainFile + kDone,
                    .status = 1,
                    .reports = {"missing/proj.bc"}},
        SessionCase{.name = "LibraryMakeFile",
                    .script = kToLibraryInitOptions + R"(type 4755 missing/lib
click 106
page WIZARD2
click 120
page 1541
)" + kDone,
                    .status = 1,
                    .reports = {"missing/lib.bc"}},
        SessionCase{.name = "XpManifestStillWritesTheMakeFile",
                    .script = kToApplicationFiles + kNextToMainFile + kXpStyle + kDone,
                    .status = 1,
                    .written = {kXpScriptWritten, {"proj.bc", "", {"RESFILES = tmpwinxp.rc "}}},
                    .reports = {"WindowsXP.Manifest"},
                    .tree = With(kAppTree, "WindowsXP.Manifest/")},
        SessionCase{.name = "XpFilesComeBeforeTheMakeFile",
                    .script = kToMissingFolderOptions + kOptionsToMainFile + kXpStyle + kDone,
                    .status = 1,
                    .written = {kXpScriptWritten},
                    .reports = {"WindowsXP.Manifest", "missing/proj.bc"},
                    .tree = With(kAppTree, "WindowsXP.Manifest/")}),
    CaseName);

// An application whose make file is to be written under `name`, up to its compiler options.
std::string ToOptionsOfMakeFile(const std::string& name) {
  return kToInitOptions + "type 4755 " + name + "\nclick 106\npage WIZARD2\n";
}

// A make file named after one of the project's own sources or resource scripts is refused,
// and the file it names keeps its bytes.
INSTANTIATE_TEST_SUITE_P(
    MakeFileNamesASource, SessionTest,
    ::testing::Values(
        SessionCase{.name = "ApplicationSource",
                    .script = ToOptionsOfMakeFile("util.prg") + kOptionsToMainFile + kDone,
                    .status = 1,
                    .reports = {"Could not write util.prg: it is a source file"}},
        SessionCase{.name = "ResourceScriptInASubdirectory",
                    .script = ToOptionsOfMakeFile("res/icons.rc") + kOptionsToMainFile + kDone,
                    .status = 1,
                    .reports = {"Could not write res/icons.rc: it is a source file"}},
        SessionCase{.name = "LibrarySource",
                    .script = kToLibraryInitOptions + R"(type 4755 src/b.c
click 106
page WIZARD2
click 120
page 1541
)" + kDone,
                    .status = 1,
                    .reports = {"Could not write src/b.c: it is a source file"},
                    .tree = kLibTree}),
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
        StopsAtLastLine("ControlNotOnThePage",
                        kToApplicationFiles + kNextToMainFile + "click 1549\n",
                        {"control 1549 is not on page 2"}),
        SessionCase{.name = "ControlOfAnotherKind",
                    .script = "page 500\ncheck 515\n",
                    .status = 2,
                    .reports = {"session:2: control 515 is a push button, not a check box"}},
        StopsAtLastLine("ItemNotInTheListBox",
                        kToApplicationFiles + "select 1542 main.prg nothere.prg\n",
                        {"\"nothere.prg\" is not an item of list box 1542"}),
        StopsAtLastLine("PositionBeyondTheListBox", kToApplicationFiles + "select 1542 #7\n",
                        {"list box 1542 has no item 7"}),
        StopsAtLastLine("EntryNotInTheComboBox",
                        kToApplicationFiles + "select 1542 main.prg lib/fast.c\nclick 1544\n" +
                            kNextToMainFile + "pick 5001 lib/fast.c\n",
                        {"\"lib/fast.c\" is not an item of combo box 5001"}),
        // A NUL would cut the name short and write "a": the line is refused, shown escaped.
        StopsAtLastLine("NulInATypedName", kToInitOptions + std::string("type 4755 a\0b\n", 14),
                        {"the control character \\x00 cannot stand in a session script"}),
        StopsAtLastLine("FolderWithoutChooser", kToInitOptions + "folder /src\n",
                        {"no folder chooser is open"}),
        StopsAtLastLine("ChooserLeftUnanswered", kToInitOptions + "click 4757\nesc\n",
                        {"the folder chooser is open"}),
        StopsAtLastLine("ScriptEndsWhileAPageIsOpen", kToApplicationFiles,
                        {"the script ended while page 1451 is still open"}),
        SessionCase{.name = "EmptyScript",
                    .status = 2,
                    .reports = {"session:1: the script ended while page 500 is still open"}},
        StopsAtLastLine("LineLeftAfterTheWizardEnded",
                        kToApplicationFiles + kNextToMainFile + kXpStyle + kDone + "page 500\n",
                        {"no page is open for this line: the wizard has ended"})),
    CaseName);

}  // namespace
}  // namespace quillet
