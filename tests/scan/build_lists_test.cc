// Build lists from a selection: the worked example for a library and an application, the
// C-file test, object extensions and the main file.
#include "scan/build_lists.h"

#include <gtest/gtest.h>

#include "host/parallel.h"

namespace quillet {
namespace {

using Texts = std::vector<std::string>;

// Each test starts from its own selection and project, which matters because BUILDLIBFILES
// rewrites the list it is given.
class BuildListsTest : public ::testing::Test {
 protected:
  BuildListsTest() { project_.cObj = "obj\\"; }  // as SETSOURCEMACROS leaves it

  // The order is deliberately unsorted: util.prg stands before src\a.prg, so a missing sort shows
  // up in the expected lists.
  List<std::string> selection_{"main.prg", "util.prg", "src\\a.prg", "src\\b.c"};
  TQuillet project_;
};

TEST_F(BuildListsTest, LibraryWithBorland) {
  BUILDLIBFILES(selection_, project_);
  EXPECT_EQ(project_.aPrgs.Items(), (Texts{"main.prg", "src\\a.prg", "util.prg"}));
  // Objects pair with aPrgs by position, and the source's directory is dropped: src\a.prg, second
  // in aPrgs, gives obj\a.obj, second here.
  EXPECT_EQ(project_.aObjs.Items(), (Texts{"obj\\main.obj", "obj\\a.obj", "obj\\util.obj"}));
  EXPECT_EQ(project_.aCs.Items(), (Texts{"src\\b.c"}));
  EXPECT_EQ(project_.aObjsc.Items(), (Texts{"obj\\b.obj"}));
  // aOut is the selection itself, which kept only its .prg sources, sorted; aPrgs is that list.
  EXPECT_TRUE(project_.aOut.SameAs(selection_));
  EXPECT_EQ(selection_.Items(), (Texts{"main.prg", "src\\a.prg", "util.prg"}));
  EXPECT_TRUE(project_.aPrgs.SameAs(selection_));
}

TEST_F(BuildListsTest, LibraryWithGcc) {
  // The flag changes only the object extension, obj to o; directory, base name and order stay the
  // same.
  project_.lGcc = true;
  BUILDLIBFILES(selection_, project_);
  EXPECT_EQ(project_.aObjs.Items(), (Texts{"obj\\main.o", "obj\\a.o", "obj\\util.o"}));
  EXPECT_EQ(project_.aObjsc.Items(), (Texts{"obj\\b.o"}));
}

TEST_F(BuildListsTest, ApplicationWithUtilAsMainFile) {
  project_.aOut = selection_;
  // The choices for a main file are the .prg sources alone, sorted into a separate list, so aOut
  // keeps both its order and its C source.
  EXPECT_EQ(BUILDMAINFILES(project_).Items(), (Texts{"main.prg", "src\\a.prg", "util.prg"}));
  EXPECT_EQ(project_.aOut.Items(),
            (Texts{"main.prg", "util.prg", "src\\a.prg", "src\\b.c"}));  // unchanged
  project_.cTopfile = "util.prg";
  BUILDFILES(project_.aOut, project_);
  EXPECT_EQ(project_.aPrgs.Items(), (Texts{"util.prg", "main.prg", "src\\a.prg"}));
  EXPECT_EQ(project_.aObjs.Items(), (Texts{"obj\\util.obj", "obj\\main.obj", "obj\\a.obj"}));
  EXPECT_EQ(project_.aCs.Items(), (Texts{"src\\b.c"}));
  EXPECT_EQ(project_.aObjsc.Items(), (Texts{"obj\\b.obj"}));
}

TEST_F(BuildListsTest, MainFileMatchesWithoutLetterCaseAndKeepsItsSpelling) {
  project_.cTopfile = "MAIN.PRG";
  BUILDFILES(List<std::string>{"b.prg", "main.prg", "a.prg"}, project_);
  // The match ignores letter case, but the entry put in front has the spelling of cTopfile, and
  // the object name takes it over as well: obj\MAIN.obj.
  EXPECT_EQ(project_.aPrgs.Items(), (Texts{"MAIN.PRG", "a.prg", "b.prg"}));
  EXPECT_EQ(project_.aObjs.Items(), (Texts{"obj\\MAIN.obj", "obj\\a.obj", "obj\\b.obj"}));

  project_.cTopfile = "main.prg";  // the equal element moves; its namesake keeps its place
  // Sorted, this is MAIN.PRG, main.prg, util.prg, as upper case sorts first. An exact match has to
  // win over one that differs in case: taking out MAIN.PRG instead would list main.prg twice and
  // lose a source.
  BUILDFILES(List<std::string>{"util.prg", "main.prg", "MAIN.PRG"}, project_);
  EXPECT_EQ(project_.aPrgs.Items(), (Texts{"main.prg", "MAIN.PRG", "util.prg"}));

  project_.cTopfile = "";  // no main file: sorted order
  BUILDFILES(List<std::string>{"b.prg", "main.prg", "a.prg"}, project_);
  EXPECT_EQ(project_.aPrgs.Items(), (Texts{"a.prg", "b.prg", "main.prg"}));
  project_.cTopfile = "other.prg";  // matches nothing: sorted order
  BUILDFILES(List<std::string>{"b.prg", "a.prg"}, project_);
  EXPECT_EQ(project_.aPrgs.Items(), (Texts{"a.prg", "b.prg"}));
}

TEST_F(BuildListsTest, LibraryKeepsCSourcesInSelectionOrderApplicationSortsThem) {
  BUILDLIBFILES(List<std::string>{"src\\z.c", "a.prg", "src\\b.c"}, project_);
  EXPECT_EQ(project_.aCs.Items(), (Texts{"src\\z.c", "src\\b.c"}));
  // This second call on the same project also shows that the lists are replaced, not extended: aCs
  // holds two names, not four.
  BUILDFILES(List<std::string>{"src\\z.c", "a.prg", "src\\b.c"}, project_);
  EXPECT_EQ(project_.aCs.Items(), (Texts{"src\\b.c", "src\\z.c"}));
}

TEST_F(BuildListsTest, ObjectPathsOfEverySourceKind) {
  struct Case {
    const char* source;
    const char* borland;
    const char* gcc;
  };
  // Just the text after the last dot is exchanged, so calc.c.prg becomes calc.c.obj. An extension
  // that is neither prg nor c, as in x.prgx, still counts as a .prg source here, but its object
  // name ends at the dot.
  const Case cases[] = {
      {"a.prg", "obj\\a.obj", "obj\\a.o"},
      {"src\\a.prg", "obj\\a.obj", "obj\\a.o"},
      {"x.pRG", "obj\\x.obj", "obj\\x.o"},
      {"x.C", "obj\\x.obj", "obj\\x.o"},
      {"my.config.prg", "obj\\my.config.obj", "obj\\my.config.o"},
      {"calc.c.prg", "obj\\calc.c.obj", "obj\\calc.c.o"},
      {"x.prgx", "obj\\x.", "obj\\x."},
  };
  for (const Case& c : cases) {
    for (bool gcc : {false, true}) {
      project_.lGcc = gcc;
      BUILDLIBFILES(List<std::string>{c.source}, project_);
      // The source kind decides which list receives the object: x.C is looked up in aObjsc, x.prgx
      // in aObjs.
      const List<std::string>& objs = IsCSource(c.source) ? project_.aObjsc : project_.aObjs;
      ASSERT_EQ(objs.Len(), 1u) << c.source;
      EXPECT_EQ(objs.At(1), gcc ? c.gcc : c.borland) << c.source;
    }
  }
}

// A long selection whose extensions change from source to source: every source keeps its own
// object, in its place, however the sources are taken in turn and on however many threads the
// objects are made in parts.
TEST_F(BuildListsTest, LongListsPairEachSourceWithItsObject) {
  const char* const exts[] = {"prg", "PRG", "c", "prgx", "C", "Prg"};
  // Indexed like exts: entry 3, prgx, has no object extension, so its object ends in a dot.
  const char* const borland[] = {"obj", "obj", "obj", "", "obj", "obj"};
  Texts selection;
  for (int i = 0; i < 30000; ++i) {
    // The number in each name is unique and fixes the extension, so the expected object can be
    // worked out after sorting: i = 10 gives d3\n10.C.
    selection.push_back("d" + std::to_string(i % 7) + "\\n" + std::to_string(i) + "." +
                        exts[i % 6]);
  }
  for (const unsigned threads : {1u, 3u, 4u}) {
    const ParallelThreadsOverride override(threads);
    // Each pass needs a new list made from the vector, since the call removes the C sources from
    // the list it gets.
    BUILDLIBFILES(List<std::string>(selection), project_);
    ASSERT_EQ(project_.aPrgs.Len() + project_.aCs.Len(), selection.size());
    for (const auto& [sources, objects] : {std::pair(&project_.aPrgs, &project_.aObjs),
                                           std::pair(&project_.aCs, &project_.aObjsc)}) {
      ASSERT_EQ(sources->Len(), objects->Len());
      for (std::size_t i = 0; i < sources->Len(); ++i) {
        const std::string& source = (*sources)[i];
        const std::size_t slash = source.find('\\');
        const std::size_t dot = source.rfind('.');
        // Skips the backslash and the n: in d3\n10.C the slash is at 2 and the dot at 6, so two
        // characters from position 4 give 10, and 10 % 6 picks the extension obj.
        const int n = std::stoi(source.substr(slash + 2, dot - slash - 2));
        ASSERT_EQ((*objects)[i], "obj\\n" + std::to_string(n) + "." + borland[n % 6])
            << source << ", " << threads << " threads";
      }
    }
  }
}

TEST_F(BuildListsTest, EmptyObjectDirectoryGivesBareObjectNames) {
  // A directory of blanks only is trimmed, stored back as empty, and puts no separator before the
  // object names.
  project_.cObj = "   ";
  BUILDFILES(List<std::string>{"src\\main.prg", "b.c"}, project_);
  EXPECT_EQ(project_.cObj, "");
  EXPECT_EQ(project_.aObjs.Items(), (Texts{"main.obj"}));
  EXPECT_EQ(project_.aObjsc.Items(), (Texts{"b.obj"}));
}

TEST_F(BuildListsTest, EmptySelectionGivesEmptyLists) {
  project_.aOut = List<std::string>{};
  EXPECT_TRUE(BUILDMAINFILES(project_).Empty());
  // Empty input must still leave all four lists valid and empty.
  BUILDLIBFILES(List<std::string>{}, project_);
  for (const auto* list : {&project_.aPrgs, &project_.aCs, &project_.aObjs, &project_.aObjsc}) {
    EXPECT_TRUE(list->Empty());
  }
}

TEST(CSourceTest, OnlyTheExtensionCounts) {
  // The dot must lie in the file name and have something before it: .c, sub\.c and d:.C fail
  // because the name is nothing but the extension, and c.d\x because its dot belongs to the
  // directory.
  const std::pair<const char*, bool> cases[] = {
      {"b.c", true},
      {"src\\X.C", true},
      {"sub/a.c", true},
      {"a.prg", false},
      {"MAIN.PRG", false},
      {"my.config.prg", false},
      {"data.Conv.prg", false},
      {"calc.c.prg", false},
      {"x.c_old.prg", false},
      {"a.cpp", false},
      {".c", false},
      {"sub\\.c", false},
      {"d:.C", false},
      {"c.d\\x", false},
  };
  for (const auto& [path, is_c] : cases) EXPECT_EQ(IsCSource(path), is_c) << path;
}

TEST(ObjectExtensionTest, ExteAndExten) {
  for (const char* ext : {"prg", "Prg", "PRG", "pRG"}) {
    EXPECT_EQ(EXTE(ext, 1), "c");
    EXPECT_EQ(EXTE(ext, 2), "obj");
    EXPECT_EQ(EXTE(ext, 3), "o");
  }
  // The whole extension must match, so neither the shorter pr nor the longer prgx gets a result.
  for (const char* ext : {"c", "", "prgx", "pr"}) EXPECT_EQ(EXTE(ext, 2), "") << ext;
  for (const char* ext : {"c", "C"}) {
    // The kind numbers differ between the two functions: o is 1 in EXTEN but 3 in EXTE, while obj
    // is 2 in both.
    EXPECT_EQ(EXTEN(ext, 1), "o");
    EXPECT_EQ(EXTEN(ext, 2), "obj");
  }
  for (const char* ext : {"prg", "", "cc", "cpp"}) EXPECT_EQ(EXTEN(ext, 2), "") << ext;
}

}  // namespace
}  // namespace quillet
