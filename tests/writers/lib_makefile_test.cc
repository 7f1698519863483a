// The library make file: tool-chain blocks, project line, C sections, Linux tests, failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/parallel.h"
#include "host/text.h"
#include "project/set_compiler.h"
#include "written_file.h"

namespace quillet {
namespace {

using Texts = std::vector<std::string>;

// The constructor fills the record, Write runs the set-up and the writer, and Body drops the head,
// so the tests compare lines by position. That position depends on the record: each macro with a
// directory adds a line before PROJECT, while SRC01 with its empty directory adds none.
class LibMakeFileTest : public WriterTest {
 protected:
  // A library of two .prg files in the current directory, objects in obj\.
  LibMakeFileTest() {
    project_.aMacros.Assign({{"SRC01", ""}, {"OBJ", "obj\\"}});
    project_.aPrgs.Assign({"a.prg", "b.prg"});
    project_.aObjs.Assign({"obj\\a.obj", "obj\\b.obj"});
    project_.cAppLibName = Pad("MyLib", 20);
  }

  // The name is set back to "lib" on each call because the set-up completes it for the compiler,
  // to lib.bc for (1, 1). The lines are therefore read back through cMakefile, and a test may call
  // this twice for different compilers.
  Texts Write(int os, int compiler) {
    project_.cMakefile = "lib";
    SETCOMPILER(os, compiler, project_);
    project_.SetMakeCommands();
    EXPECT_TRUE(project_.WriteLibMakeFile().ok);
    return Lines(project_.cMakefile);
  }

