// The list buttons of the file selection page, with their quirks: the counts are those the
// change callbacks last recorded, and an empty box runs no callback.
#include <string>

#include "e2e/session_cases.h"

namespace quillet {
namespace {

// Each case plays clicks on the listing 1542 and the box 1543. A disabled button is proved by
// making its click the script's last line: the replay must stop there with status 2, so the steps
// before it have to succeed. A button that stays enabled is proved by status 0 after the click. In
// RemoveStaysEnabledAfterTheLastItem the second click on 1545 finds the box empty and the run
// still reaches Done, leaving PRGFILES with only $(PS). SelectAllThenRemove takes util.prg and
// lib/fast.c out of the four chosen sources, so tools.prg and main.prg remain and CFILES is left
// with only $(CF).
INSTANTIATE_TEST_SUITE_P(
    ListButtons, SessionTest,
    ::testing::Values(
        StopsAtLastLine("SelectStartsDisabled", kToApplicationFiles + "click 1544\n"),
        StopsAtLastLine("RemoveStartsDisabled",
                        kToApplicationFiles + "select 1542 main.prg\nclick 1544\nclick 1545\n"),
        SessionCase{.name = "RemoveStaysEnabledAfterRemoveAll",
                    .script = kToApplicationFiles + R"(select 1542 main.prg util.prg
click 1544
select 1543 #1 #2
click 1547
click 1545
)" + kNextToMainFile + kDone,
                    .written = {{"proj.bc", "", {"OBJFILES = $(OB) ", "PRGFILES = $(PS)"}}}},
        SessionCase{.name = "RemoveStaysEnabledAfterTheLastItem",
                    .script = kToApplicationFiles + R"(select 1542 main.prg
click 1544
select 1543 main.prg
click 1545
# the right box is empty and runs no change callback: the count keeps 1
click 1545
)" + kNextToMainFile + kDone,
                    .written = {{"proj.bc", "", {"OBJFILES = $(OB) ", "PRGFILES = $(PS)"}}}},
        StopsAtLastLine("SelectAllOnAnEmptyListingSelectsNothing",
                        kToApplicationFiles + "click 1546\nclick 1547\n",
                        {"control 1547 of page 1451 is disabled"}, {"Main.rc"}),
        StopsAtLastLine("RemoveAllDisabledOnAnEmptyBox",
                        kToApplicationFiles +
                            "select 1542 main.prg\nclick 1544\nclick 1547\nclick 1547\n"),
        SessionCase{
            .name = "SelectAllThenRemove",
            .script = kToApplicationFiles + R"(click 1546
# the entries stay selected on the left, so Select stays enabled and adds nothing new
click 1544
select 1543 util.prg lib/fast.c
click 1545
)" + kNextToMainFile + kDone,
            .written = {{"proj.bc",
                         "",
                         {"PRGFILES = $(SRC02)\\tools.prg main.prg $(PS) ", "CFILES = $(CF)"}}}},
        // One script replays on every host: an item path matches with either separator.
        SessionCase{
            .name = "ItemPathsMatchWithEitherSeparator",
            .script = kToApplicationFiles + R"(select 1542 main.prg lib\tools.prg
click 1544
)" + kNextToMainFile + kDone,
            .written = {{"proj.bc",
                         "",
                         {"PRGFILES = $(SRC02)\\tools.prg main.prg $(PS) ", "CFILES = $(CF)"}}}}),
    CaseName);

}  // namespace
}  // namespace quillet
