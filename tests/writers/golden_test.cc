// Whole files compared byte for byte with hand-made expected files.
#include <gtest/gtest.h>

#include "host/text.h"
#include "support/files.h"
#include "support/worked_examples.h"
#include "writers/xp_files.h"
#include "written_file.h"

namespace quillet {
namespace {

using GoldenTest = WriterTest;

// Borland with FWH in c:\fwh, sources in the current directory and in lib\, objects in obj\.
TEST_F(GoldenTest, ApplicationBorlandFwh) {
  ChooseApplicationExample(project_);
  project_.aMacros.Assign({{"SRC01", ""}, {"SRC02", "lib\\"}, {"OBJ", "obj\\"}});
  project_.aPrgs.Assign({"main.prg", "lib\\tools.prg"});
  project_.aCs.Assign({"lib\\fast.c"});
  project_.aObjs.Assign({"obj\\main.obj", "obj\\tools.obj"});
  project_.aObjsc.Assign({"obj\\fast.obj"});
  project_.aRes.Assign({"Main.rc"});
  project_.cTopfile = "main.prg";

  EXPECT_TRUE(project_.WriteMakeFile().ok);
  EXPECT_EQ(host_.FileContent("proj.bc"), Golden("app_bcc_fwh.bc"));
  EXPECT_EQ(project_.nLinkHandle, nullptr);
  // The pass leaves its marks on the record.
  EXPECT_EQ(project_.aPrgs.Items(), (std::vector<std::string>{"main.prg", "$(SRC02)\\tools.prg"}));
  EXPECT_FALSE(project_.aMacros.At(1).written);
  EXPECT_TRUE(project_.aMacros.At(2).written);
  EXPECT_TRUE(project_.aMacros.At(3).written);
}

// gcc for Win32 on a Windows host, VL_ARCHITECTURE unset.
TEST_F(GoldenTest, LibraryGccWin32) {
  ChooseLibraryExample(project_);
  project_.aMacros.Assign({{"SRC01", ""}, {"OBJ", "obj\\"}, {"SRC03", "src\\"}});
  project_.aPrgs.Assign({"src\\a.prg", "x.prg"});
  project_.aCs.Assign({"src\\b.c"});
  project_.aObjs.Assign({"obj\\a.o", "obj\\x.o"});
  project_.aObjsc.Assign({"obj\\b.o"});

  EXPECT_TRUE(project_.WriteLibMakeFile().ok);
  EXPECT_EQ(host_.FileContent("mylib.gc"), Golden("lib_gcc_win32.gc"));
}

TEST_F(GoldenTest, XpFilesForDemo) {
  project_.cAppLibName = Pad("demo", 20);
  EXPECT_TRUE(SETUPXPRC().ok);
  EXPECT_TRUE(SETWINXPMANIFEST(project_).ok);
  EXPECT_EQ(host_.FileContent("tmpwinxp.rc"), Golden("tmpwinxp.rc"));
  EXPECT_EQ(host_.FileContent("WindowsXP.Manifest"), Golden("WindowsXP.Manifest"));
}

}  // namespace
}  // namespace quillet
