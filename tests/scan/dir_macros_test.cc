// The walk and the directory macros on a Windows host: order, what is entered, the object
// directory (its creation, its separator, its recognition) and names beyond the 99th.
#include "scan/dir_macros.h"

#include <gtest/gtest.h>

#include "scan/tree_walk.h"
#include "scan_printers.h"
#include "support/memory_host.h"

namespace quillet {
namespace {

// Exercises the directory walk and the naming of its results against an in-memory Windows tree. A
// test fills host_, has the macros built through project_ or straight from the walk, and mostly
// compares whole lists, so order counts as much as content. A macro's number is its position in
// the walk, with the base directory first. SETSOURCEMACROS also normalises cObj and creates the
// directory it names before walking, which is why the tests check cObj and the current directory
// as well.
class DirMacrosTest : public ::testing::Test {
 protected:
  DirMacrosTest() : scoped_(host_) { host_.SetCurDir("work\\proj"); }

  // The tree of the usual example: main.prg, util.prg, an empty obj (listed first) and src.
  void AddExampleTree(bool with_obj = true) {
    host_.AddFile("main.prg");
    host_.AddFile("util.prg");
    // Must come before the src files: the host lists entries in the order they were added, which
    // puts obj second and src third.
    if (with_obj) host_.AddDir("obj");
    host_.AddFile("src\\a.prg");
    host_.AddFile("src\\b.c");
  }

