// The directory-macro pass: which macro lines are written and how the build lists change.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/text.h"
#include "writers/head_and_macros.h"
#include "written_file.h"

namespace quillet {
namespace {

using Texts = std::vector<std::string>;

// One row of the table: the first five members set up the project record, the rest say what the
// pass must leave behind. Rows fill the members by position, and eight of them in a row are lists
// of the same type, so two lists swapped in a row still compile and only change what is tested.
struct MacroCase {
  const char* what;
  // The kind decides what happens to C sources when gcc is off: an application keeps sub\b.c as it
  // is, a library turns it into $(SRC02)\b.c. With gcc on, an application's C sources are
  // rewritten too.
  MakeFileKind kind;
  // Selects the separator after the macro for C sources and objects: $(SRC03)/b.c with gcc, a
  // backslash without. The .prg entries take a backslash either way.
  bool gcc;
  // When empty, the object lists must come back untouched, even if an entry such as sub\a.obj lies
  // in a directory that has a macro.
  std::string obj;  // cObj before padding
  std::vector<DirMacro> macros;
  Texts prgs, cs, objs, objsc;
  Texts lines;  // expected definition lines
  // The same entries in the same order as given; the pass changes their text but never sorts or
  // drops them.
  Texts want_prgs, want_cs, want_objs, want_objsc;
};

// Takes the project record and the capture of written lines from WriterTest and adds the table row
// as parameter.
class DirMacrosTest : public WriterTest, public testing::WithParamInterface<MacroCase> {};

TEST_P(DirMacrosTest, WritesLinesAndRewritesLists) {
  const MacroCase& c = GetParam();
  // Puts the row's description into each failure message, since the test name carries only an
  // index.
  SCOPED_TRACE(c.what);
  project_.lBcc = !c.gcc;
  project_.lGcc = c.gcc;
  // The object path is held at the field's fixed width, so "obj" arrives as three letters and 40
  // blanks, and an empty path as 43 blanks.
  project_.cObj = Pad(c.obj, 43);
  project_.aMacros.Assign(c.macros);
  project_.aPrgs.Assign(c.prgs);
  project_.aCs.Assign(c.cs);
  project_.aObjs.Assign(c.objs);
  project_.aObjsc.Assign(c.objsc);

  // This call runs the pass, which rewrites the lists in place, so the list checks must come after
  // it.
  EXPECT_EQ(Section([&] { WriteDirMacros(project_, c.kind); }), c.lines);
  EXPECT_EQ(project_.aPrgs.Items(), c.want_prgs);
  EXPECT_EQ(project_.aCs.Items(), c.want_cs);
  EXPECT_EQ(project_.aObjs.Items(), c.want_objs);
  EXPECT_EQ(project_.aObjsc.Items(), c.want_objsc);
  // Exactly the macros that got a line are marked written.
  for (const DirMacro& macro : project_.aMacros) {
    const bool has_line = std::any_of(c.lines.begin(), c.lines.end(), [&](const std::string& l) {
      // The " = " is part of the prefix so that a name which merely begins another one does not
      // count: SRC1 must not be found in "SRC15 = d15 ".
      return PrefixEquals(l, macro.name + " = ");
    });
    // Checked in both directions: a macro without a line must stay unmarked, as all three do in
    // the row with the unused directory.
    EXPECT_EQ(macro.written, has_line) << macro.name;
  }
}

constexpr MakeFileKind kApplication = MakeFileKind::kApplication;
constexpr MakeFileKind kLibrary = MakeFileKind::kLibrary;

INSTANTIATE_TEST_SUITE_P(
    Cases, DirMacrosTest,
    testing::Values(
        MacroCase{"application keeps C beside sources",
                  kApplication,
                  false,
                  "",
                  {{"SRC01", ""}, {"SRC02", "sub\\"}},
                  {"sub\\a.prg"},
                  {"sub\\b.c"},
                  {"a.obj"},
                  {"b.obj"},
                  {"SRC02 = sub "},
                  {"$(SRC02)\\a.prg"},
                  {"sub\\b.c"},
                  {"a.obj"},
                  {"b.obj"}},
        MacroCase{"library rewrites C beside sources",
                  kLibrary,
                  false,
                  "",
                  {{"SRC01", ""}, {"SRC02", "sub\\"}},
                  {"sub\\a.prg"},
                  {"sub\\b.c"},
                  {},
                  {},
                  {"SRC02 = sub "},
                  {"$(SRC02)\\a.prg"},
                  {"$(SRC02)\\b.c"},
                  {},
                  {}},
        MacroCase{"gcc: backslash for .prg, slash for C",
                  kApplication,
                  true,
                  "",
                  {{"SRC01", ""}, {"SRC02", "sub\\"}, {"SRC03", "csrc\\"}},
                  {"sub\\a.prg"},
                  {"csrc\\b.c"},
                  {},
                  {},
                  {"SRC02 = sub ", "SRC03 = csrc "},
                  {"$(SRC02)\\a.prg"},
                  {"$(SRC03)/b.c"},
                  {},
                  {}},
        MacroCase{"files only in the current directory",
                  kApplication,
                  false,
                  "obj",
                  {{"SRC01", ""}, {"OBJ", "obj\\"}},
                  {"a.prg"},
                  {"b.c"},
                  {"obj\\a.obj"},
                  {"obj\\b.obj"},
                  {"OBJ = obj "},
                  {"a.prg"},
                  {"b.c"},
                  {"$(OBJ)\\a.obj"},
                  {"$(OBJ)\\b.obj"}},
        MacroCase{"unused directory, case-different directory",
                  kApplication,
                  false,
                  "",
                  {{"SRC01", ""}, {"SRC02", "unused\\"}, {"SRC03", "sub\\"}},
                  {"Sub\\a.prg"},
                  {},
                  {},
                  {},
                  {},
                  {"Sub\\a.prg"},
                  {},
                  {},
                  {}},
        MacroCase{"only C sources, objects in obj",
                  kApplication,
                  false,
                  "obj",
                  {{"SRC01", ""}, {"OBJ", "obj\\"}},
                  {},
                  {"b.c"},
                  {},
                  {"obj\\b.obj"},
                  {"OBJ = obj "},
                  {},
                  {"b.c"},
                  {},
                  {"$(OBJ)\\b.obj"}},
        MacroCase{"blank object path leaves objects alone",
                  kApplication,
                  false,
                  "",
                  {{"SRC01", ""}, {"SRC02", "sub\\"}},
                  {},
                  {},
                  {"sub\\a.obj"},
                  {},
                  {},
                  {},
                  {},
                  {"sub\\a.obj"},
                  {}},
        MacroCase{"object directory holds sources: one line",
                  kApplication,
                  false,
                  "src",
                  {{"SRC01", ""}, {"OBJ", "src\\"}},
                  {"src\\a.prg"},
                  {},
                  {"src\\a.obj"},
                  {},
                  {"OBJ = src "},
                  {"$(OBJ)\\a.prg"},
                  {},
                  {"$(OBJ)\\a.obj"},
                  {}},
        MacroCase{"nested directories in macro order",
                  kLibrary,
                  true,
                  "obj",
                  {{"SRC01", ""}, {"SRC02", "a\\"}, {"SRC03", "a\\deep\\"}, {"OBJ", "obj\\"}},
                  {"a\\deep\\x.prg", "a\\y.prg"},
                  {"a\\deep\\z.c"},
                  {"obj\\x.o", "obj\\y.o"},
                  {"obj\\z.o"},
                  {"SRC02 = a ", "SRC03 = a\\deep ", "OBJ = obj "},
                  {"$(SRC03)\\x.prg", "$(SRC02)\\y.prg"},
                  {"$(SRC03)/z.c"},
                  {"$(OBJ)/x.o", "$(OBJ)/y.o"},
                  {"$(OBJ)/z.o"}},
        MacroCase{"a directory's files apart in the list",
                  kLibrary,
                  false,
                  "",
                  {{"SRC01", ""}, {"SRC02", "a\\"}, {"SRC03", "a\\b\\"}},
                  {"a\\x.prg", "a\\b\\y.prg", "a\\z.prg", "a\\b\\w.prg"},
                  {},
                  {},
                  {},
                  {"SRC02 = a ", "SRC03 = a\\b "},
                  {"$(SRC02)\\x.prg", "$(SRC03)\\y.prg", "$(SRC02)\\z.prg", "$(SRC03)\\w.prg"},
                  {},
                  {},
                  {}},
        MacroCase{"rewritten files join a directory of the same text",
                  kLibrary,
                  false,
                  "",
                  {{"SRC01", ""}, {"SRC02", "sub\\"}, {"SRC03", "$(SRC02)\\"}},
                  {"$(SRC02)\\x.prg", "sub\\y.prg"},
                  {},
                  {},
                  {},
                  {"SRC02 = sub ", "SRC03 = $(SRC02) "},
                  {"$(SRC03)\\x.prg", "$(SRC03)\\y.prg"},
                  {},
                  {},
                  {}},
        MacroCase{"C sources and objects join a directory of the same text",
                  kLibrary,
                  true,
                  "obj",
                  {{"SRC01", ""}, {"SRC02", "sub\\"}, {"SRC03", "$(SRC02)/"}, {"OBJ", "obj\\"}},
                  {},
                  {"$(SRC02)/x.c", "sub\\y.c"},
                  {},
                  {"obj\\x.o", "sub\\z.o"},
                  {"SRC02 = sub ", "SRC03 = $(SRC02) ", "OBJ = obj "},
                  {},
                  {"$(SRC03)/x.c", "$(SRC03)/y.c"},
                  {},
                  {"$(OBJ)/x.o", "$(SRC03)/z.o"}},
        MacroCase{"a directory named twice: the first macro takes it",
                  kLibrary,
                  false,
                  "",
                  {{"SRC01", ""}, {"SRC02", "sub\\"}, {"SRC03", "sub\\"}},
                  {"sub\\a.prg"},
                  {"sub\\b.c"},
                  {},
                  {},
                  {"SRC02 = sub "},
                  {"$(SRC02)\\a.prg"},
                  {"$(SRC02)\\b.c"},
                  {},
                  {}}),
    [](const testing::TestParamInfo<MacroCase>& info) {
      // Test names may hold only letters, digits and underscores, which the descriptions do not
      // keep to. The index counts from 0, so a row inserted in the middle renames those after it.
      return "Case" + std::to_string(info.index);
    });

// Many directories, their files spread over the list: each entry takes its own directory's
// macro, and every macro gets its line.
TEST_F(WriterTest, ManyDirectoriesEachTakeTheirMacro) {
  project_.lBcc = true;
  project_.cObj = Pad("", 43);
  std::vector<DirMacro> macros = {{"SRC01", ""}};
  Texts prgs, want, lines;
  // The numbers are not padded, so d2 begins d20 and SRC2 begins SRC20; only the backslash in
  // "d2\" keeps d20\f0.prg from being taken by the wrong macro.
  for (int d = 2; d <= 150; ++d) {
    const std::string name = "SRC" + std::to_string(d);
    const std::string dir = "d" + std::to_string(d) + "\\";
    macros.push_back({name, dir});
    // SRC01 is not among the expected lines, which leaves 149 of them, for 2 to 150.
    lines.push_back(name + " = d" + std::to_string(d) + " ");
  }
  // Two rounds put the two files of a directory 149 entries apart, so a directory's files are not
  // neighbours in the list.
  for (int round = 0; round < 2; ++round) {
    // Counting down sets the list against the order of the macros: it starts with d150\f0.prg, to
    // become $(SRC150)\f0.prg, while the first macro line is still that of SRC2.
    for (int d = 150; d >= 2; --d) {
      const std::string file = "f" + std::to_string(round) + ".prg";
      prgs.push_back("d" + std::to_string(d) + "\\" + file);
      want.push_back("$(SRC" + std::to_string(d) + ")\\" + file);
    }
  }
  project_.aMacros.Assign(macros);
  project_.aPrgs.Assign(prgs);

  EXPECT_EQ(Section([&] { WriteDirMacros(project_, kLibrary); }), lines);
  // All 298 entries are compared in list order, so a pass that grouped them by directory would
  // fail here.
  EXPECT_EQ(project_.aPrgs.Items(), want);
}

}  // namespace
}  // namespace quillet
