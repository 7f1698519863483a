// The application make file: tool-chain blocks, library line, project line, failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/text.h"
#include "project/set_compiler.h"
#include "written_file.h"

namespace quillet {
namespace {

using Texts = std::vector<std::string>;

// `count` lines from the first line that begins with `prefix`; to the end when count is 0.
Texts From(const Texts& lines, const std::string& prefix, std::size_t count = 0) {
  auto first = std::find_if(lines.begin(), lines.end(),
                            [&](const std::string& line) { return PrefixEquals(line, prefix); });
  // A missing prefix gives one marker line instead of an empty list, so the failed comparison
  // prints the prefix that was sought.
  if (first == lines.end()) return {"<no line " + prefix + ">"};
  const std::size_t left = static_cast<std::size_t>(lines.end() - first);
  return Texts(first,
               first + static_cast<std::ptrdiff_t>(count == 0 ? left : std::min(count, left)));
}

// A test changes the fields it is about, then has the writer render the record as it stands at
// that moment.
class AppMakeFileTest : public WriterTest {
 protected:
  // An application of one main file in the current directory, objects beside it.
  AppMakeFileTest() {
    project_.aPrgs.Assign({"main.prg"});
    project_.aObjs.Assign({"main.obj"});
    project_.cTopfile = "main.prg";
    // Padded to a width of 20, so Demo carries 16 trailing blanks; the expected Demo.exe shows
    // that the writer trims them.
    project_.cAppLibName = Pad("Demo", 20);
  }