  // Declared before scoped_, which is constructed from it and destroyed first, so the host
  // outlives the scope built on it.
  MemoryHost host_;
  ScopedHost scoped_;
  TQuillet project_;
};

std::vector<DirMacro> Macros(const List<DirMacro>& list) {
  return list.Items();
}

TEST_F(DirMacrosTest, ObjectDirectoryOfTheExampleTreeBecomesObj) {
  AddExampleTree();
  SETSOURCEMACROS(project_);
  EXPECT_EQ(project_.cObj, "obj\\");
  // OBJ uses up the number of its position: src is third in the walk and stays SRC03 although
  // there is no SRC02.
  EXPECT_EQ(Macros(project_.aMacros),
            (std::vector<DirMacro>{
                {"SRC01", "", false}, {"OBJ", "obj\\", false}, {"SRC03", "src\\", false}}));
  EXPECT_EQ(host_.CurDir(), "work\\proj");
}

TEST_F(DirMacrosTest, MissingObjectDirectoryIsMadeBeforeTheWalk) {
  AddExampleTree(false);
  SETSOURCEMACROS(project_);
  // obj is added last, so the walk finds it after src.
  EXPECT_EQ(Macros(project_.aMacros),
            (std::vector<DirMacro>{
                {"SRC01", "", false}, {"SRC02", "src\\", false}, {"OBJ", "obj\\", false}}));
  EXPECT_EQ(host_.CurDir(), "work\\proj");
}

TEST_F(DirMacrosTest, EveryMissingLevelOfANestedObjectDirectoryIsMade) {
  // The value arrives filled with blanks to 43 characters. They have to be trimmed before the
  // separator is added, or they would end up inside the path.
  project_.cObj = Pad("out\\obj", 43);
  SETSOURCEMACROS(project_);
  EXPECT_EQ(project_.cObj, "out\\obj\\");
  EXPECT_EQ(Macros(project_.aMacros),
            (std::vector<DirMacro>{
                {"SRC01", "", false}, {"SRC02", "out\\", false}, {"OBJ", "out\\obj\\", false}}));
}

TEST_F(DirMacrosTest, EmptyObjectDirectoryChangesNothing) {
  AddExampleTree();
  // An all-blank value trims to empty and gets no separator. The base directory's own relative
  // path is empty too, yet it must stay SRC01 and not be taken for the object directory.
  project_.cObj = Blanks(43);
  SETSOURCEMACROS(project_);
  EXPECT_EQ(project_.cObj, "");
  EXPECT_EQ(Macros(project_.aMacros),
            (std::vector<DirMacro>{
                {"SRC01", "", false}, {"SRC02", "obj\\", false}, {"SRC03", "src\\", false}}));
}

TEST_F(DirMacrosTest, ObjectDirectoryThatCannotBeMadeIsNotReported) {
  host_.AddFile("objfile");  // a file stands where the parent of the object directory should be
  project_.cObj = Pad("objfile\\obj", 43);
  SETSOURCEMACROS(project_);
  // The separator is added even though the directory could not be made. Since the walk finds no
  // such directory, the list simply has no OBJ entry.
  EXPECT_EQ(project_.cObj, "objfile\\obj\\");
  EXPECT_EQ(Macros(project_.aMacros), (std::vector<DirMacro>{{"SRC01", "", false}}));
  EXPECT_EQ(host_.CurDir(), "work\\proj");
}

TEST_F(DirMacrosTest, LeavingThePageAgainKeepsOneSeparator) {
  AddExampleTree();
  SETSOURCEMACROS(project_);
  SETSOURCEMACROS(project_);
  EXPECT_EQ(project_.cObj, "obj\\");
  // At counts from 1, so this is the second directory of the walk.
  EXPECT_EQ(project_.aMacros.At(2), (DirMacro{"OBJ", "obj\\", false}));
  project_.cObj = Pad("obj/", 43);  // a separator typed by the user stays the only one
  SETSOURCEMACROS(project_);
  EXPECT_EQ(project_.cObj, "obj/");
}

TEST_F(DirMacrosTest, OnlyTheObjectDirectoryItselfBecomesObj) {
  // j and bj occur inside "obj\", out inside "out\obj\": they keep their SRC macros.
  host_.AddDir("j");
  host_.AddDir("bj");
  host_.AddDir("obj");
  SETSOURCEMACROS(project_);
  EXPECT_EQ(Macros(project_.aMacros), (std::vector<DirMacro>{{"SRC01", "", false},
                                                             {"SRC02", "j\\", false},
                                                             {"SRC03", "bj\\", false},
                                                             {"OBJ", "obj\\", false}}));

  // Naming another object directory gives the old one back its number: obj, fourth in the walk,
  // turns from OBJ into SRC04. The list is rebuilt on each call, not appended to.
  host_.AddDir("out\\obj");
  project_.cObj = Pad("out\\obj", 43);
  SETSOURCEMACROS(project_);
  EXPECT_EQ(Macros(project_.aMacros), (std::vector<DirMacro>{{"SRC01", "", false},
                                                             {"SRC02", "j\\", false},
                                                             {"SRC03", "bj\\", false},
                                                             {"SRC04", "obj\\", false},
                                                             {"SRC05", "out\\", false},
                                                             {"OBJ", "out\\obj\\", false}}));
}

TEST_F(DirMacrosTest, WalkIsBreadthFirstInTheHostsOrder) {
  host_.AddDir("src\\b");
  host_.AddDir("src\\a");
  host_.AddDir("z");
  // z comes before src\b because a level is finished before the next one starts, and b comes
  // before a because nothing is sorted.
  EXPECT_EQ(Macros(GETSOURCEDIRMACROS()), (std::vector<DirMacro>{{"SRC01", "", false},
                                                                 {"SRC02", "src\\", false},
                                                                 {"SRC03", "z\\", false},
                                                                 {"SRC04", "src\\b\\", false},
                                                                 {"SRC05", "src\\a\\", false}}));
}

TEST_F(DirMacrosTest, WalkEntersReadOnlyDirectoriesAndLeavesOutWhatItMustNot) {
  host_.AddDir("doc", "RD");           // read-only: walked, with everything below it
  host_.AddFile("doc\\inner\\x.prg");  // parents made as plain directories
  host_.AddDir("arch", "DA");
  host_.AddDir("packed", "DC");
  // Nothing from here on may appear: names containing a dot, hidden (H) or system (S) directories,
  // and names holding a control character, 0x7f included.
  host_.AddDir(".svn");
  host_.AddDir(".git");
  host_.AddDir("my.lib");
  host_.AddDir("secret", "DH");
  host_.AddDir("sys", "DS");
  host_.AddDir("bad\x01name");
  host_.AddDir("tab\tname");
  host_.AddDir("del\x7fname");
  EXPECT_EQ(Macros(GETSOURCEDIRMACROS()),
            (std::vector<DirMacro>{{"SRC01", "", false},
                                   {"SRC02", "doc\\", false},
                                   {"SRC03", "arch\\", false},
                                   {"SRC04", "packed\\", false},
                                   {"SRC05", "doc\\inner\\", false}}));
}

TEST_F(DirMacrosTest, RootOfADriveListsNothingBelowIt) {
  host_.SetCurDir("");
  host_.AddDir("src");
  // The base is the current directory between two separators, so an empty one leaves just the two.
  // The src directory exists but is not reached from there.
  EXPECT_EQ(BasePath(), "\\\\");
  EXPECT_EQ(Macros(GETSOURCEDIRMACROS()), (std::vector<DirMacro>{{"SRC01", "", false}}));
}

TEST_F(DirMacrosTest, RelativeDirectoryDropsOnlyTheLeadingBase) {
  host_.SetCurDir("src");
  host_.AddDir("lib\\src");
  EXPECT_EQ(Macros(GETSOURCEDIRMACROS()),
            (std::vector<DirMacro>{
                {"SRC01", "", false}, {"SRC02", "lib\\", false}, {"SRC03", "lib\\src\\", false}}));
}

TEST_F(DirMacrosTest, DirectoriesBeyondThe99thGetWiderNumbers) {
  for (int i = 1; i <= 101; ++i) host_.AddDir("d" + std::to_string(i));
  const List<DirMacro> macros = GETSOURCEDIRMACROS();
  // The base directory takes position 1, so directory dN stands at N + 1: d99 is number 100. Two
  // digits are a minimum width, not a limit.
  ASSERT_EQ(macros.Len(), 102u);
  EXPECT_EQ(macros.At(9).name, "SRC09");
  EXPECT_EQ(macros.At(99).name, "SRC99");
  EXPECT_EQ(macros.At(100), (DirMacro{"SRC100", "d99\\", false}));
  EXPECT_EQ(macros.At(102), (DirMacro{"SRC102", "d101\\", false}));
}

TEST_F(DirMacrosTest, GetdirsGivesPathsOfEnteredSubDirectories) {
  host_.AddDir("src\\sub");
  host_.AddDir("src\\ro", "RD");
  host_.AddFile("src\\noext");  // a file matches "*." but is no directory
  // Unlike the macros, this takes and returns full paths, each ending in a separator. A missing
  // directory gives an empty list.
  EXPECT_EQ(GETDIRS("\\work\\proj\\src\\").Items(),
            (std::vector<std::string>{"\\work\\proj\\src\\sub\\", "\\work\\proj\\src\\ro\\"}));
  EXPECT_TRUE(GETDIRS("\\work\\proj\\missing\\").Empty());
}

}  // namespace
}  // namespace quillet