  // The lines after the twelve of the head.
  Texts Body(int os, int compiler) {
    const Texts lines = Write(os, compiler);
    // A file of twelve lines or fewer gives an empty list instead of a range that starts past its
    // end.
    return lines.size() > 12 ? Texts(lines.begin() + 12, lines.end()) : Texts{};
  }
};

// With no C files the OBJCFILES and CFILES lines are left out, though the rules below still name
// both macros. The padded "Tools" loses its blanks and its capital and becomes tools.lib.
TEST_F(LibMakeFileTest, BorlandOfPrgFilesOnly) {
  project_.cAppLibName = Pad("Tools", 20);
  EXPECT_EQ(Body(1, 1),
            (Texts{"OBJ = obj ",
                   "PROJECT = tools.lib ",
                   "OBJFILES = $(OBJ)\\a.obj $(OBJ)\\b.obj $(OB) ",
                   "PRGFILES = a.prg b.prg $(PS) ",
                   "RESFILES =",
                   "RESDEPEN = $(RESFILES)",
                   "DEFFILE = ",
                   "VELMORFLAGS = ",
                   "CFLAG1 =  -OS $(CFLAGS) -d -L$(BVC)\\lib;$(FWH)\\lib -c",
                   "CFLAG2 =  -I$(BVC)\\include;$(BCB)\\include",
                   "RFLAGS = ",
                   "LFLAGS = /P32 /0",
                   "IFLAGS = ",
                   "LINKER = tlib $(LFLAGS) $(PROJECT)",
                   " ",
                   "ALLOBJ =  $(OBJFILES) $(OBJCFILES)",
                   "ALLRES = $(RESFILES)",
                   "ALLLIB = ",
                   ".autodepend",
                   " ",
                   "#COMMANDS",
                   ".cpp.obj:",
                   "$(BCB)\\BIN\\bcc32 $(CFLAG1) $(CFLAG2) -o$* $*",
                   " ",
                   ".c.obj:",
                   "$(BCB)\\BIN\\bcc32 -I$(BVC)\\include $(CFLAG1) $(CFLAG2) -o$* $**",
                   " ",
                   ".prg.obj:",
                   "$(BVC)\\bin\\velmor -n -go -I$(BVC)\\include $(VELMORFLAGS) -o$* $**",
                   " ",
                   ".rc.res:",
                   "$(BCB)\\BIN\\brcc32 $(RFLAGS) $<",
                   " ",
                   "#BUILD",
                   " ",
                   "$(PROJECT): $(CFILES) $(OBJFILES)",
                   "    $(BCB)\\BIN\\$(LINKER) @&&!",
                   "    $(ALLOBJ)",
                   "!"}));
}

TEST_F(LibMakeFileTest, MicrosoftBlocks) {
  const Texts body = Body(1, 2);
  // The slices below use fixed offsets, so a body of another length must stop the test here.
  ASSERT_EQ(body.size(), 38u);
  EXPECT_EQ(Texts(body.begin() + 8, body.begin() + 18),
            (Texts{"CFLAG1 =  -I$(INCLUDE_DIR) -TP -W3 -nologo $(C_USR) $(CFLAGS)", "CFLAG2 =  -c",
                   "RFLAGS = ", "LFLAGS = ", "IFLAGS = ", "LINKER = lib $(PROJECT)", " ",
                   "ALLOBJ = $(OBJFILES) $(OBJCFILES) ", "ALLRES = $(RESFILES)", "ALLLIB = "}));
  // Blanks count: the line after #BUILD is empty here but holds one blank for Borland, and
  // $(ALLOBJ) is followed by a blank that Borland's lacks.
  EXPECT_EQ(Texts(body.end() - 6, body.end()),
            (Texts{"#BUILD", "", "$(PROJECT): $(CFILES) $(OBJFILES)",
                   "    $(BCB)\\BIN\\$(LINKER) @&&!", "    $(ALLOBJ) ", "!"}));
}

struct GccCase {
  // Shown only in the trace of a failure; the test's name comes from the case's index.
  const char* what;
  int os;
  const char* architecture;
  const char* os_name;
  Texts want;  // PROJECT, CFLAG1, CFLAG2, LINKER and the build block's linker line
};

class LibGccTest : public LibMakeFileTest, public testing::WithParamInterface<GccCase> {};

TEST_P(LibGccTest, LinuxTests) {
  const GccCase& c = GetParam();
  SCOPED_TRACE(c.what);
  // The variable and the OS name must be in place before Body, which runs both the set-up and the
  // write.
  host_.SetEnv("VL_ARCHITECTURE", c.architecture);
  host_.SetOsName(c.os_name);
  const Texts body = Body(c.os, 3);
  ASSERT_EQ(body.size(), 37u);
  // These positions hold for one macro line and no C lists; a second macro line would move each of
  // them down by one.
  EXPECT_EQ((Texts{body[1], body[8], body[9], body[13], body[33]}), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LibGccTest,
    testing::Values(
        GccCase{
            "Win32",
            1,
            "",
            "Windows XP 5.1",
            {"PROJECT = mylib.a ", "CFLAG1 =  -I$(BVC)/include -c -Wall", "CFLAG2 =  -L $(BVC)/lib",
             "LINKER = $(BCB)\\ar -M ", "    $(BCB)\\$(LINKER) @&&!"}},
        GccCase{"Linux target",
                3,
                "",
                "Windows XP 5.1",
                {"PROJECT = MyLib.a ", "CFLAG1 =  -I$(BVC)/include -c -Wall",
                 "CFLAG2 =  -L $(BVC)/lib", "LINKER = ar -M ", "    $(LINKER) @&&!"}},
        GccCase{"Win32, linux architecture",
                1,
                "i686-linux",
                "Windows XP 5.1",
                {"PROJECT = MyLib.a ", "CFLAG1 = -I$(VL_INC_INSTALL) -c -Wall",
                 "CFLAG2 = -L $(VL_LIB_INSTALL)", "LINKER = ar -M ", "    $(LINKER) @&&!"}},
        GccCase{"Win32 on a Linux host",
                1,
                "",
                "Linux 6.1",
                {"PROJECT = mylib.a ", "CFLAG1 =  -I$(BVC)/include -c -Wall",
                 "CFLAG2 =  -L $(BVC)/lib", "LINKER = ar -M ", "    $(BCB)\\$(LINKER) @&&!"}}),
    [](const testing::TestParamInfo<GccCase>& info) {
      // GoogleTest allows no blanks or commas in a test name, so `what` can't serve here; the
      // third case is named Case2.
      return "Case" + std::to_string(info.index);
    });

// Empty .prg lists still get their lines, holding just $(OB) and $(PS). The two C lines come after
// them and move RESFILES from index 4 to 6.
TEST_F(LibMakeFileTest, CFilesOnly) {
  project_.aPrgs.Clear();
  project_.aObjs.Clear();
  project_.aCs.Assign({"c.c"});
  project_.aObjsc.Assign({"obj\\c.obj"});
  const Texts body = Body(1, 1);
  EXPECT_EQ(Texts(body.begin(), body.begin() + 7),
            (Texts{"OBJ = obj ", "PROJECT = mylib.lib ", "OBJFILES = $(OB) ", "PRGFILES = $(PS)",
                   "OBJCFILES = $(OBJ)\\c.obj $(OB) ", "CFILES = c.c $(CF) ", "RESFILES ="}));
}

// The sections write the entries as the macro pass rewrote them, and the record keeps every
// list so.
TEST_F(LibMakeFileTest, SectionsAndRecordHoldTheRewrittenEntries) {
  project_.aMacros.Assign({{"SRC01", ""}, {"SRC02", "src\\"}, {"OBJ", "obj\\"}});
  project_.aPrgs.Assign({"a.prg", "src\\b.prg"});
  project_.aCs.Assign({"src\\c.c"});
  project_.aObjsc.Assign({"obj\\c.obj"});
  const Texts body = Body(1, 1);
  EXPECT_EQ(Texts(body.begin() + 2, body.begin() + 7),
            (Texts{"PROJECT = mylib.lib ", "OBJFILES = $(OBJ)\\a.obj $(OBJ)\\b.obj $(OB) ",
                   "PRGFILES = a.prg $(SRC02)\\b.prg $(PS) ", "OBJCFILES = $(OBJ)\\c.obj $(OB) ",
                   "CFILES = $(SRC02)\\c.c $(CF) "}));
  EXPECT_EQ(project_.aPrgs.Items(), (Texts{"a.prg", "$(SRC02)\\b.prg"}));
  EXPECT_EQ(project_.aCs.Items(), (Texts{"$(SRC02)\\c.c"}));
  EXPECT_EQ(project_.aObjs.Items(), (Texts{"$(OBJ)\\a.obj", "$(OBJ)\\b.obj"}));
  EXPECT_EQ(project_.aObjsc.Items(), (Texts{"$(OBJ)\\c.obj"}));
}

TEST_F(LibMakeFileTest, DebugAndBlankName) {
  project_.aMacros.Clear();  // no macro line: the project line follows the head
  project_.ldebug = true;
  project_.cAppLibName = Blanks(20);
  const Texts borland = Body(1, 1);
  EXPECT_EQ(borland[0], "PROJECT = .lib ");
  // VELMORFLAGS is at 6, not 7, because the OBJ line is gone.
  EXPECT_EQ(borland[6], "VELMORFLAGS =  -b ");
  EXPECT_EQ(Body(1, 3)[0], "PROJECT = .a ");
}

// The file ends at #COMMANDS, with no flags, rules or build block: eight lines up to VELMORFLAGS,
// a blank one and #COMMANDS make ten. The write still reports ok, which Write checks.
TEST_F(LibMakeFileTest, NoToolChainOnOs2WithMicrosoft) {
  project_.lCompMod = true;
  const Texts body = Body(2, 2);
  EXPECT_EQ(Texts(body.end() - 3, body.end()), (Texts{"VELMORFLAGS =  -m ", " ", "#COMMANDS"}));
  EXPECT_EQ(body.size(), 10u);
}

TEST_F(LibMakeFileTest, FailedWriteIsReported) {
  // The writer is called directly, as Write expects success. Without the set-up nothing completes
  // the name, so it is given in full to match the one that fails.
  project_.cMakefile = "lib.bc";
  host_.FailCreate("lib.bc", "The directory is read-only.");
  const FileResult result = project_.WriteLibMakeFile();
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.reason, "The directory is read-only.");
  EXPECT_EQ(host_.FileContent("lib.bc"), std::nullopt);
}

// A library long enough that its lists are indexed in parts on several
// threads: the same make file and the same rewritten lists as on one thread. Some sources lie
// in directories no macro names (left as they are) and the C objects' macro grows them.
TEST_F(LibMakeFileTest, ALongLibraryIsTheSameOnAnyNumberOfThreads) {
  struct Written {
    std::string file;
    Texts prgs, cs, objs, objsc;
  };
  const auto write = [&](unsigned threads) {
    const ParallelThreadsOverride override(threads);
    std::vector<DirMacro> macros{{"SRC01", ""}, {"OBJ", "obj\\"}};
    for (int d = 0; d < 300; ++d)
      macros.push_back({"SRC" + std::to_string(d + 2), "src\\d" + std::to_string(d) + "\\"});
    Texts prgs, cs, objs, objsc;
    for (int i = 0; i < 12000; ++i) {
      const std::string name = "f" + std::to_string(i);
      // The tests run in order, so f0 lies in other\x0 and f89 has no directory. Elsewhere 40
      // files in a row share a directory, and 12000 / 40 uses all 300.
      prgs.push_back(i % 97 == 0   ? "other\\x" + std::to_string(i % 3) + "\\" + name + ".prg"
                     : i % 89 == 0 ? name + ".prg"
                                   : "src\\d" + std::to_string(i / 40) + "\\" + name + ".prg");
      objs.push_back("obj\\" + name + ".obj");
    }
    for (int i = 0; i < 9000; ++i) {
      const std::string name = "c" + std::to_string(i);
      // Neighbours lie in different directories: c0 in d0, c1 in d7, c43 in d1, since 301 % 300 is
      // 1.
      cs.push_back("src\\d" + std::to_string((i * 7) % 300) + "\\" + name + ".c");
      objsc.push_back("obj\\" + name + ".obj");
    }
    // Each run needs fresh lists, because the write before it left entries such as $(SRC2)\f1.prg
    // in the record.
    project_.aMacros.Assign(macros);
    project_.aPrgs.Assign(prgs);
    project_.aCs.Assign(cs);
    project_.aObjs.Assign(objs);
    project_.aObjsc.Assign(objsc);
    // The returned lines are dropped, but Lines has still checked every line end; the raw content
    // fetched next includes the head.
    Write(1, 1);
    return Written{host_.FileContent(project_.cMakefile).value_or(""), project_.aPrgs.Items(),
                   project_.aCs.Items(), project_.aObjs.Items(), project_.aObjsc.Items()};
  };
  // The one-thread result is checked for its content first, since equal results alone would not
  // show that any entry was rewritten.
  const Written one = write(1);
  EXPECT_NE(one.file.find(" $(SRC2)\\f1.prg $(SRC2)\\f2.prg"), std::string::npos);
  EXPECT_NE(one.file.find(" other\\x0\\f0.prg"), std::string::npos);
  EXPECT_NE(one.file.find("OBJCFILES = $(OBJ)\\c0.obj"), std::string::npos);
  for (const unsigned threads : {3u, 4u}) {
    // The make file of the run before is still on the host. Equal bytes leave it alone and other
    // bytes replace it, so a difference would show.
    const Written many = write(threads);
    // A failure prints the thread count; EXPECT_EQ would print both make files.
    EXPECT_TRUE(many.file == one.file) << threads << " threads";
    EXPECT_EQ(many.prgs, one.prgs);
    EXPECT_EQ(many.cs, one.cs);
    EXPECT_EQ(many.objs, one.objs);
    EXPECT_EQ(many.objsc, one.objsc);
  }
}

}  // namespace
}  // namespace quillet
