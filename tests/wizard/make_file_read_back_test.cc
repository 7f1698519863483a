// Reading make files back into their answers: the worked examples, and the files refused at
// the first line that no answers account for.
#include "wizard/make_file_read_back.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/files.h"
#include "support/memory_host.h"
#include "wizard/answer_script.h"
#include "writers/make_file_out.h"

namespace quillet {
namespace {

class ReadBackTest : public ::testing::Test {
 protected:
  MemoryHost host_;  // Windows rules: "\" separates, VL_ARCHITECTURE unset
  ScopedHost scoped_{host_};
};

TEST_F(ReadBackTest, ApplicationExampleGivesEveryAnswer) {
  const std::string file = Golden("app_bcc_fwh.bc");
  const ReadBack back = ReadBackMakeFile(file, "proj.bc");
  ASSERT_TRUE(back.ok) << back.line << ": " << back.message;
  const MakeFileAnswers& a = back.answers;
  EXPECT_FALSE(a.library);
  EXPECT_EQ(a.os, 1);
  EXPECT_EQ(a.compiler, 1);
  EXPECT_TRUE(a.recurse);
  EXPECT_EQ(a.gui, GuiLibrary::kFwh);
  EXPECT_EQ(a.gui_path, "c:\\fwh");
  EXPECT_EQ(a.object_dir, "obj");
  EXPECT_EQ(a.name, "Demo");
  EXPECT_EQ(a.user_define, "DEMO");
  EXPECT_TRUE(a.automemvar);
  EXPECT_FALSE(a.debug || a.module_only || a.varismemvar || a.ads);
  EXPECT_EQ(a.sources, (std::vector<std::string>{"main.prg", "lib\\tools.prg", "lib\\fast.c"}));
  EXPECT_EQ(a.main_file, "main.prg");
  EXPECT_EQ(a.resources, std::vector<std::string>{"main.rc"});
  EXPECT_FALSE(a.xp_style);
  EXPECT_EQ(RewrittenMakeFile(a), file);
}

TEST_F(ReadBackTest, LibraryExampleKeepsItsNameInLowerCase) {
  const std::string file = Golden("lib_gcc_win32.gc");
  const ReadBack back = ReadBackMakeFile(file, "mylib.gc");
  ASSERT_TRUE(back.ok) << back.line << ": " << back.message;
  EXPECT_TRUE(back.answers.library);
  EXPECT_EQ(back.answers.compiler, 3);
  EXPECT_EQ(back.answers.os, 1);  // OS/2 would write the same file: Win32 is chosen
  EXPECT_EQ(back.answers.name, "mylib");
  EXPECT_TRUE(back.answers.module_only);
  EXPECT_EQ(back.answers.sources, (std::vector<std::string>{"src\\a.prg", "x.prg", "src\\b.c"}));
}

TEST_F(ReadBackTest, ScriptOfTheExampleNamesEveryPage) {
  const ReadBack back = ReadBackMakeFile(Golden("app_bcc_fwh.bc"), "proj.bc");
  ASSERT_TRUE(back.ok);
  const std::string script = AnswerScript(back.answers, ScriptUse::kWholeRun);
  for (const char* line :
       {"page 500\noption 506\nclick 515\n", "type 4755 proj.bc\ncheck 4758\ncheck 4767\n",
        "type 4855 c:\\fwh\ntype 4871 Demo\ntype 4864 DEMO\ncheck 4857\nclick 120\n",
        "select 1542 main.prg lib\\tools.prg lib\\fast.c\nclick 1544\nclick 1549\n",
        "pick 5001 main.prg\ncheck 5002\nselect 5004 main.rc\nclick 5006\nclick 1548\n"}) {
    EXPECT_NE(script.find(line), std::string::npos) << line;
  }
  // The prelude leaves the file page's and the main file page's last buttons to the user.
  const std::string prelude = AnswerScript(back.answers, ScriptUse::kPrelude);
  EXPECT_EQ(prelude.find("click 1549"), std::string::npos);
  EXPECT_EQ(prelude.find("click 1548"), std::string::npos);
}

// Answers written as a make file and read back from it: what the file carries comes back as
// given, what it does not carry (a gcc application's name, a library's main file) stays empty.
TEST_F(ReadBackTest, AnswersWrittenComeBackAsFarAsTheFileCarriesThem) {
  struct Case {
    const char* what;
    bool library;
    int os, compiler;
    const char* make_file;
    std::vector<std::string> sources;
    const char* main_file;  // given, and read back for an application
    const char* name;       // given
    const char* name_read;
  };
  const Case cases[] = {
      {"upper-case extensions",
       false,
       1,
       1,
       "proj.bc",
       {"MAIN.PRG", "LIB\\TOOLS.PRG", "FAST.C"},
       "MAIN.PRG",
       "Demo",
       "Demo"},
      {"a gcc application, named by its main file",
       false,
       1,
       3,
       "proj.gc",
       {"start.prg", "tools.prg"},
       "start.prg",
       "Demo",
       ""},
      {"a library", true, 1, 1, "mylib.bc", {"a.prg", "b.prg"}, "", "mylib", "mylib"},
  };
  for (const Case& c : cases) {
    MakeFileAnswers given;
    given.library = c.library;
    given.os = c.os;
    given.compiler = c.compiler;
    given.make_file = c.make_file;
    given.sources = c.sources;
    given.main_file = c.library ? "" : c.main_file;
    given.name = c.name;
    const ReadBack back = ReadBackMakeFile(RewrittenMakeFile(given), c.make_file);
    ASSERT_TRUE(back.ok) << c.what << ", " << back.line << ": " << back.message;
    EXPECT_EQ(back.answers.library, c.library) << c.what;
    EXPECT_EQ(back.answers.compiler, c.compiler) << c.what;
    EXPECT_EQ(back.answers.sources, c.sources) << c.what;
    EXPECT_EQ(back.answers.main_file, c.library ? "" : c.main_file) << c.what;
    EXPECT_EQ(back.answers.name, c.name_read) << c.what;
  }
}

// The example with one line changed, added or taken away, and files of other kinds.
TEST_F(ReadBackTest, RefusesAtTheFirstLineNoAnswersAccountFor) {
  const std::string good = Golden("app_bcc_fwh.bc");
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  struct Case {
    const char* what;
    std::string text;
    int line;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"a flag edited by hand", replaced("-d -L$(BVC)", "-d -O2 -L$(BVC)"), 26,
       "it writes \"CFLAG1"},
      {"a switch edited", replaced("VELMORFLAGS =  -DDEMO  -a ", "VELMORFLAGS = -a"), 25,
       "does not write this line"},
      {"a source added to a list by hand",
       replaced("main.prg $(SRC02)", "main.prg extra.prg $(SRC02)"), 17, "OBJFILES"},
      {"a source listed twice", replaced("= main.prg $(SRC02)", "= main.prg main.prg $(SRC02)"), 18,
       "PRGFILES = main.prg $(SRC02)"},
      {"a line added in the middle", replaced("DEFFILE = \r\n", "DEFFILE = \r\n# mine\r\n"), 25,
       "VELMORFLAGS"},
      {"a line added at the end", good + "clean:\r\n", 62, "nothing after line 61"},
      {"a macro line taken away", replaced("SRC02 = lib \r\n", ""), 17, "$(SRC02), which no"},
      {"cut inside a line", good.substr(0, good.size() - 7), 60, "no line end"},
      {"cut after a line", good.substr(0, good.find("#BUILD")), 51, "cut short"},
      {"lines ending in LF", replaced("#BCC\r\n", "#BCC\n"), 1, "LF alone"},
      {"another tool's make file", "CC = gcc\r\nall: main.o\r\n", 1, "it writes \"#BCC\""},
      {"an empty file", "", 1, "cut short"},
      {"the last line taken away", good.substr(0, good.rfind("\r\n", good.size() - 3) + 2), 61,
       "cut short"},
  };
  for (const Case& c : cases) {
    const ReadBack back = ReadBackMakeFile(c.text, "proj.bc");
    EXPECT_FALSE(back.ok) << c.what;
    EXPECT_EQ(back.line, c.line) << c.what << ": " << back.message;
    EXPECT_NE(back.message.find(c.message), std::string::npos) << c.what << ": " << back.message;
  }
}

TEST_F(ReadBackTest, HandEditsAreTold) {
  const std::string good = Golden("app_bcc_fwh.bc");
  EXPECT_FALSE(HoldsLinesQuilletWouldNotWrite(good));
  EXPECT_TRUE(HoldsLinesQuilletWouldNotWrite(good + "clean:\r\n"));
  EXPECT_TRUE(HoldsLinesQuilletWouldNotWrite("all:\n\tcc main.c\n"));
  // Reading back writes the file again in memory, which must not read back the one on disk.
  auto on_disk = host_.CreateFile("make.bc");
  on_disk->Write(good);
  ASSERT_TRUE(on_disk->Close().ok);
  SetHandEditTest(HoldsLinesQuilletWouldNotWrite);
  const bool read_back = ReadBackMakeFile(good, "make.bc").ok;
  SetHandEditTest(nullptr);
  EXPECT_TRUE(read_back);
}

// Of the systems and compilers that may have written a file, the one that agrees with it
// longest tells where it parts from what Quillet writes.
TEST_F(ReadBackTest, AnEditIsToldWhereTheLikeliestChoiceFindsIt) {
  MakeFileAnswers linux_library;
  linux_library.library = true;
  linux_library.os = 3;
  linux_library.compiler = 3;
  linux_library.make_file = "mylib.gc";
  linux_library.name = "mylib";
  linux_library.sources = {"a.prg"};
  const std::string file = RewrittenMakeFile(linux_library);
  ASSERT_TRUE(ReadBackMakeFile(file, "mylib.gc").ok);
  const ReadBack back = ReadBackMakeFile(file + "clean:\r\n", "mylib.gc");
  EXPECT_FALSE(back.ok);
  EXPECT_NE(back.message.find("nothing after line"), std::string::npos) << back.message;
}

TEST_F(ReadBackTest, NamesQuilletCannotGiveAreRefused) {
  for (const char* name : {"Makefile", " proj.bc", "proj.bc "}) {
    const ReadBack back = ReadBackMakeFile(Golden("app_bcc_fwh.bc"), name);
    EXPECT_FALSE(back.ok) << name;
    EXPECT_EQ(back.line, 0) << name;
  }
}

}  // namespace
}  // namespace quillet
