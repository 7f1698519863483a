// From a directory tree to a make file on a Windows host: the object directory and the macros,
// the listings, the selection, the build lists and the written file, byte for byte.
#include <gtest/gtest.h>

#include "scan/build_lists.h"
#include "scan/dir_macros.h"
#include "scan/listings.h"
#include "scan/selection.h"
#include "support/files.h"
#include "support/memory_host.h"
#include "support/worked_examples.h"

namespace quillet {
namespace {

class TreeToMakeFileTest : public ::testing::Test {
 protected:
  TreeToMakeFileTest() : scoped_(host_) { host_.SetCurDir("work\\proj"); }

  MemoryHost host_;
  ScopedHost scoped_;
  TQuillet project_;
};

// A gcc library for Win32: x.prg, then obj listed before src with a.prg and b.c.
TEST_F(TreeToMakeFileTest, LibraryWithGcc) {
  host_.AddFile("x.prg");
  host_.AddDir("obj");
  host_.AddFile("src\\b.c");
  host_.AddFile("src\\a.prg");
  ChooseLibraryExample(project_);

  SETSOURCEMACROS(project_);
  const List<std::string> selection;
  ADDALLFILES(GETSOURCEFILES(project_.lRecurse), selection);
  BUILDLIBFILES(selection, project_);
  ASSERT_TRUE(project_.WriteLibMakeFile().ok);
  EXPECT_EQ(host_.FileContent("mylib.gc"), Golden("lib_gcc_win32.gc"));
}

// A Borland application with FWH: main.prg and Main.rc, lib with tools.prg and fast.c, and an
// object directory that the compiler options page makes.
TEST_F(TreeToMakeFileTest, ApplicationWithBorlandAndFwh) {
  host_.AddFile("main.prg");
  host_.AddFile("Main.rc");
  host_.AddFile("lib\\tools.prg");
  host_.AddFile("lib\\fast.c");
  ChooseApplicationExample(project_);

  SETSOURCEMACROS(project_);
  project_.aOut = List<std::string>();
  ADDALLFILES(GETSOURCEFILES(project_.lRecurse), project_.aOut);
  EXPECT_EQ(BUILDMAINFILES(project_).Items(),
            (std::vector<std::string>{"lib\\tools.prg", "main.prg"}));
  project_.cTopfile = "main.prg";
  ADDFILES(GETRESFILES(project_.lRecurse), project_.aRes);
  BUILDFILES(project_.aOut, project_);
  ASSERT_TRUE(project_.WriteMakeFile().ok);
  EXPECT_EQ(host_.FileContent("proj.bc"), Golden("app_bcc_fwh.bc"));
}

}  // namespace
}  // namespace quillet
