// Which sources reach the make file: read-only directories are walked like any other, and
// sources that compile to one object file are written as selected and reported.
#include <string>

#include "e2e/session_cases.h"

namespace quillet {
namespace {

// A library of every source of the tree, files of the subdirectories listed, make file lib.bc.
const std::string kLibraryOfAllSources = kToLibraryInitOptions + R"(type 4755 lib
check 4758
click 106
page WIZARD2
click 120
page 1541
click 1546
)" + kDone;

INSTANTIATE_TEST_SUITE_P(
    Sources, SessionTest,
    ::testing::Values(
        SessionCase{.name = "ReadOnlyDirectoryIsWalked",
                    .script = kLibraryOfAllSources,
                    .written = {{"lib.bc",
                                 "",
                                 {"SRC03 = src ", "PRGFILES = $(SRC03)\\a.prg x.prg $(PS) ",
                                  "CFILES = $(SRC03)\\b.c $(CF) "}}},
                    .tree = kLibTree,
                    .read_only = {"src"}},
        SessionCase{.name = "LibrarySourcesSharingAnObject",
                    .script = kLibraryOfAllSources,
                    .written = {{"lib.bc",
                                 "",
                                 {"OBJFILES = $(OBJ)\\a.obj $(OBJ)\\x.obj $(OB) ",
                                  "OBJCFILES = $(OBJ)\\x.obj $(OB) "}}},
                    .reports = {"Sources that compile to the same object file: x.prg, src/x.c -> "
                                "obj/x.obj\n"},
                    .tree = {"x.prg", "src/a.prg", "src/x.c"}},
        SessionCase{
            .name = "ApplicationSourcesSharingObjects",
            .script = kToApplicationFiles + "click 1546\n" + kNextToMainFile + kDone,
            .written = {{"proj.bc",
                         "",
                         {"OBJFILES = $(OBJ)\\a.obj $(OBJ)\\a.obj $(OBJ)\\x.obj $(OB) ",
                          "OBJCFILES = $(OBJ)\\x.obj $(OB) "}}},
            .reports = {"Sources that compile to the same object file: a.prg, src/a.prg -> "
                        "obj/a.obj\n",
                        "Sources that compile to the same object file: x.prg, x.c -> obj/x.obj\n"},
            .tree = {"a.prg", "x.prg", "x.c", "src/a.prg"}}),
    CaseName);

}  // namespace
}  // namespace quillet
