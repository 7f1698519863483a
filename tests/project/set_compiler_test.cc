// SETCOMPILER: tool-chain flags, target system and the completed make-file name.
#include "project/set_compiler.h"

#include <gtest/gtest.h>

#include <string>

#include "project/tquillet.h"

namespace quillet {
namespace {

struct CompilerCase {
  std::string name;  // cMakefile as entered
  int os, compiler;
  bool bcc, vcc, gcc;
  const char* os_name;
  const char* makefile;
};

class SetCompilerTest : public testing::TestWithParam<CompilerCase> {};

TEST_P(SetCompilerTest, FlagsSystemAndName) {
  const CompilerCase& c = GetParam();
  TQuillet project;
  project.cMakefile = c.name;
  // A new project starts with lBcc set, so the rows that expect three false flags also prove that
  // SETCOMPILER clears it.
  SETCOMPILER(c.os, c.compiler, project);
  EXPECT_EQ(project.lBcc, c.bcc);
  EXPECT_EQ(project.lVcc, c.vcc);
  EXPECT_EQ(project.lGcc, c.gcc);
  EXPECT_EQ(project.cOs, c.os_name);
  EXPECT_EQ(project.cMakefile, c.makefile);
}

// Outer blanks are dropped, then an extension is added only if the name holds no dot: "  proj  "
// with compiler 2 becomes "proj.vc", while "build.d\\proj" stays as it is because the dot in its
// directory counts too. A pairing without a tool chain, such as 2 and 1, gets .gc. A name of
// blanks alone ends as the bare extension.
INSTANTIATE_TEST_SUITE_P(
    Choices, SetCompilerTest,
    testing::Values(CompilerCase{"  proj  ", 1, 1, true, false, false, "Win32", "proj.bc"},
                    CompilerCase{"  proj  ", 1, 2, false, true, false, "Win32", "proj.vc"},
                    CompilerCase{"  proj  ", 1, 3, false, false, true, "Win32", "proj.gc"},
                    CompilerCase{"proj", 2, 3, false, false, true, "OS/2", "proj.gc"},
                    CompilerCase{"proj", 3, 3, false, false, true, "Linux", "proj.gc"},
                    CompilerCase{"proj", 2, 1, false, false, false, "OS/2", "proj.gc"},
                    CompilerCase{"proj", 3, 2, false, false, false, "Linux", "proj.gc"},
                    CompilerCase{"proj.mak", 1, 1, true, false, false, "Win32", "proj.mak"},
                    CompilerCase{"build.d\\proj", 1, 2, false, true, false, "Win32",
                                 "build.d\\proj"},
                    CompilerCase{std::string(100, ' '), 1, 1, true, false, false, "Win32", ".bc"}));

TEST(SetCompilerAgainTest, SecondChoiceReplacesTheFirst) {
  TQuillet project;
  project.cMakefile = "a";
  SETCOMPILER(1, 3, project);
  // The first call left "a.gc", and its dot would keep the second call from adding .bc, so a name
  // without an extension is entered again.
  project.cMakefile = "b";
  SETCOMPILER(1, 1, project);
  EXPECT_TRUE(project.lBcc);
  EXPECT_FALSE(project.lGcc);
  EXPECT_EQ(project.cMakefile, "b.bc");
}

}  // namespace
}  // namespace quillet
