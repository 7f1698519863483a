// The worked examples of the application and the library make file on the Win32 host: the
// fixture tree made on disk, walked, listed, selected and written by the real host, byte for
// byte the files the in-memory Windows host writes.
#include <gtest/gtest.h>

#include "host/win32_api.h"
#include "host/win32_text.h"
#include "scan/build_lists.h"
#include "scan/dir_macros.h"
#include "scan/left_out_recorder.h"
#include "scan/listings.h"
#include "scan/selection.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "support/worked_examples.h"

namespace quillet {
namespace {

class Win32ScanTest : public ::testing::Test {
 protected:
  TempDir tree_;
  ScopedCwd cwd_{tree_.path()};
  TQuillet project_;
};

// A gcc library for Win32: x.prg, an empty obj, src with a.prg and b.c.
TEST_F(Win32ScanTest, LibraryExampleByteForByte) {
  tree_.WriteFile("x.prg", "");
  tree_.MakeDirs("obj");
  tree_.WriteFile("src/b.c", "");
  tree_.WriteFile("src/a.prg", "");
  ChooseLibraryExample(project_);

  SETSOURCEMACROS(project_);
  const List<std::string> selection;
  ADDALLFILES(GETSOURCEFILES(project_.lRecurse), selection);
  BUILDLIBFILES(selection, project_);
  ASSERT_TRUE(project_.WriteLibMakeFile().ok);
  EXPECT_EQ(ReadFile(tree_.path() + "/mylib.gc"), Golden("lib_gcc_win32.gc"));
}

// A Borland application with FWH: main.prg and Main.rc, lib with tools.prg and fast.c; the
// object directory is made by the compiler options page's step.
TEST_F(Win32ScanTest, ApplicationExampleByteForByte) {
  tree_.WriteFile("main.prg", "");
  tree_.WriteFile("Main.rc", "");
  tree_.WriteFile("lib/tools.prg", "");
  tree_.WriteFile("lib/fast.c", "");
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
  EXPECT_EQ(ReadFile(tree_.path() + "/proj.bc"), Golden("app_bcc_fwh.bc"));
}

// Files and directories whose names the ANSI code page cannot spell are left out of the
// listing and reported with it, as names that cannot stand in a make file are.
TEST_F(Win32ScanTest, NamesTheAnsiCodePageCannotSpellAreLeftOutAndReported) {
  if (GetACP() == CP_UTF8) GTEST_SKIP() << "the ANSI code page is UTF-8: it spells every name";
  tree_.MakeDirs("x");
  const std::wstring dir = WideFromAnsi(tree_.path());
  ASSERT_TRUE(CreateDirectoryW((dir + L"\\x\\\x4e2d").c_str(), nullptr));
  for (const wchar_t* name : {L"\\\x03b1\x03b2.prg", L"\\plain.prg", L"\\x\\\x4e2d\\in.prg"}) {
    HANDLE file = ::CreateFileW((dir + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
  }
  LeftOutRecorder recorder;
  const List<std::string> listing = GETSOURCEFILES(true);
  ASSERT_EQ(listing.Len(), 1u);
  EXPECT_TRUE(listing.At(1).starts_with("plain.prg "));
  EXPECT_EQ(recorder.reports, (std::vector<std::vector<std::string>>{{"??.prg", "x\\?\\"}}));
}

}  // namespace
}  // namespace quillet