  // SETCOMPILER and SetMakeCommands as the initial options page runs them, then the writer.
  Texts Write(int os, int compiler) {
    // Reset on every call because the calls below extend the name: proj is proj.gc after a write
    // with os 2 and compiler 1, and a second Write in the same test would otherwise start from
    // that. By the output expected below, os 1, 2 and 3 stand for Win32, OS/2 and Linux, and
    // compiler 1, 2 and 3 for Borland, Microsoft and gcc.
    project_.cMakefile = "proj";
    SETCOMPILER(os, compiler, project_);
    project_.SetMakeCommands();
    EXPECT_TRUE(project_.WriteMakeFile().ok);
    return Lines(project_.cMakefile);
  }
};

const std::string kWindowsLibs =
    "tirn.lib kest.lib moba.lib fenk.lib zopl.lib drub.lib wixa.lib wixo.lib yarb.lib scrana.lib";

TEST_F(AppMakeFileTest, MicrosoftWithC4w) {
  project_.lCw = true;
  project_.cFMC = Pad("c:\\c4w", 200);
  const Texts lines = Write(1, 2);
  // The path keeps its padding to 200 characters in the macro line, so the comparison uses the
  // field itself and not the bare c:\c4w.
  EXPECT_EQ(LineAt(lines, 13), "C4W =" + project_.cFMC);
  // No count is given, so this compares everything from LIBFILES to the end of the file: an added,
  // lost or moved line fails. $(C4W) has to reach four places: the libraries ahead of
  // kWindowsLibs, the library path in LFLAGS, the startup object in ALLOBJ and the include path of
  // the .prg rule.
  EXPECT_EQ(From(lines, "LIBFILES"),
            (Texts{"LIBFILES = $(C4W)\\c4wclass.lib $(C4W)\\wbrowset.lib $(C4W)\\otabt.lib "
                   "$(C4W)\\clip4win.lib " +
                       kWindowsLibs,
                   "DEFFILE = ",
                   "VELMORFLAGS = ",
                   "CFLAG1 =  -I$(INCLUDE_DIR) -TP -W3 -nologo $(C_USR) $(CFLAGS)",
                   "CFLAG2 =  -c",
                   "RFLAGS = ",
                   "LFLAGS = /LIBPATH:$(BCB)\\lib;$(BVC)\\lib;$(C4W)\\lib /SUBSYSTEM:CONSOLE",
                   "IFLAGS = ",
                   "LINKER = link",
                   " ",
                   "ALLOBJ = $(C4W)\\initc.obj $(OBJFILES) $(OBJCFILES)",
                   "ALLRES = $(RESFILES)",
                   "ALLLIB = $(LIBFILES) comdlg32.lib shell32.lib user32.lib gdi32.lib",
                   " ",
                   "#COMMANDS",
                   ".cpp.obj:",
                   "$(BCB)\\bin\\cl $(CFLAG1) $(CFLAG2) -Fo$* $*",
                   " ",
                   ".c.obj:",
                   "$(BCB)\\bin\\cl -I$(BVC)\\include $(CFLAG1) $(CFLAG2) -Fo$* $**",
                   " ",
                   ".prg.obj:",
                   "$(BVC)\\bin\\velmor -n -I$(BVC)\\include $(VELMORFLAGS) -go  -I$(C4W)\\include "
                   "-o$* $**",
                   " ",
                   ".rc.res:",
                   "$(BCB)\\rc $(RFLAGS) $<",
                   " ",
                   "#BUILD",
                   "",
                   "$(PROJECT): $(CFILES) $(OBJFILES) $(RESDEPEN) $(DEFFILE)",
                   "    $(BCB)\\BIN\\$(LINKER) @&&!",
                   "    $(LFLAGS)",
                   "    $(ALLOBJ) ",
                   "    $(PROJECT)",
                   "    $(PROJECTMAP)",
                   "    $(ALLLIB) ",
                   "    $(DEFFILE) ",
                   "    $(ALLRES) ",
                   "!"}));
}

TEST_F(AppMakeFileTest, MicrosoftWithoutC4wHasNoStartupObject) {
  EXPECT_EQ(From(Write(1, 2), "ALLOBJ", 1), Texts{"ALLOBJ = $(OBJFILES) $(OBJCFILES)"});
}

TEST_F(AppMakeFileTest, BorlandGuiLibraryChoices) {
  project_.lmini = true;
  Texts lines = Write(1, 1);
  EXPECT_EQ(LineAt(lines, 13), "MINIGUI =" + Blanks(200));
  EXPECT_EQ(From(lines, "LIBFILES", 1), Texts{"LIBFILES = Minigui.lib " + kWindowsLibs});
  EXPECT_EQ(
      From(lines, "LFLAGS", 1),
      Texts{
          "LFLAGS = -L$(BCB)\\lib\\obj;$(BCB)\\lib;$(BVC)\\lib;$(FWH)\\lib -Gn -M -m -s -Tpe -aa"});
  EXPECT_EQ(From(lines, "ALLOBJ", 1), Texts{"ALLOBJ = c0x32.obj $(OBJFILES) $(OBJCFILES)"});
  EXPECT_EQ(
      From(lines, ".prg.obj:", 2)[1],
      "$(BVC)\\bin\\velmor -n -go -I$(BVC)\\include $(VELMORFLAGS) -I$(MINIGUI)\\include -o$* $**");

  // The same record is written again with the switch off, so this half also shows that nothing of
  // the first write sticks.
  project_.lmini = false;
  lines = Write(1, 1);
  // With no GUI library chosen the path macro is left out, and PROJECT moves up to position 13,
  // where MINIGUI stood.
  EXPECT_EQ(LineAt(lines, 12), " ");
  EXPECT_EQ(LineAt(lines, 13), "PROJECT = Demo.exe $(PR) ");
  EXPECT_EQ(From(lines, "LIBFILES", 1), Texts{"LIBFILES = " + kWindowsLibs});
  EXPECT_EQ(
      From(lines, "LFLAGS", 1),
      Texts{
          "LFLAGS = -L$(BCB)\\lib\\obj;$(BCB)\\lib;$(BVC)\\lib;$(FWH)\\lib -Gn -M -m -s -Tpe -ap"});
}

TEST_F(AppMakeFileTest, EverySwitchWithDebugAndAds) {
  project_.cUserdef = Pad("ONE TWO", 200);
  project_.cUserInclude = Pad("  inc;..\\inc", 200);
  project_.lAutomemvar = project_.lvarismemvar = project_.ldebug = true;
  project_.lSupressline = project_.lGenppo = project_.lCompMod = true;
  project_.lKolt = true;
  const Texts lines = Write(1, 1);
  EXPECT_EQ(From(lines, "LIBFILES", 1),
            Texts{"LIBFILES = " + kWindowsLibs + " snag.lib  kolt.lib ace32.lib"});
  // The user's define and include path come first, the latter trimmed at both ends, then one
  // letter flag for each of the six switches. The blanks between them are compared too.
  EXPECT_EQ(From(lines, "VELMORFLAGS", 1),
            Texts{"VELMORFLAGS =  -DONE TWO  -Iinc;..\\inc  -a  -v  -b  -l  -p  -m "});
}

TEST_F(AppMakeFileTest, GccForLinux) {
  const Texts lines = Write(3, 3);
  // On Linux the program takes the top file's name without its extension, main, and not
  // cAppLibName. Object names stay .obj because the list is copied from aObjs as given. The
  // --start-group and --end-group pair makes the GNU linker search the libraries repeatedly until
  // no new reference is resolved, so libraries that need each other may stand in any order.
  EXPECT_EQ(From(lines, "PROJECT"),
            (Texts{"PROJECT = main $(PR) ",
                   "OBJFILES = main.obj $(OB) ",
                   "PRGFILES = main.prg $(PS) ",
                   "OBJCFILES = $(OB) ",
                   "CFILES = $(CF)",
                   "RESFILES = ",
                   "RESDEPEN = ",
                   "LIBFILES = -Wl,--start-group -lkest -lmoba -lscrdun "
                   "-ltirn -lfenk -lmoba -lkest -lzopl -ldrub -lwixa -lwixo "
                   "-lyarb -lslang -lm -Wl,--end-group ",
                   "DEFFILE = ",
                   "VELMORFLAGS = ",
                   "CFLAG1 = -I$(VL_INC_INSTALL) -c -Wall",
                   "CFLAG2 = -L $(VL_LIB_INSTALL)",
                   "RFLAGS = ",
                   "LFLAGS = $(CFLAG2)",
                   "IFLAGS = ",
                   "LINKER = gcc",
                   " ",
                   "ALLOBJ = $(OBJFILES)  $(OBJCFILES)",
                   "ALLRES = $(RESFILES) ",
                   "ALLLIB = $(LIBFILES) ",
                   ".autodepend",
                   " ",
                   "#COMMANDS",
                   ".cpp.o:",
                   "gcc $(CFLAG1) $(CFLAG2) -o$* $*",
                   " ",
                   ".c.o:",
                   "gcc -I$(VL_INC_INSTALL) $(CFLAG1) $(CFLAG2) -I. -g -o$* $**",
                   " ",
                   ".prg.o:",
                   "velmor -n  -go -I$(VL_INC_INSTALL) -I.  -o$* $**",
                   " ",
                   "#BUILD",
                   " ",
                   "$(PROJECT): $(CFILES) $(OBJFILES) $(RESDEPEN) $(DEFFILE)",
                   "    $(LINKER) @&&!",
                   "    $(PROJECT) ",
                   "    $(ALLOBJ)  ",
                   "    $(LFLAGS)  ",
                   "    $(ALLLIB)  ",
                   "!"}));
}

TEST_F(AppMakeFileTest, GccLibraryListsByTarget) {
  project_.ldebug = true;
  EXPECT_EQ(From(Write(3, 3), "LIBFILES", 1),
            Texts{"LIBFILES = -Wl,--start-group -lkest -lmoba -lscrdun -ltirn -lfenk -lmoba -lkest "
                  "-lzopl -ldrub -lwixa -lwixo -lyarb -lslang -lm -lsnag  -Wl,--end-group "});
  // Without a group the linker reads the list once from left to right, so the second -lmoba -lkest
  // can serve what the libraries before them still need.
  EXPECT_EQ(From(Write(2, 3), "LIBFILES", 1),
            Texts{"LIBFILES = -lkest -lmoba -lscrcor -ltirn -lfenk -lmoba -lkest -lzopl -ldrub "
                  "-lwixa -lwixo -lyarb -lsnag "});
  project_.lFwh = project_.lKolt = true;  // neither reaches a gcc library line
  EXPECT_EQ(From(Write(1, 3), "LIBFILES", 1),
            Texts{"LIBFILES = -lkest -lmoba -lscrbel -ltirn -lfenk -lmoba -lkest -lzopl -ldrub "
                  "-lwixa -lwixo -lyarb -lsnag "});
}

// VL_ARCHITECTURE picks the Linux project line and rules; libraries, flags and linker
// follow the Win32 target.
TEST_F(AppMakeFileTest, GccWin32WithLinuxArchitecture) {
  // The lower-case linux inside a longer value is enough; ProjectLineTest covers Linux with a
  // capital, which leaves the Win32 name in place.
  host_.SetEnv("VL_ARCHITECTURE", "x86_64-linux-gnu");
  const Texts lines = Write(1, 3);
  EXPECT_EQ(From(lines, "PROJECT", 1), Texts{"PROJECT = main $(PR) "});
  EXPECT_EQ(From(lines, "LIBFILES", 1),
            Texts{"LIBFILES = -lkest -lmoba -lscrbel -ltirn -lfenk -lmoba -lkest -lzopl -ldrub "
                  "-lwixa -lwixo -lyarb"});
  // The flags take their paths from BVC, as the target is Win32, while the .prg rule below takes
  // its path from VL_INC_INSTALL, as the architecture is Linux.
  EXPECT_EQ(From(lines, "CFLAG1", 2),
            (Texts{"CFLAG1 =  -I$(BVC)/include -c -Wall", "CFLAG2 =  -L $(BVC)/lib"}));
  EXPECT_EQ(From(lines, ".prg.o:", 2)[1], "velmor -n  -go -I$(VL_INC_INSTALL) -I.  -o$* $**");
  EXPECT_EQ(From(lines, "    $(BCB)", 1), Texts{"    $(BCB)\\bin\\$(LINKER) @&&!"});
}

struct ProjectLineCase {
  int os, compiler;
  const char* architecture;
  const char* topfile;
  const char* name;
  const char* line;
};

class ProjectLineTest : public AppMakeFileTest,
                        public testing::WithParamInterface<ProjectLineCase> {};

TEST_P(ProjectLineTest, NamesTheExecutable) {
  const ProjectLineCase& c = GetParam();
  host_.SetEnv("VL_ARCHITECTURE", c.architecture);
  project_.cTopfile = c.topfile;
  project_.cAppLibName = Pad(c.name, 20);
  EXPECT_EQ(From(Write(c.os, c.compiler), "PROJECT", 1), Texts{c.line});
}

// A Linux target keeps the directory and drops .prg or .PRG, but not the mixed .Prg. The other gcc
// targets drop the directory as well and add .exe, so sub\Demo.PRG gives Demo.exe; they ignore
// name even when it is set, as app.exe beside Demo shows. Borland and Microsoft use the padded
// name, trimmed at both ends: the blanks before My App vanish, and a blank name leaves just .exe.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectLineTest,
    testing::Values(ProjectLineCase{3, 3, "", "Main.PRG", "", "PROJECT = Main $(PR) "},
                    ProjectLineCase{3, 3, "", "Main.Prg", "", "PROJECT = Main.Prg $(PR) "},
                    ProjectLineCase{3, 3, "", "sub\\main.prg", "", "PROJECT = sub\\main $(PR) "},
                    ProjectLineCase{3, 3, "", "", "", "PROJECT =  $(PR) "},
                    ProjectLineCase{1, 3, "", "sub\\Demo.PRG", "", "PROJECT = Demo.exe $(PR) "},
                    ProjectLineCase{1, 3, "", "", "", "PROJECT = . $(PR) "},
                    ProjectLineCase{1, 3, "Linux", "main.prg", "", "PROJECT = main.exe $(PR) "},
                    ProjectLineCase{2, 3, "", "app.prg", "Demo", "PROJECT = app.exe $(PR) "},
                    ProjectLineCase{1, 1, "", "main.prg", "  My App",
                                    "PROJECT = My App.exe $(PR) "},
                    ProjectLineCase{1, 2, "", "main.prg", "", "PROJECT = .exe $(PR) "}));

TEST_F(AppMakeFileTest, NoToolChainOnOs2WithBorland) {
  const Texts lines = Write(2, 1);
  EXPECT_EQ(project_.cMakefile, "proj.gc");
  EXPECT_EQ(lines.size(), 23u);
  // The file ends at #COMMANDS: LIBFILES, the compiler and linker flags, LINKER, the rules and the
  // build part are absent, as this pair selects no tool chain.
  EXPECT_EQ(
      From(lines, "PROJECT"),
      (Texts{"PROJECT = Demo.exe $(PR) ", "OBJFILES = main.obj $(OB) ",
             "PRGFILES = main.prg $(PS) ", "OBJCFILES = $(OB) ", "CFILES = $(CF)",
             "RESFILES = ", "RESDEPEN = ", "DEFFILE = ", "VELMORFLAGS = ", " ", "#COMMANDS"}));
}

TEST_F(AppMakeFileTest, ResourceScriptsInLowerCase) {
  project_.aRes.Assign({"A.RC", "sub\\B.rc"});
  // Both lists come from aRes: the file name is put in lower case, and RESDEPEN swaps .rc for
  // .res, so sub\B.rc gives sub\b.rc and sub\b.res.
  EXPECT_EQ(From(Write(1, 1), "RESFILES", 2),
            (Texts{"RESFILES = a.rc sub\\b.rc ", "RESDEPEN = a.res sub\\b.res "}));
}

TEST_F(AppMakeFileTest, FailedWriteIsReportedAndKeepsTheOldFile) {
  project_.cMakefile = "proj.bc";
  ASSERT_TRUE(project_.WriteMakeFile().ok);
  const std::optional<std::string> before = host_.FileContent("proj.bc");
  host_.FailCreate("proj.bc", "Access is denied.");
  // Changes what the writer would produce; without it an overwritten file could equal the old one
  // and go unnoticed.
  project_.lFwh = true;
  const FileResult result = project_.WriteMakeFile();
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.path.find("proj.bc"), std::string::npos);
  EXPECT_EQ(result.reason, "Access is denied.");
  EXPECT_EQ(host_.FileContent("proj.bc"), before);
  // The handle must be null after a failure as well, so that the record holds no file once the
  // call returns.
  EXPECT_EQ(project_.nLinkHandle, nullptr);
}

}  // namespace
}  // namespace quillet
